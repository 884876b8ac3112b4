#include "reports/headcounts.h"

#include "common/tables.h"
#include "reports/reportfmt.h"

#include <QSqlQuery>

namespace pdks {

namespace {

qint64 keyOf(const QVariant &v)
{
    return v.isNull() ? 0 : qint64(v.toDouble());
}

// The live rows of a definition table, key and name, in the names' order.
QList<std::pair<qint64, QString>> namedRows(Database &pdks, const QString &key, const QString &name,
                                            const QString &table)
{
    QSqlQuery q = pdks.exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %2 COLLATE TR, "
                                           "rowid")
                                .arg(key, name, table, LIVE));
    QList<std::pair<qint64, QString>> out;
    while (q.next())
        out.append({keyOf(q.value(0)), q.value(1).toString()});
    return out;
}

// The person's day: the period's start date.
PUANTAJSONUCU startDay(ReportRun &run, const SelectedPerson &p)
{
    const PersonPeriod period = run.engine().person(p.DOSYANO);
    if (!period.errorText().isEmpty())
        throw DbError(ErrUnknown, period.errorText());
    PUANTAJSONUCU r;
    period.compute(run.criteria().start, r);
    return r;
}

} // namespace

void HeadCount::add(const PUANTAJSONUCU &r)
{
    ++genel;
    if (r.VT_HAREKETSAYISI != 0)
        ++hazir;
    else if (r.ucretliMcGun)
        ++ucretli;
    else if (r.ucretsizMcGun)
        ++ucretsiz;
}

// --- Per department

ReportShape MEVCUTRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("MEVCUT");
    s.templateName = s.table;
    s.course = ReportShape::PerPerson;
    s.listed = ReportShape::NoListedRows;
    return s;
}

void MEVCUTRAPORU::begin(ReportRun &run)
{
    m_counts.clear();
    m_departments = namedRows(run.pdks(), QStringLiteral("DEPARTMANNO"),
                              QStringLiteral("DEPARTMANADI"), QStringLiteral("DEPARTMANT"));
    for (const auto &d : std::as_const(m_departments))
        m_counts.try_emplace(d.first);
    m_counts.try_emplace(0);
}

void MEVCUTRAPORU::person(ReportRun &run, const SelectedPerson &p)
{
    // A person of a department marked deleted (or not defined) counts nowhere
    // and is not computed.
    const auto it = m_counts.find(p.DEPARTMAN);
    if (it == m_counts.end())
        return;
    it->second.add(startDay(run, p));
}

void MEVCUTRAPORU::end(ReportRun &run)
{
    RowWriter &rows = run.writer({"BASLAMATARIHI", "DEPARTMAN", "GENELMEVCUT", "HAZIRMEVCUT",
                                  "IZINLIUCRETLI", "IZINLIUCRETSIZ", "DEVAMSIZ"});
    const QVariant day = reportDate(run.criteria().start);
    const auto write = [&](const QString &name, const HeadCount &c) {
        if (c.genel != 0)
            rows.add({day, name, c.genel, c.hazir, c.ucretli, c.ucretsiz, c.devamsiz()});
    };
    for (const auto &d : std::as_const(m_departments)) {
        if (d.first != 0)
            write(d.second, m_counts[d.first]);
    }
    write(UNDEFINED, m_counts[0]);
}

// --- Per shift

ReportShape VARDIYABAZINDAMEVCUTRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("VARDIYABAZINDAMEVCUT");
    s.templateName = s.table;
    s.course = ReportShape::PerPerson;
    s.employment = ReportShape::NoTest;
    s.listed = ReportShape::NoListedRows;
    return s;
}

void VARDIYABAZINDAMEVCUTRAPORU::begin(ReportRun &)
{
    m_counts.clear();
}

void VARDIYABAZINDAMEVCUTRAPORU::person(ReportRun &run, const SelectedPerson &p)
{
    const PUANTAJSONUCU r = startDay(run, p);
    // A day outside the employment has shift code 0 and counts nowhere.
    if (r.VT_VARDIYAKODU != 0)
        m_counts[r.VT_VARDIYAKODU].add(r);
}

void VARDIYABAZINDAMEVCUTRAPORU::end(ReportRun &run)
{
    RowWriter &rows =
        run.writer({"BASLAMATARIHI", "VARDIYA", "GENELMEVCUT", "HAZIRMEVCUT", "GELMEYEN"});
    const QVariant day = reportDate(run.criteria().start);
    const auto shifts = namedRows(run.pdks(), QStringLiteral("DOSYANO"),
                                  QStringLiteral("VARDIYAADI"), QStringLiteral("VARDIYAT"));
    for (const auto &s : shifts) {
        const auto it = m_counts.find(s.first);
        if (it != m_counts.end() && it->second.genel != 0)
            rows.add({day, s.second, it->second.genel, it->second.hazir, it->second.gelmeyen()});
    }
}

} // namespace pdks
