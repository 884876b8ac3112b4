/*
 * Tests the per-day attendance computation against a DayFixture that holds shifts, punches,
 * excuses, a salary profile, calendar and personal shift codes, all in memory. Each test fills a
 * fixture, computes one day (f.day) or feeds successive days into one PUANTAJSONUCU (f.compute) so
 * that period totals accumulate, then compares fields or a summary string. summary(r, expected)
 * renders only the keys named in the expected "key=value" text, so each row checks just the fields
 * it lists. Data-driven slots pair a _data method that adds rows with the method that fetches and
 * runs them.
 */
#include "common/timefmt.h"
#include "engine/hesap.h"
#include "support/builders_engine.h"
#include "support/testenv.h"

using namespace pdks;
using namespace pdks::test;

// One person's day computed from values in memory, rule by rule.
class Day : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot supplies rows for the slot of the same name that follows it; QtTest runs
    // the second once per row.
    void lateEarlyMissing_data();
    void lateEarlyMissing();
    void excuses_data();
    void excuses();
    void profileAndOffset_data();
    void profileAndOffset();
    void shiftRounding_data();
    void shiftRounding();

    void windowBoundsAtTheDayTurn();
    void windowAfterADayShift();
    void personalDayBeforeMovesTheWindow();
    void tenPunchesAtMost();
    void employment_data();
    void employment();
    void holidayWithPunches();
    void dayTexts();
    void periodTotalsAndTexts();
    void periodRoundingOnTheLastDay_data();
    void periodRoundingOnTheLastDay();
    void noPersonComputesNothing();
    void codeZeroDays_data();
    void codeZeroDays();
    void badInputGivesEmptyDays();
};

namespace {

// The one day nearly every test computes; "+HH:MM" punches and addDays reach the neighbouring
// days.
const QDate D(2024, 3, 4);

// 08:00-16:00, tolerances 5 and 10.
Shift eight()
{
    // With tolerances 5 and 10, arriving at 08:05 or leaving at 15:50 still counts as the full 480
    // minutes.
    return ShiftSpec(1, "08:00", "16:00").tolerance(5, 10);
}

// 08:00-17:00 with a break 10:00-10:15.
Shift withBreak(int tolerance = 5)
{
    // Daily time is 540 minus the 15-minute break, 525, which the excuse and break rows rely on.
    return ShiftSpec(1, "08:00", "17:00").brk(1, "10:00", "10:15").tolerance(tolerance, tolerance);
}

// Registers the shift and makes it the fixture's every-day shift, so any day without a calendar or
// personal code uses it.
void setShift(DayFixture &f, const Shift &s)
{
    f.addShift(s);
    f.everyDayShift = s.DOSYANO;
}

// Excuse rows as "H+ 09:00-11:00" (hourly paid), "H- ..." (hourly unpaid),
// "D+ w c t 300" (whole day paid: weekends, count work, daily time, minutes).
void addExcuses(DayFixture &f, const QString &text)
{
    // Keys run 1, 2, 3… in row order, so the last row's type has key types.size(); excuses()
    // checks that against VT_MAZERETDOSYANO.
    int key = 0;
    for (const QString &row : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList t = row.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ExcuseTypeSpec type;
        type.dosyaNo = ++key;
        type.name = QStringLiteral("MAZERET%1").arg(key);
        // The first token must have at least two characters: its letter picks hourly or whole day,
        // its sign picks paid or unpaid.
        type.hourly = t[0][0] == QLatin1Char('H');
        type.paid = t[0][1] == QLatin1Char('+');
        type.fromDailyTime = false;
        // A row without a time token, such as "D+ t", is stored as running from 00:00 to 00:00 on
        // the same day.
        QByteArray from = "00:00", to = "00:00";
        for (const QString &x : t.mid(1)) {
            if (x.contains(QLatin1Char(':'))) {
                from = x.section(QLatin1Char('-'), 0, 0).toLatin1();
                to = x.section(QLatin1Char('-'), 1, 1).toLatin1();
            } else if (x == QLatin1String("w")) {
                type.weekends = true;
            } else if (x == QLatin1String("c")) {
                type.countWork = true;
            } else if (x == QLatin1String("t")) {
                type.fromDailyTime = true;
            } else {
                // Any other token is a minute count and sets the paid and unpaid minutes to the
                // same value, as in "D- 300".
                type.paidMinutes = type.unpaidMinutes = x.toInt();
            }
        }
        // Every excuse starts and ends on D; only its clock times come from the row.
        f.excuse(type, D, from.constData(), D, to.constData());
    }
}

// A profile as "1:15/60 2:30/120 late*2 early*1.5".
SalaryProfile profileOf(const QString &text)
{
    SalaryProfile p;
    // Only the tokens given change the profile; everything else keeps the SalaryProfile defaults.
    p.DOSYANO = 1;
    for (const QString &x : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (x.startsWith(QLatin1String("late*"))) {
            p.GECKALMAKATSAYI = x.mid(5).toFloat();
        } else if (x.startsWith(QLatin1String("early*"))) {
            p.ERKENCIKMAKATSAYI = x.mid(6).toFloat();
        } else {
            // The step number in the text is 1-based, so "3:10/15" writes index 2: 10 into CEZA
            // and 15 into CEZAKES.
            const int n = x.section(QLatin1Char(':'), 0, 0).toInt() - 1;
            p.CEZA[n] = x.section(QLatin1Char(':'), 1).section(QLatin1Char('/'), 0, 0).toInt();
            p.CEZAKES[n] = x.section(QLatin1Char('/'), 1).toInt();
        }
    }
    return p;
}

} // namespace

void Day::lateEarlyMissing_data()
{
    QTest::addColumn<Shift>("shift");
    QTest::addColumn<QStringList>("punches");
    QTest::addColumn<QString>("expected");

    // 08:06 is 6 minutes past the 5-minute tolerance, so the whole 6 counts: normal is 480 minus
    // 6, 474, and borc is 6.
    QTest::newRow("late beyond the tolerance")
        << eight() << QStringList{"08:06", "16:00"} << "normal=474 gecKalma=6 borc=6 erkenCikma=0";
    QTest::newRow("late within the tolerance")
        << eight() << QStringList{"08:05", "16:00"} << "normal=480 gecKalma=0 borc=0";
    // 15:50 is exactly the 10-minute early tolerance, so nothing is missing; 15:49 one row below
    // is 11 minutes early.
    QTest::newRow("early within the tolerance")
        << eight() << QStringList{"08:00", "15:50"} << "normal=480 erkenCikma=0 borc=0";
    QTest::newRow("early beyond the tolerance")
        << eight() << QStringList{"08:00", "15:49"} << "normal=469 erkenCikma=11 borc=11";
    // 08:00-12:00 is the only complete pair, so normal is 240 and leaving at 12:00 instead of
    // 16:00 gives 240 of erkenCikma; the unpaired 13:00 still makes it a worked day.
    QTest::newRow("odd punches: the last complete exit")
        << eight() << QStringList{"08:00", "12:00", "13:00"}
        << "normal=240 erkenCikma=240 borc=240 calisilanGun=1";
    QTest::newRow("no punch: absent")
        << eight() << QStringList{}
        << "normal=0 borc=0 gecKalma=0 erkenCikma=0 devamsiz=1 calisilanGun=0";
    // Lateness keeps its seconds (5:30), while borc drops them and shows 5.
    QTest::newRow("late with seconds")
        << eight() << QStringList{"08:05:30", "16:00"} << "normal=475 gecKalma=5:30 borc=5";
    // 4:30 late lies within the tolerance, so lateness is 0 and the 30 seconds show as extra
    // normal time and a negative borc.
    QTest::newRow("absorbed with seconds")
        << eight() << QStringList{"08:04:30", "16:00"} << "normal=480:30 gecKalma=0 borc=-0:30";
    // From 08:00 to 11:00 is 180 minutes, minus the 15-minute break, 165 late; 11:00-17:00 gives
    // 360 normal.
    QTest::newRow("late past a break")
        << withBreak() << QStringList{"11:00", "17:00"} << "normal=360 gecKalma=165 borc=165";
    // 10:05 is 125 minutes after 08:00, and the 5 break minutes already passed come off: 120.
    QTest::newRow("late inside a break")
        << withBreak() << QStringList{"10:05", "17:00"} << "gecKalma=120";
    QTest::newRow("break at the shift start not deducted")
        << Shift(ShiftSpec(1, "08:00", "17:00").brk(1, "08:00", "08:15").tolerance(5, 5))
        << QStringList{"09:00", "17:00"} << "gecKalma=60";
    // With no pair, the 180 minutes to 11:00 keep the break, and borc is the whole daily time,
    // 525.
    QTest::newRow("single punch: no pair walked")
        << withBreak() << QStringList{"11:00"} << "normal=0 gecKalma=180 borc=525";
    const Shift night =
        ShiftSpec(1, "22:00", "06:00").brk(1, "02:00", "02:30").tolerance(5, 10).dayTurn("12:00");
    // The night shift has 480 minutes minus a 30-minute break, 450; arriving 20 minutes late
    // leaves 430 of normal.
    QTest::newRow("night shift late")
        << night << QStringList{"22:20", "+06:00"} << "normal=430 gecKalma=20 borc=20";
    // 22:00 to 02:40 is 280 minutes, minus the 30-minute break, 250 late; 02:40 to 06:00 is 200
    // worked.
    QTest::newRow("night shift late past its break")
        << night << QStringList{"+02:40", "+06:00"} << "normal=200 gecKalma=250 borc=250";
    // On a holiday shift, punches give no normal time; the day instead counts one htGun and the
    // holiday's 08:00 as vht 480.
    QTest::newRow("holiday shift")
        << Shift(ShiftSpec(1, "08:00", "16:00").holiday("08:00")) << QStringList{"09:00", "15:00"}
        << "normal=0 borc=0 gecKalma=0 erkenCikma=0 htGun=1 vht=480 calisilanGun=0 devamsiz=0";
}

void Day::lateEarlyMissing()
{
    QFETCH(Shift, shift);
    QFETCH(QStringList, punches);
    QFETCH(QString, expected);
    DayFixture f;
    setShift(f, shift);
    f.punch(D, punches);
    const PUANTAJSONUCU r = f.day(D);
    // Only the keys named in expected are compared, so each row states just what it checks.
    QCOMPARE(summary(r, expected), expected);
    // Early leaving is measured from the exit of the last complete pair: with three punches 2 * (3
    // / 2) - 1 is index 1, the 12:00 exit.
    if (r.erkenCikma > 0)
        QCOMPARE(r.VT_SONCIKIS, r.hareketler[2 * (r.VT_HAREKETSAYISI / 2) - 1]);
}

void Day::excuses_data()
{
    QTest::addColumn<Shift>("shift");
    QTest::addColumn<QStringList>("punches");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expected");

    // With tolerance 0, every minute late or early counts, and daily time is 540 - 15 = 525.
    const Shift b = withBreak(0); // daily time 525
    const Shift holiday = ShiftSpec(1, "08:00", "16:00").holiday("08:00");
    QTest::newRow("none") << b << QStringList{"08:00", "17:00"} << ""
                          << "normal=525 ucretliMcSure=0 mcUcretliCalisma=0 borc=0";
    // A paid excuse during punched time adds no excuse time; its 120 minutes minus the 10:00-10:15
    // break show as 105 of work during the excuse.
    QTest::newRow("hourly paid while at work")
        << b << QStringList{"08:00", "17:00"} << "H+ 09:00-11:00"
        << "ucretliMcSure=0 mcUcretliCalisma=105 normal=525";
    // Lateness of 165 (180 minus the break) less the 105 paid minutes leaves 60; normal is 360
    // worked plus 105 paid, 465, so borc is 525 - 465, 60.
    QTest::newRow("hourly paid before arrival")
        << b << QStringList{"11:00", "17:00"} << "H+ 09:00-11:00"
        << "ucretliMcSure=105 mcUcretliCalisma=0 gecKalma=60 normal=465 borc=60";
    QTest::newRow("hourly paid without punches")
        << b << QStringList{} << "H+ 09:00-11:00"
        << "ucretliMcSure=105 mcUcretliCalisma=15 devamsiz=1 normal=105 borc=0";
    // A paid hourly row whose end comes before its start adds no time at all.
    QTest::newRow("hourly paid ending before its start")
        << b << QStringList{} << "H+ 11:00-09:00"
        << "ucretliMcSure=0 mcUcretliCalisma=0 normal=0";
    // An unpaid hourly excuse counts all 120 minutes, the break included, unlike the paid 105.
    QTest::newRow("hourly unpaid counts break minutes")
        << b << QStringList{} << "H- 09:00-11:00"
        << "ucretsizMcSure=120 mcUcretsizCalisma=0 borc=0";
    // The 120 unpaid minutes come off the 165 minutes of lateness, leaving 45.
    QTest::newRow("hourly unpaid before arrival")
        << b << QStringList{"11:00", "17:00"} << "H- 09:00-11:00"
        << "ucretsizMcSure=120 gecKalma=45 borc=45 normal=360";
    QTest::newRow("unpaid above lateness from before the entry")
        << b << QStringList{"09:00", "16:00"} << "H- 08:00-17:00"
        << "ucretsizMcSure=120 mcUcretsizCalisma=420 gecKalma=0 erkenCikma=60 borc=0";
    QTest::newRow("unpaid above lateness after the entry")
        << b << QStringList{"08:30", "16:00"} << "H- 15:00-17:00"
        << "ucretsizMcSure=60 gecKalma=30 erkenCikma=60 borc=30";
    // normal is 360 worked plus the 60 paid, 420, so borc is 525 - 420, 105.
    QTest::newRow("two paid rows reduce lateness twice")
        << b << QStringList{"11:00", "17:00"} << "H+ 08:00-08:30; H+ 08:30-09:00"
        << "ucretliMcSure=60 gecKalma=75 normal=420 borc=105";
    QTest::newRow("whole day on a holiday, weekends not counted")
        << holiday << QStringList{} << "D+ t"
        << "htGun=1 ucretliMcGun=0 vht=480 ucretliMcSure=0 mazeret=";
    QTest::newRow("whole day paid on a holiday, weekends counted")
        << holiday << QStringList{} << "D+ w t"
        << "htGun=0 ucretliMcGun=1 vht=480 normal=0 ucretliMcSure=480 mazeret=MAZERET1";
    // With "t", a whole paid day takes the shift's daily time, 480, and it counts as a paid excuse
    // day rather than a worked or absent day.
    QTest::newRow("whole day paid from the daily time")
        << eight() << QStringList{} << "D+ t"
        << "ucretliMcSure=480 normal=480 borc=0 ucretliMcGun=1 calisilanGun=0 devamsiz=0 htGun=0";
    QTest::newRow("whole day paid clears the day's work")
        << Shift(ShiftSpec(eight()).window(1, "16:00", "20:00", 1)) << QStringList{"08:30", "18:00"}
        << "D+ t"
        << "ucretliMcSure=480 normal=480 fm1=0 gecKalma=0 borc=0 ucretliMcGun=1 calisilanGun=0 "
           "mcUcretliCalisma=0";
    // "c" keeps the 240 minutes of the one complete pair as work during the excuse, while the
    // day's normal, lateness and early leaving are all cleared.
    QTest::newRow("whole day unpaid counts the pairs worked")
        << eight() << QStringList{"08:00", "12:00", "13:00"} << "D- c t"
        << "mcUcretsizCalisma=240 ucretsizMcGun=1 ucretsizMcSure=480 normal=0 borc=0 gecKalma=0 "
           "erkenCikma=0";
    // Without "t", the excuse takes the type's own minute count, here 300, and the day is not
    // absent.
    QTest::newRow("whole day unpaid by the type's minutes")
        << eight() << QStringList{} << "D- 300"
        << "ucretsizMcSure=300 borc=0 normal=0 devamsiz=0";
    // The hourly row's 60 minutes are added on top of the whole day's 480, giving 540.
    QTest::newRow("hourly after a whole day adds to it")
        << eight() << QStringList{} << "D+ t; H+ 09:00-10:00"
        << "ucretliMcSure=540 normal=540 ucretliMcGun=1";
}

void Day::excuses()
{
    QFETCH(Shift, shift);
    QFETCH(QStringList, punches);
    QFETCH(QString, rows);
    QFETCH(QString, expected);
    DayFixture f;
    setShift(f, shift);
    f.punch(D, punches);
    addExcuses(f, rows);
    const PUANTAJSONUCU r = f.day(D);
    QCOMPARE(summary(r, expected), expected);
    if (!rows.isEmpty()) {
        // The last row taken names the excuse; its times as "HH:MM".
        QCOMPARE(r.VT_MAZERETDOSYANO, int(f.types.size()));
        QCOMPARE(r.VT_MAZERETBASLAMA(), SAATECEVIR(f.excuses.back().BASLAMASAAT));
    } else {
        QCOMPARE(r.VT_MAZERETBASLAMA(), QString());
    }
}

void Day::profileAndOffset_data()
{
    QTest::addColumn<Shift>("shift");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QStringList>("punches");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expected");

    const Shift a = ShiftSpec(1, "08:00", "16:00");
    const QString steps = QStringLiteral("1:15/60 2:30/120");
    // The step table "1:15/60 2:30/120" turns lateness past 15 into 60 and lateness past 30 into
    // 120; 20 minutes late passes only the first step.
    QTest::newRow("first step") << a << steps << QStringList{"08:20", "16:00"} << ""
                                << "gecKalma=60 borc=60";
    QTest::newRow("the later step wins") << a << steps << QStringList{"08:35", "16:00"} << ""
                                         << "gecKalma=120 borc=120";
    QTest::newRow("no step passed") << a << steps << QStringList{"08:10", "16:00"} << ""
                                    << "gecKalma=0 borc=0";
    QTest::newRow("early leaving kept, no penalty")
        << a << steps << QStringList{"08:10", "15:30"} << ""
        << "gecKalma=0 erkenCikma=30 borc=0";
    // 25 minutes passes both 10 and 20; the step listed later wins, so its 30 applies.
    QTest::newRow("unsorted steps: the last passed decides")
        << a << "3:10/15 5:20/30" << QStringList{"08:25", "16:00"} << ""
        << "gecKalma=30 borc=30";
    // The same 25 minutes with the values swapped: the later step is now 10/15, so 15 wins even
    // though it is the smaller penalty.
    QTest::newRow("swapped steps") << a << "3:20/30 5:10/15" << QStringList{"08:25", "16:00"} << ""
                                   << "gecKalma=15 borc=15";
    QTest::newRow("only steps 8 to 18") << a << "8:5/100" << QStringList{"08:20", "16:00"} << ""
                                        << "gecKalma=20 borc=20";
    QTest::newRow("penalty with unpaid time")
        << a << "1:15/60" << QStringList{"08:20", "15:00"} << "H- 15:00-16:00"
        << "gecKalma=60 erkenCikma=0 borc=60 ucretsizMcSure=60";
    // With the coefficient late*2, 10 minutes late counts as 20.
    QTest::newRow("lateness coefficient") << a << "late*2" << QStringList{"08:10", "16:00"} << ""
                                          << "gecKalma=20 borc=20";
    QTest::newRow("coefficient on larger missing time")
        << a << "late*2" << QStringList{"08:10", "15:25"} << ""
        << "gecKalma=20 erkenCikma=35 borc=65";
    // 00:00 to 13:20 is 800 minutes; times 2 is 1600, which is held at 1439.
    QTest::newRow("coefficient capped at 23:59")
        << Shift(ShiftSpec(1, "00:00", "16:00")) << "late*2" << QStringList{"13:20", "16:00"} << ""
        << "gecKalma=1439 borc=1439";
    // 5 × 1.5 is 7.5, which rounds to the even 8; 7 × 1.5 is 10.5, which rounds to the even 10.
    QTest::newRow("half to the even neighbour, up")
        << a << "late*1.5" << QStringList{"08:05", "16:00"} << ""
        << "gecKalma=8 borc=8";
    QTest::newRow("half to the even neighbour, down")
        << a << "late*1.5" << QStringList{"08:07", "16:00"} << ""
        << "gecKalma=10 borc=10";
    QTest::newRow("early leaving coefficient")
        << a << "early*1.5" << QStringList{"08:00", "15:30"} << ""
        << "erkenCikma=45 borc=45";
    // The coefficients and their products are single precision numbers:
    // 15 x 1.1 is 16.5 there and 15 x 1.3 is 19.5, both halves.
    QTest::newRow("single precision 15 x 1.1, half down to even")
        << a << "late*1.1" << QStringList{"08:15", "16:00"} << ""
        << "gecKalma=16 borc=16";
    QTest::newRow("single precision 15 x 1.3, half up to even")
        << a << "late*1.3" << QStringList{"08:15", "16:00"} << ""
        << "gecKalma=20 borc=20";
    QTest::newRow("single precision early leaving 15 x 1.1")
        << a << "early*1.1" << QStringList{"08:00", "15:45"} << ""
        << "erkenCikma=16 borc=16";
    // 35 × 1.1 lands on 38.5, and the half goes to the even 38.
    QTest::newRow("single precision 35 x 1.1, half down to even")
        << a << "late*1.1" << QStringList{"08:35", "16:00"} << ""
        << "gecKalma=38 borc=38";

    const Shift overtime = ShiftSpec(a).window(1, "16:00", "20:00", 1);
    // Arriving 30 minutes late and staying until 18:00: the 16:00-20:00 window gives fm1 120 and
    // toplam 450 + 120.
    QTest::newRow("no offset") << overtime << "" << QStringList{"08:30", "18:00"} << ""
                               << "fm1=120 borc=30 toplam=570";
    // Offset from type 1 pays the 30 missing minutes out of fm1: fm1 is 90 and borc 0.
    QTest::newRow("offset from overtime 1")
        << Shift(ShiftSpec(overtime).offset(1)) << "" << QStringList{"08:30", "18:00"} << ""
        << "fm1=90 borc=0 toplam=570 normal=450";
    // 90 minutes late against 60 of overtime: all 60 go to the offset, fm1 is 0 and 30 remain in
    // borc.
    QTest::newRow("missing time above the overtime")
        << Shift(ShiftSpec(overtime).offset(1)) << "" << QStringList{"09:30", "17:00"} << ""
        << "fm1=0 borc=30 toplam=450";
    QTest::newRow("offset from the type-4 windows")
        << Shift(ShiftSpec(a).window(1, "16:00", "20:00", 4).offset(4)) << ""
        << QStringList{"08:30", "18:00"} << ""
        << "fm1=0 borc=0 toplam=450";
    QTest::newRow("holiday: no normal work")
        << Shift(ShiftSpec(overtime).holiday("08:00")) << "" << QStringList{"08:00", "18:00"} << ""
        << "normal=0 fm1=120 toplam=120 htGun=1";
    // Each window adds its minutes under its own type: three type-2 hours give fm2 180, one type-1
    // hour gives fm1 60, and toplam is 480 + 240.
    QTest::newRow("windows of one type add up") << Shift(ShiftSpec(a)
                                                             .window(1, "16:00", "17:00", 2)
                                                             .window(2, "17:00", "18:00", 2)
                                                             .window(3, "18:00", "19:00", 2)
                                                             .window(4, "19:00", "20:00", 1))
                                                << "" << QStringList{"08:00", "20:00"} << ""
                                                << "fm1=60 fm2=180 fm3=0 toplam=720";
    // A window of type 0 adds nothing anywhere; only the type-3 hour counts, so toplam is 480 +
    // 60.
    QTest::newRow("type 3 and an untyped window")
        << Shift(ShiftSpec(a).window(1, "16:00", "17:00", 3).window(2, "17:00", "18:00", 0)) << ""
        << QStringList{"08:00", "18:00"} << ""
        << "fm1=0 fm2=0 fm3=60 toplam=540";
}

void Day::profileAndOffset()
{
    QFETCH(Shift, shift);
    QFETCH(QString, profile);
    QFETCH(QStringList, punches);
    QFETCH(QString, rows);
    QFETCH(QString, expected);
    DayFixture f;
    setShift(f, shift);
    f.punch(D, punches);
    addExcuses(f, rows);
    if (!profile.isEmpty())
        f.profile = profileOf(profile);
    // The row is computed twice, once with the second day() argument and once without; both must
    // give the same summary.
    QCOMPARE(summary(f.day(D), expected), expected);
    // The second argument selects the minute walk, the other computation mode codeZeroDays names.
    QCOMPARE(summary(f.day(D, true), expected), expected);
}

void Day::shiftRounding_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("punches");
    QTest::addColumn<QString>("expected");
    // Point 7, step 15: 472 worked minutes leave 7 over a multiple of 15; a remainder up to the
    // point rounds down, to 465, and borc 15 follows from it.
    QTest::newRow("7/15 down at the point")
        << 7 << 15 << QStringList{"08:00", "15:52"} << "normal=465 toplam=465 borc=15 erkenCikma=8";
    // 473 minutes leave 8, past the point, so it rounds up to 480; erkenCikma keeps its unrounded
    // 7.
    QTest::newRow("7/15 up") << 7 << 15 << QStringList{"08:00", "15:53"}
                             << "normal=480 borc=0 erkenCikma=7";
    // 451 leaves 1, at the point, down to 450; 452 leaves 2, up to 480.
    QTest::newRow("1/30 down") << 1 << 30 << QStringList{"08:00", "15:31"} << "normal=450";
    QTest::newRow("1/30 up") << 1 << 30 << QStringList{"08:00", "15:32"} << "normal=480";
    QTest::newRow("1/30 on a multiple") << 1 << 30 << QStringList{"08:00", "16:00"} << "normal=480";
    // The arguments are point 10 and step 90: 70 minutes leave 70 over 0, past the point, so it
    // rounds up to 90.
    QTest::newRow("90/10 below one step")
        << 10 << 90 << QStringList{"08:00", "09:10"} << "normal=90";
    // A point or step of 0 turns rounding off, leaving the raw 472.
    QTest::newRow("point 0: none")
        << 0 << 15 << QStringList{"08:00", "15:52"} << "normal=472 borc=8";
    QTest::newRow("step 0: none") << 7 << 0 << QStringList{"08:00", "15:52"} << "normal=472 borc=8";
    // 08:04:30 is within tolerance, so 467:30 is worked; the whole minutes 467 leave 2 and round
    // down to 465, and the 30 seconds stay.
    QTest::newRow("seconds remain")
        << 7 << 15 << QStringList{"08:04:30", "15:52"} << "normal=465:30";
    // The 67 overtime minutes leave 7 over 60 and round down to 60 like normal time.
    QTest::newRow("overtime rounded")
        << 7 << 15 << QStringList{"08:00", "17:07"} << "fm1=60 toplam=540";
}

void Day::shiftRounding()
{
    QFETCH(int, point);
    QFETCH(int, step);
    QFETCH(QStringList, punches);
    QFETCH(QString, expected);
    DayFixture f;
    // The early tolerance is 0, so every early minute shows in erkenCikma.
    setShift(f, ShiftSpec(1, "08:00", "16:00")
                    .tolerance(5, 0)
                    .window(1, "16:00", "20:00", 1)
                    .rounding(point, step));
    f.punch(D, punches);
    QCOMPARE(summary(f.day(D), expected), expected);
}

void Day::windowBoundsAtTheDayTurn()
{
    // Day shifts whose day turns at 06:00: a punch at 06:00 sharp belongs to
    // both days' windows; 06:00:30 only to the next day's.
    DayFixture f;
    setShift(f, ShiftSpec(1, "08:00", "16:00").dayTurn("06:00"));
    // The third punch is 06:00 on the next day.
    f.punch(D, {"08:00", "16:00", "+06:00"});
    QCOMPARE(f.day(D).VT_HAREKETSAYISI, 3);
    QCOMPARE(f.day(D.addDays(1)).VT_HAREKETSAYISI, 1);
    // Adds 30 to the last punch, moving it to 06:00:30 as the comment above describes.
    f.punches.back() += 30;
    QCOMPARE(f.day(D).VT_HAREKETSAYISI, 2);
    QCOMPARE(f.day(D.addDays(1)).VT_HAREKETSAYISI, 1);
}

void Day::windowAfterADayShift()
{
    // A night shift (day turn 12:00) after a day shift (day turn 04:00): the
    // night's window runs from the day at 04:00 to the next day at 12:00.
    DayFixture f;
    f.addShift(ShiftSpec(1, "08:00", "16:00").dayTurn("04:00"));
    f.addShift(ShiftSpec(2, "22:00", "06:00").dayTurn("12:00"));
    f.calendar[D] = 2;
    // 03:59 lies before the window's 04:00 start and +12:01 after its +12:00 end, so four of the
    // six punches are taken.
    f.punch(D, {"03:59", "04:00", "22:00", "+06:00", "+12:00", "+12:01"});
    const PUANTAJSONUCU r = f.day(D);
    QCOMPARE(r.VT_HAREKETSAYISI, 4);
    QCOMPARE(r.VT_GIRISCIKIS(1), QStringLiteral("04.03.2024 04:00:00"));
    QCOMPARE(r.VT_GIRISCIKIS(4), QStringLiteral("05.03.2024 12:00:00"));
}

void Day::personalDayBeforeMovesTheWindow()
{
    DayFixture f;
    f.addShift(ShiftSpec(1, "08:00", "16:00").dayTurn("04:00"));
    f.addShift(ShiftSpec(2, "22:00", "06:00").dayTurn("12:00"));
    // With shift 1 alone (day turn 04:00), all three punches fall in D's window.
    f.punch(D, {"06:00", "08:00", "16:00"});
    QCOMPARE(f.day(D).VT_HAREKETSAYISI, 3);
    // A night shift of the person's own the day before: D's window starts at 12:00.
    f.personal[D.addDays(-1)] = 2;
    // Only 16:00 lies at or after 12:00; the day's shift code is still the group's 1.
    QCOMPARE(f.day(D).VT_HAREKETSAYISI, 1);
    QCOMPARE(f.day(D).VT_VARDIYAKODU, qint64(1));
    // The person's own shift of the day overrides the group's.
    f.personal[D] = 2;
    QCOMPARE(f.day(D).VT_VARDIYAKODU, qint64(2));
    QCOMPARE(f.day(D).VT_VARDIYAADI, QStringLiteral("GUNDUZ")); // the group's row still names it
}

void Day::tenPunchesAtMost()
{
    DayFixture f;
    setShift(f, ShiftSpec(1, "08:00", "20:00"));
    QStringList times;
    // Twelve punches on the hour, 08:00 through 19:00.
    for (int h = 8; h < 20; ++h)
        times << QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'));
    f.punch(D, times);
    const PUANTAJSONUCU r = f.day(D);
    // Only the first ten punches are kept, so the tenth reads 17:00 and an eleventh is empty.
    QCOMPARE(r.VT_HAREKETSAYISI, 10);
    QCOMPARE(r.VT_GIRISCIKIS(10), QStringLiteral("04.03.2024 17:00:00"));
    QCOMPARE(r.VT_GIRISCIKIS(11), QString());
    // Pairs 08-09, 10-11, 12-13, 14-15, 16-17; the 18:00 and 19:00 punches are not taken.
    QCOMPARE(summary(r, "normal=300 erkenCikma=180"), QStringLiteral("normal=300 erkenCikma=180"));
}

void Day::employment_data()
{
    QTest::addColumn<QDate>("hire");
    QTest::addColumn<QDate>("leave");
    QTest::addColumn<bool>("employed");
    // Hire and leave dates count as days of employment; an invalid date sets no bound.
    QTest::newRow("hired that day") << D << QDate() << true;
    QTest::newRow("leaving that day") << QDate() << D << true;
    QTest::newRow("day before the hire") << D.addDays(1) << QDate() << false;
    QTest::newRow("day after leaving") << QDate() << D.addDays(-1) << false;
    QTest::newRow("no dates") << QDate() << QDate() << true;
}

void Day::employment()
{
    QFETCH(QDate, hire);
    QFETCH(QDate, leave);
    QFETCH(bool, employed);
    DayFixture f;
    setShift(f, eight());
    f.person.ISEGIRISTARIHI = hire;
    f.person.ISTENCIKISTARIHI = leave;
    f.punch(D, {"08:30", "16:00"});
    PUANTAJSONUCU r;
    // Set to 42 before computing so the test can tell whether the computation wrote the field.
    r.VT_STDBASLAMA = 42; // not cleared: outside employment it stays
    f.compute(r, D);
    QCOMPARE(r.VT_ISEGIRIS, hire.isValid() ? showDate(hire) : QString());
    if (employed) {
        QCOMPARE(summary(r, "normal=450 gecKalma=30 calisilanGun=1"),
                 QStringLiteral("normal=450 gecKalma=30 calisilanGun=1"));
        // In employment, the standard start is written as the moment momentOf gives for
        // D.addDays(1) and 8 * 60.
        QCOMPARE(r.VT_STDBASLAMA, momentOf(D.addDays(1), 8 * 60));
        return;
    }
    // Outside employment the name and punch texts are three spaces, numbers are zero, and the
    // duration texts read 00:00:00.
    QCOMPARE(r.VT_MAZERET, QStringLiteral("   "));
    QCOMPARE(r.VT_GIRISCIKIS(1), QStringLiteral("   "));
    QCOMPARE(r.VT_HAREKETSAYISI, 0);
    QCOMPARE(r.VT_VARDIYAKODU, qint64(0));
    QCOMPARE(r.VT_NORMAL(), QStringLiteral("00:00:00"));
    QCOMPARE(r.VT_GECKALMA(), QStringLiteral("00:00:00"));
    QCOMPARE(r.VT_CALISILANGUN(), QStringLiteral("0"));
    QCOMPARE(r.VT_MAZERETLIIKENUCRETLICALISMA(), QStringLiteral("00:00:00"));
    QCOMPARE(r.VT_STDBASLAMA, Moment(42));
    QCOMPARE(r.totals[DONEMDEVAMSIZGUN], 0.0);
    QCOMPARE(r.totals.metin(DONEMNORMAL), QStringLiteral("000:00")); // texts rebuilt all the same
}

void Day::holidayWithPunches()
{
    DayFixture f;
    // A holiday shift whose start and end are both 09:00 and whose holiday time is 07:30; its
    // 10:00-14:00 window is type 2.
    setShift(f, ShiftSpec(1, "09:00", "09:00").holiday("07:30").window(1, "10:00", "14:00", 2));
    f.punch(D, {"10:00", "14:00"});
    const PUANTAJSONUCU r = f.day(D);
    QCOMPARE(summary(r, "htGun=1 calisilanGun=0 devamsiz=0 fm2=240 normal=0 toplam=240"),
             QStringLiteral("htGun=1 calisilanGun=0 devamsiz=0 fm2=240 normal=0 toplam=240"));
    QCOMPARE(r.VT_VHT(), QStringLiteral("07:30:00"));
    QCOMPARE(r.VT_TATILMI, 1);
    // The 07:30 holiday time goes into the totals as 450 minutes.
    QCOMPARE(r.totals[DONEMVHT], 450.0);
    QCOMPARE(r.totals[DONEMHTGUN], 1.0);
}

void Day::dayTexts()
{
    DayFixture f;
    setShift(f, ShiftSpec(1, "08:00", "16:00").window(1, "16:00", "20:00", 1));
    f.person.ISEGIRISTARIHI = QDate(2020, 1, 2);
    f.department = DayDepartment{7, QStringLiteral("ÜRETİM")};
    // The exit at 17:30 gives 90 minutes in the 16:00-20:00 window; arriving early at 07:58:12
    // adds nothing to normal, which stays 08:00:00.
    f.punch(D, {"07:58:12", "17:30:00"});
    addExcuses(f, "H+ 09:00-09:30");
    const PUANTAJSONUCU r = f.day(D);
    QCOMPARE(r.VT_ADSOYAD, QStringLiteral("AHMET YILMAZ"));
    QCOMPARE(r.VT_KARTNO, QStringLiteral("1001"));
    QCOMPARE(r.VT_SICILNO, QStringLiteral("501"));
    QCOMPARE(r.VT_ISEGIRIS, QStringLiteral("02.01.2020"));
    QCOMPARE(r.VT_DEPARTMANADI, QStringLiteral("ÜRETİM"));
    QCOMPARE(r.VT_DEPARTMANKODU, qint64(7));
    QCOMPARE(r.VT_GRUPADI, QStringLiteral("GRUP 1"));
    QCOMPARE(r.VT_GRUPKODU, qint64(1));
    QCOMPARE(r.VT_HESAPLANANGUN(), QStringLiteral("04.03.2024"));
    QCOMPARE(r.VT_GIRISCIKIS(1), QStringLiteral("04.03.2024 07:58:12"));
    QCOMPARE(r.VT_GIRISCIKIS(2), QStringLiteral("04.03.2024 17:30:00"));
    QCOMPARE(r.VT_GIRISCIKIS(3), QString());
    // The paid excuse 09:00-09:30 falls inside the punched time, so it shows only as 00:30:00 of
    // work during the excuse.
    QCOMPARE(r.VT_NORMAL(), QStringLiteral("08:00:00"));
    QCOMPARE(r.VT_FM1(), QStringLiteral("01:30:00"));
    QCOMPARE(r.VT_TOPLAM(), QStringLiteral("09:30:00"));
    QCOMPARE(r.VT_BORC(), QStringLiteral("00:00:00"));
    QCOMPARE(r.VT_MAZERET, QStringLiteral("MAZERET1"));
    QCOMPARE(r.VT_MAZERETBASLAMA(), QStringLiteral("09:00"));
    QCOMPARE(r.VT_MAZERETBITIS(), QStringLiteral("09:30"));
    QCOMPARE(r.VT_MAZERETLIIKENUCRETLICALISMA(), QStringLiteral("00:30:00"));
    QCOMPARE(r.VT_UCRETLIMCSURE(), QStringLiteral("00:00:00"));
    // This text stays empty here while the paid work text above is filled.
    QCOMPARE(r.VT_MAZERETLIIKENCALISILANSURE(), QString());
    QCOMPARE(r.VT_CALISILANGUN(), QStringLiteral("1"));
    QCOMPARE(r.VT_HTGUN(), QStringLiteral("0"));
    QCOMPARE(r.VT_VHT(), QStringLiteral("00:00:00"));
    QCOMPARE(dateTimeOf(r.VT_STDBASLAMA), at(D, "08:00", 1));
    QCOMPARE(dateTimeOf(r.VT_STDBITIS), at(D, "16:00", 1));
}

void Day::periodTotalsAndTexts()
{
    // A week: worked, late, absent, a paid excuse day, a holiday, and a day
    // after the person left.
    DayFixture f;
    f.addShift(ShiftSpec(1, "08:00", "16:00").window(1, "16:00", "20:00", 1));
    f.addShift(ShiftSpec(2, "08:00", "16:00").holiday("08:00"));
    f.calendar[D.addDays(4)] = 2;
    f.person.ISTENCIKISTARIHI = D.addDays(4);
    // Day 0 works 08:00-18:00: 480 normal plus 120 in the window; day 1 is 20 minutes late (no
    // tolerance): 460.
    f.punch(D, {"08:00", "18:00"});
    f.punch(D.addDays(1), {"08:20", "16:00"});
    f.types.push_back(
        {.DOSYANO = 3, .MCADI = QStringLiteral("YILLIK"), .SUREGUNLUKPUANTAJDANMIHESAPLANSIN = 1});
    f.types.back().UCRETLIMI = 1;
    // Day 3 gets a whole-day excuse of type index 0, the paid type that takes its time from the
    // daily time, worth 480.
    f.excuses.push_back({D.addDays(3), D.addDays(3), 0, 0, nullptr});
    f.excuseTypes.push_back(0);
    PUANTAJSONUCU r;
    // Before any day is computed, the totals text is "0" rather than "000:00".
    QCOMPARE(r.totals.metin(DONEMNORMAL), QStringLiteral("0"));
    // Days 0-5: worked, late, absent, excuse, holiday on the leaving day, and a day after leaving
    // that adds nothing.
    for (int i = 0; i < 6; ++i)
        f.compute(r, D.addDays(i));
    const PeriodTotals &t = r.totals;
    // Normal counts the two worked days and the excuse day: 480 + 460 + 480 = 1420.
    QCOMPARE(t[DONEMNORMAL], 480.0 + 460 + 480);
    QCOMPARE(t[DONEMFM1], 120.0);
    QCOMPARE(t[DONEMTOPLAM], 600.0 + 460 + 480);
    QCOMPARE(t[DONEMGECKALMA], 20.0);
    QCOMPARE(t[DONEMBORC], 20.0);
    QCOMPARE(t[DONEMCALISILANGUN], 2.0);
    QCOMPARE(t[DONEMDEVAMSIZGUN], 1.0);
    QCOMPARE(t[DONEMUCRETLIMCGUN], 1.0);
    QCOMPARE(t[DONEMUCRETLIMCSURE], 480.0);
    QCOMPARE(t[DONEMHTGUN], 1.0);
    QCOMPARE(t[DONEMVHT], 480.0);
    // 1420 minutes is 23 hours 40 minutes, shown as hours padded to three digits.
    QCOMPARE(t.metin(DONEMNORMAL), QStringLiteral("023:40"));
    QCOMPARE(t.metin(DONEMCALISILANGUN), QStringLiteral("2"));
    QCOMPARE(t.metin(DONEMMAZERETLIIKENCALISILANSURE), QStringLiteral("000:00"));
    // 1234 minutes is 20 h 34; 100000 is 1666 h 40, where the hours take four digits.
    QCOMPARE(minutesTotalText(1234), QStringLiteral("020:34"));
    QCOMPARE(minutesTotalText(100000), QStringLiteral("1666:40"));

    // The criteria window's zeroing leaves the two totals of work inside excuses.
    PeriodTotals z = t;
    z[DONEMMAZERETLIIKENUCRETLICALISMA] = 15;
    // After zeroing, zeroed totals show "0" again, while the two kept totals still use the hours
    // format.
    z.DONEMTOPLAMLARINISIFIRLA();
    QCOMPARE(z[DONEMNORMAL], 0.0);
    QCOMPARE(z.metin(DONEMNORMAL), QStringLiteral("0"));
    QCOMPARE(z[DONEMMAZERETLIIKENUCRETLICALISMA], 15.0);
    QCOMPARE(z.metin(DONEMMAZERETLIIKENUCRETLICALISMA), QStringLiteral("000:15"));
}

void Day::periodRoundingOnTheLastDay_data()
{
    QTest::addColumn<QString>("firstExit");
    QTest::addColumn<QString>("secondExit");
    QTest::addColumn<bool>("leavesFirstDay");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("normal");
    // The totals carry half a minute from the first day: with a step their
    // whole minutes are rounded to a multiple of it; a step of 0 rounds nothing.
    QTest::newRow("up: 952.5 minutes") << "16:00"
                                       << "15:52" << false << 30 << 960.0;
    // 480 + 0.5 + 458 is 938.5; 938 leaves 8 over a multiple of 30, within the point 10, so it
    // goes down to 930.
    QTest::newRow("down: 938.5 minutes") << "16:00"
                                         << "15:38" << false << 30 << 930.0;
    // Leaving on D makes D + 1 add nothing: 472.5 leaves 22 over 450, past the point, so it goes
    // up to 480.
    QTest::newRow("last day outside employment: 472.5 + 0") << "15:52"
                                                            << "15:52" << true << 30 << 480.0;
    QTest::newRow("step 0: 952.5 minutes kept") << "16:00"
                                                << "15:52" << false << 0 << 952.5;
}

void Day::periodRoundingOnTheLastDay()
{
    QFETCH(QString, firstExit);
    QFETCH(QString, secondExit);
    QFETCH(bool, leavesFirstDay);
    QFETCH(int, step);
    QFETCH(double, normal);
    DayFixture f;
    setShift(f, ShiftSpec(1, "08:00", "16:00"));
    f.ctx.DTBaslama = D;
    f.ctx.DTBitis = D.addDays(1);
    f.ctx.raporYuvarlamaNokta = 10;
    f.ctx.raporYuvarlanacakDeger = step;
    if (leavesFirstDay)
        f.person.ISTENCIKISTARIHI = D;
    f.punch(D, {"08:00", firstExit});
    f.punch(D.addDays(1), {"08:00", secondExit});
    PUANTAJSONUCU r;
    f.compute(r, D);
    // Exiting at 15:52 with no tolerance gives 472 on the first day and borc 8.
    const double first = r.totals[DONEMNORMAL]; // the first day is not the last: not rounded
    QCOMPARE(first, firstExit == QLatin1String("16:00") ? 480.0 : 472.0);
    QCOMPARE(r.totals[DONEMBORC], 480.0 - first);
    // A fraction, as the customer payslip's lowered overtime leaves one.
    r.totals[DONEMNORMAL] += 0.5;
    r.totals[DONEMTOPLAM] += 0.5;
    // 480.5 + 472 = 952.5; the whole minutes 952 leave 22 over a multiple of 30, past the point
    // 10, so with step 30 the total becomes 960.
    f.compute(r, D.addDays(1));
    QCOMPARE(r.totals[DONEMNORMAL], normal);
    QCOMPARE(r.totals[DONEMTOPLAM], normal);
}

void Day::noPersonComputesNothing()
{
    DayFixture f;
    setShift(f, eight());
    f.punch(D, {"08:00", "15:00"});
    PUANTAJSONUCU r;
    f.compute(r, D);
    const double normal = r.totals[DONEMNORMAL];
    DayInput in = f.input(D);
    in.person = nullptr;
    // With no person, PUANTAJHESAPLA returns false.
    QVERIFY(!HESAP::PUANTAJHESAPLA(r, in, f.ctx));
    QCOMPARE(r.VT_NORMAL(), QString());
    QCOMPARE(r.VT_ADSOYAD, QString());
    QCOMPARE(r.VT_GECKALMA(), QStringLiteral("00:00:00"));
    QCOMPARE(r.totals[DONEMNORMAL], normal);
    // The exit from the earlier compute stays, so fields not reset keep the previous day's values.
    QCOMPARE(r.VT_SONCIKIS, f.punches.back()); // not cleared
    QCOMPARE(r.VT_MAZERETLIIKENUCRETLICALISMA(), QStringLiteral("00:00:00"));
}

void Day::codeZeroDays_data()
{
    QTest::addColumn<qint64>("dayBefore"); // the day before's code; -1: no calendar row
    QTest::addColumn<qint64>("code");      // the day's own
    QTest::addColumn<QStringList>("punches");
    QTest::addColumn<QString>("expected");

    // Shift 1: 09:50-15:05 turning at 22:30. Code 0's entry turns at 00:00,
    // so the day after it opens its window at 00:00.
    const QStringList worked{"09:36", "15:14"};
    const QString day =
        QStringLiteral("code=1 n=2 normal=315 gecKalma=0 erkenCikma=0 calisilanGun=1 devamsiz=0");
    QTest::newRow("day before without a row") << qint64(-1) << qint64(1) << worked << day;
    QTest::newRow("day before with code 0") << qint64(0) << qint64(1) << worked << day;
    // With shift 1 the day before, D's window opens at 22:30 on D, after both punches, so none are
    // taken and D is absent.
    QTest::newRow("day before a shift of its own")
        << qint64(1) << qint64(1) << worked << "code=1 n=0 normal=0 devamsiz=1 calisilanGun=0";
    // A code without a shift row, or with times a day cannot hold, is an empty
    // day of its own, and as the day before it acts like code 0's entry.
    QTest::newRow("day before an unknown code") << qint64(99) << qint64(1) << worked << day;
    // Code 3 is the shift with a start of 1500, which these tests treat as times a day cannot
    // hold.
    QTest::newRow("day before impossible times") << qint64(3) << qint64(1) << worked << day;

    // The day itself: start and end 00:00, so nothing is owed and the first
    // punch is late from midnight.
    const QString zero =
        QStringLiteral("code=0 n=2 normal=0 gecKalma=480 erkenCikma=0 borc=0 toplam=0 "
                       "calisilanGun=1 devamsiz=0 htGun=0 noShift=0");
    QTest::newRow("no row on the day")
        << qint64(-1) << qint64(-1) << QStringList{"08:00", "16:00"} << zero;
    QTest::newRow("code 0 on the day")
        << qint64(-1) << qint64(0) << QStringList{"08:00", "16:00"} << zero;
    QTest::newRow("no row on the day, no punch")
        << qint64(-1) << qint64(-1) << QStringList{}
        << "code=0 n=0 normal=0 gecKalma=0 borc=0 calisilanGun=0 devamsiz=1 noShift=0";
}

void Day::codeZeroDays()
{
    QFETCH(qint64, dayBefore);
    QFETCH(qint64, code);
    QFETCH(QStringList, punches);
    QFETCH(QString, expected);
    DayFixture f;
    setShift(f, ShiftSpec(1, "09:50", "15:05").dayTurn("22:30"));
    Shift impossible = ShiftSpec(3, "09:50", "15:05").dayTurn("22:30");
    // Sets the start to 1500, which makes the shift one that cannot be computed.
    impossible.BASLAMA = 1500;
    f.addShift(impossible);
    // The fixture's calendar: code 0 stands for a day without a row.
    auto set = [&f](const QDate &d, qint64 c) { f.calendar[d] = c < 0 ? 0 : c; };
    set(D.addDays(-1), dayBefore);
    set(D, code);
    f.punch(D, punches);
    // Every row must give the same result in both computation modes.
    for (bool minuteWalk : {false, true}) {
        const PUANTAJSONUCU r = f.day(D, minuteWalk);
        QCOMPARE(summary(r, expected), expected);
        if (code <= 0) {
            // With code 0 or no row, the standard start and end are the same moment, the one
            // momentOf gives for D.addDays(1) and 0.
            QCOMPARE(r.VT_STDBASLAMA, momentOf(D.addDays(1), 0));
            QCOMPARE(r.VT_STDBITIS, momentOf(D.addDays(1), 0));
        }
    }
}

void Day::badInputGivesEmptyDays()
{
    DayFixture f;
    setShift(f, eight());
    f.addShift(ShiftSpec(2, "22:00", "06:00").dayTurn("12:00"));
    Shift impossible = eight();
    impossible.DOSYANO = 3;
    impossible.BASLAMA = 1500;
    f.addShift(impossible);
    f.punch(D, {"06:00", "08:00", "16:00"});
    const QString empty = QStringLiteral("noShift=1 n=0 normal=0 borc=0 devamsiz=0 calisilanGun=0");

    // An unknown code yields an empty day flagged noShift and keeps its code in the result.
    f.calendar[D] = 99; // no such shift
    PUANTAJSONUCU r = f.day(D);
    QCOMPARE(summary(r, empty + " code=99"), empty + " code=99");
    // Even for an empty day, the totals texts are rebuilt in the hours format.
    QCOMPARE(r.totals.metin(DONEMNORMAL), QStringLiteral("000:00"));
    f.calendar[D] = 3; // times a day cannot hold
    QCOMPARE(summary(f.day(D), empty + " code=3"), empty + " code=3");

    // When the day before names a shift that cannot be computed, the window
    // opens at 00:00 as after code 0, not at the day's own day turn (12:00):
    // the night exit of the day before is taken too.
    f.calendar[D] = 2;
    f.punches.clear();
    // With the window from 00:00, the 06:00, 22:00 and next-day 06:00 punches are all taken, but
    // normal stays 0.
    f.punch(D, {"06:00", "22:00", "+06:00"});
    for (qint64 before : {99, 3}) {
        f.calendar[D.addDays(-1)] = before;
        QCOMPARE(summary(f.day(D), "n=3 normal=0"), QStringLiteral("n=3 normal=0"));
    }
    // Without a row the day before falls back to the every-day shift 1, so the window again starts
    // at 00:00.
    f.calendar.erase(D.addDays(-1)); // shift 1 the day before: its day turns at 00:00
    QCOMPARE(f.day(D).VT_HAREKETSAYISI, 3);

    // An excuse whose type is gone names its times and changes nothing else.
    f.calendar.clear();
    f.punches.clear();
    f.punch(D, {"08:00", "16:00"});
    // An excuse from 09:00 to 10:00 on D whose type index is -1, so no type is found for it.
    f.excuses.push_back({D, D, 9 * 60, 10 * 60, nullptr});
    f.excuseTypes.push_back(-1);
    r = f.day(D);
    QCOMPARE(summary(r, "normal=480 ucretliMcSure=0 mazeret="),
             QStringLiteral("normal=480 ucretliMcSure=0 mazeret="));
    QCOMPARE(r.VT_MAZERETBASLAMA(), QStringLiteral("09:00"));
}

PDKS_GUILESS_TEST_MAIN(Day)
#include "tst_day.moc"
