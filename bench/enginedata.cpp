/*
 * Builds the engine benchmarks' data folder and gives the runs that are measured over it.
 * useDataFolder sets PDKS_DIR and calls build only when PDKS_MDB is absent there. build fills the
 * main database in one transaction with shifts, group calendars, departments, profiles, excuse
 * types, persons and their punches, then writes personal calendar days. engineRun and
 * monthEngineRun drive the engine over a date range, while bareRead runs the row queries with no
 * computation, giving the floor a run is set beside. The fixed random seed makes every build write
 * the same rows.
 */
#include "enginedata.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/engine_run.h"
#include "engine/personalcalendar.h"
#include "support/builders_engine.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace pdks::bench {

using namespace pdks::test;

// Three groups (day, evening, night shifts, weekends off) and their calendars;
// persons with punches: late arrivals, overtime, absences, lunch punches,
// some leave and hourly excuses, some penalty profiles.
void build()
{
    // Makes any absent database first, so openDb below finds PDKS_MDB.
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    // Every insert up to the commit runs in this one transaction; the personal calendar rows come
    // after it, in their own database.
    Transaction t(pdks);
    // Shift numbers 1 to 3 match the group codes used in the calendar rows; shift 4 is the one
    // those rows give to Saturdays and Sundays.
    insertShift(pdks, ShiftSpec(1, "08:00", "17:00")
                          .name(QStringLiteral("GUNDUZ"))
                          .brk(1, "12:00", "13:00")
                          .tolerance(5, 5)
                          .window(1, "17:00", "22:00", 1)
                          .window(2, "06:00", "08:00", 2)
                          .thresholds(15, 30)
                          .dayTurn("04:00"));
    insertShift(pdks, ShiftSpec(2, "16:00", "00:00")
                          .name(QStringLiteral("AKSAM"))
                          .brk(1, "20:00", "20:30")
                          .tolerance(5, 5)
                          .window(1, "00:00", "03:00", 1)
                          .thresholds(0, 15)
                          .dayTurn("10:00"));
    insertShift(pdks, ShiftSpec(3, "22:00", "06:00")
                          .name(QStringLiteral("GECE"))
                          .brk(1, "02:00", "02:30")
                          .tolerance(5, 5)
                          .window(1, "06:00", "09:00", 3)
                          .thresholds(0, 30)
                          .dayTurn("12:00")
                          .rounding(7, 15));
    insertShift(pdks, ShiftSpec(4, "00:00", "00:00")
                          .name(QStringLiteral("HAFTA TATILI"))
                          .holiday("07:30")
                          .window(1, "08:00", "18:00", 2)
                          .dayTurn("04:00"));
    // Each group gets one calendar row per day from 45 days before FIRST to 15 days after LAST: 45
    // + 31 + 15 = 91 rows a group, 273 in all. Days with dayOfWeek 6 or 7 take shift 4, the others
    // shift g.
    for (int g = 1; g <= 3; ++g) {
        for (QDate d = FIRST.addDays(-45); d <= LAST.addDays(15); d = d.addDays(1)) {
            const bool weekend = d.dayOfWeek() >= 6;
            pdks.execute(
                QStringLiteral("INSERT INTO GRUPT (GRUPKODU,GRUPADI,TARIH,VARDIYA,VARDIYAADI) "
                               "VALUES (?,?,?,?,?)"),
                {g, QStringLiteral("GRUP %1").arg(g), isoDate(d), weekend ? 4 : g,
                 weekend ? QStringLiteral("HAFTA TATILI") : QStringLiteral("VARDIYA")});
        }
    }
    for (int d = 1; d <= 5; ++d)
        insertDepartment(pdks, d, QStringLiteral("DEPARTMAN %1").arg(d));
    // Persons with p % 4 == 0 take profile 1 + p % 8 / 4, so p = 4 gets 2 and p = 8 gets 1; all
    // other persons get 0.
    insertProfile(pdks, {.dosyaNo = 1, .steps = {{10, 30}, {30, 60}}});
    insertProfile(pdks, {.dosyaNo = 2, .lateCoefficient = 1.5});
    insertExcuseType(pdks, {.dosyaNo = 1, .name = QStringLiteral("YILLIK IZIN")});
    insertExcuseType(pdks, {.dosyaNo = 2, .name = QStringLiteral("SAATLIK IZIN"), .hourly = true});

    // The fixed seed gives the same absences, lateness and punch seconds on every build. Each rnd
    // call shifts every later value, so adding or reordering calls changes all the rows after it.
    QRandomGenerator rnd(2024);
    QSqlQuery punch = pdks.prepare(
        QStringLiteral("INSERT INTO HAREKETT (DOSYANO,TARIH,SAAT,KART) VALUES (?,?,?,?)"));
    // Punch keys count up from 1, incremented before each insert.
    qint64 key = 0;
    auto add = [&](qint64 card, const QDateTime &m) {
        Database::run(punch, {++key, isoDate(m.date()), isoMoment(m), double(card)});
    };
    // Groups cycle 1, 2, 3 and cards are 100000 + p: person 7 is in group 1 with card 100007.
    for (int p = 1; p <= PERSONS; ++p) {
        const int group = 1 + (p - 1) % 3;
        const qint64 card = 100000 + p;
        insertPerson(pdks, {.dosyaNo = p,
                            .adSoyad = QStringLiteral("PERSONEL %1").arg(p),
                            .kartNo = card,
                            .sicilNo = p,
                            .grup = group,
                            .departman = 1 + p % 5,
                            .maasTanimi = p % 4 == 0 ? 1 + p % 8 / 4 : 0});
        // Every 25th person has a type 1 excuse over FIRST+9..FIRST+13, and every 10th a type 2
        // one on FIRST+20 from 540 to 660 minutes; persons divisible by 50 get both.
        if (p % 25 == 0)
            insertExcuse(pdks, p, 1, FIRST.addDays(9), 0, FIRST.addDays(13), 0);
        if (p % 10 == 0)
            insertExcuse(pdks, p, 2, FIRST.addDays(20), 9 * 60, FIRST.addDays(20), 11 * 60);
        // Start and length in minutes match the three shifts: 480 + 540 ends at 17:00, 960 + 480
        // at midnight, 1320 + 480 at 06:00.
        const int start = group == 1 ? 8 * 60 : group == 2 ? 16 * 60 : 22 * 60;
        const int length = group == 1 ? 9 * 60 : 8 * 60;
        // The loop starts a day before FIRST, so a shift begun on the eve of the month has its out
        // punch inside it.
        for (QDate d = FIRST.addDays(-1); d <= LAST; d = d.addDays(1)) {
            // Weekends get no punches, and about 4 in 100 weekdays are skipped as absences.
            if (d.dayOfWeek() >= 6 || rnd.bounded(100) < 4)
                continue; // weekend or absent
            // About 12 in 100 arrivals are 6 to 45 minutes late (bounded(40) gives 0..39); the
            // rest are 0 to 9 minutes early.
            const int late =
                rnd.bounded(100) < 12 ? 6 + int(rnd.bounded(40)) : -int(rnd.bounded(10));
            // About 20 in 100 days run 30 to 149 minutes over; the rest 0 to 7.
            const int over =
                rnd.bounded(100) < 20 ? 30 + int(rnd.bounded(120)) : int(rnd.bounded(8));
            const QDateTime in =
                QDateTime(d, QTime(0, 0)).addSecs((start + late) * 60 + rnd.bounded(60));
            // Minutes past 1440 roll into the next date: a night shift of 1320 + 480 + 10 minutes
            // ends at 06:10 the next day.
            const QDateTime out =
                QDateTime(d, QTime(0, 0)).addSecs((start + length + over) * 60 + rnd.bounded(60));
            add(card, in);
            // Only group 1 has lunch punches: out 12:01 to 12:05 and back 12:55 to 12:58, on about
            // 30 in 100 days.
            if (group == 1 && rnd.bounded(100) < 30) { // lunch out and back
                add(card, QDateTime(d, QTime(12, 1 + int(rnd.bounded(5)))));
                add(card, QDateTime(d, QTime(12, 55 + int(rnd.bounded(4)))));
            }
            add(card, out);
        }
    }
    t.commit();
    // Persons 3, 53, ..., 953 (twenty in all) get shift 1 on FIRST+14 in their personal calendar.
    Database kisisel = KISISELTAKVIMVTOLUSTUR();
    for (int p = 3; p <= PERSONS; p += 50)
        setPersonalShift(kisisel, p, FIRST.addDays(14), 1, QStringLiteral("GUNDUZ"));
}

// Returns zeroed figures when the run cannot open; monthEngineRun has already put the reason on
// stderr.
EngineFigures engineRun(const QDate &first, const QDate &last)
{
    EngineFigures f;
    const std::unique_ptr<EngineRun> run = monthEngineRun(first, last);
    if (!run)
        return f;
    // One result object is reused for every person. The callback counts each computed day and adds
    // its normal value divided by 60 to the checksum.
    PUANTAJSONUCU r;
    for (qint64 p : run->livePersons()) {
        run->person(p).computePeriod(r, [&](const PUANTAJSONUCU &d) {
            ++f.personDays;
            f.checksum += d.normal / 60;
        });
    }
    return f;
}

// The same person, punch, excuse and calendar rows, read and nothing else.
qint64 bareRead()
{
    Database pdks = openDb(PDKS_MDB);
    Database gecici = openDb(GECICI_MDB);
    Database kisisel = openPersonalCalendar();
    qint64 rows = 0;
    // Only live persons are read, in DOSYANO order; each row drives the per-person queries below.
    QSqlQuery persons =
        pdks.exec(QStringLiteral("SELECT DOSYANO, KARTNO, GRUP FROM PERSONELT WHERE ") + LIVE +
                  QStringLiteral(" ORDER BY DOSYANO"));
    QSqlQuery punches =
        pdks.prepare(QStringLiteral("SELECT SAAT FROM HAREKETT WHERE KART=? AND SAAT>=? AND "
                                    "SAAT<=? AND ") +
                     LIVE + QStringLiteral(" ORDER BY SAAT"));
    QSqlQuery personal =
        kisisel.prepare(QStringLiteral("SELECT TARIH, VARDIYA FROM KISISELTAKVIMT WHERE "
                                       "PERSONELDOSYANO=? AND ") +
                        LIVE + QStringLiteral(" ORDER BY rowid"));
    QSqlQuery calendar =
        gecici.prepare(QStringLiteral("SELECT TARIH, GRUPKODU, GRUPADI, VARDIYA, VARDIYAADI FROM "
                                      "GECICIGRUPT WHERE GRUPKODU=? AND ") +
                       LIVE + QStringLiteral(" ORDER BY rowid"));
    QSqlQuery excuses = pdks.prepare(
        QStringLiteral("SELECT BASLAMATARIHI, BITISTARIHI, BASLAMASAAT, BITISSAAT, MCKODU FROM "
                       "MCISLEMT WHERE PERSONELDOSYANO=? AND ") +
        LIVE + QStringLiteral(" ORDER BY rowid"));
    QSet<qint64> groups;
    while (persons.next()) {
        // The punch window is FIRST-15 to LAST+15, each bound at 00:00:00, so punches later on
        // LAST+15 fall outside it.
        Database::run(punches,
                      {persons.value(1), isoDate(FIRST.addDays(-15)) + QStringLiteral(" 00:00:00"),
                       isoDate(LAST.addDays(15)) + QStringLiteral(" 00:00:00")});
        // A row counts when its first column is non-empty, which makes every value be fetched and
        // converted.
        while (punches.next())
            rows += punches.value(0).toString().size() > 0;
        // The personal calendar key is passed as a double, unlike the excuse query's raw value.
        Database::run(personal, {persons.value(0).toDouble()});
        while (personal.next())
            rows += personal.value(0).toString().size() > 0;
        Database::run(excuses, {persons.value(0)});
        while (excuses.next())
            rows += excuses.value(0).toString().size() > 0;
        // Calendar rows are read once per group, at its first person; with three groups that is
        // three reads.
        const qint64 g = persons.value(2).toLongLong();
        if (!groups.contains(g)) {
            groups.insert(g);
            Database::run(calendar, {g});
            while (calendar.next())
                rows +=
                    calendar.value(0).toString().size() + calendar.value(2).toString().size() > 0;
        }
    }
    return rows;
}

void useDataFolder(int argc, char **argv, const QTemporaryDir &tmp)
{
    // The first argument, when given, wins over the temporary folder, and a missing folder is
    // created.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(dir);
    // Set before build, which needs PDKS_DIR to name the folder.
    qputenv("PDKS_DIR", dir.toUtf8());
    // Only the presence of PDKS_MDB decides reuse; the rest of the folder is not checked.
    if (QFile::exists(QDir(dir).filePath(PDKS_MDB)))
        return;
    QElapsedTimer t;
    t.start();
    build();
    std::printf("built %s in %.2f s\n", qPrintable(dir), t.elapsed() / 1000.0);
}

std::unique_ptr<EngineRun> monthEngineRun(const QDate &first, const QDate &last)
{
    Database pdks = openDb(PDKS_MDB);
    EngineOptions o;
    // Copies the calendar as a report run does; the caller owns the returned run.
    o.copyCalendar = true;
    auto run = std::make_unique<EngineRun>(reportRunContext(pdks, first, last), o);
    if (!run->isOpen()) {
        std::fprintf(stderr, "run failed: %s\n", qPrintable(run->errorText()));
        return nullptr;
    }
    return run;
}

} // namespace pdks::bench
