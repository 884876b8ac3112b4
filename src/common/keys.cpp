/*
 * Allocates keys from the table maximum and reads key-name lists, skipping the rows marked
 * deleted.
 */
#include "common/keys.h"

#include "common/tables.h"

#include <QSqlQuery>

namespace pdks {

qint64 newKey(Database &db, const QString &table, const QString &keyField)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(%1),0)+1 FROM %2").arg(keyField, table))
        .toLongLong();
}

QList<KeyedRow> readKeyedRows(Database &db, const QString &sql, const QVariantList &binds)
{
    QList<KeyedRow> out;
    QSqlQuery q = db.exec(sql, binds);
    while (nextRow(q)) {
        // The flag is trimmed before the comparison, so a padded mark is still skipped.
        if (q.value(2).toString().trimmed() == DELETED_MARK)
            continue;
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    }
    return out;
}

} // namespace pdks
