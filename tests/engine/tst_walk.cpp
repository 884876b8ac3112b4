/*
 * Compares two ways HESAP measures work inside a shift from punch pairs: walkByMinute, which steps
 * one minute at a time, and walkByStretch, which steps over whole stretches. pairs runs fixed
 * cases with expected normal minutes and four window totals. stretchesAgreeWithMinuteWalk feeds
 * both walks thousands of random shifts and punch lists. wholeDaysAgreeWithMinuteWalk runs the
 * full day computation of DayFixture with either walk and compares every result field. The random
 * cases come from fixed seeds, so a failing case index repeats the same input on every run.
 */
#include "engine/hesap.h"
#include "support/builders_engine.h"
#include "support/testenv.h"

#include <QRandomGenerator>

using namespace pdks;
using namespace pdks::test;

// Work and overtime of punch pairs, by the minute walk and by the faster walk
// over stretches, which must agree everywhere.
class Walk : public QObject
{
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void stretchesAgreeWithMinuteWalk();
    void wholeDaysAgreeWithMinuteWalk();
};

namespace {

const QDate D(2024, 3, 4);

// Turns clock texts into punch moments on D through DayFixture, so these cases share the day
// tests' parsing; texts with a leading + reach the next morning.
std::vector<Moment> moments(const QStringList &times)
{
    DayFixture f;
    f.punch(D, times);
    return f.punches;
}

} // namespace

void Walk::pairs_data()
{
    QTest::addColumn<Shift>("shift");
    QTest::addColumn<QStringList>("punches");
    QTest::addColumn<int>("normal"); // minutes
    // Minutes in each of the four windows, in window order.
    QTest::addColumn<QList<int>>("windows");

    const Shift lunch = ShiftSpec(1, "08:00", "17:00").brk(1, "12:00", "13:00");
    // 08:00-17:00 is 540 minutes less the 60-minute break.
    QTest::newRow("lunch left out")
        << lunch << QStringList{"08:00", "17:00"} << 480 << QList<int>{0, 0, 0, 0};
    // The entry minute counts and the exit minute does not, so 08:00 to 08:01 gives 1.
    QTest::newRow("exit minute not counted")
        << lunch << QStringList{"08:00", "08:01"} << 1 << QList<int>{0, 0, 0, 0};

    // Window 1 covers 06:00-08:00 with type 1, an entry threshold of 15 minutes and no exit
    // threshold.
    const Shift early = ShiftSpec(lunch).window(1, "06:00", "08:00", 1).thresholds(15, 0);
    // Entering at 07:00, all 60 minutes before the shift fall in window 1.
    QTest::newRow("early enough: every minute before the shift")
        << early << QStringList{"07:00", "17:00"} << 480 << QList<int>{60, 0, 0, 0};
    // 07:50 is only 10 minutes early, within 15, so the window gets nothing.
    QTest::newRow("inside the entry threshold")
        << early << QStringList{"07:50", "17:00"} << 480 << QList<int>{0, 0, 0, 0};

    // Window 2 covers 17:00-20:00 with type 2 and a 30-minute exit threshold.
    const Shift after = ShiftSpec(lunch).window(2, "17:00", "20:00", 2).thresholds(0, 30);
    // Leaving at 18:00 credits 17:00-18:00, 60 minutes, to window 2 alone.
    QTest::newRow("after the threshold, credited once")
        << after << QStringList{"08:00", "18:00"} << 480 << QList<int>{0, 60, 0, 0};
    QTest::newRow("exit at the threshold")
        << after << QStringList{"08:00", "17:30"} << 480 << QList<int>{0, 0, 0, 0};
    // At 17:31 all 31 minutes count, not just the one past the threshold.
    QTest::newRow("one minute past the threshold")
        << after << QStringList{"08:00", "17:31"} << 480 << QList<int>{0, 31, 0, 0};
    // Normal is 240 plus 60 for 13:00-14:00; window 2 gets only 17:40-18:00, 20 minutes.
    QTest::newRow("third pair drops the credit")
        << after << QStringList{"08:00", "12:00", "13:00", "14:00", "17:40", "18:00"} << 300
        << QList<int>{0, 20, 0, 0};
    // With 17:40-18:00 as the second pair, window 2 gets its 20 minutes plus the threshold's 30,
    // so 50.
    QTest::newRow("second pair keeps the credit")
        << after << QStringList{"08:00", "12:00", "17:40", "18:00"} << 240
        << QList<int>{0, 50, 0, 0};

    const Shift w1 = ShiftSpec(lunch).window(1, "17:00", "20:00", 1).thresholds(0, 30);
    // Window 1 (17:00-20:00) gets 17:10-19:00, 110 minutes, instead of 120 from 17:00.
    QTest::newRow("credit shrinks by a late second entry")
        << w1 << QStringList{"08:00", "12:00", "17:10", "19:00"} << 240 << QList<int>{110, 0, 0, 0};
    // Entering at 17:40, past the 30-minute threshold, window 1 gets only 17:40-19:00, 80.
    QTest::newRow("credit dropped after the threshold")
        << w1 << QStringList{"08:00", "12:00", "17:40", "19:00"} << 240 << QList<int>{80, 0, 0, 0};

    const Shift night = ShiftSpec(2, "22:00", "06:00").brk(1, "02:00", "02:30");
    // 22:00 to 06:00 is 480 minutes, less the 02:00-02:30 break gives 450; the extra 10 minutes at
    // each end count nowhere.
    QTest::newRow("night break after midnight")
        << night << QStringList{"21:50", "+06:10"} << 450 << QList<int>{0, 0, 0, 0};
    // 22:00-23:58 is 118 and 00:20-06:00 is 340; less the 30-minute break, the total is 428.
    QTest::newRow("night split around midnight keeps its break")
        << night << QStringList{"21:55", "23:58", "+00:20", "+06:05"} << 428
        << QList<int>{0, 0, 0, 0};
    const Shift acrossMidnight = ShiftSpec(2, "22:00", "06:00").brk(1, "23:30", "00:30");
    QTest::newRow("break across midnight")
        << acrossMidnight << QStringList{"22:00", "+06:00"} << 420 << QList<int>{0, 0, 0, 0};

    // 08:00-08:00 adds nothing; 09:00-17:00 gives 480 less the break, 420.
    QTest::newRow("pair with exit equal to entry skipped")
        << lunch << QStringList{"08:00", "08:00", "09:00", "17:00"} << 420
        << QList<int>{0, 0, 0, 0};
    QTest::newRow("odd punch without exit")
        << lunch << QStringList{"08:00", "12:00", "13:00"} << 240 << QList<int>{0, 0, 0, 0};
    // 08:04:30 counts from 08:04, so 08:04-16:00 gives 476.
    QTest::newRow("seconds of the entry placed by the minute")
        << Shift(ShiftSpec(3, "08:00", "16:00")) << QStringList{"08:04:30", "16:00"} << 476
        << QList<int>{0, 0, 0, 0};

    const Shift nightAfter = ShiftSpec(2, "22:00", "06:00").window(1, "06:00", "09:00", 1);
    // The 06:00-09:00 window follows the walk into the next morning and takes 06:00-07:30, 90.
    QTest::newRow("window moves to the next day with the walk")
        << nightAfter << QStringList{"21:50", "+07:30"} << 480 << QList<int>{90, 0, 0, 0};
    const Shift nightBefore = ShiftSpec(2, "22:00", "06:00").window(1, "20:00", "22:00", 1);
    // Window 20:00-22:00 gets 20:30-22:00, 90, on the evening the night shift starts.
    QTest::newRow("window before a night shift")
        << nightBefore << QStringList{"20:30", "+06:00"} << 480 << QList<int>{90, 0, 0, 0};
    const Shift breakInWindow =
        ShiftSpec(1, "08:00", "17:00").brk(1, "18:00", "18:30").window(1, "17:00", "20:00", 1);
    // The shift keeps all 540 minutes because the break lies after it; window time 17:00-19:00 is
    // 120 less the 18:00-18:30 break, so 90.
    QTest::newRow("breaks left out of windows")
        << breakInWindow << QStringList{"08:00", "19:00"} << 540 << QList<int>{90, 0, 0, 0};
}

void Walk::pairs()
{
    QFETCH(Shift, shift);
    QFETCH(QStringList, punches);
    QFETCH(int, normal);
    QFETCH(QList<int>, windows);
    const std::vector<Moment> p = moments(punches);
    const Shift s = shift.cached();
    const HESAP::WalkResult byMinute = HESAP::walkByMinute(s, D, p);
    // Walk results are in seconds, so the expected minutes are scaled by 60.
    QCOMPARE(byMinute.normal, qint64(normal) * 60);
    for (int n = 0; n < 4; ++n)
        QCOMPARE(byMinute.dilim[n], qint64(windows[n]) * 60);
    // The stretch walk must give a result equal under WalkResult's == to the minute walk.
    QVERIFY(HESAP::walkByStretch(s, D, p) == byMinute);
}

namespace {

int pick(QRandomGenerator &g, int n)
{
    return int(g.bounded(n));
}

// A random shift: any start and end, breaks and windows anywhere (some empty,
// some across midnight), any types and thresholds.
Shift randomShift(QRandomGenerator &g)
{
    Shift s;
    s.DOSYANO = 1;
    // One clock time in four is a whole hour; the rest can be any minute of the day.
    auto clock = [&] { return pick(g, 4) == 0 ? pick(g, 24) * 60 : pick(g, 1440); };
    s.BASLAMA = clock();
    s.BITIS = clock();
    for (int i = 0; i < 3; ++i) {
        // Each break is set two times in three; otherwise its start is 0, and an end equal to the
        // start leaves the break empty.
        s.ARABASLAMA[i] = pick(g, 3) ? clock() : 0;
        s.ARABITIS[i] = pick(g, 3) ? clock() : s.ARABASLAMA[i];
    }
    for (int i = 0; i < 4; ++i) {
        // Windows are set three times in four, each with a type from 0 to 4; unset ones stay
        // empty.
        s.FMBASLAMA[i] = pick(g, 4) ? clock() : 0;
        s.FMBITIS[i] = pick(g, 4) ? clock() : s.FMBASLAMA[i];
        s.FMTIPI[i] = pick(g, 5);
    }
    s.FMGECISSURESI = pick(g, 3) ? pick(g, 90) : 0;
    s.FMGECISSURESIGIRIS = pick(g, 3) ? pick(g, 90) : 0;
    // The daily time comes from dailyWorkMinutes on the random shift rather than from a random
    // number.
    s.GUNLUKPUANTAJ = dailyWorkMinutes(s);
    s.GIRISTOLERANS = pick(g, 15);
    s.CIKISTOLERANS = pick(g, 15);
    s.GUNDONUMU = pick(g, 1440);
    return s;
}

// Up to twelve punches over the day and the next, some with seconds, some repeated.
std::vector<Moment> randomPunches(QRandomGenerator &g)
{
    std::vector<Moment> p;
    // From 0 to 12 punches, all offset from one random start minute on D.
    const int n = pick(g, 13);
    const Moment from = momentOf(D, pick(g, 1440));
    for (int i = 0; i < n; ++i) {
        // One time in ten, a punch repeats the previous one exactly, giving duplicate times.
        if (!p.empty() && pick(g, 10) == 0) {
            p.push_back(p.back());
            continue;
        }
        const int span = pick(g, 4) == 0 ? 60 : 36; // hours
        // The offset is up to 36 hours, or 60 hours one time in four, drawn in minutes and scaled
        // by 60, plus random seconds half the time.
        p.push_back(from + qint64(pick(g, span * 60)) * 60 + (pick(g, 2) ? pick(g, 60) : 0));
    }
    std::sort(p.begin(), p.end());
    return p;
}

} // namespace

void Walk::stretchesAgreeWithMinuteWalk()
{
    // A fixed seed makes every run draw the same 4000 cases.
    QRandomGenerator g(7);
    for (int i = 0; i < 4000; ++i) {
        const Shift s = randomShift(g);
        const std::vector<Moment> all = randomPunches(g);
        // At most the first ten of the sorted punches go to the walks, through a span over the
        // vector.
        const std::span<const Moment> p(all.data(), std::min<size_t>(all.size(), 10));
        const HESAP::WalkResult a = HESAP::walkByMinute(s, D, p), b = HESAP::walkByStretch(s, D, p);
        // On a mismatch, the case index, the punch times and both normal totals are printed.
        if (!(a == b)) {
            QString detail;
            for (Moment m : p)
                detail += momentText(m) + QLatin1Char(' ');
            QFAIL(qPrintable(QStringLiteral("case %1: %2 / %3 vs %4")
                                 .arg(i)
                                 .arg(detail)
                                 .arg(a.normal)
                                 .arg(b.normal)));
        }
    }
}

void Walk::wholeDaysAgreeWithMinuteWalk()
{
    // Every figure of the day, excuses and a profile included, is the same
    // whichever walk measures the pairs.
    QRandomGenerator g(11);
    for (int i = 0; i < 600; ++i) {
        DayFixture f;
        Shift s = randomShift(g);
        s.TATILMI = pick(g, 8) == 0;
        s.ONCEMESAIDOLACAK = pick(g, 2);
        s.HANGIFMDENDUSULECEK = pick(g, 5);
        // Rounding is off two times in three; otherwise the rounding point is from 0 to 14, with a
        // rounding value of 15.
        s.YUVARLAMANOKTA = pick(g, 3) ? 0 : pick(g, 15);
        s.YUVARLANACAKDEGER = 15;
        f.addShift(s);
        f.punches = randomPunches(g);
        // One case in three adds a 09:00-11:30 excuse on D, hourly or not, paid or not.
        if (pick(g, 3) == 0)
            f.excuse({.dosyaNo = 1, .hourly = bool(pick(g, 2)), .paid = bool(pick(g, 2))}, D,
                     "09:00", D, "11:30");
        // One case in three uses a salary profile whose two rates each take one of two values.
        if (pick(g, 3) == 0)
            f.profile = SalaryProfile{
                1, {15, 30}, {60, 120}, pick(g, 2) ? 1.5f : 1.1f, pick(g, 2) ? 1.0f : 1.3f};
        // Days without a calendar row: the day itself or the day before.
        if (pick(g, 8) == 0)
            f.calendar[D] = 0;
        if (pick(g, 4) == 0)
            f.calendar[D.addDays(-1)] = 0;
        // The same fixture is computed twice, and the flag chooses which walk measures the pairs.
        const PUANTAJSONUCU a = f.day(D, true), b = f.day(D, false);
        QCOMPARE(b.normal, a.normal);
        QCOMPARE(b.toplam, a.toplam);
        QCOMPARE(b.fm1, a.fm1);
        QCOMPARE(b.fm2, a.fm2);
        QCOMPARE(b.fm3, a.fm3);
        QCOMPARE(b.borc, a.borc);
        QCOMPARE(b.gecKalma, a.gecKalma);
        QCOMPARE(b.erkenCikma, a.erkenCikma);
        QCOMPARE(b.ucretliMcSure, a.ucretliMcSure);
        // Period totals are compared through their text for each Donem value.
        for (int t = 0; t < DONEM_COUNT; ++t)
            QCOMPARE(b.totals.metin(Donem(t)), a.totals.metin(Donem(t)));
    }
}

PDKS_TEST_MAIN(Walk)
#include "tst_walk.moc"
