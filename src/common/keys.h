#pragma once

#include "platform/database.h"

#include <QList>

namespace pdks {

// A new row's key: the highest key in the table plus one (1 for an empty table).
qint64 newKey(Database &db, const QString &table,
              const QString &keyField = QStringLiteral("DOSYANO"));

// A record as a list shows it: its name, with its key kept aside.
struct KeyedRow
{
    qint64 key = 0;
    QString name;
};

// Runs a query of (key, name, deleted flag) and keeps the rows whose flag is not "1".
QList<KeyedRow> readKeyedRows(Database &db, const QString &sql, const QVariantList &binds = {});

} // namespace pdks
