#include "tools/daypunch.h"

#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/personalcalendar.h"

#include <QSqlQuery>
#include <optional>

namespace pdks {

DayWindow dayWindow(const QDate &day, int dayTurnBefore, int dayTurnOfDay)
{
    return {momentOf(day, dayTurnBefore), momentOf(day.addDays(1), dayTurnOfDay)};
}

int countPunchesInRange(const QList<Moment> &ascending, const ToolRange &range)
{
    const qint64 from = qint64(range.startMinute) * 60, to = qint64(range.endMinute) * 60;
    int count = 0;
    const qsizetype n = std::min<qsizetype>(ascending.size(), DAY_PUNCH_LIMIT);
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 t = ascending[i] - dayOf(ascending[i]) * SECONDS_PER_DAY;
        if (from < t && t < to)
            ++count;
    }
    return count;
}

namespace {

// GUNDONUMU of a shift, read from the table; nothing when no row has the code.
std::optional<int> dayTurnOf(Database &pdks, qint64 shift)
{
    const QVariant v = pdks.scalar(
        QStringLiteral("SELECT GUNDONUMU FROM VARDIYAT WHERE DOSYANO=? ORDER BY rowid LIMIT 1"),
        {shift});
    if (!v.isValid())
        return std::nullopt;
    return int(v.toLongLong());
}

} // namespace

DayCount countDayPunches(Database &pdks, Database &gecici, Database *kisisel, const QDate &day,
                         qint64 person, const ToolRange &range)
{
    DayCount r;
    if (person == 0)
        return r;
    r.outcome = DayCount::NotEmployed;
    QSqlQuery p = pdks.exec(QStringLiteral("SELECT GRUP, KARTNO, ISEGIRISTARIHI, ISTENCIKISTARIHI "
                                           "FROM PERSONELT WHERE DOSYANO=? ORDER BY rowid LIMIT 1"),
                            {person});
    if (!p.next())
        return r;
    const qint64 group = p.value(0).toLongLong();
    const QVariant card = p.value(1);
    const QDate hired = parseIsoDate(p.value(2).toString());
    const QDate left = parseIsoDate(p.value(3).toString());
    if ((hired.isValid() && day < hired) || (left.isValid() && day > left))
        return r;

    r.outcome = DayCount::NoShift;
    const QString table = QStringLiteral("GECICIGRUPT");
    const std::optional<qint64> shiftBefore =
        shiftOfPersonOnDay(kisisel, gecici, table, person, group, day.addDays(-1));
    const std::optional<qint64> shiftOfDay =
        shiftOfPersonOnDay(kisisel, gecici, table, person, group, day);
    if (!shiftBefore || !shiftOfDay)
        return r;
    const std::optional<int> turnBefore = dayTurnOf(pdks, *shiftBefore);
    const std::optional<int> turnOfDay = dayTurnOf(pdks, *shiftOfDay);
    if (!turnBefore || !turnOfDay)
        return r;

    r.outcome = DayCount::Counted;
    r.window = dayWindow(day, *turnBefore, *turnOfDay);
    QSqlQuery q =
        gecici.exec(QStringLiteral("SELECT SAAT FROM GECICIHAREKETT WHERE KART=? AND "
                                   "SAAT>=? AND SAAT<=? AND ") +
                        LIVE + QStringLiteral(" ORDER BY SAAT LIMIT %1").arg(DAY_PUNCH_LIMIT),
                    {card, isoMomentText(r.window.from), isoMomentText(r.window.to)});
    QList<Moment> punches;
    while (q.next()) {
        const Moment m = parseIsoMoment(q.value(0).toString());
        if (m != NO_MOMENT)
            punches.append(m);
    }
    r.count = countPunchesInRange(punches, range);
    return r;
}

} // namespace pdks
