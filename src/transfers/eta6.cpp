#include "transfers/eta6.h"

#include "platform/textcodec.h"
#include "transfers/transfer.h"

namespace pdks {

namespace {

// A blank, then the day figure with at least two digits.
QByteArray dayField(double days, const QString &name, FieldNotes *notes)
{
    return ' ' + notes->fit(formatFigureBytes(days, u"##00"), 2, name);
}

// The hours of a minute total right-justified in 6; a longer text is
// written whole rather than losing its leading digits.
QByteArray hourText(double minutes, const QString &name, FieldNotes *notes)
{
    return notes->fit(formatFigureBytes(minutes / 60.0, u"####0.0"), 6, name)
        .rightJustified(6, ' ');
}

} // namespace

QString eta6FileName(const QDate &start)
{
    return QStringLiteral("ETA") + start.toString(QStringLiteral("MMyy"));
}

Eta6Line eta6Line(const QString &ssk, const PeriodTotals &t)
{
    Eta6Line e;
    FieldNotes &n = e.notes;
    // The layout itself cuts the SSK number to its first 7 characters.
    const QByteArray number = toCp1254(ssk);
    e.sicil = n.cut(number, 7, QStringLiteral("SSK numarası"), FieldNotes::Keep::Start)
                  .leftJustified(7, ' ');
    const QByteArray worked = dayField(t[DONEMCALISILANGUN], QStringLiteral("Çalışılan Gün"), &n);
    const QByteArray holiday = dayField(t[DONEMHTGUN], QStringLiteral("Hafta Tatili Gün"), &n);
    const QByteArray paid =
        dayField(t[DONEMUCRETLIMCGUN], QStringLiteral("Ücretli Mazeret Gün"), &n);
    const QByteArray unpaid =
        dayField(t[DONEMUCRETSIZMCGUN], QStringLiteral("Ücretsiz Mazeret Gün"), &n);
    e.fm1 = hourText(t[DONEMFM1], QStringLiteral("Fazla Mesai 1"), &n);
    e.fm2 = hourText(t[DONEMFM2], QStringLiteral("Fazla Mesai 2"), &n);
    const QByteArray fm3 = hourText(t[DONEMFM3], QStringLiteral("Fazla Mesai 3"), &n);
    // Days to pay count from a fixed 30, whatever the period's length.
    const QByteArray toPay = dayField(30 - (t[DONEMDEVAMSIZGUN] + t[DONEMUCRETSIZMCGUN]),
                                      QStringLiteral("Ödenecek Gün"), &n);
    e.line = e.sicil + worked + holiday + paid + unpaid + " 04" + ' ' + e.fm1 + ' ' + e.fm2 + ' ' +
             fm3 + toPay;
    return e;
}

ReportShape ETA6AKTARIM::shape(const ReportCriteria &) const
{
    return perPersonTotalsShape(QStringLiteral("ETA6"));
}

void ETA6AKTARIM::begin(ReportRun &run)
{
    m_fileName = eta6FileName(run.criteria().start);
    m_bytes.clear();
    m_unfit.clear();
    m_rows = &run.writer(
        {QStringLiteral("SICILNO"), QStringLiteral("FAZLAMESAI1"), QStringLiteral("FAZLAMESAI2")});
    run.setShowReport(false);
}

void ETA6AKTARIM::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    const Eta6Line e = eta6Line(p.value(QStringLiteral("SSK")).toString(), r.totals);
    m_unfit.add(p, e.notes);
    m_rows->add({fromCp1254(e.sicil), fromCp1254(e.fm1), fromCp1254(e.fm2)});
    m_bytes += e.line + CRLF;
}

void ETA6AKTARIM::finish(ReportRun &run, bool cancelled)
{
    finishExportFile(run, QStringLiteral("ETA6"), m_fileName, m_bytes, cancelled, m_unfit.note());
}

} // namespace pdks
