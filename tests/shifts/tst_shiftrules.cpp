/*
 * Checks the shift arithmetic and the shift cache without a window. It covers the daily work
 * minutes left after breaks, rounding a minute count to a step, the rounding preview text, how the
 * cache reads VARDIYAT rows and which times a shift accepts as possible. The data-driven slots
 * build shifts with ShiftSpec from "HH:MM" text, and their expected minutes are worked out by hand
 * in each row. One cache test reads through the process-wide cache behind
 * TANIMLAR::VARDIYADIZILERI(), so it clears that cache first. The other uses a local ShiftCache on
 * a database in its own DataDir.
 */
#include "common/dbfiles.h"
#include "common/tables.h"
#include "shifts/rounding.h"
#include "shifts/shiftcache.h"
#include "support/builders_engine.h"

#include "support/testenv.h"
#include <QSqlRecord>

using namespace pdks;
using namespace pdks::test;

// QtTest runs each private slot as a test; a slot named X_data fills the row table that slot X
// then runs once per row, reading the columns with QFETCH.
class ShiftRules : public QObject
{
    Q_OBJECT

private slots:
    void dailyDuration_data();
    void dailyDuration();
    void rounding_data();
    void rounding();
    void preview_data();
    void preview();
    void cacheHoldsEveryRowAsReadersExpect();
    void emptyTableLeavesCache();
    void possibleTimes();
};

void ShiftRules::dailyDuration_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("breaks"); // "HH:MM-HH:MM"
    QTest::addColumn<int>("minutes");
    // 08:00 to 17:00 is 540 minutes, less the 60-minute lunch, giving 480.
    QTest::newRow("day with lunch") << "08:00"
                                    << "17:00" << QStringList{"12:00-13:00"} << 480;
    // 22:00 to 06:00 wraps past midnight for 480 minutes; a break is subtracted whether it lies
    // after midnight (30 minutes) or spans it (23:30 to 00:30, 60 minutes).
    QTest::newRow("night, break after midnight") << "22:00"
                                                 << "06:00" << QStringList{"02:00-02:30"} << 450;
    QTest::newRow("night, break across midnight") << "22:00"
                                                  << "06:00" << QStringList{"23:30-00:30"} << 420;
    // Only the half of 07:30 to 08:30 that lies inside the shift counts, so 540 - 30 = 510.
    QTest::newRow("break half before start") << "08:00"
                                             << "17:00" << QStringList{"07:30-08:30"} << 510;
    QTest::newRow("ends at midnight") << "16:00"
                                      << "00:00" << QStringList{} << 480;
    // Breaks of zero length subtract nothing.
    QTest::newRow("empty breaks") << "00:00"
                                  << "08:00"
                                  << QStringList{"00:00-00:00", "00:00-00:00", "00:00-00:00"}
                                  << 480;
    // Equal start and end give 0 minutes, not a full day.
    QTest::newRow("start equals end") << "08:00"
                                      << "08:00" << QStringList{} << 0;
    // The breaks total 15 + 45 + 15 = 75, so 540 - 75 = 465.
    QTest::newRow("three breaks") << "08:00"
                                  << "17:00"
                                  << QStringList{"10:00-10:15", "12:00-12:45", "15:00-15:15"}
                                  << 465;
    QTest::newRow("break outside shift") << "08:00"
                                         << "17:00" << QStringList{"20:00-21:00"} << 540;
    // The union 12:00 to 13:30 is 90 minutes, so 450 rather than 540 - 120 = 420.
    QTest::newRow("overlapping breaks counted once")
        << "08:00"
        << "17:00" << QStringList{"12:00-13:00", "12:30-13:30"} << 450;
}

void ShiftRules::dailyDuration()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, breaks);
    QFETCH(int, minutes);
    // Break numbers given to brk start at 1, hence i + 1, and each "HH:MM-HH:MM" entry is split at
    // the dash.
    ShiftSpec s(1, start.toLatin1().constData(), end.toLatin1().constData());
    for (int i = 0; i < breaks.size(); ++i) {
        const QStringList p = breaks[i].split(QLatin1Char('-'));
        s.brk(i + 1, p[0].toLatin1().constData(), p[1].toLatin1().constData());
    }
    QCOMPARE(dailyWorkMinutes(s), minutes);
}

void ShiftRules::rounding_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rounded");
    // With step 15, 472 leaves remainder 7; a remainder equal to the point still rounds down (to
    // 465), while 473, remainder 8, rounds up to 480.
    QTest::newRow("07:52 down, remainder equals point") << 472 << 7 << 15 << 465;
    QTest::newRow("07:53 up") << 473 << 7 << 15 << 480;
    QTest::newRow("on a multiple") << 495 << 7 << 15 << 495;
    QTest::newRow("07:31 down") << 451 << 1 << 30 << 450;
    QTest::newRow("07:32 up") << 452 << 1 << 30 << 480;
    // 70 mod 90 is 70, above the point 10, so it rounds up to 90 even though it is below one step.
    QTest::newRow("step 90 point 10") << 70 << 10 << 90 << 90;
    // 539 mod 60 is 59, equal to the point, so it rounds down to 480.
    QTest::newRow("point 59 step 60") << 539 << 59 << 60 << 480;
    // A point or step of 0 returns the value unchanged.
    QTest::newRow("point 0 rounds nothing") << 473 << 0 << 15 << 473;
    QTest::newRow("step 0 rounds nothing") << 473 << 7 << 0 << 473;
    // 9615 mod 30 is 15, above 10, giving 9630; 9608 mod 30 is 8, giving 9600.
    QTest::newRow("period total up") << 9615 << 10 << 30 << 9630;
    QTest::newRow("period total down") << 9608 << 10 << 30 << 9600;
    // A negative value is rounded by its size and keeps its sign: 473 rounds to 480, so -473 gives
    // -480.
    QTest::newRow("negative by its size") << -473 << 7 << 15 << -480;
}

void ShiftRules::rounding()
{
    QFETCH(int, value);
    QFETCH(int, point);
    QFETCH(int, step);
    QFETCH(int, rounded);
    QCOMPARE(roundMinutes(value, point, step), rounded);
}

void ShiftRules::preview_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("shown"); // "-" = the box keeps its text
    QTest::newRow("08:07 down") << "08:07" << 7 << 15 << "08:00";
    QTest::newRow("08:08 up") << "08:08" << 7 << 15 << "08:15";
    QTest::newRow("08:15 stays") << "08:15" << 7 << 15 << "08:15";
    QTest::newRow("08:59 point 59") << "08:59" << 59 << 60 << "08:00";
    // 08:52 is 532 minutes; remainder 7 on step 15 rounds down to 525, shown as 08:45.
    QTest::newRow("08:52 report rounding") << "08:52" << 7 << 15 << "08:45";
    // Point 0 yields no preview at all, while step 0 gives the sample back unchanged.
    QTest::newRow("point 0 keeps the box") << "08:08" << 0 << 15 << "-";
    QTest::newRow("step 0 shows the sample") << "08:08" << 7 << 0 << "08:08";
    // 99:59 is 5999 minutes; remainder 59 is above point 1, so it rounds to 6000, a hundred hours,
    // shown as the five characters "100:0".
    QTest::newRow("100 hours cut to five") << "99:59" << 1 << 60 << "100:0";
}

void ShiftRules::preview()
{
    QFETCH(QString, sample);
    QFETCH(int, point);
    QFETCH(int, step);
    QFETCH(QString, shown);
    // Hours come from the first two characters and minutes from characters 3 and 4, so "08:07"
    // becomes 487.
    const int t = sample.left(2).toInt() * 60 + sample.mid(3, 2).toInt();
    const std::optional<QString> r = roundingPreview(t, point, step);
    // An empty optional maps to "-" so a row can state that the box keeps its text.
    QCOMPARE(r.value_or(QStringLiteral("-")), shown);
}

void ShiftRules::cacheHoldsEveryRowAsReadersExpect()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    // 22:00 and 06:00 become 1320 and 360 minutes, and the day turn "12:00" becomes 720.
    insertShift(db, ShiftSpec(1, "22:00", "06:00").tolerance(10, 10).dayTurn("12:00"));
    Shift odd = ShiftSpec(2, "20:00", "00:00").brk(2, "23:00", "00:00");
    odd.BITIS = 1500;       // next day 01:00
    odd.ARABITIS[1] = 1470; // next day 00:30
    odd.SILINDIMI = true;
    insertShift(db, odd);
    insertShift(db, ShiftSpec(3, "08:00", "17:00").window(1, "17:00", "20:00", 2));

    // The cache is process-wide, so it is cleared before VARDIYALARIOKU fills it; otherwise
    // entries from an earlier test would count in the size.
    ShiftCache &cache = TANIMLAR::VARDIYADIZILERI();
    cache.clear();
    TANIMLAR::VARDIYALARIOKU();
    QCOMPARE(cache.size(), 3);
    QCOMPARE(cache[1].BASLAMA, 1320);
    QCOMPARE(cache[1].BITIS, 360);
    QVERIFY(cache[1].endsNextDay());
    QCOMPARE(cache[1].GIRISTOLERANS, 10);
    QCOMPARE(cache[1].GUNDONUMU, 720);
    // The cache holds ends past midnight less a day: the stored 1500 reads as 60, and the break
    // end 1470 reads as 30.
    QCOMPARE(cache[2].BITIS, 60);
    QCOMPARE(cache[2].ARABITIS[1], 30);
    QVERIFY(cache[2].SILINDIMI); // a marked shift keeps its entry
    // window(1, ...) fills slot 0: type 2, with an end of 20:00 = 1200.
    QCOMPARE(cache[3].FMTIPI[0], 2);
    QCOMPARE(cache[3].FMBITIS[0], 1200);
    // Shift 3 was inserted without a name and reads back as "VARDIYA 3".
    QCOMPARE(cache[3].VARDIYAADI, QStringLiteral("VARDIYA 3"));
    // Code 0 and unknown codes read as a shift of zeros.
    QCOMPARE(cache[0].BASLAMA, 0);
    QCOMPARE(cache[0].TATILMI, 0);
    QCOMPARE(cache[0].GUNLUKPUANTAJ, 0);
    // operator[] gives a zero shift for code 0, while find returns null for code 4, which was
    // never stored.
    QVERIFY(!cache.find(4));

    // The stored row round-trips through the column list.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM VARDIYAT WHERE DOSYANO=2"));
    QVERIFY(q.next());
    // fromRecord keeps the stored 1500 as is; only the cache reduces it, and the values read back
    // match those inserted.
    const Shift back = Shift::fromRecord(q.record());
    QCOMPARE(back.BITIS, 1500);
    QCOMPARE(back.values(), odd.values());
}

void ShiftRules::emptyTableLeavesCache()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    ShiftCache cache;
    cache.put(ShiftSpec(5, "08:00", "16:00"));
    // Loading a table with no rows leaves the entry put by hand, with its end of 16:00 = 960.
    cache.load(db);
    QCOMPARE(cache.size(), 1);
    QCOMPARE(cache[5].BITIS, 960);
    // A reload overwrites the rows it has and keeps the other entries.
    insertShift(db, ShiftSpec(1, "09:00", "18:00"));
    cache.load(db);
    // codes() lists 1 before 5 even though 5 entered first.
    QCOMPARE(cache.codes(), (QList<qint64>{1, 5}));
}

void ShiftRules::possibleTimes()
{
    // A night shift whose break crosses midnight still has possible times.
    QVERIFY(Shift(ShiftSpec(1, "22:00", "06:00").brk(1, "23:30", "00:30")).hasPossibleTimes());
    Shift s = ShiftSpec(1, "08:00", "16:00");
    // 2000 is past 1440 yet is accepted as an end on the next day.
    s.BITIS = 2000;
    QVERIFY(s.hasPossibleTimes()); // an end the next day
    // A start of 1500 makes the times impossible.
    s.BASLAMA = 1500;
    QVERIFY(!s.hasPossibleTimes());
    // Each check starts again from a fresh spec, so only one field differs from a valid shift.
    s = ShiftSpec(1, "08:00", "16:00");
    // A negative entry tolerance makes the times impossible.
    s.GIRISTOLERANS = -5;
    QVERIFY(!s.hasPossibleTimes());
    s = ShiftSpec(1, "08:00", "16:00");
    // An overtime end of 1440 in slot 3 makes the times impossible.
    s.FMBITIS[3] = 1440;
    QVERIFY(!s.hasPossibleTimes());
}

PDKS_GUILESS_TEST_MAIN(ShiftRules)
#include "tst_shiftrules.moc"
