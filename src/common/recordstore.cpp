/*
 * Keeps records for definition and entry tables in one database file. It lists rows, fetches a row
 * by key, inserts under the next key, updates, and soft-deletes by writing the SILINDIMI mark. A
 * soft delete first checks that no live row of a dependent table still holds the key. Each method
 * takes an open Database, so several calls can share one connection. The overloads without one
 * open the store's file for a single call.
 */
#include "common/recordstore.h"

#include "common/dbfiles.h"
#include "common/tables.h"

#include <QSqlQuery>

namespace pdks {

UserMessage inUseMessage(const QString &firstLine)
{
    // The caller's line is followed by a fixed closing sentence, and the message is shown as
    // critical.
    return {firstLine + QStringLiteral("\nBu kaydı silemezsiniz..."),
            QStringLiteral("Bu kaydı silemezsiniz."), UserMessage::Critical};
}

Database RecordStore::open() const
{
    return openDb(file);
}

QList<KeyedRow> RecordStore::list(Database &db) const
{
    // The query itself returns every row in rowid order. SILINDIMI is selected so the deleted mark
    // can be judged afterwards.
    return readKeyedRows(db, QStringLiteral("SELECT %1,%2,SILINDIMI FROM %3 ORDER BY rowid")
                                 .arg(keyField, nameField, table));
}

std::optional<QSqlRecord> RecordStore::row(Database &db, qint64 key, const QString &columns,
                                           Marked marked) const
{
    // Excluded adds the LIVE condition, so a marked row is not found. Included returns the key's
    // first row whether it is marked or not.
    const QString live = marked == Marked::Excluded ? QStringLiteral(" AND ") + LIVE : QString();
    // LIMIT 1 in rowid order takes the oldest row when a key occurs more than once.
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?%4 ORDER BY rowid LIMIT 1")
                              .arg(columns, table, keyField, live),
                          {key});
    if (!nextRow(q))
        return std::nullopt;
    return q.record();
}

qint64 RecordStore::insert(Database &db, const QStringList &fields,
                           const QVariantList &values) const
{
    // One marker per field follows the key's own marker. For example, two fields give ",?,?", so
    // VALUES reads "?,?,?".
    const QString marks = QStringLiteral(",?").repeated(fields.size());
    // The next key is read and the row written in one transaction, so the key and its row are
    // committed together.
    Transaction t(db);
    const qint64 key = newKey(db, table, keyField);
    db.execute(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?%4)")
                   .arg(table, keyField, fields.join(QLatin1Char(',')), marks),
               QVariantList{key} + values);
    t.commit();
    return key;
}

int RecordStore::update(Database &db, qint64 key, const QStringList &fields,
                        const QVariantList &values) const
{
    // Fields A and B join to "A=?,B" and the format adds the last "=?". The values bind first and
    // the key binds last, to WHERE.
    return db.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
                          .arg(table, fields.join(QStringLiteral("=?,")), keyField),
                      values + QVariantList{key});
}

qint64 RecordStore::write(Database &db, qint64 key, const QStringList &fields,
                          const QVariantList &values) const
{
    // Key 0 stands for a record not yet stored.
    if (key == 0)
        return insert(db, fields, values);
    update(db, key, fields, values);
    return key;
}

std::optional<Refusal<>> RecordStore::markDeleted(Database &db, qint64 key) const
{
    // Uses are checked in order, and the first one with live referencing rows supplies the
    // refusal's text.
    for (const RecordUse &use : uses) {
        // A table that does not exist cannot reference the key, so it is skipped rather than
        // queried.
        if (!db.hasTable(use.table))
            continue;
        const int n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=? AND %3")
                                    .arg(use.table, use.field, LIVE),
                                {key})
                          .toInt();
        if (n > 0)
            return Refusal<>{inUseMessage(use.text)};
    }
    // The rows are kept and only SILINDIMI changes. Every row under the key gets DELETED_MARK.
    db.execute(QStringLiteral("UPDATE %1 SET SILINDIMI=? WHERE %2=?").arg(table, keyField),
               {DELETED_MARK, key});
    return std::nullopt;
}

QList<KeyedRow> RecordStore::list() const
{
    Database db = open();
    return list(db);
}

std::optional<Refusal<>> RecordStore::markDeleted(qint64 key) const
{
    Database db = open();
    return markDeleted(db, key);
}

} // namespace pdks
