#pragma once

// The one run skeleton of every report, payroll report and transfer: the
// criteria taken once, RAPOR.MDB's table emptied, the group calendar's
// working copy rebuilt, the persons selected, then each person (and each day
// of the period) walked with one progress step and one cancel poll, rows
// written in one transaction, the listed-person rows added, and what the run
// shows at its end. A database error rolls the run back (the table keeps what
// it held before) and ends it with a message.
//
// Adding a report:
//   1. Derive a class from ReportRoutine. shape() names its table, its
//      template and its course; writer() in begin() prepares its rows; day()
//      (per person and day) or person() (per person) or personEnd() writes them;
//      a routine that walks the persons its own way (the head counts' passes)
//      takes the OwnWalk course and does it all in walk().
//      GIRISCIKISRAPORU (giriscikis.h) is the model of the daily course.
//      end() runs after the last person; a run that ends in a message rather
//      than a report (a transfer) calls setMessage/setShowReport there, and
//      cancelled() says what a cancel means. run.engine() computes days in
//      either course; run.pdks() and the others are the run's open databases.
//   2. Add one row { title, makeRoutine<YourClass> } to the routine list of
//      its subsystem (registerAttendanceRoutines() in routines.cpp for the
//      reports; the payroll reports and transfers keep a list of their own in
//      their folder, called by the application's wiring beside this one). The
//      title is the one of the title table (catalog.h), whose menu entries are
//      enabled once a routine is registered; a title without a routine says
//      it is not built yet. A test runs a routine with runRoutine() and reads
//      its table, with the fixture of tests/support/builders_reports.h.

#include "common/progress.h"
#include "engine/engine_run.h"
#include "engine/puantaj.h"
#include "reports/criteria.h"
#include "reports/selection.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

namespace pdks {

class ReportRun;

struct ReportShape
{
    QString table;        // the RAPOR.MDB table emptied at the start; empty: none
    QString templateName; // what the viewer is given ("GIRCIK"); empty: no report is shown
    // OwnWalk: the routine walks the persons itself (walk()), with the run's
    // progress and cancel poll.
    enum Course { PerPersonDay, PerPerson, OwnWalk } course = PerPersonDay;
    // The employment test: a person outside the period is skipped before any
    // day (SkipBefore), after the days and before personEnd (SkipAfterDays),
    // or never.
    enum Employment { SkipBefore, SkipAfterDays, NoTest } employment = SkipBefore;
    enum Listed { BothRows, CountRowOnly, NoListedRows } listed = BothRows;
    enum Count { Persons, Rows } count = Persons; // what the listed-person row counts
    bool zeroTotalsPerPerson = false;             // before each person's first day
    int calendarDaysBefore = 40;                  // the calendar copy around the period
    int calendarDaysAfter = 10;
    // A bar chart of two columns of the table (labels, values), when the report has one.
    QString chartLabel, chartValue;
};

// The shape of the runs that total each person's days into one line or row
// (slips, payrolls, transfers): per person and day, the totals zeroed before
// each person, a person outside the period skipped before any day, no
// listed-person rows; `table` is emptied at the start, `templateName` shown at
// the end (if any).
ReportShape perPersonTotalsShape(const QString &table, const QString &templateName = {});

// Rows of one column list of a table, through one prepared statement.
class RowWriter
{
public:
    RowWriter(Database &db, const QString &table, const QStringList &columns, int *counter);
    // Values in the order of the columns.
    void add(const QVariantList &values);
    const QStringList &columns() const { return m_columns; }

private:
    QSqlQuery m_q;
    QStringList m_columns;
    int *m_counter;
};

class ReportRoutine
{
public:
    virtual ~ReportRoutine() = default;
    virtual ReportShape shape(const ReportCriteria &c) const = 0;
    // After the table was emptied and the persons selected (at least one).
    virtual void begin(ReportRun &) {}
    // Per person: the person's row. Per person and day: before the person's days.
    virtual void person(ReportRun &, const SelectedPerson &) {}
    // One computed day before day() sees it: a routine that rewrites the day's
    // results, or the period totals the later days add to, does it here.
    virtual void rewriteDay(ReportRun &, const SelectedPerson &, PUANTAJSONUCU &) {}
    // One computed day of the person (per person and day only).
    virtual void day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &) {}
    // After the person's last day, with the period totals (per person and day only).
    virtual void personEnd(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &) {}
    // The whole walk of an OwnWalk course: starts the progress, polls
    // run.cancelSeen() as often as it steps; false when cancelled.
    virtual bool walk(ReportRun &) { return true; }
    // After the last person, before the listed-person rows; not after a cancel.
    virtual void end(ReportRun &) {}
    // After a cancel, instead of end(): what was written is kept (a transfer
    // says here that it was cancelled).
    virtual void cancelled(ReportRun &) {}
};

template <class T> std::unique_ptr<ReportRoutine> makeRoutine()
{
    return std::make_unique<T>();
}
using RoutineFactory = std::unique_ptr<ReportRoutine> (*)();

struct RoutineEntry
{
    const char *title; // UTF-8, as in the title table
    RoutineFactory make;
};

// Routines by title; each subsystem adds its list once at start.
class RoutineRegistry
{
public:
    static RoutineRegistry &instance();
    void add(std::initializer_list<RoutineEntry> entries);
    void add(const QString &title, RoutineFactory make);
    // nullptr: the title's routine is not built.
    std::unique_ptr<ReportRoutine> make(const QString &title) const;
    bool has(const QString &title) const { return m_make.contains(title); }

private:
    QHash<QString, RoutineFactory> m_make;
};

// What a finished run shows: the viewer's input.
struct ReportView
{
    QString title;        // the report's title
    QString table;        // RAPOR.MDB table
    QString templateName; // names a template file beside the program, if any
    QDate start, end;
    QString chartLabel, chartValue;
    // Lines that say what a run did (a transfer's persons and files): when
    // given, the report shows them in place of the table's rows.
    QStringList summary = {};
};

struct ReportOutcome
{
    enum Kind {
        Shown,     // the report is to be shown
        Done,      // ended without a report (a transfer's message, say)
        NoRecords, // the criteria selected nobody
        Cancelled, // "Vazgeç": what was written is shown
        Refused,   // a check failed (see field)
        NotBuilt,  // the title has no routine yet
        Failed,    // a database error; nothing of the run was kept
    } kind = Done;
    std::optional<UserMessage> message; // shown after the wait window closes
    std::optional<ReportView> view;
    std::optional<CriteriaField> field; // Refused: where the focus goes
    bool closeCriteriaWindow = false;
    int rows = 0;    // rows written (listed-person rows included)
    int persons = 0; // persons listed
};

class ReportRun
{
public:
    const ReportCriteria &criteria() const { return m_criteria; }
    const ReportShape &shape() const { return m_shape; }
    Database &pdks() { return m_pdks; }
    Database &gecici() { return m_gecici; }
    Database &rapor() { return m_rapor; }
    // The run's engine over the period: made at the start of a per-person-and-day
    // run, at the first call in a per-person one. Throws DbError.
    EngineRun &engine();
    const QList<SelectedPerson> &persons() const { return m_persons; }

    // A writer of the shape's table (or another RAPOR.MDB table); it lives as
    // long as the run, and rows it adds are counted.
    RowWriter &writer(const QStringList &columns);
    RowWriter &writer(const QString &table, const QStringList &columns);
    int rowsWritten() const { return m_rows; }
    bool outsidePeriod(const SelectedPerson &p) const;
    const Progress &progress() const { return *m_progress; }
    // A cancel asked for since the last poll; the flag is cleared when seen.
    bool cancelSeen();

    // The end of the run: a message shown after it, no report, the criteria
    // window closed (transfers that end with a message).
    void setMessage(const UserMessage &m) { m_message = m; }
    void setShowReport(bool show) { m_show = show; }
    void setCloseCriteriaWindow(bool close) { m_closeCriteria = close; }
    // The lines the report shows in place of the table's rows.
    void setSummary(const QStringList &lines) { m_summary = lines; }
    // Ends the run now without a report: what was written is rolled back and
    // the message shown.
    [[noreturn]] void abort(const UserMessage &m);

private:
    friend ReportOutcome runRoutine(ReportRoutine &, const ReportCriteria &, const Progress &);
    ReportRun(const ReportCriteria &c, const ReportShape &s);

    ReportCriteria m_criteria;
    ReportShape m_shape;
    const Progress *m_progress = nullptr;
    Database m_pdks, m_gecici, m_rapor, m_kisisel;
    std::unique_ptr<EngineRun> m_engine;
    QList<SelectedPerson> m_persons;
    std::vector<std::unique_ptr<RowWriter>> m_writers;
    int m_rows = 0;
    int m_listed = 0;
    std::optional<UserMessage> m_message;
    bool m_show = true;
    bool m_closeCriteria = false;
    QStringList m_summary;
};

// The text of the failure of a run, for a database error.
UserMessage runFailureMessage(const DbError &e);
// The message of a run whose criteria select nobody.
UserMessage noRecordsMessage();
inline const QString LISTED_FIELD = QStringLiteral("LISTELENENPERSONELSAYISI");

// The skeleton around one routine. The criteria are not checked here.
ReportOutcome runRoutine(ReportRoutine &routine, const ReportCriteria &c, const Progress &progress);

// The preview button's dispatch: the title's routine, or the answer in its
// place (the message that it is not built yet, or the refusal of a check).
struct ReportEntry
{
    std::unique_ptr<ReportRoutine> routine;        // set when the run may go
    std::optional<Refusal<CriteriaField>> refusal; // a check failed
    ReportOutcome outcome;                         // NotBuilt or Refused, without a routine
};
ReportEntry enterReport(const ReportCriteria &c);

// The entry, then the run, in one call without a window (the preview button
// calls enterReport and runRoutine itself).
ReportOutcome runReport(const ReportCriteria &c, const Progress &progress);

} // namespace pdks
