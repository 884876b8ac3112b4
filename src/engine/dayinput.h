#pragma once

// What the day computation reads, as plain values: a person, the shift of the
// day and of the day before, the punches, the excuses with their types, the
// salary profile and the run's context. The reader (engine_run.h) fills them
// from the databases; tests fill them directly.

#include "engine/moment.h"
#include "shifts/shift.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace pdks {

// The run's context, given by the caller: the period (its end day rounds the
// totals) and the rounding of the period totals (RAPORAYARLARIT).
struct RunContext
{
    QDate DTBaslama;
    QDate DTBitis;
    int raporYuvarlamaNokta = 0;
    int raporYuvarlanacakDeger = 0;
    // Work and overtime by the literal minute walk instead of the faster walk
    // over uniform stretches; both give the same results.
    bool minuteWalk = false;
};

struct PersonInfo
{
    qint64 DOSYANO = 0;
    QString ADSOYAD;
    QString kartNoText;  // KARTNO as plain digits
    QString sicilNoText; // SICILNO as plain digits
    double KARTNO = 0;
    bool hasCard = false;
    QDate ISEGIRISTARIHI; // invalid = empty
    QDate ISTENCIKISTARIHI;
    qint64 GRUP = 0;
    qint64 DEPARTMAN = 0;
    qint64 MAASTANIMI = 0;

    bool employedOn(const QDate &day) const
    {
        return (!ISEGIRISTARIHI.isValid() || day >= ISEGIRISTARIHI) &&
               (!ISTENCIKISTARIHI.isValid() || day <= ISTENCIKISTARIHI);
    }
};

// The department as the day computation reads it (a name of its own: the
// personnel's Department is another type).
struct DayDepartment
{
    qint64 DEPARTMANNO = 0;
    QString DEPARTMANADI;
};

// A row of the group calendar (its working copy).
struct CalendarRow
{
    qint64 GRUPKODU = 0;
    QString GRUPADI;
    qint64 VARDIYA = 0;
    QString VARDIYAADI;
};

// An excuse type as the day computation reads it (the personnel's
// ExcuseType is another type).
struct DayExcuseType
{
    qint64 DOSYANO = 0;
    QString MCADI;
    int SAATLIKMI = 0;
    int UCRETLIMI = 0;
    int HAFTASONUSURESIDAHILEDILSINMI = 0;
    int SUREGUNLUKPUANTAJDANMIHESAPLANSIN = 0;
    int CALISMAYIDIKKATEAL = 0;
    int UCRETLIHESAPLANACAKSURE = 0; // minutes
    int UCRETSIZHESAPLANACAKSURE = 0;
};

// An excuse entry with its type (nullptr when the type row is missing).
struct ExcuseEntry
{
    QDate BASLAMATARIHI;
    QDate BITISTARIHI;
    int BASLAMASAAT = 0; // minutes after midnight
    int BITISSAAT = 0;
    const DayExcuseType *type = nullptr;

    bool covers(const QDate &day) const
    {
        return BASLAMATARIHI.isValid() && BITISTARIHI.isValid() && BASLAMATARIHI <= day &&
               day <= BITISTARIHI;
    }
};

struct SalaryProfile
{
    qint64 DOSYANO = 0;
    std::array<int, 18> CEZA{};    // thresholds, minutes
    std::array<int, 18> CEZAKES{}; // penalties, minutes
    float GECKALMAKATSAYI = 1;
    float ERKENCIKMAKATSAYI = 1;
};

// The shift of a person's day: the personal calendar's when it has a row for
// the day, else the group calendar's; nothing when neither has one.
inline std::optional<qint64> shiftCodeOf(std::optional<qint64> personal, const CalendarRow *group)
{
    if (personal)
        return personal;
    if (group)
        return group->VARDIYA;
    return std::nullopt;
}

// Code 0's shift entry: all zeros (start and end 00:00, no breaks, not a
// holiday). A day with code 0, or for which neither calendar has a row, is
// computed against it, as its own shift and as the next day's day before.
inline const Shift &codeZeroShift()
{
    static const Shift zero;
    return zero;
}

// The shift a day is computed against, from its code (nothing: no calendar
// row): code 0's entry for code 0 and for no code, else find(code), which
// gives nullptr when the code has no shift that can be computed.
template <typename Find> const Shift *shiftForCode(std::optional<qint64> code, Find find)
{
    if (!code || *code == 0)
        return &codeZeroShift();
    return find(*code);
}

// The punch window of a day: from the day at the day-turn time of the day
// before's shift to the next day at the day-turn time of the day's own, both
// ends included. A day before without a shift that can be computed (no row,
// code 0, a code without a usable row) acts as code 0's entry: the window
// opens at 00:00. The engine and the daily view both take it from here.
struct PunchWindow
{
    Moment from = 0;
    Moment to = 0;
};
inline PunchWindow punchWindow(const QDate &day, const Shift &shift, const Shift *dayBefore)
{
    const Shift &before = dayBefore ? *dayBefore : codeZeroShift();
    return {momentOf(day, before.GUNDONUMU), momentOf(day.addDays(1), shift.GUNDONUMU)};
}

struct DayInput
{
    QDate day;                          // HESAPLAMATARIHI
    const PersonInfo *person = nullptr; // nullptr: no person (key 0)
    const DayDepartment *department = nullptr;
    const CalendarRow *groupRow = nullptr; // the group calendar's row of the day
    qint64 shiftCode = 0;                  // VT_VARDIYAKODU
    const Shift *shift = nullptr;          // cached form (shiftForCode); nullptr: an empty day
    const Shift *previousShift = nullptr;  // the day before's; nullptr: none (opens at 00:00)
    std::span<const Moment> punches;       // the person's punches in time order
    std::span<const ExcuseEntry> excuses;  // the person's entries, in table order
    const SalaryProfile *profile = nullptr;
};

} // namespace pdks
