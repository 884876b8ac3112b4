#pragma once

// The Sentez transfer: the Link transfer's run with one short line per
// exported person (card number, days of presence, net overtime hours) in
// "MMYYYY.TXT" of the period's start month in the data folder.

#include "transfers/link.h"

namespace pdks {

// "MMYYYY.TXT" of the period start.
QString sentezFileName(const QDate &start);
// Those names, as a regular expression.
inline const QString SENTEZ_FILE_NAMES = QStringLiteral("[0-9]{6}\\.TXT");
// A person's line without line end: the card number's digits right-justified
// in ten (a longer one keeps its last ten digits and is noted; none give ten
// blanks), 30 less the absent days, and the whole hours of overtime 1 less
// the missing time (0 when less).
QByteArray sentezLine(const QString &card, const PeriodTotals &t, FieldNotes *notes);

class SENTEZAKTARIM : public PuantajTransfer
{
protected:
    void prepare(ReportRun &run) override;
    void exportPerson(const SelectedPerson &p, const PeriodTotals &t, int notEmployed) override;
    void finish(ReportRun &run, bool cancelled) override;

private:
    QString m_fileName;
    QByteArray m_bytes;
};

} // namespace pdks
