#include "tools/daypunch.h"

#include "common/tables.h"
#include "common/timefmt.h"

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

DayPunchCounter::DayPunchCounter(Database &pdks, Database &gecici, Database *kisisel)
    : m_kisisel(kisisel && kisisel->isOpen() ? kisisel : nullptr)
    , m_person(
          pdks.prepare(QStringLiteral("SELECT GRUP, KARTNO, ISEGIRISTARIHI, ISTENCIKISTARIHI "
                                      "FROM PERSONELT WHERE DOSYANO=? ORDER BY rowid LIMIT 1")))
    , m_group(gecici.prepare(QStringLiteral("SELECT VARDIYA FROM GECICIGRUPT WHERE GRUPKODU=? AND "
                                            "substr(TARIH,1,10)=? AND ") +
                             LIVE + QStringLiteral(" ORDER BY rowid LIMIT 1")))
    , m_turn(pdks.prepare(
          QStringLiteral("SELECT GUNDONUMU FROM VARDIYAT WHERE DOSYANO=? ORDER BY rowid LIMIT 1")))
    , m_punches(gecici.prepare(QStringLiteral("SELECT SAAT FROM GECICIHAREKETT WHERE KART=? AND "
                                              "SAAT>=? AND SAAT<=? AND ") +
                               LIVE +
                               QStringLiteral(" ORDER BY SAAT LIMIT %1").arg(DAY_PUNCH_LIMIT)))
{
    if (m_kisisel)
        m_personal = m_kisisel->prepare(
            QStringLiteral("SELECT VARDIYA FROM KISISELTAKVIMT WHERE PERSONELDOSYANO=? AND "
                           "substr(TARIH,1,10)=? AND ") +
            LIVE + QStringLiteral(" ORDER BY rowid LIMIT 1"));
}

std::optional<qint64> DayPunchCounter::shiftOn(qint64 person, qint64 group, const QDate &day)
{
    // A personal row beats the group calendar.
    if (m_kisisel) {
        Database::run(m_personal, {double(person), isoDate(day)});
        if (m_personal.next())
            return qint64(m_personal.value(0).toDouble());
    }
    Database::run(m_group, {group, isoDate(day)});
    if (m_group.next())
        return qint64(m_group.value(0).toDouble());
    return std::nullopt;
}

// GUNDONUMU of a shift, read from the table; nothing when no row has the code.
std::optional<int> DayPunchCounter::dayTurn(qint64 shift)
{
    const auto it = m_turns.constFind(shift);
    if (it != m_turns.constEnd())
        return *it;
    Database::run(m_turn, {shift});
    const std::optional<int> turn =
        m_turn.next() ? std::optional<int>(int(m_turn.value(0).toLongLong())) : std::nullopt;
    m_turns.insert(shift, turn);
    return turn;
}

DayCount DayPunchCounter::count(const QDate &day, qint64 person, const ToolRange &range)
{
    DayCount r;
    if (person == 0)
        return r;
    r.outcome = DayCount::NotEmployed;
    Database::run(m_person, {person});
    if (!m_person.next())
        return r;
    const qint64 group = m_person.value(0).toLongLong();
    const QVariant card = m_person.value(1);
    const QDate hired = parseIsoDate(m_person.value(2).toString());
    const QDate left = parseIsoDate(m_person.value(3).toString());
    if ((hired.isValid() && day < hired) || (left.isValid() && day > left))
        return r;

    r.outcome = DayCount::NoShift;
    const std::optional<qint64> shiftBefore = shiftOn(person, group, day.addDays(-1));
    const std::optional<qint64> shiftOfDay = shiftOn(person, group, day);
    if (!shiftBefore || !shiftOfDay)
        return r;
    const std::optional<int> turnBefore = dayTurn(*shiftBefore);
    const std::optional<int> turnOfDay = dayTurn(*shiftOfDay);
    if (!turnBefore || !turnOfDay)
        return r;

    r.outcome = DayCount::Counted;
    r.window = dayWindow(day, *turnBefore, *turnOfDay);
    Database::run(m_punches, {card, isoMomentText(r.window.from), isoMomentText(r.window.to)});
    QList<Moment> punches;
    while (m_punches.next()) {
        const Moment m = parseIsoMoment(m_punches.value(0).toString());
        if (m != NO_MOMENT)
            punches.append(m);
    }
    r.count = countPunchesInRange(punches, range);
    return r;
}

DayCount countDayPunches(Database &pdks, Database &gecici, Database *kisisel, const QDate &day,
                         qint64 person, const ToolRange &range)
{
    return DayPunchCounter(pdks, gecici, kisisel).count(day, person, range);
}

} // namespace pdks
