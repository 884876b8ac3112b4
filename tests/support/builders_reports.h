#pragma once

// A data folder for report runs: two shifts (a day shift and a holiday), two
// groups on a weekday/weekend calendar, two departments, a whole-day and an
// hourly excuse type, and persons whose week of 2-8 March 2026 (Monday to
// Sunday) holds the cases the daily reports tell apart.

#include "reports/criteria.h"

#include <QDate>
#include <QString>

#include <memory>

namespace pdks::test {

class DataDir;

struct ReportFixture
{
    static inline const QDate MONDAY{2026, 3, 2};
    static inline const QDate SUNDAY{2026, 3, 8};

    // Persons (key, card, registration number), by name order.
    enum Person : int {
        AHMET = 1, // group 1, dept 1: pairs, three punches, an absence, holiday work
        BERNA = 2, // group 1, dept 2: annual leave Monday-Wednesday, an hourly excuse Thursday
        CEMIL = 3, // group 2, dept 1: hired on Wednesday
        DERYA = 4, // group 2, dept 2: left the Friday before the week
        EMRE = 5,  // marked deleted
        FATMA = 6, // group 1, dept 1: ten punches on Monday, otherwise away
        // Added by addTimesheetPersons():
        GUL = 7,   // group 1, dept 2: one punch, twelve punches, an unpaid hourly excuse
        HASAN = 8, // group 3: eight hours every day over a long period
        // Added by addEightPunchPerson():
        ILKER = 9, // group 4: eight punches every day of November 2025
    };
    static inline const QDate LONG_FIRST{2025, 10, 1}; // HASAN's 135 days
    static inline const QDate LONG_LAST{2026, 2, 12};
    static inline const QDate NOVEMBER_FIRST{2025, 11, 1}; // ILKER's month
    static inline const QDate NOVEMBER_LAST{2025, 11, 30};
    // Personnel details (sex, birth date, blood group, salary, social-security no):
    // AHMET  Erkek, 1980-05-10, "A Rh+", 600,   "11111111111"
    // BERNA  Bayan, 1995-12-31, "B Rh-", 900,   ""
    // CEMIL  Null,  Null,       "(Yok)", 750.5, "33333333333"
    // DERYA  Bayan, 1960-01-01, "B Rh-", 1200,  "44444444444"
    // EMRE   Erkek, 1990-01-01, "0 Rh+", 1000,  "55555555555"
    // FATMA  Bayan, "  .  .    ", "",    450,   Null
    static qint64 card(int person) { return 1000 + person; }
    static qint64 sicil(int person) { return 500 + person; }
};

// Builds the fixture in the current data folder (PDKS_DIR): the databases are
// created, then the rows added.
void buildReportFixture();

// Adds GÜL and HASAN (and the unpaid hourly excuse type 3 "ÜCRETSİZ İZİN"):
// GÜL punches once on Monday, twelve times on Tuesday (the engine takes ten),
// 08:00-15:00 on Wednesday with an unpaid hourly excuse 15:00-17:00, then is
// away; HASAN works the day shift in full every day of his long period.
void addTimesheetPersons();

// Adds ILKER, whose days of November 2025 each take four lines of a
// timesheet: eight punches, in group 4 on the day shift every day.
void addEightPunchPerson();

// Criteria of the whole week for a title, no restriction, sorted by name.
ReportCriteria weekCriteria(const QString &title = QStringLiteral("Giriş Çıkış Raporu"));

// Compares two text blocks line by line (lines split at lineEnd), naming the
// first line that differs; DUMP_BLOCKS set prints the actual lines.
void compareBlocks(const QString &actual, const QString &expected, const QString &lineEnd);

// The rows of a RAPOR.MDB table in insertion order, each as its fields'
// texts joined by '|' in the order given.
QStringList tableRows(const QString &table, const QStringList &fields);

} // namespace pdks::test
