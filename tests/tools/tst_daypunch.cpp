/*
 * Checks how a day's punches are counted for the batch tools. countPunchesInRange compares each
 * punch's time of day with a minute range, and dayWindow derives the span of moments a working day
 * covers from two day-turn minutes. countDayPunches combines both with the person, the employment
 * dates, and the group and personal calendars read from three databases. Punches go into the
 * working copy GECICIHAREKETT, the group calendar into GECICIGRUPT and personal shifts into the
 * personal calendar database, so each Folder starts from a fresh data directory. A day acts only
 * when at least two punches count.
 */
#include "support/builders_engine.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/schema.h"
#include "common/tables.h"
#include "engine/personalcalendar.h"
#include "tools/daypunch.h"

using namespace pdks;
using namespace pdks::test;

namespace {

const QDate D{2026, 3, 4};

// Minutes since midnight of an "HH:mm" text, e.g. "06:30" gives 6*60+30 = 390; every range and
// day-turn below is passed in this unit.
int minutes(const char *hhmm)
{
    const QTime t = QTime::fromString(QString::fromLatin1(hhmm), QStringLiteral("HH:mm"));
    return t.hour() * 60 + t.minute();
}

// "HH:mm:ss" on D, or "+HH:mm:ss" on the day after.
QList<Moment> punches(const QStringList &texts)
{
    QList<Moment> out;
    for (const QString &s : texts) {
        const bool next = s.startsWith(u'+');
        const QTime t = QTime::fromString(next ? s.mid(1) : s, QStringLiteral("HH:mm:ss"));
        // A Moment is counted in seconds: midnight of the chosen day plus the time of day, so
        // "+01:00:00" is midnight of D+1 plus 3600.
        out.append(momentOf(D.addDays(next ? 1 : 0)) + t.msecsSinceStartOfDay() / 1000);
    }
    return out;
}

// Adds a punch to the working copy the day counter reads. TARIH holds only the date at midnight,
// SAAT the full moment, and DOSYANO is the row count plus one, so keys follow insertion order as
// long as no row is removed.
void insertCopiedPunch(Database &gecici, qint64 card, const QDateTime &moment, bool deleted = false)
{
    gecici.execute(
        QStringLiteral("INSERT INTO GECICIHAREKETT (DOSYANO, TARIH, SAAT, KART, "
                       "SILINDIMI) VALUES ((SELECT count(*)+1 FROM GECICIHAREKETT),?,?,?,?)"),
        {moment.date().toString(Qt::ISODate) + QStringLiteral(" 00:00:00"),
         moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), double(card),
         deleted ? QStringLiteral("1") : QStringLiteral("0")});
}

} // namespace

class tst_daypunch : public QObject
{
    Q_OBJECT

private slots:
    void countInRange_data();
    void countInRange();
    void window_data();
    void window();
    void personalCalendarDecidesTheWindow();
    void windowEndsAreIncluded();
    void employmentBounds_data();
    void employmentBounds();
    void dayWithoutShiftIsSkipped();
    void noPerson();
};

void tst_daypunch::countInRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<int>("expected");

    QTest::newRow("two inside") << "08:00"
                                << "18:00" << QStringList{"09:00:00", "17:00:00"} << 2;
    QTest::newRow("one inside") << "08:00"
                                << "18:00" << QStringList{"07:00:00", "17:00:00"} << 1;
    // The range is open: a punch exactly on the start or end minute is not counted, while one
    // second inside either end is.
    QTest::newRow("bounds not counted") << "08:00"
                                        << "18:00" << QStringList{"08:00:00", "18:00:00"} << 0;
    QTest::newRow("seconds count at both ends")
        << "08:00"
        << "18:00" << QStringList{"08:00:01", "17:59:59"} << 2;
    // With 00:00-23:59, midnight of D and of D+1 both sit on the start bound and are left out;
    // only 12:00 counts.
    QTest::newRow("midnight never counts")
        << "00:00"
        << "23:59" << QStringList{"00:00:00", "+00:00:00", "12:00:00"} << 1;
    QTest::newRow("start equal to end") << "08:00"
                                        << "08:00" << QStringList{"08:00:00", "08:00:30"} << 0;
    // A start later than the end is not wrapped past midnight, so no punch can fall inside it.
    QTest::newRow("range across midnight counts nothing")
        << "22:00"
        << "06:00" << QStringList{"23:00:00", "+01:00:00", "12:00:00"} << 0;
    // Only the time of day is compared, so 20:00 on D and 06:00 on D+1 both lie in 05:00-23:00.
    QTest::newRow("two calendar days of one window")
        << "05:00"
        << "23:00" << QStringList{"20:00:00", "+06:00:00"} << 2;
    // Eleven punches are given; 10:00 is the eleventh in both list and time order and is not
    // counted, so of the rest only 09:00 falls inside 08:00-18:00.
    QTest::newRow("only the earliest ten")
        << "08:00"
        << "18:00"
        << QStringList{"01:00:00", "01:10:00", "01:20:00", "01:30:00", "01:40:00", "01:50:00",
                       "02:00:00", "02:10:00", "09:00:00", "02:30:00", "10:00:00"}
        << 1;
    QTest::newRow("ten all counted")
        << "00:30"
        << "23:00" << QStringList{"01:00:00", "02:00:00", "03:00:00", "04:00:00", "05:00:00",
                                  "06:00:00", "07:00:00", "08:00:00", "09:00:00", "10:00:00"}
        << 10;
    QTest::newRow("no punches") << "08:00"
                                << "18:00" << QStringList{} << 0;
}

void tst_daypunch::countInRange()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, times);
    QFETCH(int, expected);
    const ToolRange range{minutes(start.toLatin1().constData()),
                          minutes(end.toLatin1().constData())};
    QCOMPARE(countPunchesInRange(punches(times), range), expected);
    // A day acts only from two counted punches, checked against each row's expected count: 0 and 1
    // give false, 2 and 10 give true.
    QCOMPARE(toolActs(expected), expected >= 2);
}

void tst_daypunch::window_data()
{
    QTest::addColumn<QString>("turnBefore");
    QTest::addColumn<QString>("turnOfDay");
    QTest::addColumn<int>("hours");

    QTest::newRow("same day-turn") << "06:00"
                                   << "06:00" << 24;
    // The window starts on D at the first day-turn and ends on D+1 at the second, so 06:00 then
    // 08:00 spans 24 + 2 = 26 hours, and 08:00 then 06:00 spans 24 - 2 = 22.
    QTest::newRow("later day-turn: 26 hours") << "06:00"
                                              << "08:00" << 26;
    QTest::newRow("earlier day-turn: 22 hours") << "08:00"
                                                << "06:00" << 22;
    QTest::newRow("midnight") << "00:00"
                              << "00:00" << 24;
}

void tst_daypunch::window()
{
    QFETCH(QString, turnBefore);
    QFETCH(QString, turnOfDay);
    QFETCH(int, hours);
    const DayWindow w = dayWindow(D, minutes(turnBefore.toLatin1().constData()),
                                  minutes(turnOfDay.toLatin1().constData()));
    QCOMPARE(w.from, momentOf(D, minutes(turnBefore.toLatin1().constData())));
    QCOMPARE(w.to - w.from, qint64(hours) * 3600);
    // The next day's window starts where this one ends.
    QCOMPARE(dayWindow(D.addDays(1), minutes(turnOfDay.toLatin1().constData()), 0).from, w.to);
}

namespace {

// Shift 1 turns the day at 06:00, shift 2 at 08:00; group 1 has shift 1
// every day in the working copy; person 1 (card 1001) is in group 1.
struct Folder
{
    DataDir dir;
    Database pdks, gecici, kisisel;
    // Empty hire and leave dates put no bound on employment. With shift 1 on every calendar day,
    // each window runs from 06:00 to 06:00 the next day unless a personal day gives another shift.
    Folder(QDate hired = {}, QDate left = {})
    {
        createMissingDatabases();
        pdks = openDb(PDKS_MDB);
        gecici = openDb(GECICI_MDB);
        kisisel = KISISELTAKVIMVTOLUSTUR();
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00").dayTurn("06:00"));
        insertShift(pdks, ShiftSpec(2, "10:00", "19:00").dayTurn("08:00"));
        PersonSpec p;
        p.iseGiris = hired;
        p.istenCikis = left;
        insertPerson(pdks, p);
        insertCalendar(gecici, QStringLiteral("GECICIGRUPT"), 1, QStringLiteral("A"), D.addDays(-5),
                       D.addDays(5), 1);
    }
    // Counts D for the given person; the personal calendar is passed by pointer so a personal row
    // can replace the group shift.
    DayCount count(const char *s = "07:00", const char *e = "20:00", qint64 person = 1)
    {
        return countDayPunches(pdks, gecici, &kisisel, D, person, {minutes(s), minutes(e)});
    }
};

} // namespace

void tst_daypunch::personalCalendarDecidesTheWindow()
{
    Folder f;
    // A personal shift 2 on D beats the group's shift 1: the window runs
    // from D 06:00 to D+1 08:00, 26 hours.
    insertPersonalDay(f.kisisel, 1, D, 2);
    insertCopiedPunch(f.gecici, 1001, at(D, "06:00"));
    insertCopiedPunch(f.gecici, 1001, at(D, "19:00"));
    insertCopiedPunch(f.gecici, 1001, at(D, "07:30", 1));
    const DayCount c = f.count("07:00", "20:00");
    QCOMPARE(c.outcome, DayCount::Counted);
    QCOMPARE(c.window.from, momentOf(D, 6 * 60));
    QCOMPARE(c.window.to, momentOf(D.addDays(1), 8 * 60));
    QCOMPARE(c.count, 2); // 19:00 on D and 07:30 on D+1; 06:00 lies outside the range
    QVERIFY(c.acts());

    // Without the personal row the window ends at D+1 06:00: one punch left in range.
    f.kisisel.execute(QStringLiteral("DELETE FROM KISISELTAKVIMT"));
    // Both days now use shift 1, so 07:30 on D+1 falls after the 06:00 end and only 19:00 counts,
    // one short of the two needed to act.
    QCOMPARE(f.count("07:00", "20:00").count, 1);
    QVERIFY(!f.count("07:00", "20:00").acts());
}

void tst_daypunch::windowEndsAreIncluded()
{
    Folder f;
    insertCopiedPunch(f.gecici, 1001, at(D, "06:00"));       // W0
    insertCopiedPunch(f.gecici, 1001, at(D, "06:00", 1));    // W1
    insertCopiedPunch(f.gecici, 1001, at(D, "06:00:01", 1)); // after W1's minute
    insertCopiedPunch(f.gecici, 1001, at(D, "05:59:59"));    // before W0
    insertCopiedPunch(f.gecici, 1001, at(D, "12:00"), true); // marked deleted
    // The window is D 06:00 to D+1 06:00 with both ends inside. With range 05:00-07:00, W0 and W1
    // count, 05:59:59 lies before the window, 06:00:01 on D+1 after it, and the deleted 12:00 row
    // is outside the range.
    QCOMPARE(f.count("05:00", "07:00").count, 2);
    // The punch at W1 also belongs to the next day's window.
    const DayCount next = countDayPunches(f.pdks, f.gecici, &f.kisisel, D.addDays(1), 1,
                                          {minutes("05:00"), minutes("07:00")});
    QCOMPARE(next.count, 2); // W1 of D and 06:00:01 of D+1
}

void tst_daypunch::employmentBounds_data()
{
    QTest::addColumn<QDate>("hired");
    QTest::addColumn<QDate>("left");
    QTest::addColumn<bool>("examined");
    // Hire and leave dates bound the day inclusively: a person hired or leaving on D is still
    // counted, while a day outside the span gives NotEmployed and does not act.
    QTest::newRow("hired on the day") << D << QDate() << true;
    QTest::newRow("left on the day") << QDate() << D << true;
    QTest::newRow("hired the day after") << D.addDays(1) << QDate() << false;
    QTest::newRow("left the day before") << QDate() << D.addDays(-1) << false;
    QTest::newRow("no dates") << QDate() << QDate() << true;
}

void tst_daypunch::employmentBounds()
{
    QFETCH(QDate, hired);
    QFETCH(QDate, left);
    QFETCH(bool, examined);
    Folder f(hired, left);
    insertCopiedPunch(f.gecici, 1001, at(D, "09:00"));
    insertCopiedPunch(f.gecici, 1001, at(D, "17:00"));
    const DayCount c = f.count();
    QCOMPARE(c.outcome, examined ? DayCount::Counted : DayCount::NotEmployed);
    QCOMPARE(c.acts(), examined);
}

void tst_daypunch::dayWithoutShiftIsSkipped()
{
    Folder f;
    insertCopiedPunch(f.gecici, 1001, at(D, "09:00"));
    insertCopiedPunch(f.gecici, 1001, at(D, "17:00"));
    // The day before without a calendar row.
    f.gecici.execute(QStringLiteral("DELETE FROM GECICIGRUPT WHERE substr(TARIH,1,10)=?"),
                     {D.addDays(-1).toString(Qt::ISODate)});
    // The window of D starts at the day-turn of D-1's shift, so D-1 without a calendar row leaves
    // D with no shift even though D has a row.
    QCOMPARE(f.count().outcome, DayCount::NoShift);
    QVERIFY(!f.count().acts());
    // A row naming a code with no shift is no shift either.
    insertCalendar(f.gecici, QStringLiteral("GECICIGRUPT"), 1, QStringLiteral("A"), D.addDays(-1),
                   D.addDays(-1), 77);
    QCOMPARE(f.count().outcome, DayCount::NoShift);
    // The personal calendar fills the gap.
    insertPersonalDay(f.kisisel, 1, D.addDays(-1), 2);
    // Personal shift 2 on D-1 now supplies the start of D's window.
    QCOMPARE(f.count().outcome, DayCount::Counted);
    QVERIFY(f.count().acts());
}

void tst_daypunch::noPerson()
{
    Folder f;
    // Person 0 gives NoPerson, while 9, a number with no person row, is reported as NotEmployed.
    QCOMPARE(f.count("07:00", "20:00", 0).outcome, DayCount::NoPerson);
    QCOMPARE(f.count("07:00", "20:00", 9).outcome, DayCount::NotEmployed);
}

PDKS_GUILESS_TEST_MAIN(tst_daypunch)
#include "tst_daypunch.moc"
