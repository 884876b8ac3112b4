/*
 * Counts selected persons by sex or by age band. begin() resets the counts, person() adds one
 * person, and end() writes one row per group. Because rows come only from the counters, every
 * group appears even at 0.
 */
#include "reports/workforce.h"

#include "common/timefmt.h"

namespace pdks {

namespace {

// Both reports use the same shape: the template has the table's name, the run goes person by
// person, and there are no listed rows.
ReportShape countShape(const char *table)
{
    ReportShape s;
    s.table = QString::fromLatin1(table);
    s.templateName = s.table;
    s.course = ReportShape::PerPerson;
    s.listed = ReportShape::NoListedRows;
    return s;
}

} // namespace

// --- by sex

ReportShape CINSIYETEGORECALISANLARRAPORU::shape(const ReportCriteria &) const
{
    return countShape("CINSIYETEGORECALISANLAR");
}

void CINSIYETEGORECALISANLARRAPORU::begin(ReportRun &)
{
    m_men = m_women = 0;
}

void CINSIYETEGORECALISANLARRAPORU::person(ReportRun &, const SelectedPerson &p)
{
    // Any value other than "Erkek", empty included, is counted under "Bayan".
    if (p.value(QStringLiteral("CINSIYET")).toString() == QStringLiteral("Erkek"))
        ++m_men;
    else
        ++m_women;
}

void CINSIYETEGORECALISANLARRAPORU::end(ReportRun &run)
{
    RowWriter &w = run.writer({"CINSIYET", "SAYI"});
    w.add({QStringLiteral("Erkek"), m_men});
    w.add({QStringLiteral("Bayan"), m_women});
}

// --- by age

QStringList ageBands()
{
    return {QStringLiteral("0-15"),  QStringLiteral("16-20"),    QStringLiteral("21-25"),
            QStringLiteral("26-30"), QStringLiteral("31-35"),    QStringLiteral("36-40"),
            QStringLiteral("41-45"), QStringLiteral("46-50"),    QStringLiteral("51-55"),
            QStringLiteral("56-60"), QStringLiteral("61-üzeri"), QStringLiteral("TANIMSIZ")};
}

// Example: 16 gives (0)/5+1 = 1, that is "16-20"; 25 gives 9/5+1 = 2, "21-25"; 60 gives 44/5+1 =
// 9, "56-60".
int ageBand(int age)
{
    if (age <= 0 || age > 200)
        return -1;
    if (age <= 15)
        return 0;
    if (age > 60)
        return 10;
    return (age - 16) / 5 + 1;
}

std::optional<int> ageInYear(const QVariant &birth, int year)
{
    if (birth.isNull())
        return std::nullopt;
    const QString text = birth.toString();
    // The ISO form is read first, then the shown form. Month and day are ignored, so anyone born
    // in the year counts as one year older.
    QDate d = dateFromIso(birth);
    if (!d.isValid())
        d = parseShownDate(text); // a date kept as it was typed
    if (!d.isValid())
        return std::nullopt;
    return year - d.year();
}

ReportShape YASDAGILIMIRAPORU::shape(const ReportCriteria &) const
{
    return countShape("YASDAGILIMI");
}

void YASDAGILIMIRAPORU::begin(ReportRun &)
{
    // The year is fixed once per run, so every person's age uses the same year.
    m_year = QDate::currentDate().year();
    m_counts.fill(0);
}

void YASDAGILIMIRAPORU::person(ReportRun &, const SelectedPerson &p)
{
    const std::optional<int> age = ageInYear(p.value(QStringLiteral("DOGUMTARIHI")), m_year);
    // A person without a readable birth date counts as TANIMSIZ (index 11). An age outside every
    // band is not counted at all.
    if (!age) {
        ++m_counts[11];
        return;
    }
    const int band = ageBand(*age);
    if (band >= 0)
        ++m_counts[size_t(band)];
}

void YASDAGILIMIRAPORU::end(ReportRun &run)
{
    RowWriter &w = run.writer({"YASGRUBU", "TOPLAM"});
    const QStringList bands = ageBands();
    for (int i = 0; i < bands.size(); ++i)
        w.add({bands[i], m_counts[size_t(i)]});
}

} // namespace pdks
