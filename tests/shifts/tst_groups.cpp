// Group calendars without windows: the start date, generation, deletion, the
// day edit and the pattern copy, on a real PDKS.MDB.

#include "support/builders_groups.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "shifts/groups.h"

using namespace pdks;
using namespace pdks::test;

namespace {

// Reads the group counter kept in the single GECICIT row. counterSteps shows that createGroup
// takes the stored value plus one as the new code and then stores that code plus one. So 40 stored
// gives group 41 and leaves 42.
qint64 counter(Database &db)
{
    return db.scalar(QStringLiteral("SELECT GRUBUNSONDOSYANOSU FROM GECICIT")).toLongLong();
}

// With the default of -1, any negative argument counts every GRUPT row across all groups.
// Otherwise only the rows whose GRUPKODU equals the given code are counted.
qint64 rowCount(Database &db, qint64 group = -1)
{
    if (group < 0)
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPT")).toLongLong();
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE GRUPKODU=?"), {group})
        .toLongLong();
}

} // namespace

class tst_groups : public QObject
{
    Q_OBJECT

private slots:
    void itemText();
    void startDate_data();
    void startDate();
    void generation();
    void counterSteps();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void tenYearGeneration();
    void deletion();
    void dayEdit();
    void copy_data();
    void copy();
    void copyRefusals();
};

void tst_groups::itemText()
{
    // A list item is a fixed 100 characters, checked as 4 + 94 + 2. Both the code and the name are
    // read back from that text, and an empty text yields code 0.
    const QString t = shiftItemText(QStringLiteral("Gece"), 12);
    QCOMPARE(t.size(), 4 + 94 + 2);
    QCOMPARE(shiftCodeOfItem(t), 12);
    QCOMPARE(shiftNameOfItem(t), QStringLiteral("Gece"));
    QCOMPARE(shiftCodeOfItem(QString()), 0);
    // A name that ends in digits keeps them when it carries no code.
    QCOMPARE(shiftNameOfItem(QStringLiteral("Vardiya 2")), QStringLiteral("Vardiya 2"));
    // The same name wrapped with code 3 still comes back without the code, so the trailing digits
    // of a name survive in both directions.
    QCOMPARE(shiftNameOfItem(shiftItemText(QStringLiteral("Vardiya 2"), 3)),
             QStringLiteral("Vardiya 2"));
}

void tst_groups::startDate_data()
{
    // Each row pairs a calendar year with the Monday its calendar must start on, and the row is
    // named by the year.
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("start");
    // The years the first calendars were made for.
    const QList<std::pair<int, QDate>> known{{2002, {2001, 9, 3}},
                                             {2003, {2002, 9, 2}},
                                             {2004, {2003, 9, 1}},
                                             {2005, {2004, 9, 6}},
                                             {2006, {2005, 9, 5}},
                                             {2007, {2006, 9, 4}},
                                             {2008, {2007, 9, 3}},
                                             {2009, {2008, 9, 8}},
                                             {2010, {2009, 9, 7}},
                                             {2011, {2010, 9, 6}},
                                             {2012, {2011, 9, 5}},
                                             {2013, {2012, 9, 3}},
                                             {2014, {2013, 9, 2}},
                                             {2015, {2014, 9, 1}},
                                             {2016, {2015, 9, 7}},
                                             // and any year after them by the same rule
                                             {2017, {2016, 9, 5}},
                                             {2020, {2019, 9, 2}},
                                             {2026, {2025, 9, 1}},
                                             {2027, {2026, 9, 7}},
                                             {2040, {2039, 9, 5}},
                                             {2001, {2000, 9, 4}}};
    for (const auto &[y, s] : known)
        QTest::addRow("%d", y) << y << s;
}

void tst_groups::startDate()
{
    QFETCH(int, year);
    QFETCH(QDate, start);
    // Besides the exact date, each start must be a Monday before 1 January of its year. The last
    // day, CALENDAR_WEEKS * 7 - 1 days later, must fall after 31 December, so one calendar spans
    // the whole year.
    const QDate s = calendarStartDate(year);
    QCOMPARE(s, start);
    QCOMPARE(s.dayOfWeek(), int(Qt::Monday));
    // The calendar covers the whole of the year it is made in.
    QVERIFY(s < QDate(year, 1, 1));
    QVERIFY(s.addDays(CALENDAR_WEEKS * 7 - 1) > QDate(year, 12, 31));
}

void tst_groups::generation()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    // Index 0 is Monday, because the loop below maps each stored day to codes[dayOfWeek() - 1].
    std::array<qint64, 7> codes{};
    for (int d = 0; d < 7; ++d)
        codes[d] = addShiftRow(db, QStringLiteral("Gün%1").arg(d + 1));
    const WeekPattern week = weekOf(db, codes);

    // begin receives the maximum once; step counts its calls and keeps the last value and text
    // passed to it.
    int steps = 0, lastStep = -1, maximum = 0;
    QString lastText;
    Progress p;
    p.begin = [&](int max, const QString &) { maximum = max; };
    p.step = [&](int v, const QString &t) {
        ++steps;
        lastStep = v;
        lastText = t;
    };
    const qint64 code =
        createGroup(db, QStringLiteral("Üretim"), week, QDate(2008, 5, 20), p).value;
    QCOMPARE(code, 1);
    QCOMPARE(maximum, CALENDAR_WEEKS);
    // There is one step per week plus one more, and the final call passes 0 with an empty text, as
    // the next two checks show.
    QCOMPARE(steps, CALENDAR_WEEKS + 1);
    QCOMPARE(lastStep, 0);
    QVERIFY(lastText.isEmpty());

    const QList<CalendarDay> days = readCalendar(db, code);
    // 3647 rows are 521 weeks of 7 days, here from 3 Sep 2007 to 27 Aug 2017 for a date in 2008.
    QCOMPARE(days.size(), 3647);
    QCOMPARE(days.first().date, QDate(2007, 9, 3));
    QCOMPARE(days.first().shift.code, codes[0]);
    QCOMPARE(days.first().shift.item, shiftItemText(QStringLiteral("Gün1"), codes[0]));
    QCOMPARE(days.last().date, QDate(2017, 8, 27));
    QCOMPARE(days.last().shift.code, codes[6]);
    // Each row follows the previous one by exactly one day, so there are no gaps or repeats. Its
    // shift is the one chosen for its weekday.
    for (qsizetype i = 1; i < days.size(); ++i) {
        QCOMPARE(days[i].date, days[i - 1].date.addDays(1));
        QCOMPARE(days[i].shift.code, codes[days[i].date.dayOfWeek() - 1]);
    }
    // The group name is written on every one of the 3647 rows, not once per group.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE GRUPADI=?"),
                       {QStringLiteral("Üretim")})
                 .toLongLong(),
             3647);

    // 2009's calendar starts a week late; a year past the old table covers today.
    const qint64 g2009 = createGroup(db, QStringLiteral("Y"), week, QDate(2009, 1, 1)).value;
    // Any date in 2009 selects that year's start, 8 Sep 2008, the same date the startDate rows
    // list for 2009.
    QCOMPARE(readCalendar(db, g2009).first().date, QDate(2008, 9, 8));
    const QDate today(2026, 3, 14);
    const QList<CalendarDay> later =
        readCalendar(db, createGroup(db, QStringLiteral("Z"), week, today).value);
    // A date well past the listed years still gets a calendar that contains it.
    QVERIFY(later.first().date <= today && later.last().date >= today);

    // Groups are listed by name, one item each; the same name may be used twice.
    const qint64 again = createGroup(db, QStringLiteral("Üretim"), week, QDate(2008, 5, 20)).value;
    // A repeated name gets a fresh code from the counter instead of reusing or merging the first
    // group.
    QVERIFY(again != code);
    const QList<KeyedRow> groups = listGroups(db);
    // There are four groups: both Üretim entries come first, the older one first, then Y; the
    // fourth is Z.
    QCOMPARE(groups.size(), 4);
    QCOMPARE(groups[0].name, QStringLiteral("Üretim"));
    QCOMPARE(groups[0].key, code);
    QCOMPARE(groups[1].key, again);
    QCOMPARE(groups[2].name, QStringLiteral("Y"));
}

void tst_groups::counterSteps()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 s = addShiftRow(db, QStringLiteral("Normal"));
    const WeekPattern week = weekOf(db, {s, s, s, s, s, s, s});
    // No counter row yet: it starts at 0 and is written.
    QCOMPARE(createGroup(db, QStringLiteral("A"), week, QDate(2020, 1, 1)).value, 1);
    QCOMPARE(counter(db), 2);
    QCOMPARE(createGroup(db, QStringLiteral("B"), week, QDate(2020, 1, 1)).value, 3);
    QCOMPARE(counter(db), 4);
    // The counter stays in one row; creating a group updates it instead of appending a row.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM GECICIT")).toInt(), 1);
    // A stored counter is followed.
    db.execute(QStringLiteral("UPDATE GECICIT SET GRUBUNSONDOSYANOSU=40"));
    QCOMPARE(createGroup(db, QStringLiteral("C"), week, QDate(2020, 1, 1)).value, 41);
    QCOMPARE(counter(db), 42);
}

void tst_groups::badInputWritesNothing_data()
{
    // emptyDay is the weekday index left without a shift, or -1 for none. message is the refusal
    // text expected for that input.
    QTest::addColumn<int>("emptyDay");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("Wednesday empty") << 2 << "Grup" << EMPTY_DAY_TEXT;
    QTest::newRow("Sunday empty") << 6 << "Grup" << EMPTY_DAY_TEXT;
    // With both an empty Monday and an empty name, the empty-day message wins, so the days are
    // checked before the name.
    QTest::newRow("day before name") << 0 << "" << EMPTY_DAY_TEXT;
    QTest::newRow("empty name") << -1 << "" << EMPTY_GROUP_NAME_TEXT;
}

void tst_groups::badInputWritesNothing()
{
    QFETCH(int, emptyDay);
    QFETCH(QString, name);
    QFETCH(QString, message);
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 s = addShiftRow(db, QStringLiteral("Normal"));
    WeekPattern week = weekOf(db, {s, s, s, s, s, s, s});
    // Clearing a day leaves a default WeekPattern entry, which firstEmptyDay reports. When no day
    // is cleared, it must return -1.
    if (emptyDay >= 0)
        week[emptyDay] = {};
    QCOMPARE(firstEmptyDay(week), emptyDay);
    // The counter is seeded with 6 so the last check can prove that a refusal leaves it unchanged.
    db.execute(QStringLiteral("INSERT INTO GECICIT (GRUBUNSONDOSYANOSU) VALUES (6)"));
    const std::optional<Refusal<>> refused = createGroup(db, name, week, QDate(2020, 1, 1)).refusal;
    QVERIFY2(refused, "accepted");
    QCOMPARE(refused->message.text, message);
    QCOMPARE(refused->message.title, QStringLiteral("Uyarı"));
    QCOMPARE(refused->message.icon, UserMessage::Critical);
    // A refused input writes neither calendar rows nor a counter step.
    QCOMPARE(rowCount(db), 0);
    QCOMPARE(counter(db), 6);
}

// Ten years of days, each with its weekday's shift; the time it takes is
// measured in bench_groups.
void tst_groups::tenYearGeneration()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("Gündüz"));
    const qint64 b = addShiftRow(db, QStringLiteral("Tatil"));
    // Monday to Friday get a, and Saturday and Sunday get b, matching dayOfWeek() values 6 and 7
    // in the loop below.
    const WeekPattern week = weekOf(db, {a, a, a, a, a, b, b});
    const qint64 code = createGroup(db, QStringLiteral("Hız"), week, QDate(2024, 6, 1)).value;
    QCOMPARE(rowCount(db, code), 3647);
    const QList<CalendarDay> days = readCalendar(db, code);
    QCOMPARE(days.size(), 3647);
    // The start depends only on the year of the given date, here 1 June 2024.
    QCOMPARE(days.first().date, calendarStartDate(2024));
    for (qsizetype i = 0; i < days.size(); ++i) {
        const CalendarDay &d = days[i];
        // Row i must be the start date plus i days, so the rows are contiguous and in date order.
        QCOMPARE(d.date, days.first().date.addDays(i));
        QCOMPARE(d.shift.code, d.date.dayOfWeek() >= 6 ? b : a);
    }
}

void tst_groups::deletion()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 s = addShiftRow(db, QStringLiteral("Normal"));
    const WeekPattern week = weekOf(db, {s, s, s, s, s, s, s});
    const qint64 used =
        createGroup(db, QStringLiteral("Kullanılan"), week, QDate(2020, 1, 1)).value;
    const qint64 left = createGroup(db, QStringLiteral("Eski"), week, QDate(2020, 1, 1)).value;
    const qint64 other = createGroup(db, QStringLiteral("Diğer"), week, QDate(2020, 1, 1)).value;
    // used is named by a current person, and left only by a person flagged through the true
    // argument.
    addPersonInGroup(db, used);
    addPersonInGroup(db, left, true);

    // The deletion is refused while a person names the group, and none of its rows are removed.
    const std::optional<Refusal<>> refused = deleteGroup(db, used).refusal;
    QVERIFY2(refused, "a group in use was deleted");
    QCOMPARE(refused->message.text, groupInUseText());
    // The message text holds exactly two CRLF line breaks.
    QVERIFY(refused->message.text.count(QStringLiteral("\r\n")) == 2);
    QCOMPARE(refused->message.icon, UserMessage::Critical);
    QCOMPARE(rowCount(db, used), 3647);

    // Only a deleted person names it: the group goes, the others stay.
    QCOMPARE(deleteGroup(db, left).value, 3647);
    QCOMPARE(rowCount(db, left), 0);
    QCOMPARE(rowCount(db, other), 3647);
    // Two groups remain listed: used and other.
    QCOMPARE(listGroups(db).size(), 2);
}

void tst_groups::dayEdit()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("Gündüz"));
    const qint64 b = addShiftRow(db, QStringLiteral("Gece"));
    const qint64 g =
        createGroup(db, QStringLiteral("G"), weekOf(db, {a, a, a, a, a, a, a}), QDate(2020, 1, 1))
            .value;
    // 29 Feb 2020 is a leap day inside the 2020 calendar, which runs from 2 Sep 2019.
    const QDate day(2020, 2, 29);
    QVERIFY(setDayShift(db, g, day, {b, shiftItemText(QStringLiteral("Gece"), b)}));
    // A date outside the calendar is refused with false and changes nothing.
    QVERIFY(!setDayShift(db, g, QDate(1999, 1, 1), {b, QStringLiteral("x")}));
    const QList<CalendarDay> days = readCalendar(db, g);
    int changed = 0;
    for (const CalendarDay &d : days) {
        if (d.date == day) {
            QCOMPARE(d.shift.code, b);
            QCOMPARE(shiftNameOfItem(d.shift.item), QStringLiteral("Gece"));
        }
        changed += d.shift.code == b;
    }
    // Exactly one row holds b, so the edit touched only its own date.
    QCOMPARE(changed, 1);
}

void tst_groups::copy_data()
{
    QTest::addColumn<QDate>("from");
    // The first row copies Monday to Wednesday of the first week, A B C, and starts it on Friday
    // 13 Sep 2019.
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QDate>("since");
    QTest::addColumn<QString>("expected"); // shifts from `since` on, as letters
    // The calendar (from 2 Sep 2019) runs A B C D D E E by the week.
    QTest::newRow("three days from a Friday")
        << QDate(2019, 9, 2) << QDate(2019, 9, 4) << QDate(2019, 9, 13) << "ABCABCABC";
    // 8 Sep 2019 is a Sunday, so the one-day pattern is E, repeated from the 10th on.
    QTest::newRow("one day") << QDate(2019, 9, 8) << QDate(2019, 9, 8) << QDate(2019, 9, 10)
                             << "EEEEEEEEE";
    // The target starts on 4 Sep, inside the source of 2 to 8 Sep. The result ABCDDEEAB matches
    // the source as it was before any writing.
    QTest::newRow("target inside the source")
        << QDate(2019, 9, 2) << QDate(2019, 9, 8) << QDate(2019, 9, 4) << "ABCDDEEAB";
    // The calendar ends on 26 Aug 2029, so the source from 23 Aug to 1 Jan 2035 is cut to its four
    // days, Thursday to Sunday, D D E E. These are written from the first calendar day on.
    QTest::newRow("source past the end")
        << QDate(2029, 8, 23) << QDate(2035, 1, 1) << QDate(2019, 9, 2) << "DDEEDDEED";
}

void tst_groups::copy()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QDate, since);
    QFETCH(QString, expected);
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    std::array<qint64, 7> codes{};
    // Seven weekday letters use five shifts: Thursday repeats D and Sunday repeats E.
    const QString letters = QStringLiteral("ABCDDEE");
    qint64 byLetter[5];
    for (int i = 0; i < 5; ++i)
        byLetter[i] = addShiftRow(db, QString(QChar(u'A' + i)));
    for (int d = 0; d < 7; ++d)
        codes[d] = byLetter[letters[d].unicode() - u'A'];
    const qint64 g =
        createGroup(db, QStringLiteral("G"), weekOf(db, codes), QDate(2020, 5, 1)).value;
    // The calendar is kept as it was before the copy, so the expected values come from the
    // untouched days.
    const QList<CalendarDay> before = readCalendar(db, g);

    // The source days come from the old calendar and are clipped to the days it actually has.
    QList<ShiftChoice> pattern;
    for (const CalendarDay &d : before)
        if (d.date >= from && d.date <= to)
            pattern.append(d.shift);

    const int written = copyCalendarPattern(db, g, from, to, since).value;
    const QList<CalendarDay> after = readCalendar(db, g);
    QCOMPARE(after.size(), before.size());
    qsizetype first = -1;
    for (qsizetype i = 0; i < after.size(); ++i) {
        // first is set on the matching row itself, so index 0 of the pattern lands on since.
        if (after[i].date == since)
            first = i;
        // Untouched before `since`, the pattern repeated from it to the last day.
        const ShiftChoice want =
            first < 0 ? before[i].shift : pattern[(i - first) % pattern.size()];
        QCOMPARE(after[i].shift.code, want.code);
        QCOMPARE(after[i].shift.item, want.item);
    }
    QVERIFY(first >= 0);
    // The returned value counts the rows written, from since to the last day.
    QCOMPARE(written, int(after.size() - first));
    QString got;
    // Only the first expected.size() days from since are compared as letters.
    for (qsizetype i = first; i < first + expected.size(); ++i)
        got += shiftNameOfItem(after[i].shift.item);
    QCOMPARE(got, expected);
}

void tst_groups::copyRefusals()
{
    DataDir dir;
    Database db = openOrCreateDb(PDKS_MDB);
    const qint64 a = addShiftRow(db, QStringLiteral("A"));
    const qint64 g =
        createGroup(db, QStringLiteral("G"), weekOf(db, {a, a, a, a, a, a, a}), QDate(2020, 5, 1))
            .value;
    // b is created after the group, so no generated day uses it.
    const qint64 b = addShiftRow(db, QStringLiteral("B"));
    // Exactly one row now holds b; the final count proves that none of the calls below rewrote it.
    setDayShift(db, g, QDate(2020, 1, 6), {b, shiftItemText(QStringLiteral("B"), b)});

    const std::optional<Refusal<>> refused =
        copyCalendarPattern(db, g, QDate(2020, 1, 7), QDate(2020, 1, 6), QDate(2020, 2, 1)).refusal;
    QVERIFY2(refused, "a reversed range was accepted");
    QCOMPARE(refused->message.text, COPY_RANGE_TEXT);
    QCOMPARE(refused->message.title, QStringLiteral("Uyarı"));
    // A start outside the calendar, or a source range with no days, writes nothing.
    QCOMPARE(
        copyCalendarPattern(db, g, QDate(2020, 1, 6), QDate(2020, 1, 6), QDate(2040, 1, 1)).value,
        0);
    QCOMPARE(
        copyCalendarPattern(db, g, QDate(1990, 1, 1), QDate(1990, 2, 1), QDate(2020, 2, 1)).value,
        0);
    // The count is still 1, so the refusal and both empty copies left every row as it was.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPT WHERE VARDIYA=?"), {b}).toInt(),
             1);
}

PDKS_GUILESS_TEST_MAIN(tst_groups)
#include "tst_groups.moc"
