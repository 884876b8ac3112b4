/*
 * Writes one row per person when that person's period ends: the period's two dates, the fields
 * shared with other total tables and, in the detailed variant, five more values. m_detailed is set
 * only by the constructors. shape, begin and personEnd all branch on it, so the table name, the
 * field list and the value list stay in step.
 */
#include "reports/periodtotals.h"

#include "reports/reportfmt.h"

namespace pdks {

QStringList TOPLAMRAPORU::totalFields()
{
    // This order must match totalValues value for value. Both are public statics, so another
    // report can reuse the shared part.
    return {"AD",           "SICILNO",       "KARTNO",         "GRUP",         "NORMAL",
            "TOPLAM",       "VHT",           "BORC",           "FM1",          "FM2",
            "FM3",          "UCRETLIMCSURE", "UCRETSIZMCSURE", "UCRETLIMCGUN", "UCRETSIZMCGUN",
            "CALISILANGUN", "DEVAMSIZGUN",   "HTGUN"};
}

QVariantList TOPLAMRAPORU::totalValues(const PUANTAJSONUCU &r)
{
    const PeriodTotals &t = r.totals;
    return {r.VT_ADSOYAD,
            r.VT_SICILNO,
            r.VT_KARTNO,
            r.VT_GRUPADI,
            t.metin(DONEMNORMAL),
            t.metin(DONEMTOPLAM),
            t.metin(DONEMVHT),
            t.metin(DONEMBORC),
            t.metin(DONEMFM1),
            t.metin(DONEMFM2),
            t.metin(DONEMFM3),
            t.metin(DONEMUCRETLIMCSURE),
            t.metin(DONEMUCRETSIZMCSURE),
            t.metin(DONEMUCRETLIMCGUN),
            t.metin(DONEMUCRETSIZMCGUN),
            t.metin(DONEMCALISILANGUN),
            t.metin(DONEMDEVAMSIZGUN),
            t.metin(DONEMHTGUN)};
}

ReportShape TOPLAMRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = m_detailed ? QStringLiteral("TOPLAMDETAYLI") : QStringLiteral("TOPLAM");
    s.templateName = s.table;
    s.zeroTotalsPerPerson = true;
    s.listed = ReportShape::NoListedRows;
    return s;
}

void TOPLAMRAPORU::begin(ReportRun &run)
{
    // The period dates come first and the detailed fields come last, the same order personEnd uses
    // for its values.
    QStringList fields = QStringList{"BASLAMATARIHI", "BITISTARIHI"} + totalFields();
    if (m_detailed)
        fields << "GECKALMA"
               << "ERKENCIKMA"
               << "MCULI"
               << "MCUSZ"
               << "DEPARTMAN";
    m_rows = &run.writer(fields);
    // The criteria dates are converted once and repeated on every row.
    m_start = reportDate(run.criteria().start);
    m_end = reportDate(run.criteria().end);
}

void TOPLAMRAPORU::personEnd(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    QVariantList values = QVariantList{m_start, m_end} + totalValues(r);
    if (m_detailed) {
        const PeriodTotals &t = r.totals;
        // These five values follow the five extra fields in begin: lateness, early leaving, paid
        // and unpaid work inside excuses, then the department name.
        values << t.metin(DONEMGECKALMA) << t.metin(DONEMERKENCIKMA)
               << t.metin(DONEMMAZERETLIIKENUCRETLICALISMA)
               << t.metin(DONEMMAZERETLIIKENUCRETSIZCALISMA) << r.VT_DEPARTMANADI;
    }
    m_rows->add(values);
}

} // namespace pdks
