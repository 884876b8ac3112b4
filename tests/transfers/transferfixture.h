#pragma once

// What the transfer tests share: a data folder built once and copied afresh
// for each test, the criteria of a run, and the rows of the staging tables.

#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "reports/criteria.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

namespace pdks::test {

// A data folder built once per test program and copied afresh for each test.
class FolderCopies
{
public:
    // Fills a new data folder once; `fill` runs with it as the data folder.
    void build(void (*fill)())
    {
        m_built = std::make_unique<DataDir>();
        fill();
    }
    // A copy of the built folder's files as the data folder of the next test.
    void fresh() { QVERIFY(copyFolder(*m_built, m_dir)); }
    void drop() { m_dir.reset(); }

    const DataDir &built() const { return *m_built; }
    const DataDir &dir() const { return *m_dir; }

private:
    std::unique_ptr<DataDir> m_built, m_dir;
};

// n blanks, as a layout's filler.
inline QByteArray sp(int n)
{
    return QByteArray(n, ' ');
}

// A run of `title` over the period, of one registration number when given.
inline ReportCriteria transferCriteria(const QString &title, const QDate &start, const QDate &end,
                                       double sicil = 0)
{
    ReportCriteria c;
    c.title = title;
    c.start = start;
    c.end = end;
    c.sicilFrom = c.sicilTo = sicil;
    return c;
}

// The rows of a RAPOR.MDB table in their order, each column by name.
inline QList<QVariantMap> raporRows(const QString &table)
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    QList<QVariantMap> rows;
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i), q.value(i));
        rows << row;
    }
    return rows;
}

inline int raporCount(const QString &table)
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    q.next();
    return q.value(0).toInt();
}

} // namespace pdks::test
