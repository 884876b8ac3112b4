#pragma once

// The one description of every table the program creates. Each subsystem
// describes its own tables in a schema_<subsystem>.cpp beside this file.

#include "platform/database.h"

#include <QList>
#include <QMap>

#include <functional>

namespace pdks {

class Schema
{
public:
    static const Schema &instance();
    QList<TableDef> tables(const QString &dbFile) const;
    const TableDef *table(const QString &dbFile, const QString &name) const;
    QStringList databases() const;

    void add(const QString &dbFile, const TableDef &table);

    // A row a table must hold (values for its first fields, in order): a table
    // of the file found without rows gets it when the file is opened.
    struct InitialRow
    {
        QString table;
        QVariantList values;
    };
    void addInitialRow(const QString &dbFile, const QString &table, const QVariantList &values);
    QList<InitialRow> initialRows(const QString &dbFile) const;
    // Gives each such table of the database that has no rows its row.
    void addMissingRows(Database &db, const QString &dbFile) const;

    // Work an older file needs before its missing fields are added the plain
    // way: an in-place upgrade that fills the fields it adds.
    void addUpgrade(const QString &dbFile, std::function<void(Database &)> upgrade);
    void runUpgrades(Database &db, const QString &dbFile) const;

private:
    QMap<QString, QList<TableDef>> m_tables; // by upper-case file name
    QMap<QString, QList<InitialRow>> m_rows;
    QMap<QString, QList<std::function<void(Database &)>>> m_upgrades;
};

// Field builders, short so the descriptions read like the tables they describe.
inline FieldDef fText(const QString &n, int size = 50)
{
    return {n, FieldType::Text, size};
}
inline FieldDef fMemo(const QString &n)
{
    return {n, FieldType::Memo, 0};
}
inline FieldDef fLong(const QString &n)
{
    return {n, FieldType::Long, 0};
}
inline FieldDef fInt(const QString &n)
{
    return {n, FieldType::Integer, 0};
}
inline FieldDef fSingle(const QString &n)
{
    return {n, FieldType::Single, 0};
}
inline FieldDef fDouble(const QString &n)
{
    return {n, FieldType::Double, 0};
}
inline FieldDef fMoney(const QString &n)
{
    return {n, FieldType::Currency, 0};
}
inline FieldDef fBool(const QString &n)
{
    return {n, FieldType::Boolean, 0};
}
inline FieldDef fDate(const QString &n)
{
    return {n, FieldType::Date, 0};
}
inline FieldDef fDeleted()
{
    return fText(QStringLiteral("SILINDIMI"), 1);
}

// One per subsystem; each adds its own tables.
void addFrameTables(Schema &s);
void addPersonnelTables(Schema &s);
void addShiftTables(Schema &s);
void addEngineTables(Schema &s);
void addTerminalTables(Schema &s);
void addReportTables(Schema &s);
void addPayrollTables(Schema &s);
void addTransferTables(Schema &s);

// Adds the missing fields of the salary profile table group by group and fills
// every row's value of each field it added (older tables lack them).
void upgradeProfileTable(Database &db);

} // namespace pdks
