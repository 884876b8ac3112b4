/*
 * Keeps shift groups in GRUPT, one row per group and calendar day holding that day's shift code
 * and item text. createGroup writes a whole calendar from a seven-day pattern and takes its code
 * from the counter in GECICIT. The other functions list groups, read a calendar, change one day,
 * copy a date range's pattern forward, and delete groups nobody uses. Each overload without a
 * Database opens PDKS_MDB and passes it on.
 */
#include "shifts/groups.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "common/turkish.h"
#include "platform/database.h"

#include <QSqlQuery>
#include <algorithm>
#include <limits>

namespace pdks {

QString shiftItemText(const QString &name, qint64 code)
{
    // Example: "Gece" with code 5 becomes "Gece", 94 blanks and "5". shiftNameOfItem and
    // shiftCodeOfItem read this form back.
    return name + QString(94, QLatin1Char(' ')) + QString::number(code);
}

qint64 shiftCodeOfItem(const QString &text)
{
    // Only the last seven characters are read as the code.
    return qint64(readNumber(text.right(7)));
}

QString shiftNameOfItem(const QString &text)
{
    // Trailing digits are stripped first, then the blanks before them are counted.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isDigit())
        --end;
    qsizetype blanks = 0;
    while (end - blanks > 0 && text.at(end - blanks - 1) == QLatin1Char(' '))
        ++blanks;
    // Only the stored form carries a code after its run of 94 blanks.
    if (end < text.size() && blanks >= 94)
        return text.left(end - blanks);
    return text;
}

QDate calendarStartDate(int year)
{
    // 2009's calendar started a week late, and that start is kept.
    if (year == 2009)
        return QDate(2008, 9, 8);
    if (year == std::numeric_limits<int>::min())
        return {}; // no year before it to start in
    // Example: for 2024 the search starts on 2023-09-01, a Friday, and moves on to Monday
    // 2023-09-04.
    QDate d(year - 1, 9, 1);
    if (!d.isValid())
        return {}; // no year before it (year 1, or beyond the calendar's range)
    while (d.dayOfWeek() != Qt::Monday)
        d = d.addDays(1);
    return d;
}

QString groupInUseText()
{
    return QStringLiteral("Seçtiğiniz grup personel dosyasıda kullanılmaktadır.\r\n"
                          "Bu kaydı silebilmeniz için öncelikle personel dosyasında\r\n"
                          "bu grubu kullanan kişilerin gruplarını değiştiriniz.");
}

int firstEmptyDay(const WeekPattern &week)
{
    // A day counts as empty when its code is 0 or its item text is empty; -1 means all seven are
    // filled.
    for (int d = 0; d < 7; ++d)
        if (week[d].code == 0 || week[d].item.isEmpty())
            return d;
    return -1;
}

namespace {

// The group counter: the first row of GECICIT. A missing row counts as 0 and
// is added with the new value.
qint64 readGroupCounter(Database &db)
{
    // The first row by rowid is the one writeGroupCounter updates. With no row, the null value
    // reads as 0.
    return db
        .scalar(QStringLiteral("SELECT GRUBUNSONDOSYANOSU FROM GECICIT ORDER BY rowid LIMIT 1"))
        .toLongLong();
}

void writeGroupCounter(Database &db, qint64 value)
{
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM GECICIT")).toLongLong() == 0) {
        db.execute(QStringLiteral("INSERT INTO GECICIT (GRUBUNSONDOSYANOSU) VALUES (?)"), {value});
        return;
    }
    db.execute(QStringLiteral("UPDATE GECICIT SET GRUBUNSONDOSYANOSU=? "
                              "WHERE rowid=(SELECT MIN(rowid) FROM GECICIT)"),
               {value});
}

// The group windows' refusals all look alike.
Refusal<> refused(const QString &text)
{
    return {{text, GROUP_TITLE, UserMessage::Critical}};
}

} // namespace

Checked<qint64> createGroup(Database &db, const QString &name, const WeekPattern &week,
                            const QDate &today, const Progress &progress)
{
    // Both checks run before any progress or transaction starts, so a refusal writes nothing.
    if (firstEmptyDay(week) >= 0)
        return {refused(EMPTY_DAY_TEXT)};
    if (name.isEmpty())
        return {refused(EMPTY_GROUP_NAME_TEXT)};

    const QDate start = calendarStartDate(today.year());
    progress.start(CALENDAR_WEEKS, GROUP_PROGRESS_TEXT);
    const ProgressScope ends(progress);

    Transaction tx(db);
    // The counter is read and written inside the same transaction as the inserts.
    const qint64 counter = readGroupCounter(db);
    const qint64 code = counter + 1;
    QSqlQuery insert = db.prepare(QStringLiteral(
        "INSERT INTO GRUPT (GRUPKODU,GRUPADI,TARIH,VARDIYA,VARDIYAADI) VALUES (?,?,?,?,?)"));
    for (int w = 0; w < CALENDAR_WEEKS; ++w) {
        for (int d = 0; d < 7; ++d) {
            const ShiftChoice &c = week[d];
            // Day d of week w lands on start + 7w + d. Since the start is a Monday, week[0] is
            // always a Monday.
            Database::run(insert, {code, name, isoDate(start.addDays(7 * w + d)), c.code, c.item});
        }
        progress.advance(w, GROUP_PROGRESS_TEXT);
    }
    // Codes advance in steps of two.
    writeGroupCounter(db, counter + 2);
    tx.commit();
    return {std::nullopt, code};
}

Checked<int> deleteGroup(Database &db, qint64 group)
{
    Transaction tx(db);
    // A group is refused while any person row matching LIVE still uses it; otherwise every day row
    // of the group goes. The count returned is the number of rows removed.
    const qint64 users =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONELT WHERE GRUP=? AND ") + LIVE,
                  {group})
            .toLongLong();
    if (users > 0)
        return {refused(groupInUseText())};
    const int removed = db.execute(QStringLiteral("DELETE FROM GRUPT WHERE GRUPKODU=?"), {group});
    tx.commit();
    return {std::nullopt, removed};
}

QList<KeyedRow> listGroups(Database &db)
{
    QList<KeyedRow> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT GRUPADI,GRUPKODU FROM GRUPT"));
    while (nextRow(q))
        out.append({q.value(1).toLongLong(), q.value(0).toString()});
    // Names sort by trCompare. Equal names, which DISTINCT keeps when their codes differ, are
    // ordered by code.
    std::stable_sort(out.begin(), out.end(), [](const KeyedRow &a, const KeyedRow &b) {
        const int c = trCompare(a.name, b.name);
        return c != 0 ? c < 0 : a.key < b.key;
    });
    return out;
}

QList<CalendarDay> readCalendar(Database &db, qint64 group)
{
    QList<CalendarDay> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT TARIH,VARDIYA,VARDIYAADI FROM GRUPT "
                                         "WHERE GRUPKODU=? ORDER BY TARIH ASC"),
                          {group});
    while (nextRow(q))
        out.append({dateFromIso(q.value(0)), {q.value(1).toLongLong(), q.value(2).toString()}});
    return out;
}

bool setDayShift(Database &db, qint64 group, const QDate &day, const ShiftChoice &shift)
{
    // Returns false when no row has that group and date.
    return db.execute(QStringLiteral("UPDATE GRUPT SET VARDIYA=?,VARDIYAADI=? "
                                     "WHERE GRUPKODU=? AND TARIH=?"),
                      {shift.code, shift.item, group, isoDate(day)}) > 0;
}

Checked<int> copyCalendarPattern(Database &db, qint64 group, const QDate &from, const QDate &to,
                                 const QDate &since)
{
    if (to < from)
        return {refused(COPY_RANGE_TEXT)};

    // The whole pattern is read before anything is written, so a target that
    // starts inside the source range overwrites it only with the pattern itself.
    QList<ShiftChoice> pattern;
    QList<qint64> targets; // rowids from the day `since` on
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT TARIH,VARDIYA,VARDIYAADI,rowid FROM GRUPT "
                                             "WHERE GRUPKODU=? ORDER BY TARIH ASC, rowid ASC"),
                              {group});
        const QString f = isoDate(from), t = isoDate(to), s = isoDate(since);
        while (nextRow(q)) {
            // Dates compare as ISO text, which sorts in the same order as the dates themselves.
            const QString day = q.value(0).toString().left(10);
            if (day >= f && day <= t)
                pattern.append({q.value(1).toLongLong(), q.value(2).toString()});
            // Targets start at the first row dated exactly `since` and take every later row. If no
            // row has that date, there are no targets.
            if (!targets.isEmpty() || day == s)
                targets.append(q.value(3).toLongLong());
        }
    }
    // Nothing to copy or nowhere to copy it to returns a default result and writes nothing.
    if (pattern.isEmpty() || targets.isEmpty())
        return {};

    Transaction tx(db);
    QSqlQuery update =
        db.prepare(QStringLiteral("UPDATE GRUPT SET VARDIYA=?,VARDIYAADI=? WHERE rowid=?"));
    for (qsizetype i = 0; i < targets.size(); ++i) {
        // The pattern repeats over the targets. Example: with 7 pattern days and 10 targets,
        // targets 8 to 10 take pattern days 1 to 3 again.
        const ShiftChoice &c = pattern.at(i % pattern.size());
        Database::run(update, {c.code, c.item, targets.at(i)});
    }
    tx.commit();
    return {std::nullopt, int(targets.size())};
}

// This overload and the ones below differ from those above only in opening PDKS_MDB themselves.
Checked<qint64> createGroup(const QString &name, const WeekPattern &week, const QDate &today,
                            const Progress &progress)
{
    Database db = openDb(PDKS_MDB);
    return createGroup(db, name, week, today, progress);
}

Checked<int> deleteGroup(qint64 group)
{
    Database db = openDb(PDKS_MDB);
    return deleteGroup(db, group);
}

QList<KeyedRow> listGroups()
{
    Database db = openDb(PDKS_MDB);
    return listGroups(db);
}

QList<CalendarDay> readCalendar(qint64 group)
{
    Database db = openDb(PDKS_MDB);
    return readCalendar(db, group);
}

bool setDayShift(qint64 group, const QDate &day, const ShiftChoice &shift)
{
    Database db = openDb(PDKS_MDB);
    return setDayShift(db, group, day, shift);
}

Checked<int> copyCalendarPattern(qint64 group, const QDate &from, const QDate &to,
                                 const QDate &since)
{
    Database db = openDb(PDKS_MDB);
    return copyCalendarPattern(db, group, from, to, since);
}

} // namespace pdks
