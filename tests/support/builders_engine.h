#pragma once

// Builders for the engine's data: shifts, persons, calendars, punches,
// excuses and salary profiles, in memory and as rows of the real tables.

#include "platform/database.h"
#include "shifts/shift.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace pdks::test {

// "HH:MM" as minutes after midnight.
int hm(const char *hhmm);
// A moment of a day: "HH:MM" or "HH:MM:SS"; dayOffset days after the date.
QDateTime at(const QDate &day, const char *time, int dayOffset = 0);

// A shift from start to end ("HH:MM"), day-turn time 00:00 unless given, its
// daily time computed from start, end and breaks.
struct ShiftSpec
{
    Shift s;
    ShiftSpec(qint64 code, const char *start, const char *end);
    explicit ShiftSpec(const Shift &from)
        : s(from)
    {
    }
    ShiftSpec &name(const QString &n);
    ShiftSpec &brk(int n, const char *start, const char *end);              // n = 1..3
    ShiftSpec &window(int n, const char *start, const char *end, int type); // n = 1..4
    ShiftSpec &tolerance(int entry, int exit);
    ShiftSpec &thresholds(int atEntry, int atExit); // FMGECISSURESIGIRIS, FMGECISSURESI
    ShiftSpec &dayTurn(const char *time);
    ShiftSpec &holiday(const char *daily);
    ShiftSpec &rounding(int point, int step);
    ShiftSpec &offset(int fromType); // ONCEMESAIDOLACAK = 1, HANGIFMDENDUSULECEK
    ShiftSpec &daily(int minutes);
    operator Shift() const { return s; }
};

void insertShift(Database &pdks, const Shift &s);

// A person row; the fields not given stay empty.
struct PersonSpec
{
    qint64 dosyaNo = 1;
    QString adSoyad = QStringLiteral("AHMET YILMAZ");
    qint64 kartNo = 1001;
    qint64 sicilNo = 501;
    qint64 grup = 1;
    qint64 departman = 0;
    qint64 maasTanimi = 0;
    QDate iseGiris{};
    QDate istenCikis{};
    bool deleted = false;
};
void insertPerson(Database &pdks, const PersonSpec &p);
void insertDepartment(Database &pdks, qint64 no, const QString &name);

// Group calendar rows, one per day from first to last, all with one shift.
void insertCalendar(Database &db, const QString &table, qint64 group, const QString &groupName,
                    const QDate &first, const QDate &last, qint64 shift,
                    const QString &shiftName = QStringLiteral("GUNDUZ"));
// A personal-calendar row.
void insertPersonalDay(Database &kisisel, qint64 person, const QDate &day, qint64 shift);

// A punch of a card; key = highest + 1.
void insertPunch(Database &pdks, qint64 card, const QDateTime &moment, bool deleted = false);
// The moments of the punches not marked deleted, in time order.
QStringList livePunchMoments(Database &pdks);

// An excuse type and an excuse entry.
struct ExcuseTypeSpec
{
    qint64 dosyaNo = 1;
    QString name = QStringLiteral("RAPOR");
    bool hourly = false;
    bool paid = true;
    bool weekends = false;     // HAFTASONUSURESIDAHILEDILSINMI
    bool fromDailyTime = true; // SUREGUNLUKPUANTAJDANMIHESAPLANSIN
    bool countWork = false;    // CALISMAYIDIKKATEAL
    int paidMinutes = 0;       // UCRETLIHESAPLANACAKSURE
    int unpaidMinutes = 0;     // UCRETSIZHESAPLANACAKSURE
};
void insertExcuseType(Database &pdks, const ExcuseTypeSpec &t);
void insertExcuse(Database &pdks, qint64 person, qint64 type, const QDate &from, int fromMinutes,
                  const QDate &to, int toMinutes);

// A salary profile with its penalty steps {threshold, penalty} and coefficients.
struct ProfileSpec
{
    qint64 dosyaNo = 1;
    QList<QPair<int, int>> steps{}; // step n = index + 1
    double lateCoefficient = 1;
    double earlyCoefficient = 1;
};
void insertProfile(Database &pdks, const ProfileSpec &p);

} // namespace pdks::test

#include "engine/hesap.h"
#include "shifts/shiftcache.h"

#include <deque>
#include <map>

namespace pdks::test {

// A person's days in memory: shifts by code, the group calendar (one shift for
// every day unless a day is set), personal days, punches, excuses and a
// salary profile; computes days with the engine's day computation.
struct DayFixture
{
    PersonInfo person;
    ShiftCache shifts;
    qint64 everyDayShift = 1;
    std::map<QDate, qint64> calendar; // days that differ from everyDayShift; 0 = no row
    std::map<QDate, qint64> personal;
    std::vector<Moment> punches;
    std::deque<DayExcuseType> types;
    std::vector<ExcuseEntry> excuses; // their types are bound at input()
    std::vector<int> excuseTypes;     // index into types per entry; -1 = a missing type
    std::optional<SalaryProfile> profile;
    std::optional<DayDepartment> department;
    RunContext ctx;
    CalendarRow groupRow{1, QStringLiteral("GRUP 1"), 0, QStringLiteral("GUNDUZ")};

    DayFixture();
    void addShift(const Shift &s) { shifts.put(s); }
    // Punches of a day as "HH:MM" or "HH:MM:SS"; a leading '+' puts one on the
    // next day, a leading '-' on the day before.
    void punch(const QDate &day, const QStringList &times);
    void excuse(const ExcuseTypeSpec &type, const QDate &from, const char *fromTime,
                const QDate &to, const char *toTime);

    DayInput input(const QDate &day) const;
    // The day computed alone (totals start from zero).
    PUANTAJSONUCU day(const QDate &day, bool minuteWalk = false) const;
    // The day computed into r (its totals grow).
    void compute(PUANTAJSONUCU &r, const QDate &day) const;

private:
    mutable CalendarRow m_row;
    mutable std::vector<ExcuseEntry> m_bound;
};

// The figures of a day named in `keys` ("normal=465 gecKalma=60 ..."), written the
// same way, so a test compares texts: durations as minutes, or minutes:seconds
// when seconds remain; flags and counts as numbers. Keys are the day result's
// member names: normal toplam fm1 fm2 fm3 gecKalma erkenCikma borc vht
// ucretliMcSure ucretsizMcSure mcUcretliCalisma mcUcretsizCalisma calisilanGun
// htGun devamsiz ucretliMcGun ucretsizMcGun; and n (VT_HAREKETSAYISI), code
// (VT_VARDIYAKODU), mazeret (VT_MAZERET), noShift.
QString summary(const PUANTAJSONUCU &r, const QString &keys);

} // namespace pdks::test
