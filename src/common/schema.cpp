/*
 * Holds the program's one schema, built on first use as each subsystem adds its tables, initial
 * rows and upgrades. Every entry is keyed by the database file name in upper case, so lookups
 * ignore the case of the name. Within a file, tables keep the order in which they were added.
 * addMissingRows and runUpgrades apply the stored rows and upgrades to a database that is already
 * open.
 */
#include "common/schema.h"

namespace pdks {

const Schema &Schema::instance()
{
    // A function-local static is built on the first call and shared afterwards. The order of these
    // calls sets each file's table order.
    static const Schema s = [] {
        Schema x;
        addFrameTables(x);
        addPersonnelTables(x);
        addShiftTables(x);
        addEngineTables(x);
        addTerminalTables(x);
        addReportTables(x);
        addPayrollTables(x);
        addTransferTables(x);
        return x;
    }();
    return s;
}

void Schema::add(const QString &dbFile, const TableDef &table)
{
    // A second table added under an existing name is appended, and table() finds only the first.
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
    // Table names match in any letter case.
    for (const TableDef &t : *it)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

void Schema::addInitialRow(const QString &dbFile, const QString &table, const QVariantList &values)
{
    m_rows[dbFile.toUpper()].append({table, values});
}

QList<Schema::InitialRow> Schema::initialRows(const QString &dbFile) const
{
    return m_rows.value(dbFile.toUpper());
}

void Schema::addMissingRows(Database &db, const QString &dbFile) const
{
    for (const InitialRow &r : initialRows(dbFile)) {
        const TableDef *t = table(dbFile, r.table);
        // A table that has any row at all, even one marked deleted, is left alone. A row naming a
        // table the schema does not describe is skipped.
        if (!t || db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t->name)).toInt() > 0)
            continue;
        QStringList names, marks;
        // Values pair with the table's fields from the first one on. For example, three values on
        // a ten-field table fill the first three fields.
        for (int i = 0; i < r.values.size() && i < t->fields.size(); ++i) {
            names << t->fields[i].name;
            marks << QStringLiteral("?");
        }
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(t->name, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   r.values);
    }
}

void Schema::addUpgrade(const QString &dbFile, std::function<void(Database &)> upgrade)
{
    m_upgrades[dbFile.toUpper()].append(std::move(upgrade));
}

void Schema::runUpgrades(Database &db, const QString &dbFile) const
{
    // A file's upgrades run in the order they were added.
    for (const auto &u : m_upgrades.value(dbFile.toUpper()))
        u(db);
}

QStringList Schema::databases() const
{
    // Gives the upper-case names of files with at least one table, sorted by QMap. A file with
    // only rows or upgrades is not listed.
    return m_tables.keys();
}

} // namespace pdks
