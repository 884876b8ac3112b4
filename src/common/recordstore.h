#pragma once

// The tables of definitions and entries share one way of keeping records: a
// whole-number key, rows never removed but marked in SILINDIMI, a new row
// keyed the highest key plus one.

#include "common/keys.h"
#include "common/refusal.h"

#include <QSqlRecord>
#include <QStringList>
#include <optional>

namespace pdks {

// Live rows of another table whose field holds a record's key: while there
// are any, the record may not be marked deleted. `text` is the first line of
// the refusal. A table that does not exist yet holds no such rows.
struct RecordUse
{
    QString table;
    QString field;
    QString text;
};

// The refusal of a delete whose record is still in use.
UserMessage inUseMessage(const QString &firstLine);

struct RecordStore
{
    QString file; // the database in the data folder
    QString table;
    QString keyField = QStringLiteral("DOSYANO");
    QString nameField = {}; // what a list shows of a record
    QList<RecordUse> uses = {};

    enum class Marked { Included, Excluded };

    // The store's database, opened for one call.
    Database open() const;
    // The live records, key and name, in table order.
    QList<KeyedRow> list(Database &db) const;
    // The first row of the key with the given columns; none when there is none.
    std::optional<QSqlRecord> row(Database &db, qint64 key,
                                  const QString &columns = QStringLiteral("*"),
                                  Marked marked = Marked::Included) const;
    // Adds a row under the next key (taken and written in one transaction)
    // and answers the key.
    qint64 insert(Database &db, const QStringList &fields, const QVariantList &values) const;
    // Rewrites the fields of the key's row; answers the rows changed.
    int update(Database &db, qint64 key, const QStringList &fields,
               const QVariantList &values) const;
    // insert for key 0, update otherwise; answers the key.
    qint64 write(Database &db, qint64 key, const QStringList &fields,
                 const QVariantList &values) const;
    // Marks the record deleted unless one of the uses refuses it.
    std::optional<Refusal<>> markDeleted(Database &db, qint64 key) const;

    // The same two on the store's database.
    QList<KeyedRow> list() const;
    std::optional<Refusal<>> markDeleted(qint64 key) const;
};

} // namespace pdks
