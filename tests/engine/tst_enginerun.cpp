/*
 * Tests the engine against real database files in a scratch data directory. They create the
 * databases, copy one card's punches and the group calendar into the temporary database, and check
 * the personal calendar that overrides group shifts. They also check EngineRun, which reads
 * persons, punches, shifts and excuses from the tables to compute day and period results. Each
 * test makes a DataDir, calls createMissingDatabases, opens PDKS_MDB and fills it with builder
 * helpers before it builds an EngineRun or calls a copy routine. Results are compared as summary
 * strings, copied rows or stored column values.
 */
#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/engine_run.h"
#include "engine/personalcalendar.h"
#include "support/builders_engine.h"
#include "support/testenv.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

using namespace pdks;
using namespace pdks::test;

// The engine on real database files: the working copies, the personal
// calendar and a run over persons read from the tables.
class EngineRunTest : public QObject
{
    Q_OBJECT

private slots:
    void freshDatabasesHoldTheEngineTables();
    void punchCopyBounds();
    void calendarCopyAroundThePeriod();
    void personalCalendarFile();
    void runComputesPeriodsFromTheTables();
    void runSurvivesBadRows();
    void firstDayOfAGroupCalendarIsWorked();
    void unknownCodeTheDayBeforeOpensAtMidnight();
    void damagedNumbersAreHeld_data();
    void damagedNumbersAreHeld();
    void storedColumnsFitTheTable();
};

namespace {

// First day of March 2007. The copy tests use it as the period start, so bounds counted in days
// land on known February and April dates.
const QDate MARCH(2007, 3, 1);

} // namespace

void EngineRunTest::freshDatabasesHoldTheEngineTables()
{
    DataDir dir;
    // createMissingDatabases builds the engine's database files in the DataDir directory; the
    // checks below read their schema.
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    // Exactly one report-settings row, which a reopen does not repeat.
    QCOMPARE(pdks.scalar(QStringLiteral("SELECT count(*) FROM RAPORAYARLARIT")).toInt(), 1);
    // Sets both rounding values so that the reopen below shows opening neither adds a second
    // settings row nor resets stored values; reportRunContext then carries 7 and 15 into the
    // context.
    pdks.execute(
        QStringLiteral("UPDATE RAPORAYARLARIT SET YUVARLAMANOKTA=7, YUVARLANACAKDEGER=15"));
    pdks = openDb(PDKS_MDB);
    QCOMPARE(pdks.scalar(QStringLiteral("SELECT count(*) FROM RAPORAYARLARIT")).toInt(), 1);
    const RunContext c = reportRunContext(pdks, MARCH, MARCH.addDays(30));
    QCOMPARE(c.raporYuvarlamaNokta, 7);
    QCOMPARE(c.raporYuvarlanacakDeger, 15);

    // Column counts pin the created shape: 58 fields in MAASTANIMLARIT and 9 in MCISLEMT;
    // VT_STDBASLAMA is the column storedColumnsFitTheTable reads back.
    QCOMPARE(pdks.fields(QStringLiteral("MAASTANIMLARIT")).size(), 58);
    QCOMPARE(pdks.fields(QStringLiteral("MCISLEMT")).size(), 9);
    QVERIFY(pdks.hasField(QStringLiteral("HESAPLANMISBILGILERT"), QStringLiteral("VT_CIKIS5")));
    QVERIFY(pdks.hasField(QStringLiteral("HESAPLANMISBILGILERT"), QStringLiteral("VT_STDBASLAMA")));
    // The temporary database holds both copy targets: GECICIHAREKETT for punches and GECICIGRUPT
    // for the group calendar.
    Database gecici = openDb(GECICI_MDB);
    QVERIFY(gecici.hasTable(QStringLiteral("GECICIHAREKETT")));
    QVERIFY(gecici.hasTable(QStringLiteral("GECICIGRUPT")));
    // The personal calendar is created only when asked for.
    QVERIFY(!QFile::exists(dir.file(KISISELTAKVIM_MDB)));
}

void EngineRunTest::punchCopyBounds()
{
    DataDir dir;
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    // Punches around the bounds of March 2007. The expected copy keeps 14.02 00:00 through 15.04
    // 00:00, fifteen days on each side of 01.03–31.03 with both midnights included, and drops
    // 13.02 23:59:59 and 15.04 08:00 just outside.
    insertPunch(pdks, 1001, at(QDate(2007, 2, 13), "23:59:59"));
    insertPunch(pdks, 1001, at(QDate(2007, 2, 14), "00:00"));
    insertPunch(pdks, 1001, at(QDate(2007, 3, 10), "08:00"), true); // marked deleted
    insertPunch(pdks, 1002, at(QDate(2007, 3, 10), "08:00"));       // another card
    insertPunch(pdks, 1001, at(QDate(2007, 3, 10), "08:01:30"));
    insertPunch(pdks, 1001, at(QDate(2007, 4, 15), "00:00"));
    insertPunch(pdks, 1001, at(QDate(2007, 4, 15), "08:00"));
    // A row with no date or time, which must not reach the copy either.
    pdks.execute(QStringLiteral("INSERT INTO HAREKETT (DOSYANO, KART) VALUES (99, 1001)"));
    RunContext c;
    c.DTBaslama = MARCH;
    c.DTBitis = QDate(2007, 3, 31);
    // This form takes only the card and the context; its result is read from GECICI_MDB opened
    // afterwards.
    HESAP::GECICIHAREKETDOSYASIOLUSTUR(1001, c);
    Database gecici = openDb(GECICI_MDB);
    QSqlQuery q = gecici.exec(QStringLiteral("SELECT DOSYANO, SAAT, KART, SILINDIMI FROM "
                                             "GECICIHAREKETT ORDER BY DOSYANO"));
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toString())
                    .arg(q.value(2).toDouble())
                    .arg(q.value(3).isNull() ? QStringLiteral("-") : q.value(3).toString());
    // Copied rows are numbered again from 1 in time order, keep card 1001 and carry no deletion
    // mark; the deleted 10.03 08:00 and card 1002's punch are left out.
    QCOMPARE(rows, (QStringList{"1 2007-02-14 00:00:00 1001 -", "2 2007-03-10 08:01:30 1001 -",
                                "3 2007-04-15 00:00:00 1001 -"}));
    // A card without punches leaves the table empty.
    HESAP::GECICIHAREKETDOSYASIOLUSTUR(pdks, gecici, 5555, c);
    // Card 5555 has no punches, yet the count is 0 rather than 3, so the call clears the rows of
    // the earlier copy instead of leaving them.
    QCOMPARE(gecici.scalar(QStringLiteral("SELECT count(*) FROM GECICIHAREKETT")).toInt(), 0);

    // A run reads the same punches straight from the punch table.
    insertPerson(pdks, {.dosyaNo = 1, .kartNo = 1001});
    // Built from the context alone, the run opens the files itself; person 1 is found through card
    // 1001 and gets the same three punches the copy kept, with 10.03 08:01:30 second.
    EngineRun run(c);
    QVERIFY2(run.isOpen(), qPrintable(run.errorText()));
    const PersonPeriod p = run.person(1);
    QCOMPARE(p.punches().size(), size_t(3));
    QCOMPARE(dateTimeOf(p.punches()[1]), at(QDate(2007, 3, 10), "08:01:30"));
}

void EngineRunTest::calendarCopyAroundThePeriod()
{
    DataDir dir;
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    Database gecici = openDb(GECICI_MDB);
    // Group A covers the first half of 2007 with code 1, wider than any window tried below.
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), QDate(2007, 1, 1),
                   QDate(2007, 6, 30), 1);
    insertCalendar(pdks, QStringLiteral("GRUPT"), 2, QStringLiteral("B"), QDate(2007, 4, 10),
                   QDate(2007, 4, 10), 2);
    // Group B's only day, 10.04, is marked deleted; it still falls inside the first window and is
    // the +1 in the expected count.
    pdks.execute(QStringLiteral("UPDATE GRUPT SET SILINDIMI='1' WHERE GRUPKODU=2"));
    // 40 days before 01.03.2007 is 20.01.2007; 10 days after 31.03.2007 is 10.04.2007.
    QCOMPARE(GECICIGRUPDOSYASIOLUSTUR(pdks, gecici, MARCH, QDate(2007, 3, 31)), 81 + 1);
    // The 81 are A's days from 20.01 to 10.04 inclusive: 12 in January, 28 in February, 31 in
    // March and 10 in April.
    QCOMPARE(gecici.scalar(QStringLiteral("SELECT min(TARIH) FROM GECICIGRUPT")).toString(),
             QStringLiteral("2007-01-20"));
    QCOMPARE(gecici.scalar(QStringLiteral("SELECT max(TARIH) FROM GECICIGRUPT")).toString(),
             QStringLiteral("2007-04-10"));
    QCOMPARE(gecici.scalar(QStringLiteral("SELECT SILINDIMI FROM GECICIGRUPT WHERE GRUPKODU=2"))
                 .toString(),
             QStringLiteral("1")); // copied as it is; readers leave it out
    // A period without calendar rows empties the copy: rows of an earlier
    // copy never give shifts.
    QCOMPARE(GECICIGRUPDOSYASIOLUSTUR(pdks, gecici, QDate(2009, 1, 1), QDate(2009, 1, 31)), 0);
    QCOMPARE(gecici.scalar(QStringLiteral("SELECT count(*) FROM GECICIGRUPT")).toInt(), 0);
    // The batch tools' copy: 5 days each side.
    QCOMPARE(GECICIGRUPDOSYASIOLUSTUR(pdks, gecici, MARCH, MARCH, 5, 5), 11);
}

void EngineRunTest::personalCalendarFile()
{
    DataDir dir;
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), MARCH, MARCH.addDays(1),
                   1);
    // Before KISISELTAKVIMVTOLUSTUR the personal calendar file is absent, so it does not open.
    // Lookups given a null calendar answer from the group table: group 1 has code 1 on 01.03,
    // while group 2 has no row and gives an empty optional.
    QVERIFY(!openPersonalCalendar().isOpen());
    QCOMPARE(shiftOfPersonOnDay(nullptr, pdks, QStringLiteral("GRUPT"), 7, 1, MARCH), qint64(1));
    QCOMPARE(shiftOfPersonOnDay(nullptr, pdks, QStringLiteral("GRUPT"), 7, 2, MARCH),
             std::optional<qint64>());

    Database kisisel = KISISELTAKVIMVTOLUSTUR();
    // The comparison covers the column order as well as the names.
    QCOMPARE(kisisel.fields(QStringLiteral("KISISELTAKVIMT")),
             (QStringList{"VARDIYA", "TARIH", "GRUPADI", "GRUPKODU", "SILINDIMI", "VARDIYAADI",
                          "PERSONELDOSYANO"}));
    // Two entries for person 7 on the same day leave one row, with the later code 4 replacing 3.
    // It wins over the group's code 1 on that day only, and person 8 keeps the group code.
    setPersonalShift(kisisel, 7, MARCH, 3, QStringLiteral("GECE"));
    setPersonalShift(kisisel, 7, MARCH, 4, QStringLiteral("AKSAM"));
    QCOMPARE(kisisel.scalar(QStringLiteral("SELECT count(*) FROM KISISELTAKVIMT")).toInt(), 1);
    QCOMPARE(shiftOfPersonOnDay(&kisisel, pdks, QStringLiteral("GRUPT"), 7, 1, MARCH), qint64(4));
    QCOMPARE(shiftOfPersonOnDay(&kisisel, pdks, QStringLiteral("GRUPT"), 7, 1, MARCH.addDays(1)),
             qint64(1));
    QCOMPARE(shiftOfPersonOnDay(&kisisel, pdks, QStringLiteral("GRUPT"), 8, 1, MARCH), qint64(1));
    // Once created, the file opens on later calls.
    QVERIFY(openPersonalCalendar().isOpen());
}

void EngineRunTest::runComputesPeriodsFromTheTables()
{
    DataDir dir;
    createMissingDatabases();
    const QDate first(2024, 3, 1), last(2024, 3, 7);
    {
        // The inner scope closes these handles, the personal calendar's included, before the run
        // reads the same files.
        Database pdks = openDb(PDKS_MDB);
        // Shift 1 is the day shift GUNDUZ, shift 2 a night shift with a 30-minute break, and shift
        // 3 a holiday. The calendar gives group MERKEZ code 1 from 27.02 to 10.03, and 03.03 is
        // then turned into the holiday.
        insertShift(pdks, ShiftSpec(1, "08:00", "16:00")
                              .tolerance(5, 5)
                              .dayTurn("04:00")
                              .name(QStringLiteral("GUNDUZ")));
        insertShift(pdks, ShiftSpec(2, "22:00", "06:00").brk(1, "02:00", "02:30").dayTurn("12:00"));
        insertShift(pdks, ShiftSpec(3, "00:00", "00:00").holiday("00:00").dayTurn("04:00"));
        insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("MERKEZ"),
                       first.addDays(-3), last.addDays(3), 1);
        pdks.execute(QStringLiteral("UPDATE GRUPT SET VARDIYA=3 WHERE TARIH=?"),
                     {isoDate(QDate(2024, 3, 3))});
        insertDepartment(pdks, 4, QStringLiteral("DEPO"));
        // Person 1 uses salary definition 2, whose profile below has one step; person 2 sets no
        // definition and starts work on 05.03.
        insertPerson(pdks, {.dosyaNo = 1, .kartNo = 1001, .departman = 4, .maasTanimi = 2});
        insertPerson(pdks, {.dosyaNo = 2,
                            .adSoyad = QStringLiteral("AYŞE KAYA"),
                            .kartNo = 1002,
                            .sicilNo = 502,
                            .iseGiris = QDate(2024, 3, 5)});
        // Step {15, 60}: lateness past 15 minutes counts as 60, which is how person 1's 20 minutes
        // late on 02.03 show as gecKalma=60 and borc=60.
        insertProfile(pdks, {.dosyaNo = 2, .steps = {{15, 60}}});
        insertExcuseType(pdks, {.dosyaNo = 1, .name = QStringLiteral("YILLIK IZIN")});
        // Person 1 takes a type 1 excuse for all of 06.03, from minute 0 to minute 0. That day
        // then counts as a paid excuse day with 480 normal minutes and no punches.
        insertExcuse(pdks, 1, 1, QDate(2024, 3, 6), 0, QDate(2024, 3, 6), 0);
        // Punches fall on every day but the holiday 03.03 and the excuse day 06.03. Person 1 comes
        // at 07:55, except 08:20 on 02.03, and leaves at 16:02.
        for (int d = 1; d <= 7; ++d) {
            const QDate day(2024, 3, d);
            if (d == 3 || d == 6)
                continue;
            insertPunch(pdks, 1001, at(day, d == 2 ? "08:20" : "07:55"));
            insertPunch(pdks, 1001, at(day, "16:02"));
            insertPunch(pdks, 1002, at(day, "08:00"));
            insertPunch(pdks, 1002, at(day, "16:00"));
        }
        Database kisisel = KISISELTAKVIMVTOLUSTUR();
        // Person 1's personal calendar moves 07.03 to night shift 2. With the two night punches
        // below, that day shows n=4 and 450 normal minutes: the 480 from 22:00 to 06:00 less the
        // 30-minute break.
        setPersonalShift(kisisel, 1, QDate(2024, 3, 7), 2, QStringLiteral("GECE"));
        insertPunch(pdks, 1001, at(QDate(2024, 3, 7), "21:50"));
        insertPunch(pdks, 1001, at(QDate(2024, 3, 8), "06:05"));
    }

    EngineOptions options;
    options.copyCalendar = true;
    Database pdks = openDb(PDKS_MDB);
    EngineRun run(reportRunContext(pdks, first, last), options);
    QVERIFY2(run.isOpen(), qPrintable(run.errorText()));
    QCOMPARE(run.livePersons(), (QList<qint64>{1, 2}));

    // The same days through the in-memory day computation: the reader adds nothing.
    const PersonPeriod p = run.person(1);
    QVERIFY(p.found());
    QStringList days;
    PUANTAJSONUCU r;
    // computePeriod calls the lambda once per day of the period and leaves the period fields and
    // totals in r; summary prints only the keys named in its pattern.
    p.computePeriod(r, [&](const PUANTAJSONUCU &d) {
        days << d.VT_HESAPLANANGUN() + QLatin1Char(' ') +
                    summary(
                        d,
                        "code=0 n=0 normal=0 gecKalma=0 borc=0 htGun=0 ucretliMcGun=0 devamsiz=0");
    });
    QCOMPARE(
        days,
        (QStringList{
            "01.03.2024 code=1 n=2 normal=480 gecKalma=0 borc=0 htGun=0 ucretliMcGun=0 devamsiz=0",
            "02.03.2024 code=1 n=2 normal=460 gecKalma=60 borc=60 htGun=0 ucretliMcGun=0 "
            "devamsiz=0",
            "03.03.2024 code=3 n=0 normal=0 gecKalma=0 borc=0 htGun=1 ucretliMcGun=0 devamsiz=0",
            "04.03.2024 code=1 n=2 normal=480 gecKalma=0 borc=0 htGun=0 ucretliMcGun=0 devamsiz=0",
            "05.03.2024 code=1 n=2 normal=480 gecKalma=0 borc=0 htGun=0 ucretliMcGun=0 devamsiz=0",
            "06.03.2024 code=1 n=0 normal=480 gecKalma=0 borc=0 htGun=0 ucretliMcGun=1 devamsiz=0",
            "07.03.2024 code=2 n=4 normal=450 gecKalma=0 borc=0 htGun=0 ucretliMcGun=0 "
            "devamsiz=0"}));
    // The period fields come from the tables: department 4's name, the group name and shift 1's
    // name, not the night shift of 07.03.
    QCOMPARE(r.VT_DEPARTMANADI, QStringLiteral("DEPO"));
    QCOMPARE(r.VT_GRUPADI, QStringLiteral("MERKEZ"));
    QCOMPARE(r.VT_VARDIYAADI, QStringLiteral("GUNDUZ"));
    // Period normal is 480 + 460 + 0 + 480 + 480 + 480 + 450 = 2830 minutes, shown as 047:10. The
    // five worked days are those with punches, and the excuse day is not among them.
    QCOMPARE(r.totals.metin(DONEMNORMAL), QStringLiteral("047:10"));
    QCOMPARE(r.totals.metin(DONEMCALISILANGUN), QStringLiteral("5"));

    // The group calendar read from GRUPT itself gives the same days.
    openDb(GECICI_MDB).execute(QStringLiteral("DELETE FROM GECICIGRUPT"));
    EngineOptions direct;
    direct.groupTableCalendar = true;
    EngineRun fromTable(reportRunContext(pdks, first, last), direct);
    QStringList again;
    PUANTAJSONUCU r2;
    fromTable.person(1).computePeriod(r2, [&](const PUANTAJSONUCU &d) {
        again << d.VT_HESAPLANANGUN() + QLatin1Char(' ') +
                     summary(
                         d,
                         "code=0 n=0 normal=0 gecKalma=0 borc=0 htGun=0 ucretliMcGun=0 devamsiz=0");
    });
    QCOMPARE(again, days);

    // Report routines ask day by day; the second person starts on the 5th.
    PUANTAJSONUCU s;
    // Asked day by day on the run: on 04.03, before person 2's hire date, the call still succeeds
    // and the excuse text is three spaces.
    QVERIFY(HESAP::PUANTAJHESAPLA(run, QDate(2024, 3, 4), 2, s));
    QCOMPARE(s.VT_MAZERET, QStringLiteral("   "));
    QVERIFY(HESAP::PUANTAJHESAPLA(run, QDate(2024, 3, 5), 2, s));
    // On the hire date, 08:00 to 16:00 gives a full day.
    QCOMPARE(summary(s, "normal=480 calisilanGun=1"), QStringLiteral("normal=480 calisilanGun=1"));
    QCOMPARE(s.VT_ADSOYAD, QStringLiteral("AYŞE KAYA"));
    QCOMPARE(s.VT_ISEGIRIS, QStringLiteral("05.03.2024"));
    QCOMPARE(s.totals[DONEMNORMAL], 480.0);
    // File number 0 yields false.
    QVERIFY(!HESAP::PUANTAJHESAPLA(run, QDate(2024, 3, 5), 0, s));
}

void EngineRunTest::runSurvivesBadRows()
{
    DataDir dir;
    {
        RunContext c;
        EngineRun missing(c); // no PDKS.MDB at all
        QVERIFY(!missing.isOpen());
        QVERIFY(!missing.errorText().isEmpty());
        PUANTAJSONUCU r;
        // Even on a run that did not open, the call fills the result and marks it noShift.
        HESAP::PUANTAJHESAPLA(missing, QDate(2024, 3, 1), 1, r);
        QVERIFY(r.noShift);
    }
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    insertShift(pdks, ShiftSpec(1, "08:00", "16:00"));
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), QDate(2024, 2, 1),
                   QDate(2024, 3, 31), 1);
    insertPerson(pdks, {.dosyaNo = 1, .kartNo = 1001});
    insertPunch(pdks, 1001, at(QDate(2024, 3, 1), "08:00"));
    // A punch whose SAAT text is no time sits between the two good punches. It is skipped, leaving
    // n=2 and 480 normal minutes.
    pdks.execute(QStringLiteral("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES (9, "
                                "'2024-03-01', '2024-03-01 xx:yy', 1001)"));
    insertPunch(pdks, 1001, at(QDate(2024, 3, 1), "16:00"));
    EngineOptions o;
    o.copyCalendar = true;
    RunContext c;
    c.DTBaslama = c.DTBitis = QDate(2024, 3, 1);
    Database gecici = openDb(GECICI_MDB);
    EngineRun run(pdks, gecici, nullptr, c, o);
    QVERIFY2(run.isOpen(), qPrintable(run.errorText()));
    PUANTAJSONUCU r;
    run.person(1).compute(QDate(2024, 3, 1), r);
    QCOMPARE(summary(r, "n=2 normal=480"), QStringLiteral("n=2 normal=480"));
    // A person without a row: an empty day.
    const PersonPeriod ghost = run.person(42);
    QVERIFY(!ghost.found());
    ghost.compute(QDate(2024, 3, 1), r);
    QCOMPARE(summary(r, "noShift=1 n=0 normal=0"), QStringLiteral("noShift=1 n=0 normal=0"));
}

void EngineRunTest::firstDayOfAGroupCalendarIsWorked()
{
    DataDir dir;
    createMissingDatabases();
    const QDate first(2024, 3, 4);
    Database pdks = openDb(PDKS_MDB);
    // Shift 1's day turns at 22:30. Both group calendars start on 04.03, the first day computed
    // after the empty 03.03.
    insertShift(pdks, ShiftSpec(1, "09:50", "15:05").dayTurn("22:30"));
    insertShift(pdks, ShiftSpec(2, "08:00", "16:00"));
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("MERKEZ"), first,
                   first.addDays(1), 1);
    insertCalendar(pdks, QStringLiteral("GRUPT"), 2, QStringLiteral("DEPO"), first,
                   first.addDays(1), 2);
    insertPerson(pdks, {.dosyaNo = 1, .kartNo = 1001});
    insertPunch(pdks, 1001, at(first, "09:36"));
    insertPunch(pdks, 1001, at(first, "15:14"));
    // Person 2 is in group 2 with salary definition 1, whose late coefficient 1.1 applies to 15
    // minutes late on 05.03; person 1 arrives early on the 4th.
    insertPerson(pdks, {.dosyaNo = 2, .kartNo = 1002, .grup = 2, .maasTanimi = 1});
    insertProfile(pdks, {.dosyaNo = 1, .lateCoefficient = 1.1});
    insertPunch(pdks, 1002, at(first.addDays(1), "08:15"));
    insertPunch(pdks, 1002, at(first.addDays(1), "16:00"));

    // The day before the calendar has no row: code 0's entry, whose day turns
    // at 00:00, so the first day's window opens at its midnight. The stored
    // coefficient 1.1 is read in single precision: 15 minutes late become 16.
    const QString keys =
        QStringLiteral("code=0 n=0 normal=0 gecKalma=0 devamsiz=0 calisilanGun=0 noShift=0");
    const QStringList first1{
        "03.03.2024 code=0 n=0 normal=0 gecKalma=0 devamsiz=1 calisilanGun=0 noShift=0",
        "04.03.2024 code=1 n=2 normal=315 gecKalma=0 devamsiz=0 calisilanGun=1 noShift=0",
        "05.03.2024 code=1 n=0 normal=0 gecKalma=0 devamsiz=1 calisilanGun=0 noShift=0",
        "06.03.2024 code=0 n=0 normal=0 gecKalma=0 devamsiz=1 calisilanGun=0 noShift=0"};
    const QStringList second{
        "03.03.2024 code=0 n=0 normal=0 gecKalma=0 devamsiz=1 calisilanGun=0 noShift=0",
        "04.03.2024 code=2 n=0 normal=0 gecKalma=0 devamsiz=1 calisilanGun=0 noShift=0",
        "05.03.2024 code=2 n=2 normal=465 gecKalma=16 devamsiz=0 calisilanGun=1 noShift=0",
        "06.03.2024 code=0 n=0 normal=0 gecKalma=0 devamsiz=1 calisilanGun=0 noShift=0"};
    for (bool fromTable : {false, true}) {
        EngineOptions o;
        // Each person is computed twice, once from the copied calendar and once from GRUPT read
        // directly, and both must give the same lists.
        o.copyCalendar = !fromTable;
        o.groupTableCalendar = fromTable;
        Database gecici = openDb(GECICI_MDB);
        EngineRun run(pdks, gecici, nullptr,
                      reportRunContext(pdks, first.addDays(-1), first.addDays(2)), o);
        QVERIFY2(run.isOpen(), qPrintable(run.errorText()));
        for (qint64 person : {1, 2}) {
            QStringList days;
            PUANTAJSONUCU r;
            run.person(person).computePeriod(r, [&](const PUANTAJSONUCU &d) {
                days << d.VT_HESAPLANANGUN() + QLatin1Char(' ') + summary(d, keys);
            });
            QCOMPARE(days, person == 1 ? first1 : second);
            // Each person has three absent days: the 3rd, 5th and 6th for person 1, and the 3rd,
            // 4th and 6th for person 2. Person 1's 315 minutes on the 4th run from 09:50 to 15:05,
            // and person 2's 465 are 480 less 15 late.
            QCOMPARE(r.totals.metin(DONEMDEVAMSIZGUN), QStringLiteral("3"));
        }
    }
}

void EngineRunTest::unknownCodeTheDayBeforeOpensAtMidnight()
{
    // Code 99 names no shift: its own day is empty, and the night shift after
    // it opens its window at 00:00, as after code 0, so it takes both punches.
    DataDir dir;
    createMissingDatabases();
    const QDate day(2024, 6, 16);
    Database pdks = openDb(PDKS_MDB);
    // Night shift 6 runs from 18:00 to 05:30 the next morning, 690 minutes, with its day turn at
    // 23:00.
    insertShift(pdks, ShiftSpec(6, "18:00", "05:30").dayTurn("23:00").daily(690));
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("MERKEZ"), day.addDays(-1),
                   day.addDays(-1), 99);
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("MERKEZ"), day, day, 6);
    insertPerson(pdks, {.dosyaNo = 1, .kartNo = 1001});
    insertPunch(pdks, 1001, at(day, "18:01"));
    // The third argument of at puts this punch on the following day, as 17.06 09:19 in
    // VT_GIRISCIKIS(2) shows.
    insertPunch(pdks, 1001, at(day, "09:19", 1));

    Database gecici = openDb(GECICI_MDB);
    EngineOptions o;
    o.copyCalendar = true;
    EngineRun run(pdks, gecici, nullptr, reportRunContext(pdks, day.addDays(-1), day), o);
    QVERIFY2(run.isOpen(), qPrintable(run.errorText()));
    const PersonPeriod person = run.person(1);
    PUANTAJSONUCU r;
    person.compute(day.addDays(-1), r);
    QCOMPARE(summary(r, "code=99 noShift=1 n=0"), QStringLiteral("code=99 noShift=1 n=0"));
    person.compute(day, r);
    QCOMPARE(r.VT_HAREKETSAYISI, 2);
    QCOMPARE(r.VT_GIRISCIKIS(1), QStringLiteral("16.06.2024 18:01:00"));
    QCOMPARE(r.VT_GIRISCIKIS(2), QStringLiteral("17.06.2024 09:19:00"));
    // 18:01 to the shift end 05:30 is 11 hours 29 minutes. The one minute late is lost, and
    // staying until 09:19 adds nothing to the normal time.
    QCOMPARE(r.VT_NORMAL(), QStringLiteral("11:29:00"));
    QCOMPARE(r.VT_GECKALMA(), QStringLiteral("00:01:00"));
}

void EngineRunTest::damagedNumbersAreHeld_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");
    // Numbers out of range are held to the int range, including 2147483648, one past the highest.
    // A fraction is dropped, so 15.7 gives 15, and empty or text reads as 0.
    QTest::newRow("far above") << QVariant(1e12) << std::numeric_limits<int>::max();
    QTest::newRow("far below") << QVariant(-1e12) << std::numeric_limits<int>::min();
    QTest::newRow("beyond any integer") << QVariant(1e300) << std::numeric_limits<int>::max();
    QTest::newRow("just above") << QVariant(2147483648.0) << std::numeric_limits<int>::max();
    QTest::newRow("the highest") << QVariant(2147483647.0) << std::numeric_limits<int>::max();
    QTest::newRow("fraction dropped") << QVariant(15.7) << 15;
    QTest::newRow("empty") << QVariant() << 0;
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 0;
}

void EngineRunTest::damagedNumbersAreHeld()
{
    QFETCH(QVariant, stored);
    QFETCH(int, read);
    DataDir dir;
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    // The same damaged value goes into both rounding columns, and readReportRounding must hold
    // each one to the expected int.
    pdks.execute(QStringLiteral("UPDATE RAPORAYARLARIT SET YUVARLAMANOKTA=?, YUVARLANACAKDEGER=?"),
                 {stored, stored});
    const ReportRounding rounding = readReportRounding(pdks);
    QCOMPARE(rounding.point, read);
    QCOMPARE(rounding.step, read);

    // A profile whose first step holds the value: a day is still computed,
    // and a threshold held at the top is never passed.
    insertShift(pdks, ShiftSpec(1, "08:00", "16:00"));
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), QDate(2024, 3, 1),
                   QDate(2024, 3, 2), 1);
    insertPerson(pdks, {.dosyaNo = 1, .kartNo = 1001, .maasTanimi = 1});
    insertProfile(pdks, {.dosyaNo = 1, .steps = {{1, 1}}});
    // The threshold and penalty of the profile's first step both get the damaged value, replacing
    // the {1, 1} given to insertProfile.
    pdks.execute(QStringLiteral("UPDATE MAASTANIMLARIT SET CEZA1=?, CEZAKES1=?"), {stored, stored});
    insertPunch(pdks, 1001, at(QDate(2024, 3, 2), "08:20"));
    insertPunch(pdks, 1001, at(QDate(2024, 3, 2), "16:00"));
    Database gecici = openDb(GECICI_MDB);
    EngineOptions o;
    o.groupTableCalendar = true;
    RunContext c;
    c.DTBaslama = c.DTBitis = QDate(2024, 3, 2);
    EngineRun run(pdks, gecici, nullptr, c, o);
    QVERIFY2(run.isOpen(), qPrintable(run.errorText()));
    PUANTAJSONUCU r;
    run.person(1).compute(QDate(2024, 3, 2), r);
    // 20 minutes late: a threshold below passes with its penalty; one at
    // the top (or below 0) is not passed and the table zeroes the lateness;
    // 0 leaves the table out of use.
    const QString expected = read == 0 ? QStringLiteral("n=2 normal=460 gecKalma=20 borc=20")
                             : read > 0 && read < 20
                                 ? QStringLiteral("n=2 normal=460 gecKalma=%1 borc=%1").arg(read)
                                 : QStringLiteral("n=2 normal=460 gecKalma=0 borc=0");
    // With 15 from the fraction row, 0 < 15 < 20, so the day shows gecKalma=15 borc=15. With the
    // int limits it shows 0, and with 0 the full 20.
    QCOMPARE(summary(r, expected), expected);
}

void EngineRunTest::storedColumnsFitTheTable()
{
    DataDir dir;
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    // DayFixture computes one day in memory: shift 1 with punches at 08:10, 16:00 and 17:00 on
    // 04.03.
    DayFixture f;
    f.addShift(ShiftSpec(1, "08:00", "16:00").name(QStringLiteral("GUNDUZ")));
    f.punch(QDate(2024, 3, 4), {"08:10", "16:00", "17:00"});
    PUANTAJSONUCU r = f.day(QDate(2024, 3, 4));
    // A row with old values in the third punch pair, to see which columns the update overwrites.
    pdks.execute(
        QStringLiteral("INSERT INTO HESAPLANMISBILGILERT (VT_DOSYANO, VT_TARIH, VT_GIRIS3, "
                       "VT_CIKIS3) VALUES (1, '2024-03-04', 'old', 'old')"));
    // storedColumns gives name and value pairs, written as one UPDATE with a placeholder each, so
    // every name must be a real column.
    const QList<QPair<QString, QVariant>> cols = r.storedColumns();
    QStringList sets;
    QVariantList values;
    for (const auto &[name, value] : cols) {
        sets << name + QStringLiteral("=?");
        values << value;
    }
    pdks.execute(QStringLiteral("UPDATE HESAPLANMISBILGILERT SET %1 WHERE VT_DOSYANO=1")
                     .arg(sets.join(QLatin1Char(','))),
                 values);
    QSqlQuery q = pdks.exec(QStringLiteral("SELECT * FROM HESAPLANMISBILGILERT"));
    QVERIFY(q.next());
    // 08:10 to 16:00 is 470 minutes, shown 07:50:00, with 10 minutes late. The third punch, 17:00,
    // opens a second pair whose exit is empty.
    QCOMPARE(q.value(QStringLiteral("VT_NORMAL")).toString(), QStringLiteral("07:50:00"));
    QCOMPARE(q.value(QStringLiteral("VT_GECKALMA")).toString(), QStringLiteral("00:10:00"));
    QCOMPARE(q.value(QStringLiteral("VT_GIRIS1")).toString(),
             QStringLiteral("04.03.2024 08:10:00"));
    QCOMPARE(q.value(QStringLiteral("VT_GIRIS2")).toString(),
             QStringLiteral("04.03.2024 17:00:00"));
    QCOMPARE(q.value(QStringLiteral("VT_CIKIS2")).toString(), QString());
    QCOMPARE(q.value(QStringLiteral("VT_GIRIS3")).toString(),
             QStringLiteral("old")); // empty results keep the row's value
    // The shift code reads back as the number 1, and the standard start as 08:00 on the following
    // day, 05.03.
    QCOMPARE(q.value(QStringLiteral("VT_VARDIYAKODU")).toDouble(), 1.0);
    QCOMPARE(q.value(QStringLiteral("VT_STDBASLAMA")).toString(),
             QStringLiteral("2024-03-05 08:00:00"));
    QCOMPARE(q.value(QStringLiteral("VT_MAZERETLIIKENCALISILANSURE")).toString(), QString());
    // Every column but the key pair, the seven empty punch columns and the hire date.
    QCOMPARE(q.record().count(), int(cols.size()) + 2 + 7 + 1);

    // The criteria window's zeroing of the run's totals.
    r.mazeretBaslama = 60;
    // After the reset, the 60 given to mazeretBaslama shows as empty and the period lateness total
    // as 0.
    r.DONEMTOPLAMLARINISIFIRLA();
    QCOMPARE(r.VT_MAZERETBASLAMA(), QString());
    QCOMPARE(r.totals.metin(DONEMGECKALMA), QStringLiteral("0"));
}

PDKS_GUILESS_TEST_MAIN(EngineRunTest)
#include "tst_enginerun.moc"
