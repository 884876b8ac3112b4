/*
 * Counts a person's punches in a working day whose window is set by the shifts of that day and the
 * day before. DayPunchCounter loads the whole group calendar once when built. loadPerson then
 * reads a person's employment dates, personal calendar days and sorted punch texts, and must come
 * before count. count resolves both shifts and their GUNDONUMU turns, picks the window's punches,
 * and counts those whose time of day lies inside the tool's range. Punches are searched as parsed
 * moments when every text reproduces exactly, and otherwise as texts compared as stored.
 */
#include "tools/daypunch.h"

#include "common/tables.h"
#include "common/timefmt.h"

#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace pdks {

// The window runs from the day at the previous day's shift turn to the next day at the day's own
// shift turn, so it spans midnight.
DayWindow dayWindow(const QDate &day, int dayTurnBefore, int dayTurnOfDay)
{
    return {momentOf(day, dayTurnBefore), momentOf(day.addDays(1), dayTurnOfDay)};
}

int countPunchesInRange(const QList<Moment> &ascending, const ToolRange &range)
{
    // Range minutes become seconds: 480 to 1080 gives 28800 to 64800.
    const qint64 from = qint64(range.startMinute) * 60, to = qint64(range.endMinute) * 60;
    int count = 0;
    const qsizetype n = std::min<qsizetype>(ascending.size(), DAY_PUNCH_LIMIT);
    for (qsizetype i = 0; i < n; ++i) {
        // Only the punch's time of day is compared, whatever its date. Both bounds are exclusive,
        // so with start 480 a punch at exactly 08:00 is not counted.
        const qint64 t = ascending[i] - dayOf(ascending[i]) * SECONDS_PER_DAY;
        if (from < t && t < to)
            ++count;
    }
    return count;
}

namespace {

// The day of a date text read as the calendar queries match it: its first ten
// characters must be the date's own text.
std::optional<qint64> dayKey(const QString &text)
{
    const QStringView head = QStringView(text).left(10);
    const QDate d = parseIsoDate(head);
    // Texts that parse but are not written in the date's own form are refused, so keys match only
    // what a text comparison would match.
    if (!d.isValid() || isoDate(d) != head)
        return std::nullopt;
    return d.toJulianDay();
}

// The first live row of each date wins, in row order.
void keepFirst(QHash<qint64, qint64> &days, const QString &date, const QVariant &shift)
{
    if (const std::optional<qint64> day = dayKey(date); day && !days.contains(*day))
        days.insert(*day, qint64(shift.toDouble()));
}

} // namespace

DayPunchCounter::DayPunchCounter(Database &pdks, Database &gecici, Database *kisisel)
    : m_kisisel(kisisel && kisisel->isOpen() ? kisisel : nullptr)
    , m_person(
          pdks.prepare(QStringLiteral("SELECT GRUP, KARTNO, ISEGIRISTARIHI, ISTENCIKISTARIHI "
                                      "FROM PERSONELT WHERE DOSYANO=? ORDER BY rowid LIMIT 1")))
    , m_turn(pdks.prepare(
          QStringLiteral("SELECT GUNDONUMU FROM VARDIYAT WHERE DOSYANO=? ORDER BY rowid LIMIT 1")))
    , m_punches(gecici.prepare(QStringLiteral("SELECT SAAT FROM GECICIHAREKETT WHERE KART=? AND ") +
                               LIVE + QStringLiteral(" AND SAAT IS NOT NULL ORDER BY SAAT")))
{
    // The personal query exists only when an open calendar was given; readPerson checks m_kisisel
    // before running it.
    if (m_kisisel)
        m_personal = m_kisisel->prepare(
            QStringLiteral(
                "SELECT TARIH, VARDIYA FROM KISISELTAKVIMT WHERE PERSONELDOSYANO=? AND ") +
            LIVE + QStringLiteral(" ORDER BY rowid"));
    QSqlQuery groups =
        gecici.exec(QStringLiteral("SELECT GRUPKODU, TARIH, VARDIYA FROM GECICIGRUPT "
                                   "WHERE ") +
                    LIVE + QStringLiteral(" ORDER BY rowid"));
    while (nextRow(groups)) {
        if (groups.value(0).isNull())
            continue;
        // Rows with a null group code are skipped; the rest are keyed by group code, then by
        // Julian day.
        keepFirst(m_groups[qint64(groups.value(0).toDouble())], groups.value(1).toString(),
                  groups.value(2));
    }
}

bool DayPunchCounter::readPerson(qint64 person)
{
    // All per-person state is cleared first, so a failed lookup never keeps the previous person's
    // days or punches. Person 0 leaves m_key at 0, which makes count return a default DayCount.
    m_key = person;
    m_found = false;
    m_personalDays.clear();
    m_punchTexts.clear();
    m_punchMoments.clear();
    if (person == 0)
        return false;
    Database::run(m_person, {person});
    if (!nextRow(m_person))
        return false;
    m_found = true;
    m_group = m_person.value(0).toLongLong();
    m_card = m_person.value(1);
    m_hired = parseIsoDate(m_person.value(2).toString());
    m_left = parseIsoDate(m_person.value(3).toString());
    m_person.finish();
    if (m_kisisel) {
        Database::run(m_personal, {double(person)});
        while (nextRow(m_personal))
            keepFirst(m_personalDays, m_personal.value(0).toString(), m_personal.value(1));
    }
    return true;
}

void DayPunchCounter::loadPerson(qint64 person)
{
    if (!readPerson(person))
        return;
    Database::run(m_punches, {m_card});
    QStringList texts;
    while (nextRow(m_punches))
        texts << m_punches.value(0).toString();
    takeTexts(std::move(texts));
}

void DayPunchCounter::takeTexts(QStringList texts)
{
    // Sorting makes the binary searches in count valid for both lists.
    std::sort(texts.begin(), texts.end());
    m_punchTexts = std::move(texts);
    m_punchMoments.clear();
    m_punchMoments.reserve(m_punchTexts.size());
    for (const QString &t : std::as_const(m_punchTexts)) {
        const Moment m = parseIsoMoment(t);
        // One unusable text empties the moment list, so count falls back to the text path for this
        // person. No texts leaves both sizes at 0, which takes the moment path.
        if (m == NO_MOMENT || isoMomentText(m) != t) {
            m_punchMoments.clear();
            return;
        }
        m_punchMoments.push_back(m);
    }
}

void DayPunchCounter::loadPerson(qint64 person, QStringList punchTexts)
{
    if (!readPerson(person))
        return;
    takeTexts(std::move(punchTexts));
}

void DayPunchCounter::personalShiftSet(const QDate &day, qint64 shift)
{
    // Unlike keepFirst, this replaces an existing day, so a shift just written is seen when the
    // next day's count reads this day as its day before.
    m_personalDays.insert(day.toJulianDay(), shift);
}

std::optional<qint64> DayPunchCounter::shiftOn(const QDate &day) const
{
    // A personal row beats the group calendar.
    const qint64 jd = day.toJulianDay();
    if (const auto it = m_personalDays.constFind(jd); it != m_personalDays.constEnd())
        return *it;
    const auto group = m_groups.constFind(m_group);
    if (group == m_groups.constEnd())
        return std::nullopt;
    if (const auto it = group->constFind(jd); it != group->constEnd())
        return *it;
    return std::nullopt;
}

// GUNDONUMU of a shift, read from the table; nothing when no row has the code.
std::optional<int> DayPunchCounter::dayTurn(qint64 shift)
{
    // Missing codes are cached as well, so each shift is queried at most once per counter.
    const auto it = m_turns.constFind(shift);
    if (it != m_turns.constEnd())
        return *it;
    Database::run(m_turn, {shift});
    const std::optional<int> turn =
        m_turn.next() ? std::optional<int>(int(m_turn.value(0).toLongLong())) : std::nullopt;
    m_turn.finish();
    m_turns.insert(shift, turn);
    return turn;
}

DayCount DayPunchCounter::count(const QDate &day, const ToolRange &range)
{
    DayCount r;
    if (m_key == 0)
        return r;
    r.outcome = DayCount::NotEmployed;
    // Hire and leaving days are inclusive, and an unparsable date lifts that bound.
    if (!m_found || (m_hired.isValid() && day < m_hired) || (m_left.isValid() && day > m_left))
        return r;

    r.outcome = DayCount::NoShift;
    const std::optional<qint64> shiftBefore = shiftOn(day.addDays(-1));
    const std::optional<qint64> shiftOfDay = shiftOn(day);
    // Both days need a calendar shift and both shifts a VARDIYAT row; otherwise the outcome stays
    // NoShift.
    if (!shiftBefore || !shiftOfDay)
        return r;
    const std::optional<int> turnBefore = dayTurn(*shiftBefore);
    const std::optional<int> turnOfDay = dayTurn(*shiftOfDay);
    if (!turnBefore || !turnOfDay)
        return r;

    r.outcome = DayCount::Counted;
    r.window = dayWindow(day, *turnBefore, *turnOfDay);
    // Equal sizes mean every text parsed. lower_bound and upper_bound keep both window ends
    // inclusive, unlike the exclusive range check.
    if (m_punchMoments.size() == size_t(m_punchTexts.size())) {
        const auto first =
            std::lower_bound(m_punchMoments.cbegin(), m_punchMoments.cend(), r.window.from);
        const auto last = std::upper_bound(first, m_punchMoments.cend(), r.window.to);
        const qsizetype n = std::min<qsizetype>(last - first, DAY_PUNCH_LIMIT);
        r.count = countPunchesInRange(QList<Moment>(first, first + n), range);
        return r;
    }
    // The texts are compared as stored, as the working copy is ordered.
    const QString from = isoMomentText(r.window.from), to = isoMomentText(r.window.to);
    QList<Moment> punches;
    int taken = 0;
    // Both ends are inclusive by string order. An unparsable text is skipped but still counts
    // toward DAY_PUNCH_LIMIT.
    for (auto it = std::lower_bound(m_punchTexts.cbegin(), m_punchTexts.cend(), from);
         it != m_punchTexts.cend() && *it <= to && taken < DAY_PUNCH_LIMIT; ++it, ++taken) {
        const Moment m = parseIsoMoment(*it);
        if (m != NO_MOMENT)
            punches.append(m);
    }
    r.count = countPunchesInRange(punches, range);
    return r;
}

DayCount countDayPunches(Database &pdks, Database &gecici, Database *kisisel, const QDate &day,
                         qint64 person, const ToolRange &range)
{
    // Each call builds a fresh counter, reloading the whole group calendar for one person-day.
    DayPunchCounter counter(pdks, gecici, kisisel);
    counter.loadPerson(person);
    return counter.count(day, range);
}

} // namespace pdks
