/*
 * Runs a report routine against the databases and writes its rows into RAPOR.MDB. enterReport
 * finds the routine registered under the criteria's title and checks the criteria. runRoutine
 * opens the databases, builds the temporary group file, empties the report table inside a
 * transaction and selects the persons. It then calls the routine's hooks in order: begin; person
 * for each person, with rewriteDay and day for each date in daily shapes, then personEnd; and
 * finally end or cancelled. RowWriter gives routines prepared inserts that all count into the
 * run's row total, and a RunAbort or DbError rolls the transaction back.
 */
#include "reports/reportrun.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/progress.h"
#include "common/tables.h"
#include "engine/hesap.h"
#include "reports/catalog.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace pdks {

// This shape walks every day of the period, skips persons outside the period before any day is
// computed, writes no listed-person row and zeroes the running totals at each person.
ReportShape perPersonTotalsShape(const QString &table, const QString &templateName)
{
    ReportShape s;
    s.table = table;
    s.templateName = templateName;
    s.course = ReportShape::PerPersonDay;
    s.employment = ReportShape::SkipBefore;
    s.listed = ReportShape::NoListedRows;
    s.zeroTotalsPerPerson = true;
    return s;
}

namespace {

// How ReportRun::abort leaves the run.
struct RunAbort
{
    // Thrown by ReportRun::abort and caught only in runRoutine, which rolls back and returns this
    // message with the Done outcome.
    UserMessage message;
};

} // namespace

// --- RowWriter

RowWriter::RowWriter(Database &db, const QString &table, const QStringList &columns, int *counter)
    : m_columns(columns)
    , m_counter(counter)
{
    // Names are quoted: a field may carry a reserved word's name (NOT).
    QStringList names, marks;
    for (const QString &c : columns) {
        names << QLatin1Char('"') + c + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    // The statement is prepared once here; each add only rebinds and runs it.
    m_q = db.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                         .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
}

void RowWriter::add(const QVariantList &values)
{
    // A null QString binds as NULL; an empty text is stored as "" instead.
    static const QVariant EMPTY_TEXT = QVariant(QStringLiteral(""));
    // Values bind by position, in the order of the columns given to the constructor.
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant &v = values[i];
        m_q.bindValue(int(i),
                      v.typeId() == QMetaType::QString && v.toString().isNull() ? EMPTY_TEXT : v);
    }
    Database::run(m_q);
    // Every writer of a run points at the run's m_rows, so this counts rows across all the tables
    // the run writes.
    ++*m_counter;
}

// --- RoutineRegistry

RoutineRegistry &RoutineRegistry::instance()
{
    static RoutineRegistry r;
    return r;
}

void RoutineRegistry::add(std::initializer_list<RoutineEntry> entries)
{
    for (const RoutineEntry &e : entries)
        add(QString::fromUtf8(e.title), e.make);
}

void RoutineRegistry::add(const QString &title, RoutineFactory make)
{
    m_make.insert(title, make);
}

std::unique_ptr<ReportRoutine> RoutineRegistry::make(const QString &title) const
{
    // An unknown title yields an empty factory and so a null routine, which enterReport reports as
    // not built.
    const RoutineFactory f = m_make.value(title);
    return f ? f() : nullptr;
}

// --- ReportRun

ReportRun::ReportRun(const ReportCriteria &c, const ReportShape &s)
    : m_criteria(c)
    , m_shape(s)
{
}

RowWriter &ReportRun::writer(const QStringList &columns)
{
    return writer(m_shape.table, columns);
}

RowWriter &ReportRun::writer(const QString &table, const QStringList &columns)
{
    // The run owns every writer until it ends, so the returned reference stays valid; each call
    // prepares a new statement.
    m_writers.push_back(std::make_unique<RowWriter>(m_rapor, table, columns, &m_rows));
    return *m_writers.back();
}

EngineRun &ReportRun::engine()
{
    // The engine is built on the first call only. A failed open is reset before the error is
    // thrown, so a later call tries again rather than returning a broken engine.
    if (!m_engine) {
        m_engine =
            std::make_unique<EngineRun>(m_pdks, m_gecici, m_kisisel.isOpen() ? &m_kisisel : nullptr,
                                        reportRunContext(m_pdks, m_criteria.start, m_criteria.end));
        if (!m_engine->isOpen()) {
            const DbError error = *m_engine->error();
            m_engine.reset();
            throw error;
        }
    }
    return *m_engine;
}

bool ReportRun::outsidePeriod(const SelectedPerson &p) const
{
    return pdks::outsidePeriod(p, m_criteria.start, m_criteria.end);
}

bool ReportRun::cancelSeen()
{
    // The flag is cleared once seen, so one cancellation is reported once.
    if (!m_progress->isCancelled())
        return false;
    Progress::clearCancel();
    return true;
}

void ReportRun::abort(const UserMessage &m)
{
    throw RunAbort{m};
}

UserMessage noRecordsMessage()
{
    return {QStringLiteral("Aradığınız kriterlerde kayıt bulunamadı"), QStringLiteral("Kayıt yok"),
            UserMessage::Warning};
}

UserMessage runFailureMessage(const DbError &e)
{
    return {QStringLiteral("Veritabanı hatası nedeniyle işlem yarıda kesildi; bu çalıştırmanın "
                           "hiçbir kaydı yazılmadı.\nHata kodu: %1\n%2")
                .arg(e.number())
                .arg(e.description()),
            QStringLiteral("Hata"), UserMessage::Critical};
}

ReportOutcome runRoutine(ReportRoutine &routine, const ReportCriteria &c, const Progress &progress)
{
    // A cancel left over from an earlier run would otherwise stop this one at its first check.
    Progress::clearCancel();
    ReportRun run(c, routine.shape(c));
    run.m_progress = &progress;
    const ReportShape &shape = run.m_shape;
    ReportOutcome out;
    bool inTransaction = false;
    try {
        run.m_pdks = openDb(PDKS_MDB);
        run.m_gecici = openOrCreateDb(GECICI_MDB);
        run.m_rapor = openOrCreateDb(RAPOR_MDB);
        // The personal-calendar database is optional; the engine gets null when it is not open.
        if (QFileInfo::exists(dataPath(KISISELTAKVIM_MDB)))
            run.m_kisisel = openDb(KISISELTAKVIM_MDB);

        // This writes to GECICI, outside the RAPOR transaction, so a later rollback leaves it in
        // place.
        GECICIGRUPDOSYASIOLUSTUR(run.m_pdks, run.m_gecici, c.start, c.end, shape.calendarDaysBefore,
                                 shape.calendarDaysAfter);

        run.m_rapor.begin();
        inTransaction = true;
        // The table is emptied inside the transaction, so a run that fails or aborts rolls back
        // and keeps the table's previous rows.
        if (!shape.table.isEmpty())
            run.m_rapor.execute(QStringLiteral("DELETE FROM %1").arg(shape.table));

        run.m_persons = PERSONELSEC(run.m_pdks, c);
        if (run.m_persons.isEmpty()) {
            run.m_rapor.commit();
            inTransaction = false;
            out.kind = ReportOutcome::NoRecords;
            out.message = noRecordsMessage();
            return out;
        }

        const bool daily = shape.course == ReportShape::PerPersonDay;
        // The engine opens before routine.begin, so an engine failure ends the run before the
        // routine writes anything.
        if (daily)
            run.engine();
        routine.begin(run);

        const int n = int(run.m_persons.size());
        const int d = c.days();
        // Progress runs to n*d steps in daily shapes (3 persons over 31 days gives 93) and to n
        // otherwise.
        int step = 0;
        int skipped = 0;
        bool cancelled = false;
        // One result carries across all persons. Its period totals are zeroed once here and per
        // person only when the shape asks; otherwise they accumulate over every person.
        PUANTAJSONUCU r;
        r.DONEMTOPLAMLARINISIFIRLA();
        // The engine computes nothing without a person: its message ends the
        // run, and nothing the run wrote is kept.
        auto noPersonEndsTheRun = [&run](const SelectedPerson &p) {
            if (p.DOSYANO == 0)
                run.abort({HESAP::PERSONEL_SECILMEDI, QString(), UserMessage::None});
        };
        auto cancelSeen = [&] { return run.cancelSeen(); };

        // A routine with its own walk leaves the skeleton no persons to walk.
        const bool own = shape.course == ReportShape::OwnWalk;
        if (own)
            cancelled = !routine.walk(run);
        else
            progress.start(daily ? n * d : n, QString());
        const QList<SelectedPerson> walked = own ? QList<SelectedPerson>{} : run.m_persons;

        for (const SelectedPerson &p : walked) {
            // A person skipped here before any computing counts as skipped and advances the
            // progress by one step.
            if (shape.employment == ReportShape::SkipBefore && run.outsidePeriod(p)) {
                ++skipped;
                progress.advance(++step);
                continue;
            }
            const QString status = p.ADSOYAD + QStringLiteral(" hesaplanıyor...");
            if (!daily) {
                progress.advance(++step, status);
                // Cancellation is checked before the routine sees the person, so that person gets
                // no rows.
                if (cancelSeen()) {
                    cancelled = true;
                    break;
                }
                noPersonEndsTheRun(p);
                routine.person(run, p);
                continue;
            }
            noPersonEndsTheRun(p);
            if (shape.zeroTotalsPerPerson)
                r.totals.zeroAll();
            // The engine's error for this person is rethrown as DbError, so the whole run fails
            // and rolls back.
            const PersonPeriod period = run.engine().person(p.DOSYANO);
            if (period.error())
                throw *period.error();
            routine.person(run, p);
            // For each day, rewriteDay runs before day. A cancel stops at the next day and breaks
            // out of the person loop, so personEnd is not called for that person.
            for (QDate day = c.start; day <= c.end; day = day.addDays(1)) {
                progress.advance(++step, status);
                if (cancelSeen()) {
                    cancelled = true;
                    break;
                }
                period.compute(day, r);
                routine.rewriteDay(run, p, r);
                routine.day(run, p, r);
            }
            if (cancelled)
                break;
            // The person's days were already computed and passed to the routine; only personEnd is
            // skipped, and the person still counts as skipped.
            if (shape.employment == ReportShape::SkipAfterDays && run.outsidePeriod(p)) {
                ++skipped;
                continue;
            }
            routine.personEnd(run, p, r);
        }
        // For example, 10 selected with 2 skipped gives 8 listed; an own walk skips none here, so
        // it lists every selected person.
        run.m_listed = n - skipped;

        // A cancelled run skips end and the listed row but still commits, so the rows written
        // before the cancel are kept.
        if (cancelled)
            routine.cancelled(run);
        if (!cancelled) {
            routine.end(run);
            if (!shape.table.isEmpty() && shape.listed != ReportShape::NoListedRows) {
                // m_rows is read before the listed rows are written, so it counts the routine's
                // rows only.
                const int count = shape.count == ReportShape::Persons ? run.m_listed : run.m_rows;
                RowWriter &listed = run.writer({LISTED_FIELD});
                if (shape.listed == ReportShape::BothRows)
                    listed.add({QString()});
                listed.add({QStringLiteral(" %1 Personel listelendi.").arg(count)});
            }
        }
        run.m_rapor.commit();
        inTransaction = false;

        out.kind = cancelled ? ReportOutcome::Cancelled : ReportOutcome::Shown;
        out.rows = run.m_rows;
        out.persons = run.m_listed;
        out.message = run.m_message;
        out.closeCriteriaWindow = run.m_closeCriteria;
        // The viewer opens only when the routine asked to show and the shape names a template.
        // Otherwise a finished run is Done, and a cancelled one stays Cancelled.
        if (run.m_show && !shape.templateName.isEmpty()) {
            out.view = ReportView{c.title, shape.table,      shape.templateName, c.start,
                                  c.end,   shape.chartLabel, shape.chartValue,   run.m_summary};
        } else if (!cancelled) {
            out.kind = ReportOutcome::Done;
        }
        return out;
    } catch (const RunAbort &a) {
        if (inTransaction)
            run.m_rapor.rollback();
        out.kind = ReportOutcome::Done;
        out.message = a.message;
        return out;
    } catch (const DbError &e) {
        if (inTransaction) {
            // A failing rollback is ignored, so the message reports the error that ended the run.
            try {
                run.m_rapor.rollback();
            } catch (const DbError &) {
            }
        }
        out.kind = ReportOutcome::Failed;
        out.message = runFailureMessage(e);
        return out;
    }
}

ReportEntry enterReport(const ReportCriteria &c)
{
    ReportEntry entry;
    entry.routine = RoutineRegistry::instance().make(c.title);
    if (!entry.routine) {
        entry.outcome.kind = ReportOutcome::NotBuilt;
        entry.outcome.message = UserMessage{QStringLiteral("\"%1\" henüz hazır değil; bu sürümde "
                                                           "çalıştırılamaz.")
                                                .arg(c.title),
                                            QStringLiteral("Rapor"), UserMessage::Information};
        return entry;
    }
    // A refused criteria set drops the routine, so runReport returns the refusal instead of
    // running.
    if ((entry.refusal = checkCriteria(c))) {
        entry.routine.reset();
        entry.outcome = refusedOutcome<ReportOutcome>(*entry.refusal);
    }
    return entry;
}

ReportOutcome runReport(const ReportCriteria &c, const Progress &progress)
{
    ReportEntry entry = enterReport(c);
    if (!entry.routine)
        return entry.outcome;
    return runRoutine(*entry.routine, c, progress);
}

} // namespace pdks
