/*
 * Counts the people present on the period's first day, once per department and once per shift.
 * namedRows lists the live departments or shifts. The walks then go through every selected person
 * for each name and add that person's first-day state to a HeadCount. StartDays computes each
 * person's first day only once and reuses it in every later pass. A name with a count of zero
 * writes no row.
 */
#include "reports/headcounts.h"

#include "common/tables.h"
#include "engine/hesap.h"
#include "reports/reportfmt.h"

#include <QSqlQuery>
#include <unordered_map>

namespace pdks {

namespace {

// A null key becomes 0, and a fractional value is cut toward zero.
qint64 keyOf(const QVariant &v)
{
    return v.isNull() ? 0 : qint64(v.toDouble());
}

// The live rows of a definition table, key and name, in the names' order.
QList<std::pair<qint64, QString>> namedRows(Database &pdks, const QString &key, const QString &name,
                                            const QString &table)
{
    // The names and the table are spliced into the text, so only the fixed constants given below
    // are passed in. rowid keeps rows with the same name in a stable order.
    QSqlQuery q = pdks.exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %2 COLLATE TR, "
                                           "rowid")
                                .arg(key, name, table, LIVE));
    QList<std::pair<qint64, QString>> out;
    while (q.next())
        out.append({keyOf(q.value(0)), q.value(1).toString()});
    return out;
}

// The start dates of a run's persons. A person's day is the same in every
// pass, so it is computed (with the person's punch copy) at its first pass and
// reused by the later ones; nothing but these counts reads the computation.
class StartDays
{
public:
    // The cache is keyed by DOSYANO. The first lookup computes only the start day from the
    // person's period and stores the punch count, the paid and unpaid flags and the shift code.
    const StartDay &of(ReportRun &run, const SelectedPerson &p)
    {
        const auto it = m_days.find(p.DOSYANO);
        if (it != m_days.end())
            return it->second;
        if (p.DOSYANO == 0)
            run.abort({HESAP::PERSONEL_SECILMEDI, QString(), UserMessage::None});
        const PersonPeriod period = run.engine().person(p.DOSYANO);
        // An engine error is thrown, which ends the walk.
        if (period.error())
            throw *period.error();
        PUANTAJSONUCU r;
        period.compute(run.criteria().start, r);
        return m_days
            .emplace(p.DOSYANO, StartDay{r.VT_HAREKETSAYISI, r.ucretliMcGun != 0,
                                         r.ucretsizMcGun != 0, r.VT_VARDIYAKODU})
            .first->second;
    }

private:
    std::unordered_map<qint64, StartDay> m_days;
};

} // namespace

void HeadCount::add(const StartDay &d)
{
    // Every person counts in genel, but only in the first category that fits: punches first, then
    // a paid excuse, then an unpaid one. A person with none of these counts in genel alone.
    ++genel;
    if (d.punches != 0)
        ++hazir;
    else if (d.paid)
        ++ucretli;
    else if (d.unpaid)
        ++ucretsiz;
}

// --- Per department

ReportShape MEVCUTRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("MEVCUT");
    s.templateName = s.table;
    s.course = ReportShape::OwnWalk;
    s.listed = ReportShape::NoListedRows;
    return s;
}

bool MEVCUTRAPORU::walk(ReportRun &run)
{
    // Persons with department 0 are the "Tanımsız" pass's, not a department's.
    auto departments = namedRows(run.pdks(), QStringLiteral("DEPARTMANNO"),
                                 QStringLiteral("DEPARTMANADI"), QStringLiteral("DEPARTMANT"));
    // Persons whose department is 0 are counted once, in the "Tanımsız" pass, and never under a
    // named department.
    departments.removeIf([](const auto &d) { return d.first == 0; });
    const QList<SelectedPerson> &persons = run.persons();
    const Progress &progress = run.progress();
    // The extra pass is "Tanımsız": 10 persons and 3 departments give 40 steps. visits counts
    // skipped persons too, so the bar can reach its total.
    progress.start(int(persons.size()) * int(departments.size() + 1), QString());
    RowWriter &rows = run.writer({"BASLAMATARIHI", "DEPARTMAN", "GENELMEVCUT", "HAZIRMEVCUT",
                                  "IZINLIUCRETLI", "IZINLIUCRETSIZ", "DEVAMSIZ"});
    const QVariant day = reportDate(run.criteria().start);
    const auto write = [&](const QString &name, const HeadCount &c) {
        // A department with no persons writes no row.
        if (c.genel != 0)
            rows.add({day, name, c.genel, c.hazir, c.ucretli, c.ucretsiz, c.devamsiz()});
    };
    StartDays days;
    int visits = 0;
    QString status;
    for (const auto &[key, name] : std::as_const(departments)) {
        status = name + QStringLiteral(" adlı departman için mevcutlar bulunuyor...");
        HeadCount count;
        for (const SelectedPerson &p : persons) {
            ++visits;
            if (run.outsidePeriod(p))
                continue;
            progress.advance(visits, status);
            // Cancel is polled only for persons inside the period, and a cancelled walk returns
            // false.
            if (run.cancelSeen())
                return false;
            // A person whose department is not among the live ones is counted in no pass.
            if (p.DEPARTMAN == key)
                count.add(days.of(run, p));
        }
        write(name, count);
    }
    // "Tanımsız" polls no cancel and keeps the last department's status.
    HeadCount count;
    for (const SelectedPerson &p : persons) {
        ++visits;
        if (run.outsidePeriod(p))
            continue;
        if (p.DEPARTMAN == 0)
            count.add(days.of(run, p));
        progress.advance(visits, status);
    }
    write(UNDEFINED, count);
    return true;
}

// --- Per shift

ReportShape VARDIYABAZINDAMEVCUTRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("VARDIYABAZINDAMEVCUT");
    s.templateName = s.table;
    s.course = ReportShape::OwnWalk;
    s.employment = ReportShape::NoTest;
    s.listed = ReportShape::NoListedRows;
    return s;
}

bool VARDIYABAZINDAMEVCUTRAPORU::walk(ReportRun &run)
{
    const auto shifts = namedRows(run.pdks(), QStringLiteral("DOSYANO"),
                                  QStringLiteral("VARDIYAADI"), QStringLiteral("VARDIYAT"));
    const QList<SelectedPerson> &persons = run.persons();
    const Progress &progress = run.progress();
    // There is no "Tanımsız" pass here, and no period skip, so every person is visited and
    // computed in each shift pass.
    progress.start(int(persons.size()) * int(shifts.size()), QString());
    RowWriter &rows =
        run.writer({"BASLAMATARIHI", "VARDIYA", "GENELMEVCUT", "HAZIRMEVCUT", "GELMEYEN"});
    const QVariant day = reportDate(run.criteria().start);
    StartDays days;
    int visits = 0;
    for (const auto &[code, name] : shifts) {
        const QString status = name + QStringLiteral(" adlı vardiya için mevcutlar bulunuyor...");
        HeadCount count;
        for (const SelectedPerson &p : persons) {
            progress.advance(++visits, status);
            // Cancel is checked before each person's day is computed, so a cancel stops the walk
            // before any further computation.
            if (run.cancelSeen())
                return false;
            // A day outside the employment has shift code 0 and counts nowhere.
            const StartDay &d = days.of(run, p);
            if (d.shift == code && code != 0)
                count.add(d);
        }
        // A shift with no persons writes no row, the same as in the per-department walk.
        if (count.genel != 0)
            rows.add({day, name, count.genel, count.hazir, count.gelmeyen()});
    }
    return true;
}

} // namespace pdks
