/*
 * Builds the report tests' data in PDKS.MDB and checks the reports' output. buildReportFixture
 * creates the databases and, in one transaction, writes the shifts, a per-day calendar for groups
 * 1 and 2, the departments, the excuse types, six persons, their punches and excuses, and their
 * personnel details. addTimesheetPersons and addEightPunchPerson open the same database without
 * creating it, and use shift 1 "GÜNDÜZ", so they run after buildReportFixture. compareBlocks
 * compares report text line by line, and tableRows reads RAPOR.MDB tables in row order.
 */
#include "support/builders_reports.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "support/builders_engine.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

namespace pdks::test {

namespace {

using F = ReportFixture;

// Each time text is turned into Latin-1 bytes for at(). The card comes from the person number, so
// AHMET (1) punches as card 1001.
void punches(Database &pdks, int person, const QDate &day, const QStringList &times)
{
    for (const QString &t : times)
        insertPunch(pdks, F::card(person), at(day, t.toLatin1().constData()));
}

// What the personnel lists and the distributions read: sex, birth date, blood
// group, salary and social-security number (FATMA's birth date is the empty
// mask of a date box, her blood group and number empty).
void personDetails(Database &pdks)
{
    // One prepared UPDATE is reused for every person through Database::run.
    QSqlQuery q = pdks.prepare(QStringLiteral("UPDATE PERSONELT SET CINSIYET = ?, DOGUMTARIHI = ?, "
                                              "KANGRUBU = ?, MAAS = ?, SSK = ? WHERE DOSYANO = ?"));
    // A Null QVariant, kept apart from QString(""): BERNA's SSK is empty text while FATMA's is
    // Null.
    const QVariant none;
    auto set = [&](int key, const QVariant &sex, const QVariant &birth, const QVariant &blood,
                   double salary, const QVariant &ssk) {
        Database::run(q, {sex, birth, blood, salary, ssk, key});
    };
    set(F::AHMET, QStringLiteral("Erkek"), QStringLiteral("1980-05-10"), QStringLiteral("A Rh+"),
        600, QStringLiteral("11111111111"));
    set(F::BERNA, QStringLiteral("Bayan"), QStringLiteral("1995-12-31"), QStringLiteral("B Rh-"),
        900, QString(""));
    set(F::CEMIL, none, none, QStringLiteral("(Yok)"), 750.5, QStringLiteral("33333333333"));
    set(F::DERYA, QStringLiteral("Bayan"), QStringLiteral("1960-01-01"), QStringLiteral("B Rh-"),
        1200, QStringLiteral("44444444444"));
    set(F::EMRE, QStringLiteral("Erkek"), QStringLiteral("1990-01-01"), QStringLiteral("0 Rh+"),
        1000, QStringLiteral("55555555555"));
    set(F::FATMA, QStringLiteral("Bayan"), QStringLiteral("  .  .    "), QString(""), 450, none);
}

// The card and registration number are derived from the key, so key 3 gives card 1003 and sicil
// 503. Invalid QDate defaults mean no hire or leave date is given.
void addPerson(Database &pdks, int key, const QString &name, qint64 group, qint64 dept,
               QDate hired = {}, QDate left = {}, bool deleted = false)
{
    PersonSpec s;
    s.dosyaNo = key;
    s.adSoyad = name;
    s.kartNo = F::card(key);
    s.sicilNo = F::sicil(key);
    s.grup = group;
    s.departman = dept;
    s.iseGiris = hired;
    s.istenCikis = left;
    s.deleted = deleted;
    insertPerson(pdks, s);
}

} // namespace

void buildReportFixture()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    // Everything up to the commit at the end is written in this one transaction.
    Transaction t(pdks);
    insertShift(
        pdks,
        ShiftSpec(1, "08:00", "17:00").name(QStringLiteral("GÜNDÜZ")).brk(1, "12:00", "13:00"));
    insertShift(
        pdks, ShiftSpec(2, "00:00", "00:00").name(QStringLiteral("HAFTA TATİLİ")).holiday("07:30"));
    // The calendar runs from 16 January 2026 (45 days before Monday) to 23 March 2026 (15 days
    // after Sunday).
    const QDate from = F::MONDAY.addDays(-45), to = F::SUNDAY.addDays(15);
    // Groups 1 and 2 get the same calendar, one row per day, differing only in the group name.
    for (int g = 1; g <= 2; ++g) {
        const QString name = g == 1 ? QStringLiteral("MERKEZ") : QStringLiteral("ŞANTİYE");
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            // dayOfWeek 6 and 7 are Saturday and Sunday, so both take holiday shift 2. That is why
            // AHMET's Saturday counts as holiday work.
            const bool weekend = d.dayOfWeek() >= 6;
            insertCalendar(pdks, QStringLiteral("GRUPT"), g, name, d, d, weekend ? 2 : 1,
                           weekend ? QStringLiteral("HAFTA TATİLİ") : QStringLiteral("GÜNDÜZ"));
        }
    }
    insertDepartment(pdks, 1, QStringLiteral("ÜRETİM"));
    insertDepartment(pdks, 2, QStringLiteral("İDARİ İŞLER"));
    insertExcuseType(pdks, {.dosyaNo = 1, .name = QStringLiteral("YILLIK İZİN")});
    // Type 1 is a whole-day excuse and type 2 an hourly one. The Thursday excuse below uses type
    // 2.
    insertExcuseType(pdks, {.dosyaNo = 2, .name = QStringLiteral("SAATLİK İZİN"), .hourly = true});

    const QDate mon = F::MONDAY;
    // AHMET's hire date is long before the week. BERNA and FATMA have no dates at all.
    addPerson(pdks, F::AHMET, QStringLiteral("AHMET YILMAZ"), 1, 1, QDate(2020, 1, 1));
    addPerson(pdks, F::BERNA, QStringLiteral("BERNA ÇELİK"), 1, 2);
    // CEMIL is hired on Wednesday 4 March.
    addPerson(pdks, F::CEMIL, QStringLiteral("CEMİL ŞAHİN"), 2, 1, mon.addDays(2));
    // DERYA left on Friday 27 February, three days before Monday.
    addPerson(pdks, F::DERYA, QStringLiteral("DERYA ÖZ"), 2, 2, QDate(2019, 5, 1), mon.addDays(-3));
    // EMRE is inserted marked deleted.
    addPerson(pdks, F::EMRE, QStringLiteral("EMRE KAYA"), 1, 1, {}, {}, true);
    addPerson(pdks, F::FATMA, QStringLiteral("FATMA İNCE"), 1, 1);

    // AHMET: Monday a pair, Tuesday two pairs, Wednesday three punches,
    // Thursday away, Friday a pair, Saturday (holiday) a pair, Sunday nothing.
    punches(pdks, F::AHMET, mon, {"07:55", "17:05"});
    // On Tuesday AHMET has four punches, two pairs around the 12:00-13:00 break.
    punches(pdks, F::AHMET, mon.addDays(1), {"07:58", "12:01", "12:59", "17:02"});
    // Wednesday has three punches, an odd count with no exit. Thursday (addDays(3)) is skipped,
    // which makes it the absent day.
    punches(pdks, F::AHMET, mon.addDays(2), {"07:59", "12:00", "13:00"});
    // Friday's entry is at 08:10, and Saturday has the pair 09:00-12:00 on the holiday shift.
    punches(pdks, F::AHMET, mon.addDays(4), {"08:10", "17:00"});
    punches(pdks, F::AHMET, mon.addDays(5), {"09:00", "12:00"});
    // BERNA: leave Monday to Wednesday, Thursday 10:00 in after an hourly
    // excuse of 08:00-10:00, Friday away.
    insertExcuse(pdks, F::BERNA, 1, mon, 0, mon.addDays(2), 0);
    // Excuse times are minutes from midnight, so 8 * 60 to 10 * 60 is 08:00-10:00. The whole-day
    // leave above passes 0 and 0.
    insertExcuse(pdks, F::BERNA, 2, mon.addDays(3), 8 * 60, mon.addDays(3), 10 * 60);
    // BERNA enters at 10:00, exactly when the hourly excuse ends.
    punches(pdks, F::BERNA, mon.addDays(3), {"10:00", "17:00"});
    // CEMIL: from his first day on, a pair a day.
    for (int d = 2; d <= 4; ++d)
        punches(pdks, F::CEMIL, mon.addDays(d), {"08:00", "17:00"});
    // DERYA left before the week but punched (the report never shows her).
    punches(pdks, F::DERYA, mon, {"08:00", "17:00"});
    // EMRE is deleted.
    punches(pdks, F::EMRE, mon, {"08:00", "17:00"});
    // FATMA: ten punches on Monday (a punch at midnight among them is not shown).
    punches(
        pdks, F::FATMA, mon,
        {"00:00", "07:00", "08:00", "09:00", "10:00", "11:00", "13:00", "14:00", "15:00", "16:00"});
    // The details are written last, because the UPDATEs need the person rows to exist already.
    personDetails(pdks);
    t.commit();
}

void addTimesheetPersons()
{
    // The database is opened without createMissingDatabases, so it must already have been built.
    Database pdks = openDb(PDKS_MDB);
    Transaction t(pdks);
    // Type 3 is hourly and unpaid. GÜL's Wednesday excuse below uses it.
    insertExcuseType(
        pdks,
        {.dosyaNo = 3, .name = QStringLiteral("ÜCRETSİZ İZİN"), .hourly = true, .paid = false});
    addPerson(pdks, F::GUL, QStringLiteral("GÜL ARSLAN"), 1, 2);
    // HASAN is in group 3, which has no calendar from buildReportFixture; his calendar is added
    // below.
    addPerson(pdks, F::HASAN, QStringLiteral("HASAN KARAKOYUNLU DEMİRCİOĞLU"), 3, 1);
    const QDate mon = F::MONDAY;
    punches(pdks, F::GUL, mon, {"08:00"});
    // Twelve punches fall on Tuesday.
    punches(pdks, F::GUL, mon.addDays(1),
            {"07:00", "07:30", "08:00", "09:00", "10:00", "11:00", "12:00", "13:00", "14:00",
             "15:00", "16:00", "17:00"});
    punches(pdks, F::GUL, mon.addDays(2), {"08:00", "15:00"});
    // The unpaid excuse runs from 15:00 to 17:00 (900 to 1020 minutes), starting at GÜL's last
    // punch.
    insertExcuse(pdks, F::GUL, 3, mon.addDays(2), 15 * 60, mon.addDays(2), 17 * 60);
    // Group 3 gets a single calendar row across the whole long range on shift 1, with no holiday
    // rows.
    insertCalendar(pdks, QStringLiteral("GRUPT"), 3, QStringLiteral("DEPO"), F::LONG_FIRST,
                   F::LONG_LAST, 1, QStringLiteral("GÜNDÜZ"));
    // HASAN punches on every day of the range, weekends included, matching the calendar.
    for (QDate d = F::LONG_FIRST; d <= F::LONG_LAST; d = d.addDays(1))
        punches(pdks, F::HASAN, d, {"08:00", "17:00"});
    t.commit();
}

void addEightPunchPerson()
{
    Database pdks = openDb(PDKS_MDB);
    Transaction t(pdks);
    addPerson(pdks, F::ILKER, QStringLiteral("İLKER TUNÇ"), 4, 1);
    // Group 4 gets one calendar row over November 2025 on shift 1.
    insertCalendar(pdks, QStringLiteral("GRUPT"), 4, QStringLiteral("ATÖLYE"), F::NOVEMBER_FIRST,
                   F::NOVEMBER_LAST, 1, QStringLiteral("GÜNDÜZ"));
    for (QDate d = F::NOVEMBER_FIRST; d <= F::NOVEMBER_LAST; d = d.addDays(1))
        punches(pdks, F::ILKER, d,
                {"07:58", "10:00", "10:15", "12:05", "12:55", "15:00", "15:10", "16:53"});
    t.commit();
}

ReportCriteria weekCriteria(const QString &title)
{
    // Only the title and the week's dates are set; every other field keeps its default.
    ReportCriteria c;
    c.title = title;
    c.start = ReportFixture::MONDAY;
    c.end = ReportFixture::SUNDAY;
    return c;
}

void compareBlocks(const QString &actual, const QString &expected, const QString &lineEnd)
{
    const QStringList a = actual.split(lineEnd);
    // With DUMP_BLOCKS set, each actual line is printed in brackets so that leading and trailing
    // spaces show.
    if (qEnvironmentVariableIsSet("DUMP_BLOCKS"))
        for (const QString &l : a)
            qWarning().noquote() << "[" + l + "]";
    const QStringList e = expected.split(lineEnd);
    // Only the lines both blocks have are compared in the loop. The warning names the 1-based line
    // before QCOMPARE fails and returns from this function.
    for (int i = 0; i < qMin(a.size(), e.size()); ++i) {
        if (a[i] != e[i])
            qWarning().noquote() << "line" << i + 1
                                 << "\n got: [" + a[i] + "]\nwant: [" + e[i] + "]";
        QCOMPARE(a[i], e[i]);
    }
    // The size check catches lines that one block has and the other lacks.
    QCOMPARE(a.size(), e.size());
    QCOMPARE(actual, expected);
}

QStringList tableRows(const QString &table, const QStringList &fields)
{
    Database rapor = openDb(RAPOR_MDB);
    // The field list and table name are pasted into the SQL text, and the rows come back ordered
    // by rowid.
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                 .arg(fields.join(QLatin1Char(',')), table));
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < fields.size(); ++i)
            cells << q.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace pdks::test
