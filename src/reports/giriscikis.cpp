/*
 * Writes the entry and exit report with three writers. A day that has punches, or lies outside the
 * employment, gives a first row with the person, the totals and the first pair, then one further
 * row for each later pair. Any other day gives a single row with a note. begin opens the writers
 * and builds the period's day texts before any day call.
 */
#include "reports/giriscikis.h"

#include "reports/reportfmt.h"

namespace pdks {

ReportShape GIRISCIKISRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("GIRISCIKIS");
    s.templateName = QStringLiteral("GIRCIK");
    return s;
}

void GIRISCIKISRAPORU::begin(ReportRun &run)
{
    m_first = &run.writer({"BASLAMATARIHI", "BITISTARIHI", "TARIH", "ADSOYAD", "KARTNO", "SICILNO",
                           "TOPLAM", "NORMAL", "DEPARTMAN", "MC", "GIRIS", "CIKIS"});
    m_pair = &run.writer({"GIRIS", "CIKIS"});
    m_none = &run.writer({"TARIH", "BASLAMATARIHI", "BITISTARIHI", "ADSOYAD", "DEPARTMAN", "KARTNO",
                          "SICILNO", "MC", "ACIKLAMA"});
    m_firstDay = run.criteria().start;
    m_start = reportDate(run.criteria().start);
    m_end = reportDate(run.criteria().end);
    // The day texts are the same for every person: made once.
    m_days.clear();
    for (QDate d = run.criteria().start; d <= run.criteria().end; d = d.addDays(1))
        m_days << reportDayText(d);
}

QString GIRISCIKISRAPORU::dayText(const QDate &day) const
{
    const qint64 i = m_firstDay.isValid() ? m_firstDay.daysTo(day) : -1;
    return i >= 0 && i < m_days.size() ? m_days[i] : reportDayText(day);
}

void GIRISCIKISRAPORU::day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    // This is computed for every day but used only on the punched branch.
    const QString first = punchField(r, 1);
    // A day outside the employment takes the punched branch even with no punches, so it gets a
    // first row with its totals.
    const bool punched = r.outsideEmployment || r.VT_HAREKETSAYISI > 0;
    if (punched) {
        m_first->add({m_start, m_end, dayText(r.day), r.VT_ADSOYAD, r.VT_KARTNO, r.VT_SICILNO,
                      hhmm(r.toplam), hhmm(r.normal), r.VT_DEPARTMANADI, r.VT_MAZERET, first,
                      punchField(r, 2)});
        // Further pairs up to the first whose entry is empty.
        for (int entry = 3; entry <= 9 && entry <= r.VT_HAREKETSAYISI; entry += 2)
            m_pair->add({punchField(r, entry), punchField(r, entry + 1)});
        return;
    }
    QString note;
    // A non-holiday day that has an excuse keeps an empty note. Its excuse still appears in the MC
    // field.
    if (r.VT_TATILMI == 1)
        note = QStringLiteral("Tatil");
    else if (r.VT_MAZERET.isEmpty())
        note = QStringLiteral("Devamsız");
    m_none->add({dayText(r.day), m_start, m_end, r.VT_ADSOYAD, r.VT_DEPARTMANADI, r.VT_KARTNO,
                 r.VT_SICILNO, r.VT_MAZERET, note});
}

} // namespace pdks
