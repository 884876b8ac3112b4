#pragma once

// What the transfer tests share: a data folder built once and copied afresh
// for each test, the criteria of a run, the rows of the staging tables, and
// the month folder described below.
//
// The month folder: a group calendar from January 2008 to March 2009 (Sundays
// weekly holidays), a whole-day paid and a whole-day unpaid excuse type, and
// these persons:
//
//   ALİ KAYA     registration 123, SSK 12345. April 2008: 22 days worked,
//                4 weekly holidays, 1 paid (25th) and 2 unpaid excuse days
//                (14th, 21st), absent on the 10th, 150 minutes of overtime 1
//                (2nd). March 2008: works from the 15th, absent on the 20th.
//   AYŞE DEMİR   registration 502, SSK of 9 characters; every working day of
//                April 2008 an hour over
//   BURAK SON    hired after April 2008
//   HASAN BOŞ    registration 900, no punches, hired in 2099 unless a test
//                sets his dates
//   VELİ UZUN    gone before April 2008
//   ZEYNEP ÖZ    no SSK, hired on 16 April 2008, works every working day

#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "reports/criteria.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>
#include <memory>

namespace pdks::test {

// A data folder built once per test program and copied afresh for each test.
class FolderCopies
{
public:
    // Fills a new data folder once; `fill` runs with it as the data folder.
    void build(void (*fill)());
    // A copy of the built folder's files as the data folder of the next test.
    void fresh();
    void drop() { m_dir.reset(); }

    const DataDir &built() const { return *m_built; }
    const DataDir &dir() const { return *m_dir; }

private:
    std::unique_ptr<DataDir> m_built, m_dir;
};

// n blanks, as a layout's filler.
QByteArray sp(int n);

// A run of `title` over the period, of one registration number when given.
ReportCriteria transferCriteria(const QString &title, const QDate &start, const QDate &end,
                                double sicil = 0);

// The rows of a RAPOR.MDB table in their order, each column by name.
QList<QVariantMap> raporRows(const QString &table);
int raporCount(const QString &table);

inline const QDate APRIL_S(2008, 4, 1), APRIL_E(2008, 4, 30);

// Punches of a card on every working day of [from, to] but the `off` ones.
void workDays(Database &pdks, qint64 card, const QDate &from, const QDate &to,
              const QList<QDate> &off = {});
void setPersonDates(Database &pdks, qint64 dosyaNo, const QDate &hired, const QDate &left);
// Fills the month folder.
void buildMonthFolder();

} // namespace pdks::test
