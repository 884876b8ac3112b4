#include "common/schema.h"

namespace pdks {

const Schema &Schema::instance()
{
    static const Schema s = [] {
        Schema x;
        addFrameTables(x);
        addPersonnelTables(x);
        addShiftTables(x);
        addEngineTables(x);
        addTerminalTables(x);
        addReportTables(x);
        addPayrollTables(x);
        return x;
    }();
    return s;
}

void Schema::add(const QString &dbFile, const TableDef &table)
{
    m_tables[dbFile.toUpper()].append(table);
}

QList<TableDef> Schema::tables(const QString &dbFile) const
{
    return m_tables.value(dbFile.toUpper());
}

const TableDef *Schema::table(const QString &dbFile, const QString &name) const
{
    auto it = m_tables.constFind(dbFile.toUpper());
    if (it == m_tables.constEnd())
        return nullptr;
    for (const TableDef &t : *it)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList Schema::databases() const
{
    return m_tables.keys();
}

} // namespace pdks
