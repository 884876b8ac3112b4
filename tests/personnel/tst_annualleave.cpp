/*
 * Tests the annual-leave rules: the two-digit day entry, the leave settings kept in the YILLIKIZIN
 * database, the days earned by years of service, a person's leave figures, the end date of a
 * leave, the checks run before an entry is stored, and the listing, saving and deleting of
 * entries. Each test that touches a database opens a fresh DataDir, then opens or creates
 * PDKS_MDB, YILLIKIZIN_MDB or both. Leave rows are written straight into YILLIKIZINISLEM by
 * insertLeave, so checkLeave, leaveFigures and leaveEntries read rows with known keys, days and
 * marks. The data-driven tests pair each _data function with a test that fetches its columns.
 */
#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "personnel/annualleave.h"
#include "support/builders_engine.h"
#include "support/testenv.h"

#include <QMap>

using namespace pdks;
using namespace pdks::test;

namespace {

// A stored entry: its key, person, first day as days after hiring, days and mark.
struct Stored
{
    qint64 key;
    qint64 person;
    // Measured from HIRED, not from a person's own hire date, so every stored entry is placed
    // relative to the same fixed day.
    int offset;
    int days;
    // True writes DELETED_MARK into SILINDIMI; false leaves the column NULL, which is an unmarked
    // row.
    bool deleted = false;
};
using StoredList = QList<Stored>;

// 2024 has 366 days, so HIRED.addDays(365) is 2024-12-31 and HIRED.addDays(731) is 2026-01-01.
const QDate HIRED(2024, 1, 1);

void insertLeave(Database &yi, const Stored &s)
{
    const QDate first = HIRED.addDays(s.offset);
    // The stored end date is simply first plus days: an entry of 12 days at offset 400 ends at
    // offset 412. No weekend or holiday skipping happens here.
    yi.execute("INSERT INTO YILLIKIZINISLEM (DOSYANO, PERSONELDOSYANO, BASLAMATARIHI, "
               "BITISTARIHI, GUN, SILINDIMI) VALUES (?,?,?,?,?,?)",
               {s.key, s.person, isoDate(first), isoDate(first.addDays(s.days)), s.days,
                s.deleted ? QVariant(DELETED_MARK) : QVariant()});
}

// Sets only three year bounds and two day counts. Every other element keeps its LeaveSettings
// default. bands(1, 5, 15, 14, 20) is the band set the tests call the law.
LeaveSettings bands(int y1, int y2, int y3, int d1, int d2)
{
    LeaveSettings s;
    s.CALISILANYIL[0] = y1;
    s.CALISILANYIL[1] = y2;
    s.CALISILANYIL[2] = y3;
    s.HAKEDILENGUN[0] = d1;
    s.HAKEDILENGUN[1] = d2;
    return s;
}

// Refusal texts are compared exactly, so any change to the program's wording must be matched here.
const QString NOT_A_YEAR = "İzin işlemeye çalıştığınız personel 1 senesini doldurmamış.";
const QString TOO_MANY = "Haketteği izinden fazla izin günü giremezsiniz.";

} // namespace

// Needed so QTest::addColumn<StoredList> can carry a list of rows through the data table.
Q_DECLARE_METATYPE(StoredList)

class tst_annualleave : public QObject
{
    Q_OBJECT

private slots:
    void twoDigitEntry_data();
    void twoDigitEntry();
    void settingsMissingRowReadsDefaultsAndIsAddedAtSave();
    void earnedDays_data();
    void earnedDays();
    void figures();
    void endDate_data();
    void endDate();
    void endDateByGroupCalendar();
    void check_data();
    void check();
    void entriesListedSavedAndDeleted();
};

void tst_annualleave::twoDigitEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // QChar(8) is the backspace control character, fed in as a key like any other.
    const QString bs(QChar(8));
    // The leading 0 is replaced by the first digit typed, so "0", "0", "0", "7" ends as "7" rather
    // than "0007".
    QTest::newRow("0 then 0 0 7") << "0"
                                  << "007"
                                  << "7";
    // The text holds at most two digits: "0" then 1 and 2 gives "12", and the 3 is dropped.
    QTest::newRow("0 then 1 2 3") << "0"
                                  << "123"
                                  << "12";
    QTest::newRow("5 then 3") << "5"
                              << "3"
                              << "53";
    // Backspace on a single digit leaves "0" rather than an empty text. On empty text it leaves it
    // empty.
    QTest::newRow("Backspace on 7") << "7" << bs << "0";
    QTest::newRow("Backspace on 12") << "12" << bs << "1";
    QTest::newRow("Backspace on empty") << "" << bs << "";
    // Letters (Turkish ones too), a blank and a minus sign are all ignored.
    QTest::newRow("letters, blank, minus") << "4"
                                           << "a -Ş"
                                           << "4";
}

void tst_annualleave::twoDigitEntry()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    // Each key is applied in turn to the running text, as typing would.
    for (QChar k : keys)
        text = pdks::twoDigitEntry(text, k);
    QCOMPARE(text, result);
}

void tst_annualleave::settingsMissingRowReadsDefaultsAndIsAddedAtSave()
{
    DataDir dir;
    Database yi = openOrCreateDb(YILLIKIZIN_MDB);
    QCOMPARE(yi.scalar("SELECT count(*) FROM YILLIKIZINTANIM").toInt(), 0);
    // With no row in the table, reading gives a default-constructed LeaveSettings.
    QCOMPARE(readLeaveSettings(yi), LeaveSettings{});

    LeaveSettings s = bands(1, 5, 15, 14, 20);
    // Index 9 is written, so both arrays hold at least ten elements, and the tenth pair must
    // survive the round trip.
    s.CALISILANYIL[9] = 99;
    s.HAKEDILENGUN[9] = 26;
    s.PAZARDAHILMI = true;
    s.DEVIRVARMI = true;
    saveLeaveSettings(yi, s);
    QCOMPARE(yi.scalar("SELECT count(*) FROM YILLIKIZINTANIM").toInt(), 1);
    QCOMPARE(readLeaveSettings(yi), s);

    // Bounds out of order are stored as given; a second save edits the one row.
    s.CALISILANYIL[1] = 0;
    s.PAZARDAHILMI = false;
    saveLeaveSettings(yi, s);
    QCOMPARE(yi.scalar("SELECT count(*) FROM YILLIKIZINTANIM").toInt(), 1);
    QCOMPARE(readLeaveSettings(yi), s);

    // An empty switch reads as no, a stored -1 as yes.
    yi.execute("UPDATE YILLIKIZINTANIM SET CUMARTESIDAHILMI = NULL, RESMITATILDAHILMI = -1");
    const LeaveSettings r = readLeaveSettings(yi);
    QVERIFY(!r.CUMARTESIDAHILMI);
    QVERIFY(r.RESMITATILDAHILMI);
}

void tst_annualleave::earnedDays_data()
{
    QTest::addColumn<LeaveSettings>("settings");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("earned"); // -1: nothing earned, the label stays empty

    const LeaveSettings law = bands(1, 5, 15, 14, 20);
    // Two years in the first band: 2 × 14 = 28.
    QTest::newRow("2 years") << law << 2 << 28;
    QTest::newRow("7 years: 4 x 14 + 3 x 20") << law << 7 << 116;
    // Years 15 and 16 add nothing here, so the sum is 56 + 200 = 256.
    QTest::newRow("16 years: from 15 on nothing") << law << 16 << 4 * 14 + 10 * 20;
    QTest::newRow("0 years") << law << 0 << -1;
    QTest::newRow("hired in the future") << law << -1 << -1;
    // With the first bound at 3, two years reach no band and nothing is earned.
    QTest::newRow("first bound 3, 2 years") << bands(3, 5, 15, 14, 20) << 2 << -1;
    QTest::newRow("defaults") << LeaveSettings{} << 10 << -1;
}

void tst_annualleave::earnedDays()
{
    QFETCH(LeaveSettings, settings);
    QFETCH(int, years);
    QFETCH(int, earned);
    // value_or(-1) turns "nothing earned" into the -1 used in the data table.
    QCOMPARE(pdks::earnedDays(settings, years).value_or(-1), earned);
}

void tst_annualleave::figures()
{
    DataDir dir;
    Database pdks = openOrCreateDb(PDKS_MDB);
    Database yi = openOrCreateDb(YILLIKIZIN_MDB);
    saveLeaveSettings(yi, bands(1, 5, 15, 14, 20));
    const QDate today(2026, 6, 15);
    PersonSpec p;
    // Hired 800 days before today gives two full years. Compare 729 days, which gives one.
    p.iseGiris = today.addDays(-800);
    insertPerson(pdks, p);
    PersonSpec noHire;
    noHire.dosyaNo = 2;
    noHire.kartNo = 1002;
    insertPerson(pdks, noHire);
    // Person 1's live entries are 5 + 3 = 8 days. Key 3 is marked deleted, and key 4 belongs to
    // person 2.
    insertLeave(yi, {1, 1, 400, 5});
    insertLeave(yi, {2, 1, 700, 3});
    insertLeave(yi, {3, 1, 710, 4, true});
    insertLeave(yi, {4, 2, 500, 6});

    QCOMPARE(yearsWorked(today.addDays(-800), today), 2);
    QCOMPARE(yearsWorked(today.addDays(-729), today), 1);
    // A hire date after today gives -1.
    QCOMPARE(yearsWorked(today.addDays(1), today), -1);

    const LeaveFigures f = leaveFigures(pdks, yi, 1, today);
    QCOMPARE(f.hireDate, showDate(today.addDays(-800)));
    QCOMPARE(f.yearsWorked, QStringLiteral("2"));
    QCOMPARE(f.earnedDays, QStringLiteral("28"));
    QCOMPARE(f.usedDays, 8);
    // A second refresh shows the same figures: the totals start afresh.
    const LeaveFigures again = leaveFigures(pdks, yi, 1, today);
    QCOMPARE(again.earnedDays, f.earnedDays);
    QCOMPARE(again.usedDays, f.usedDays);

    // Without a hire date the labels stay empty; the days used still show.
    const LeaveFigures none = leaveFigures(pdks, yi, 2, today);
    QVERIFY(none.hireDate.isEmpty() && none.yearsWorked.isEmpty() && none.earnedDays.isEmpty());
    QCOMPARE(none.usedDays, 6);
    // Key 0 has no entries, so no days are used.
    QCOMPARE(leaveFigures(pdks, yi, 0, today).usedDays, 0);
}

void tst_annualleave::endDate_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("saturdays");
    QTest::addColumn<bool>("sundays");
    QTest::addColumn<bool>("holidays");
    QTest::addColumn<QDate>("holiday"); // the one "Resmi Tatil" day, if valid
    QTest::addColumn<QDate>("last");

    // 2026-03-02 is a Monday, so these nine dates run from that Monday to the Tuesday after.
    const QDate mon(2026, 3, 2), tue(2026, 3, 3), wed(2026, 3, 4), thu(2026, 3, 5), fri(2026, 3, 6),
        sat(2026, 3, 7), sun(2026, 3, 8), nextMon(2026, 3, 9), nextTue(2026, 3, 10);
    // Thursday and Friday count, the weekend is skipped, and Monday is the third day.
    QTest::newRow("Thursday + 3") << thu << 3 << false << false << false << QDate() << nextMon;
    // The holiday is not counted: Monday, Wednesday and Thursday are the three days.
    QTest::newRow("Monday + 3, Tuesday a holiday")
        << mon << 3 << false << false << false << tue << thu;
    QTest::newRow("Thursday + 2, Friday a holiday")
        << thu << 2 << false << false << false << fri << nextMon;
    // With holidays counted, Monday, Tuesday and Wednesday are the three days.
    QTest::newRow("Monday + 3, holidays count") << mon << 3 << false << false << true << tue << wed;
    // Both Saturday starts with Sundays counted expect the following Monday, whether the leave is
    // 1 or 2 days.
    QTest::newRow("Saturday + 1, Sundays count")
        << sat << 1 << false << true << false << QDate() << nextMon;
    QTest::newRow("Saturday + 2, Sundays count")
        << sat << 2 << false << true << false << QDate() << nextMon;
    QTest::newRow("Thursday + 3, weekends count")
        << thu << 3 << true << true << false << QDate() << sat;
    QTest::newRow("Friday + 2, Saturdays count")
        << fri << 2 << true << false << false << QDate() << sat;
    QTest::newRow("Friday + 3, Saturdays count")
        << fri << 3 << true << false << false << QDate() << nextMon;
    // Zero days and one day both end on the first day.
    QTest::newRow("0 days on a weekday") << wed << 0 << false << false << false << QDate() << wed;
    QTest::newRow("1 day on a weekday") << wed << 1 << false << false << false << QDate() << wed;
    QTest::newRow("Friday + 1") << fri << 1 << false << false << false << QDate() << fri;
    QTest::newRow("Friday + 2") << fri << 2 << false << false << false << QDate() << nextMon;
    QTest::newRow("Sunday + 1") << sun << 1 << false << false << false << QDate() << nextMon;
    // Ten weekdays: Monday 2 to Friday 6, then Monday 9 to Friday 13.
    QTest::newRow("Monday + 10") << mon << 10 << false << false << false << QDate()
                                 << QDate(2026, 3, 13);
    // A holiday on the first day is not counted, so the single day falls on Tuesday.
    QTest::newRow("holiday first day, Monday + 1")
        << mon << 1 << false << false << false << mon << tue;
    QTest::newRow("Friday + 2, next Monday a holiday")
        << fri << 2 << false << false << false << nextMon << nextTue;
}

void tst_annualleave::endDate()
{
    QFETCH(QDate, first);
    QFETCH(int, days);
    QFETCH(bool, saturdays);
    QFETCH(bool, sundays);
    QFETCH(bool, holidays);
    QFETCH(QDate, holiday);
    QFETCH(QDate, last);
    LeaveSettings s;
    s.CUMARTESIDAHILMI = saturdays;
    s.PAZARDAHILMI = sundays;
    s.RESMITATILDAHILMI = holidays;
    const QDate end = leaveEndDate(first, days, s, [&](const QDate &d) {
        // An invalid QDate never equals a valid date, so rows without a holiday see only ordinary
        // "GUNDUZ" days.
        return d == holiday ? HOLIDAY_SHIFT : QStringLiteral("GUNDUZ");
    });
    QCOMPARE(end, last);
}

void tst_annualleave::endDateByGroupCalendar()
{
    DataDir dir;
    Database pdks = openOrCreateDb(PDKS_MDB);
    PersonSpec p;
    p.grup = 7;
    insertPerson(pdks, p);
    insertShift(pdks, ShiftSpec(1, "08:00", "17:00").name("GUNDUZ"));
    // Only the shift's name ties it to HOLIDAY_SHIFT. The 00:00 times play no part in the test.
    insertShift(pdks, ShiftSpec(2, "00:00", "00:00").name(HOLIDAY_SHIFT));
    const QDate mon(2026, 3, 2);
    // Group 7 gets fourteen calendar days from Monday, all on shift 1.
    insertCalendar(pdks, "GRUPT", 7, "G7", mon, mon.addDays(13), 1);
    // Tuesday's shift is the holiday; Thursday has no calendar row at all.
    pdks.execute("UPDATE GRUPT SET VARDIYA = 2 WHERE TARIH = ?", {isoDate(mon.addDays(1))});
    pdks.execute("DELETE FROM GRUPT WHERE TARIH = ?", {isoDate(mon.addDays(3))});
    const LeaveSettings s;
    // Monday, Wednesday and Thursday count. Thursday has no calendar row, yet it still counts as
    // an ordinary day.
    QCOMPARE(leaveEndDate(pdks, 1, mon, 3, s), mon.addDays(3));
    // A holiday row marked deleted is no holiday.
    pdks.execute("UPDATE GRUPT SET SILINDIMI = '1' WHERE TARIH = ?", {isoDate(mon.addDays(1))});
    QCOMPARE(leaveEndDate(pdks, 1, mon, 3, s), mon.addDays(2));
    // Another group's calendar says nothing about this person.
    QCOMPARE(leaveEndDate(pdks, 0, mon, 3, s), mon.addDays(2));
}

void tst_annualleave::check_data()
{
    QTest::addColumn<StoredList>("stored");
    QTest::addColumn<int>("offset"); // the first day, days after hiring
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("edited");
    QTest::addColumn<QString>("message"); // empty: accepted

    // 364 days after hiring is refused as less than a year; 365 is accepted.
    QTest::newRow("364 days") << StoredList{} << 364 << 1 << qint64(0) << NOT_A_YEAR;
    QTest::newRow("365 days") << StoredList{} << 365 << 1 << qint64(0) << QString();
    // With no settings row stored, the limit these rows show is 14 days: 10 + 4 is accepted and 10
    // + 5 is refused.
    QTest::newRow("10 stored, 4 more")
        << StoredList{{1, 1, 400, 10}} << 500 << 4 << qint64(0) << QString();
    QTest::newRow("10 stored, 5 more")
        << StoredList{{1, 1, 400, 10}} << 500 << 5 << qint64(0) << TOO_MANY;
    // The edited entry's own stored days are left out. Its 8 days may become 14, but 6 others plus
    // 9 makes 15 and is refused.
    QTest::newRow("edited unchanged, 8 days")
        << StoredList{{1, 1, 400, 8}} << 400 << 8 << qint64(1) << QString();
    QTest::newRow("edited to 14") << StoredList{{1, 1, 400, 8}} << 400 << 14 << qint64(1)
                                  << QString();
    QTest::newRow("edited, 6 others + 8")
        << StoredList{{1, 1, 400, 8}, {2, 1, 600, 6}} << 400 << 8 << qint64(1) << QString();
    QTest::newRow("edited, 6 others + 9")
        << StoredList{{1, 1, 400, 8}, {2, 1, 600, 6}} << 400 << 9 << qint64(1) << TOO_MANY;
    QTest::newRow("15 days, none stored") << StoredList{} << 400 << 15 << qint64(0) << TOO_MANY;
    QTest::newRow("14 days, none stored") << StoredList{} << 400 << 14 << qint64(0) << QString();
    // Neither a marked row nor another person's row counts toward the limit.
    QTest::newRow("a deleted entry")
        << StoredList{{1, 1, 400, 10, true}} << 500 << 5 << qint64(0) << QString();
    QTest::newRow("another person's entry")
        << StoredList{{1, 2, 400, 10}} << 500 << 5 << qint64(0) << QString();
    // Measured against a first day 500 days after hiring, an entry at 730 counts but one at 731
    // does not.
    QTest::newRow("an entry 731 days after hiring")
        << StoredList{{1, 1, 731, 10}} << 500 << 5 << qint64(0) << QString();
    QTest::newRow("an entry 730 days after hiring")
        << StoredList{{1, 1, 730, 10}} << 500 << 5 << qint64(0) << TOO_MANY;
    // An entry at 365 counts against a first day at 730.
    QTest::newRow("an entry 365 days after hiring")
        << StoredList{{1, 1, 365, 10}} << 730 << 5 << qint64(0) << TOO_MANY;
    // Later years of service are measured against their own entries.
    QTest::newRow("third year, second year full")
        << StoredList{{1, 1, 400, 14}} << 800 << 14 << qint64(0) << QString();
    // An entry at 1095 counts against a first day at 731, but not against one at 1096.
    QTest::newRow("third year, 10 stored in it")
        << StoredList{{1, 1, 1095, 10}} << 731 << 5 << qint64(0) << TOO_MANY;
    QTest::newRow("fourth year starts at 1096")
        << StoredList{{1, 1, 1095, 10}} << 1096 << 5 << qint64(0) << QString();
    QTest::newRow("twentieth year")
        << StoredList{{1, 1, 7000, 10}} << 7100 << 5 << qint64(0) << TOO_MANY;
}

void tst_annualleave::check()
{
    QFETCH(StoredList, stored);
    QFETCH(int, offset);
    QFETCH(int, days);
    QFETCH(qint64, edited);
    QFETCH(QString, message);
    DataDir dir;
    Database yi = openOrCreateDb(YILLIKIZIN_MDB);
    for (const Stored &s : stored)
        insertLeave(yi, s);
    const std::optional<Refusal<>> refused =
        checkLeave(yi, {1, HIRED, HIRED.addDays(offset), days, edited});
    // An accepted leave gives nullopt, which maps to the empty message the data table uses for
    // "accepted".
    QCOMPARE(refused ? refused->message.text : QString(), message);
    // The two refusals differ in title and icon as well as in text.
    if (message == NOT_A_YEAR) {
        QCOMPARE(refused->message.title, QStringLiteral("Z8")); // the program's name
        QCOMPARE(refused->message.icon, UserMessage::None);
    } else if (message == TOO_MANY) {
        QCOMPARE(refused->message.title, QStringLiteral("Uyarı"));
        QCOMPARE(refused->message.icon, UserMessage::Information);
    }
}

void tst_annualleave::entriesListedSavedAndDeleted()
{
    DataDir dir;
    Database yi = openOrCreateDb(YILLIKIZIN_MDB);
    insertLeave(yi, {1, 1, 500, 3});
    insertLeave(yi, {2, 1, 400, 12});
    insertLeave(yi, {3, 2, 300, 1});
    insertLeave(yi, {4, 1, 450, 2, true});
    // Key 4 is marked and key 3 belongs to person 2, so only keys 1 and 2 remain.
    const QList<LeaveEntry> entries = leaveEntries(yi, 1);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].DOSYANO, qint64(2)); // by first day
    // The line is the first date, five blanks, the days, five blanks, then the stored end date:
    // 400 + 12 = 412 days after hiring.
    QCOMPARE(leaveLine(entries[0]),
             showDate(HIRED.addDays(400)) + "     12     " + showDate(HIRED.addDays(412)));

    // The new key follows the highest, marked rows included.
    const qint64 k = saveLeave(yi, 0, 1, QDate(2026, 3, 2), QDate(2026, 3, 4), 3);
    // The highest stored key is the marked row 4, so the new row gets 5.
    QCOMPARE(k, qint64(5));
    // The first day is stored as ISO text.
    QCOMPARE(yi.scalar("SELECT BASLAMATARIHI FROM YILLIKIZINISLEM WHERE DOSYANO = 5").toString(),
             QStringLiteral("2026-03-02"));
    QVERIFY(yi.scalar("SELECT SILINDIMI FROM YILLIKIZINISLEM WHERE DOSYANO = 5").isNull());
    // Saving with an existing key updates that row in place and returns the same key.
    QCOMPARE(saveLeave(yi, 5, 1, QDate(2026, 3, 2), QDate(2026, 3, 6), 5), qint64(5));
    QCOMPARE(leaveEntry(yi, 5)->GUN, 5);
    // An edit of a key that names no row writes nothing.
    QCOMPARE(saveLeave(yi, 99, 1, QDate(2026, 3, 2), QDate(2026, 3, 6), 5), qint64(0));
    // Still five rows: the save with key 99 inserted nothing.
    QCOMPARE(yi.scalar("SELECT count(*) FROM YILLIKIZINISLEM").toInt(), 5);

    // 3 + 12 + 5 = 20. Key 4 is marked, and key 3 belongs to person 2.
    QCOMPARE(usedLeaveDays(yi, 1), 3 + 12 + 5);
    // Deleting marks the row instead of removing it, so 20 − 5 = 15 remain in use.
    deleteLeave(yi, 5);
    QCOMPARE(usedLeaveDays(yi, 1), 15);
    QVERIFY(leaveEntry(yi, 5)); // read whatever its mark
    // The marked row 5 is gone from the list even though leaveEntry still returns it.
    QCOMPARE(leaveEntries(yi, 1).size(), 2);
}

PDKS_GUILESS_TEST_MAIN(tst_annualleave)
#include "tst_annualleave.moc"
