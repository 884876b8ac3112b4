/*
 * Builds one person's daily view and edits that day's punches. computeDailyView finds the person's
 * group and takes the day's shift code from the personal calendar, or else from the group
 * calendar. It opens the punch window from the day before's shift and the day's own, lists the
 * live HAREKETT rows inside it and, when a shift was found, counts work. addPunch, correctPunch
 * and deletePunch each change one HAREKETT row. The overloads without a Database open PDKS_MDB
 * again on every call.
 */
#include "engine/dailyview.h"

#include "common/dbfiles.h"
#include "common/keys.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/dayinput.h"
#include "engine/personalcalendar.h"
#include "platform/database.h"
#include "shifts/shiftcache.h"

#include <QFileInfo>
#include <optional>

namespace pdks {

namespace {

const QString GRUPT = QStringLiteral("GRUPT");

QDateTime atMinutes(const QDate &day, int minutes)
{
    // Minutes past 1439 roll into the next day: 1500 gives the next day at 01:00.
    return QDateTime(day, QTime(0, 0)).addSecs(qint64(minutes) * 60);
}

// A moment cut to its whole minute.
QDateTime wholeMinute(const QDateTime &t)
{
    const QTime tm = t.time();
    // Seconds and milliseconds are dropped: 08:15:42 becomes 08:15.
    return QDateTime(t.date(), QTime(tm.hour(), tm.minute()));
}

} // namespace

bool personIsLive(Database &pdks, qint64 person)
{
    return pdks.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT WHERE DOSYANO = ? AND ") +
                           LIVE,
                       {person})
               .toInt() > 0;
}

void countWork(const QList<DayPunch> &punches, const Shift &shift, const QDate &day,
               int *normalMinutes, int *totalMinutes)
{
    int normal = 0, total = 0;
    const QDateTime shiftStart = atMinutes(day, shift.BASLAMA);
    // An end before the start means the shift runs overnight: start 1320 (22:00) and end 360 give
    // an end at 06:00 the next day.
    const QDateTime shiftEnd =
        atMinutes(shift.BITIS < shift.BASLAMA ? day.addDays(1) : day, shift.BITIS);
    // Pairs (1,2) to (9,10); punches after the tenth are listed, not counted.
    for (int k = 0; k < 5 && 2 * k + 1 < punches.size(); ++k) {
        const QDateTime entry = punches[2 * k].moment;
        const QDateTime exit = punches[2 * k + 1].moment;
        // One step per minute with the exit excluded: entry 08:00:30 and exit 08:02:00 count the
        // minutes 08:00 and 08:01.
        for (QDateTime t = entry; t < exit; t = t.addSecs(60)) {
            const QDateTime m = wholeMinute(t);
            // The break is checked by minute of the day only, whatever the date.
            if (shift.inBreak(m.time().hour() * 60 + m.time().minute()))
                continue;
            ++total;
            if (m >= shiftStart && m < shiftEnd)
                ++normal;
        }
    }
    *normalMinutes = normal;
    *totalMinutes = total;
}

DailyResult computeDailyView(Database &pdks, Database *kisisel, const ShiftCache &shifts,
                             qint64 person, qint64 card, const QDate &day)
{
    DailyResult r;
    r.day = day;
    // A missing person reads as group 0.
    const qint64 group =
        pdks.scalar(QStringLiteral("SELECT GRUP FROM PERSONELT WHERE DOSYANO = ?"), {person})
            .toLongLong();
    const std::optional<qint64> code = shiftOfPersonOnDay(kisisel, pdks, GRUPT, person, group, day);
    const Shift *shift = code ? shifts.find(*code) : nullptr;
    if (shift) {
        r.hasShift = true;
        r.shiftCode = *code;
        r.shiftName = shift->VARDIYAADI;
        r.dayTurn = shift->GUNDONUMU;
    }
    // The engine's window of the day; a day without a shift it can compute
    // closes at 00:00, as code 0's entry does.
    const auto computable = [&shifts](qint64 c) -> const Shift * {
        const Shift *s = shifts.find(c);
        return s && s->isComputable() ? s : nullptr;
    };
    // Code 0 or no code gives code 0's entry; a shift that can't be computed gives nullptr, and
    // code 0's entry takes its place below.
    const Shift *own = shiftForCode(code, computable);
    const PunchWindow window = punchWindow(
        day, own ? *own : codeZeroShift(),
        shiftForCode(shiftOfPersonOnDay(kisisel, pdks, GRUPT, person, group, day.addDays(-1)),
                     computable));
    r.opens = dateTimeOf(window.from);
    r.closes = dateTimeOf(window.to);

    // Both ends belong to the window, compared at their whole minute.
    QSqlQuery q = pdks.exec(QStringLiteral("SELECT rowid, SAAT FROM HAREKETT WHERE KART = ? AND "
                                           "SAAT >= ? AND SAAT <= ? AND ") +
                                LIVE + QStringLiteral(" ORDER BY SAAT, rowid"),
                            {card, isoMoment(r.opens), isoMoment(r.closes)});
    while (nextRow(q))
        r.punches << DayPunch{q.value(0).toLongLong(), momentFromIso(q.value(1))};

    // Counting uses the shift found above even when it can't be computed, while the window used
    // only shifts that can.
    if (shift)
        countWork(r.punches, *shift, day, &r.normalMinutes, &r.totalMinutes);
    return r;
}

QString punchLine(const QDateTime &moment)
{
    if (moment.time() == QTime(0, 0))
        return showDate(moment.date());
    return showDate(moment.date()) + QLatin1Char(' ') +
           moment.time().toString(QStringLiteral("HH:mm:ss"));
}

qint64 addPunch(Database &pdks, qint64 card, const QDate &day, int minutes)
{
    // Taking the key and inserting the row are committed together.
    Transaction t(pdks);
    const qint64 key = newKey(pdks, QStringLiteral("HAREKETT"));
    pdks.execute(
        QStringLiteral("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES (?, ?, ?, ?)"),
        {key, isoDate(day), isoMoment(atMinutes(day, minutes)), card});
    t.commit();
    return key;
}

void correctPunch(Database &pdks, qint64 rowId, int minutes)
{
    const QDateTime old = momentFromIso(
        pdks.scalar(QStringLiteral("SELECT SAAT FROM HAREKETT WHERE rowid = ?"), {rowId}));
    // A rowId with no row reads as an invalid moment, and nothing is changed.
    if (!old.isValid())
        return;
    // The date stays the same; minutes past 1439 still move the moment into the next day.
    pdks.execute(QStringLiteral("UPDATE HAREKETT SET SAAT = ? WHERE rowid = ?"),
                 {isoMoment(atMinutes(old.date(), minutes)), rowId});
}

void deletePunch(Database &pdks, qint64 rowId)
{
    // The row stays in the table, marked with DELETED_MARK.
    pdks.execute(QStringLiteral("UPDATE HAREKETT SET SILINDIMI = ? WHERE rowid = ?"),
                 {DELETED_MARK, rowId});
}

void choosePersonalShift(qint64 person, const QDate &day, qint64 shift, const QString &shiftName)
{
    Database k = KISISELTAKVIMVTOLUSTUR();
    // Names longer than 30 characters are cut; shorter ones get trailing spaces.
    setPersonalShift(k, person, day, shift, shiftName.leftJustified(30, QLatin1Char(' '), true));
}

bool personIsLive(qint64 person)
{
    Database pdks = openDb(PDKS_MDB);
    return personIsLive(pdks, person);
}

DailyResult computeDailyView(qint64 person, qint64 card, const QDate &day)
{
    Database pdks = openDb(PDKS_MDB);
    std::optional<Database> kisisel;
    // Without the personal calendar file, the group calendar alone decides.
    if (QFileInfo(dataPath(KISISELTAKVIM_MDB)).isFile())
        kisisel = openDb(KISISELTAKVIM_MDB);
    ShiftCache &cache = TANIMLAR::VARDIYADIZILERI();
    // An empty shift cache is filled from PDKS_MDB before it is used.
    if (cache.isEmpty())
        TANIMLAR::VARDIYALARIOKU(pdks);
    return computeDailyView(pdks, kisisel ? &*kisisel : nullptr, cache, person, card, day);
}

qint64 addPunch(qint64 card, const QDate &day, int minutes)
{
    Database pdks = openDb(PDKS_MDB);
    return addPunch(pdks, card, day, minutes);
}

void correctPunch(qint64 rowId, int minutes)
{
    Database pdks = openDb(PDKS_MDB);
    correctPunch(pdks, rowId, minutes);
}

void deletePunch(qint64 rowId)
{
    Database pdks = openDb(PDKS_MDB);
    deletePunch(pdks, rowId);
}

} // namespace pdks
