/*
 * Three per-person list reports built from the selected persons' rows. PersonNames prepares two
 * lookup queries in open and caches each key's name for the run, so open must come before
 * department or group. Each routine's begin opens the names and its writer, and person adds one
 * row. The blood-group routine in chart mode only counts persons in person and writes fixed chart
 * rows in end.
 */
#include "reports/personnellists.h"

#include "common/tables.h"
#include "common/timefmt.h"
#include "common/util.h"
#include "personnel/person.h"

namespace pdks {

void PersonNames::open(Database &pdks)
{
    m_dept = pdks.prepare(
        QStringLiteral("SELECT DEPARTMANADI FROM DEPARTMANT WHERE DEPARTMANNO = ? ORDER BY rowid"));
    // The group lookup takes only rows meeting the LIVE condition, first by rowid. The department
    // lookup has no such filter and reads whichever row the query returns first.
    m_group = pdks.prepare(QStringLiteral("SELECT GRUPADI FROM GRUPT WHERE GRUPKODU = ? AND ") +
                           LIVE + QStringLiteral(" ORDER BY rowid LIMIT 1"));
    // Clearing the caches keeps names from an earlier run out of this one.
    m_depts.clear();
    m_groups.clear();
}

namespace {

// Runs the prepared query with the key and returns the first column of the first row, or an empty
// text when there is no row. finish releases the query for the next key.
QString firstText(QSqlQuery &q, qint64 key)
{
    Database::run(q, {key});
    const QString out = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return out;
}

// A date field of the person's row as the system shows it; the empty date
// mask is no date; another unreadable value shows as it is stored.
QString dateText(const QVariant &v)
{
    if (v.isNull() || v.toString() == EMPTY_DATE_BOX)
        return {};
    const QDate d = dateFromIso(v);
    return d.isValid() ? showDate(d) : v.toString();
}

QString numberField(const SelectedPerson &p, const QString &field)
{
    return storedNumberText(p.value(field));
}

// An amount as its plain text on a Turkish system: "4500", "750,5".
QString amountText(const QVariant &v)
{
    if (v.isNull())
        return {};
    // With 'g' and 15 significant digits, 4500 gives "4500" and 750.5 gives "750.5", then "750,5".
    // No digit grouping is added.
    QString s = QString::number(v.toDouble(), 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace

QString PersonNames::department(qint64 no)
{
    // A key with no row is cached as an empty name, so it is queried only once.
    auto it = m_depts.constFind(no);
    if (it == m_depts.cend())
        it = m_depts.insert(no, firstText(m_dept, no));
    return *it;
}

QString PersonNames::group(qint64 code)
{
    // Group code 0 returns empty without a query or a cache entry.
    if (code == 0)
        return {};
    auto it = m_groups.constFind(code);
    if (it == m_groups.cend())
        it = m_groups.insert(code, firstText(m_group, code));
    return *it;
}

QString numberText(double n)
{
    // The cast truncates toward zero: 12.9 gives "12".
    return QString::number(qint64(n));
}

// --- PERSONELLISTESIRAPORU

ReportShape PERSONELLISTESIRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("PERSONELLISTESI");
    s.templateName = QStringLiteral("PERLIST");
    s.course = ReportShape::PerPerson;
    s.count = ReportShape::Rows;
    return s;
}

void PERSONELLISTESIRAPORU::begin(ReportRun &run)
{
    m_names.open(run.pdks());
    m_rows = &run.writer({"AD", "DEPARTMAN", "GRUP", "ISEGIRIS", "KARTNO", "SICILNO"});
}

void PERSONELLISTESIRAPORU::person(ReportRun &, const SelectedPerson &p)
{
    m_rows->add({p.ADSOYAD, m_names.department(p.DEPARTMAN), m_names.group(p.GRUP),
                 showDate(p.ISEGIRISTARIHI), numberField(p, QStringLiteral("KARTNO")),
                 numberField(p, QStringLiteral("SICILNO"))});
}

// --- PERSONELMAASLISTESIRAPORU

ReportShape PERSONELMAASLISTESIRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("PERSONELMAASLISTESI");
    s.templateName = QStringLiteral("PERSONELMAASLISTESI");
    s.course = ReportShape::PerPerson;
    s.count = ReportShape::Rows;
    return s;
}

void PERSONELMAASLISTESIRAPORU::begin(ReportRun &run)
{
    m_names.open(run.pdks());
    m_rows =
        &run.writer({"AD", "KARTNO", "SSK", "DEPARTMAN", "DOGUMTARIHI", "ISEGIRISTARIHI", "MAAS"});
}

void PERSONELMAASLISTESIRAPORU::person(ReportRun &, const SelectedPerson &p)
{
    // SSK is shown as stored and the birth date goes through dateText, while the hire date goes
    // straight to showDate.
    m_rows->add({p.ADSOYAD, numberField(p, QStringLiteral("KARTNO")),
                 p.value(QStringLiteral("SSK")).toString(), m_names.department(p.DEPARTMAN),
                 dateText(p.value(QStringLiteral("DOGUMTARIHI"))), showDate(p.ISEGIRISTARIHI),
                 amountText(p.value(QStringLiteral("MAAS")))});
}

// --- KANGRUBURAPORU

QStringList bloodGroups()
{
    return {QStringLiteral("A Rh+"),  QStringLiteral("B Rh+"), QStringLiteral("AB Rh+"),
            QStringLiteral("0 Rh+"),  QStringLiteral("A Rh-"), QStringLiteral("B Rh-"),
            QStringLiteral("AB Rh-"), QStringLiteral("0 Rh-")};
}

QStringList bloodGroupChartOrder()
{
    return {QStringLiteral("A Rh+"), QStringLiteral("A Rh-"),  QStringLiteral("B Rh+"),
            QStringLiteral("B Rh-"), QStringLiteral("AB Rh+"), QStringLiteral("AB Rh-"),
            QStringLiteral("0 Rh+"), QStringLiteral("0 Rh-")};
}

ReportShape KANGRUBURAPORU::shape(const ReportCriteria &c) const
{
    ReportShape s;
    s.table = QStringLiteral("KANGRUBULISTESI");
    s.course = ReportShape::PerPerson;
    s.count = ReportShape::Rows;
    // The chart lists no rows of its own; KANGRUBU labels each bar and TOPLAMKISI gives its
    // height.
    if (c.chart) {
        s.templateName = QStringLiteral("KANGRUBUGRAFIK");
        s.listed = ReportShape::NoListedRows;
        s.chartLabel = QStringLiteral("KANGRUBU");
        s.chartValue = QStringLiteral("TOPLAMKISI");
    } else {
        s.templateName = QStringLiteral("KANGRUBULISTESI");
        s.listed = ReportShape::CountRowOnly;
    }
    return s;
}

void KANGRUBURAPORU::begin(ReportRun &run)
{
    m_chart = run.criteria().chart;
    m_only = run.criteria().bloodGroup;
    m_counts.clear();
    m_names.open(run.pdks());
    // The writer's fields depend on the mode and must match the rows added in person and end.
    m_rows = m_chart ? &run.writer({"KANGRUBU", "TOPLAMKISI"})
                     : &run.writer({"AD", "DEPARTMAN", "KANGRUBU", "KARTNO", "SICILNO"});
}

void KANGRUBURAPORU::person(ReportRun &, const SelectedPerson &p)
{
    const QString group = p.value(QStringLiteral("KANGRUBU")).toString();
    if (m_chart) {
        // In chart mode the chosen group is ignored. Empty groups and any text outside the eight
        // known groups and NO_BLOOD_GROUP are not counted.
        if (group == NO_BLOOD_GROUP || bloodGroups().contains(group))
            ++m_counts[group];
        return;
    }
    // In list mode an unknown group text is still listed when no group was chosen.
    if (group.isEmpty() || group == NO_BLOOD_GROUP || (!m_only.isEmpty() && group != m_only))
        return;
    m_rows->add({p.ADSOYAD, m_names.department(p.DEPARTMAN), group,
                 numberField(p, QStringLiteral("KARTNO")),
                 numberField(p, QStringLiteral("SICILNO"))});
}

void KANGRUBURAPORU::end(ReportRun &)
{
    if (!m_chart)
        return;
    // Always nine rows: the eight groups in chart order, each 0 when no one has it, then TANIMSIZ
    // with the count of persons without a group.
    for (const QString &g : bloodGroupChartOrder())
        m_rows->add({g, m_counts.value(g)});
    m_rows->add({QStringLiteral("TANIMSIZ"), m_counts.value(NO_BLOOD_GROUP)});
}

} // namespace pdks
