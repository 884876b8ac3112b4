#pragma once

// The engine's reader: a run opens the databases once, loads the definitions
// (shifts, departments, excuse types, salary profiles) once, and loads each
// person's period with one query per kind (the person, the punches, the
// personal calendar, the excuses); a group's calendar copy is read once per
// run. Days are then computed from memory. Nothing here throws: a failure
// leaves the run closed or a person's period empty, with the error as it came
// (its number and text) for the caller to throw or show.

#include "engine/hesap.h"
#include "platform/database.h"
#include "shifts/shiftcache.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace pdks {

class EngineRun;
struct EngineStatements;

// The rounding of the period totals (the single row of RAPORAYARLARIT); 0 and 0
// when the row is missing.
struct ReportRounding
{
    int point = 0;
    int step = 0;
};
ReportRounding readReportRounding(Database &pdks);
// A report run's context: its period and the stored rounding of the totals.
RunContext reportRunContext(Database &pdks, const QDate &start, const QDate &end);

// The group calendar copy of one group, first live row per day.
class GroupCalendar
{
public:
    const CalendarRow *row(const QDate &day) const;
    void add(const QDate &day, const CalendarRow &row);

private:
    std::unordered_map<qint64, CalendarRow> m_days; // by Julian day
};

// One person's data for a run, loaded once; any day can then be computed.
// It reads the run's definitions, so it must not outlive its run.
class PersonPeriod
{
public:
    // True when the person's row exists; days of a missing person are empty days.
    bool found() const { return m_found; }
    // Why the period is empty, when reading it failed.
    const std::optional<DbError> &error() const { return m_error; }
    QString errorText() const { return m_error ? m_error->description() : QString(); }
    const PersonInfo &person() const { return m_person; }
    // The card's live punches from the period start less 15 days (00:00) to the
    // period end plus 15 days (00:00), in time order.
    std::span<const Moment> punches() const { return m_punches; }
    std::span<const ExcuseEntry> excuses() const { return m_excuses; }
    // The shift code of a day: the personal calendar's, else the group copy's.
    std::optional<qint64> shiftCode(const QDate &day) const;
    const CalendarRow *groupRow(const QDate &day) const;

    // Everything the day computation reads for the day.
    DayInput dayInput(const QDate &day) const;
    // Computes the day into r: day results overwritten, the day added to r.totals.
    void compute(const QDate &day, PUANTAJSONUCU &r) const;
    // Zeroes r's totals and computes every day of the run's period in order;
    // eachDay (when given) sees each day's results right after the day.
    void computePeriod(PUANTAJSONUCU &r,
                       const std::function<void(const PUANTAJSONUCU &)> &eachDay = {}) const;

private:
    friend class EngineRun;
    struct EngineStatements;
    const EngineRun *m_run = nullptr;
    bool m_found = false;
    std::optional<DbError> m_error;
    PersonInfo m_person;
    std::vector<Moment> m_punches;
    std::vector<ExcuseEntry> m_excuses;
    QHash<qint64, qint64> m_personal;             // Julian day -> shift code
    std::shared_ptr<const GroupCalendar> m_group; // stays valid when the run reads the copy again
    const DayDepartment *m_department = nullptr;
    const SalaryProfile *m_profile = nullptr;
};

struct EngineOptions
{
    // Empty and rebuild GECICIGRUPT around the period before loading (a report
    // run's preparation: 40 days before and 10 after; 5 and 5 for the batch tools).
    bool copyCalendar = false;
    int calendarDaysBefore = 40;
    int calendarDaysAfter = 10;
    // Read the group calendar from GRUPT itself rather than from its working copy
    // (the daily view's way); the results are the same where the copy covers the day.
    bool groupTableCalendar = false;
};

class EngineRun
{
public:
    using Options = EngineOptions;

    // Opens PDKS.MDB and GECICI.MDB of the data folder (GECICI.MDB is created
    // when missing) and KISISELTAKVIM.MDB when it exists (a missing file is a
    // calendar without rows).
    explicit EngineRun(const RunContext &ctx, const Options &options = {});
    // The same on databases the caller holds open; they must outlive the run.
    EngineRun(Database &pdks, Database &gecici, Database *kisisel, const RunContext &ctx,
              const Options &options = {});
    ~EngineRun();
    EngineRun(const EngineRun &) = delete;
    EngineRun &operator=(const EngineRun &) = delete;

    bool isOpen() const { return m_open; }
    // Why the run is closed.
    const std::optional<DbError> &error() const { return m_error; }
    QString errorText() const { return m_error ? m_error->description() : QString(); }
    const RunContext &context() const { return m_ctx; }
    // A new period for the persons loaded from now on (the definitions stay).
    void setContext(const RunContext &ctx)
    {
        m_ctx = ctx;
        m_currentKey = -1;
    }
    // Loads a person's period; never throws.
    PersonPeriod person(qint64 dosyaNo);
    // The period of the person last asked for here, loaded again only when
    // another person is asked for.
    const PersonPeriod &currentPerson(qint64 dosyaNo);
    // The keys of the persons not marked deleted, in key order.
    QList<qint64> livePersons();

    const ShiftCache &shifts() const { return m_shifts; }
    // The shift of a code that the day computation can use; nullptr when the
    // code has no row or its times are impossible.
    const Shift *computableShift(qint64 code) const;
    Database &pdks() { return *m_pdks; }
    Database &gecici() { return *m_gecici; }

private:
    void load();
    std::shared_ptr<const GroupCalendar> groupCalendar(qint64 group);
    void readPerson(PersonPeriod &p, qint64 dosyaNo);

    RunContext m_ctx;
    Options m_options;
    Database m_ownPdks, m_ownGecici, m_ownKisisel;
    Database *m_pdks = nullptr;
    Database *m_gecici = nullptr;
    Database *m_kisisel = nullptr;
    bool m_open = false;
    std::optional<DbError> m_error;

    ShiftCache m_shifts;
    std::unordered_map<qint64, bool> m_computable;
    std::unordered_map<qint64, DayDepartment> m_departments;
    std::unordered_map<qint64, DayExcuseType> m_excuseTypes;
    std::unordered_map<qint64, SalaryProfile> m_profiles;
    std::unordered_map<qint64, std::shared_ptr<const GroupCalendar>> m_groups;
    std::unique_ptr<EngineStatements> m_st;
    PersonPeriod m_current;
    qint64 m_currentKey = -1;
};

namespace HESAP {

// The day of a person through a run, as report routines call it: the person's
// period is loaded at the first day asked for and kept for the days after.
// Without a person (0) nothing is computed and the result is false.
bool PUANTAJHESAPLA(EngineRun &run, const QDate &HESAPLAMATARIHI, qint64 PERSONELDOSYANO,
                    PUANTAJSONUCU &r);

// Rebuilds GECICIHAREKETT from the card's live punches from the period start
// less 15 days (00:00) to the period end plus 15 days (00:00), keys 1, 2, 3...
// in the order read. One transaction. Throws DbError.
void GECICIHAREKETDOSYASIOLUSTUR(Database &pdks, Database &gecici, double ARANACAKKARTNO,
                                 const RunContext &ctx);
// The same on the databases of the data folder.
void GECICIHAREKETDOSYASIOLUSTUR(double ARANACAKKARTNO, const RunContext &ctx);

} // namespace HESAP

// The two halves of GECICIHAREKETDOSYASIOLUSTUR, for a run that builds the
// copy of many cards and keeps only the last: the rows read (the query
// prepared once), and the rows written.
struct PunchCopyRow
{
    QVariant TARIH, SAAT, KART;
};
class RawStatement;
class PunchCopyReader
{
public:
    explicit PunchCopyReader(Database &pdks);
    ~PunchCopyReader();
    // Throws DbError.
    QList<PunchCopyRow> read(double ARANACAKKARTNO, const RunContext &ctx);

private:
    std::unique_ptr<RawStatement> m_read;
};
// GECICIHAREKETT replaced by the rows, keys 1, 2, 3... in their order. One
// transaction. Throws DbError.
void writePunchCopy(Database &gecici, const QList<PunchCopyRow> &rows);

// The calendar copy of a run: every GRUPT row (marked ones included) dated from
// daysBefore days before the period start to daysAfter days after its end
// replaces all of GECICIGRUPT; when there is none, GECICIGRUPT is left empty,
// so calendar rows removed since an earlier copy never give shifts.
// One transaction. Returns the rows copied. Throws DbError.
int GECICIGRUPDOSYASIOLUSTUR(Database &pdks, Database &gecici, const QDate &start, const QDate &end,
                             int daysBefore = 40, int daysAfter = 10);

} // namespace pdks
