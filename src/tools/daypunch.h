#pragma once

// The decision step of the batch attendance tools: for one person and day,
// whether at least two of the day's punches lie strictly inside the tool's
// time range. The 24-hour tool then closes the day, the shift-change tool
// sets the day's shift. Reads only the working copies a run prepared
// (GECICIGRUPT, GECICIHAREKETT) besides the person, the personal calendar and
// the shift's day-turn time.

#include "engine/moment.h"
#include "platform/database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace pdks {

// The tool's range as times of day in whole minutes after midnight.
struct ToolRange
{
    int startMinute = 0;
    int endMinute = 0;
};

// The punch window of a day: from the day at the day-turn time of the day
// before to the next day at the day's own day-turn time, both ends included.
struct DayWindow
{
    Moment from = 0;
    Moment to = 0;
};
DayWindow dayWindow(const QDate &day, int dayTurnBefore, int dayTurnOfDay);

// At most this many punches of a window are looked at, the earliest.
inline constexpr int DAY_PUNCH_LIMIT = 10;

// Of punches in ascending order, the earliest ten are taken and those whose
// time of day (seconds included, the date ignored) lies strictly between the
// range's ends are counted. A range whose start is not before its end counts
// nothing, so midnight never counts.
int countPunchesInRange(const QList<Moment> &ascending, const ToolRange &range);

// The tool acts from two punches on.
inline bool toolActs(int count)
{
    return count >= 2;
}

struct DayCount
{
    enum Outcome {
        NoPerson,    // key 0: nothing read
        NotEmployed, // before the hire date or after the leave date (or no such person)
        NoShift,     // no shift for the day or the day before: the day is skipped
        Counted,     // count holds the punches in range
    } outcome = NoPerson;
    DayWindow window;
    int count = 0;
    bool acts() const { return outcome == Counted && toolActs(count); }
};

inline const QString NO_PERSON_MESSAGE = QStringLiteral("PERSONEL SEÇİLMEDEN HESAPLAMA YAPILAMAZ");

// The count of a run. The group calendar copy is read when the counter is
// made (after the run copied it); a person's row, personal calendar and
// punches are read once when the person is loaded, so the count of a day
// reads nothing.
class DayPunchCounter
{
public:
    DayPunchCounter(Database &pdks, Database &gecici, Database *kisisel);
    // Loads a person with their card's live punches in the working copy GECICIHAREKETT.
    void loadPerson(qint64 person);
    // Loads a person with the working copy's SAAT texts as the run built it.
    void loadPerson(qint64 person, QStringList punchTexts);
    // The count of day D for the person loaded last.
    DayCount count(const QDate &day, const ToolRange &range);
    // A personal shift the run wrote for the loaded person: later counts see it.
    void personalShiftSet(const QDate &day, qint64 shift);
    // Whether the loaded person has a live personal-calendar row for the day.
    bool hasPersonalDay(const QDate &day) const
    {
        return m_personalDays.contains(day.toJulianDay());
    }

private:
    bool readPerson(qint64 person);
    std::optional<qint64> shiftOn(const QDate &day) const;
    std::optional<int> dayTurn(qint64 shift);
    Database *m_kisisel;
    QSqlQuery m_person, m_personal, m_turn, m_punches;
    QHash<qint64, std::optional<int>> m_turns;
    QHash<qint64, QHash<qint64, qint64>> m_groups; // group -> Julian day -> shift

    // The person loaded.
    qint64 m_key = 0;
    bool m_found = false;
    qint64 m_group = 0;
    QDate m_hired, m_left;
    QVariant m_card;
    QHash<qint64, qint64> m_personalDays; // Julian day -> shift
    QStringList m_punchTexts;             // SAAT texts, ascending
    // The same as moments, when every text is a moment written in full (so
    // the texts' order is the moments'); empty otherwise.
    std::vector<Moment> m_punchMoments;
    void takeTexts(QStringList texts);
};

// The count for a person and day on a run's open databases. kisisel may be
// unopened (no personal calendar yet: a calendar without rows). Throws DbError.
DayCount countDayPunches(Database &pdks, Database &gecici, Database *kisisel, const QDate &day,
                         qint64 person, const ToolRange &range);

} // namespace pdks
