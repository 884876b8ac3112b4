#include "transfers/eta6.h"

#include "platform/textcodec.h"
#include "transfers/transfer.h"

namespace pdks {

namespace {

// A blank, then the day figure with at least two digits.
QByteArray dayField(double days)
{
    return ' ' + formatFigureBytes(days, u"##00");
}

// The hours of a minute total right-justified in 6; a longer text keeps its
// last 6 characters, and *cut says so.
QByteArray hourText(double minutes, bool *cut)
{
    const QByteArray t = formatFigureBytes(minutes / 60.0, u"####0.0");
    *cut = t.size() > 6;
    return *cut ? t.right(6) : t.rightJustified(6, ' ');
}

} // namespace

QString eta6FileName(const QDate &start)
{
    return QStringLiteral("ETA") + start.toString(QStringLiteral("MMyy"));
}

Eta6Line eta6Line(const QString &ssk, const PeriodTotals &t)
{
    Eta6Line e;
    const QByteArray number = toCp1254(ssk);
    e.sicil = number.leftJustified(7, ' ', true);
    if (number.size() > 7)
        e.cut << QStringLiteral("SSK numarası");
    bool cut = false;
    e.fm1 = hourText(t[DONEMFM1], &cut);
    if (cut)
        e.cut << QStringLiteral("Fazla Mesai 1");
    e.fm2 = hourText(t[DONEMFM2], &cut);
    if (cut)
        e.cut << QStringLiteral("Fazla Mesai 2");
    const QByteArray fm3 = hourText(t[DONEMFM3], &cut);
    if (cut)
        e.cut << QStringLiteral("Fazla Mesai 3");
    // Days to pay count from a fixed 30, whatever the period's length.
    const double toPay = 30 - (t[DONEMDEVAMSIZGUN] + t[DONEMUCRETSIZMCGUN]);
    e.line = e.sicil + dayField(t[DONEMCALISILANGUN]) + dayField(t[DONEMHTGUN]) +
             dayField(t[DONEMUCRETLIMCGUN]) + dayField(t[DONEMUCRETSIZMCGUN]) + " 04" + ' ' +
             e.fm1 + ' ' + e.fm2 + ' ' + fm3 + dayField(toPay);
    return e;
}

ReportShape ETA6AKTARIM::shape(const ReportCriteria &) const
{
    return transferShape(QStringLiteral("ETA6"));
}

void ETA6AKTARIM::begin(ReportRun &run)
{
    m_fileName = eta6FileName(run.criteria().start);
    m_bytes.clear();
    m_cut.clear();
    m_rows = &run.writer(
        {QStringLiteral("SICILNO"), QStringLiteral("FAZLAMESAI1"), QStringLiteral("FAZLAMESAI2")});
    run.setShowReport(false);
}

void ETA6AKTARIM::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    const Eta6Line e = eta6Line(p.value(QStringLiteral("SSK")).toString(), r.totals);
    for (const QString &field : e.cut)
        m_cut << leftOutItem(p, field);
    m_rows->add({fromCp1254(e.sicil), fromCp1254(e.fm1), fromCp1254(e.fm2)});
    m_bytes += e.line + CRLF;
}

QString ETA6AKTARIM::notes() const
{
    return leftOutNote(QStringLiteral("Alanına sığmadığı için kısaltılarak yazılan değerler:"),
                       m_cut);
}

void ETA6AKTARIM::end(ReportRun &run)
{
    finishExportFile(run, QStringLiteral("ETA6"), m_fileName, m_bytes, false, notes());
}

void ETA6AKTARIM::cancelled(ReportRun &run)
{
    finishExportFile(run, QStringLiteral("ETA6"), m_fileName, m_bytes, true, notes());
}

} // namespace pdks
