/*
 * Produces the Sentez transfer on the run shared with the Link transfer. prepare names the file
 * after the period's start month and clears the buffer. exportPerson appends one line per exported
 * person, with CR LF after it, and files its notes under that file name. finish writes the buffer
 * to the data folder.
 */
#include "transfers/sentez.h"

#include "common/paths.h"
#include "common/util.h"
#include "platform/textcodec.h"

#include <cmath>

namespace pdks {

QString sentezFileName(const QDate &start)
{
    // The name is the start month as MM, then the four-digit year, then ".TXT".
    return start.toString(QStringLiteral("MMyyyy")) + QStringLiteral(".TXT");
}

QByteArray sentezLine(const QString &cardDigits, const PeriodTotals &t, FieldNotes *notes)
{
    // The layout itself keeps the last ten digits of a longer card number.
    const QByteArray card = notes->cut(cardDigits.toLatin1(), 10, QStringLiteral("kart numarası"),
                                       FieldNotes::Keep::End);
    // The cast truncates, so 2.5 absent days give 27.
    const qint64 days = 30 - qint64(t[DONEMDEVAMSIZGUN]);
    const qint64 net = netOvertimeMinutes(t);
    // Integer division drops any part of an hour, so 150 minutes give 2.
    return card.rightJustified(10, ' ') + ' ' + QByteArray::number(days) + ' ' +
           formatFigureBytes(double(net / 60), u"000");
}

void SENTEZAKTARIM::prepare(ReportRun &run)
{
    m_fileName = sentezFileName(run.criteria().start);
    m_bytes.clear();
}

// The days not employed are ignored, so this line's days depend only on absences.
void SENTEZAKTARIM::exportPerson(const SelectedPerson &p, const PeriodTotals &t, int)
{
    FieldNotes n;
    // KARTNO passes through storedNumberText before its digits are cut or padded.
    m_bytes += sentezLine(storedNumberText(p.value(QStringLiteral("KARTNO"))), t, &n) + CRLF;
    note(p, m_fileName, n);
}

void SENTEZAKTARIM::finish(ReportRun &run, bool cancelled)
{
    finishFiles(run, cancelled, QStringLiteral("Sentez"), {{dataPath(m_fileName), m_bytes}});
}

} // namespace pdks
