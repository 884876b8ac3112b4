#pragma once

// The ETA6 transfer: one fixed-layout line per person, keyed by the SSK
// number, in "ETAMMYY"; the key and the first two overtime texts in the
// table ETA6.

#include "engine/puantaj.h"
#include "reports/reportrun.h"
#include "transfers/transfer.h"

#include <QByteArray>
#include <QDate>

namespace pdks {

// "ETA" with the month and the last two digits of the year of the period start.
QString eta6FileName(const QDate &start);
// Those names, as a regular expression.
inline const QString ETA6_FILE_NAMES = QStringLiteral("ETA[0-9]{4}");

struct Eta6Line
{
    QByteArray line;     // the ten fields, without line end
    QByteArray sicil;    // field 1: the SSK number padded or cut to 7
    QByteArray fm1, fm2; // fields 7 and 8 without their leading blank
    FieldNotes notes;    // the figures written wider than their fields
};
Eta6Line eta6Line(const QString &ssk, const PeriodTotals &t);

class ETA6AKTARIM : public TransferRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    void finish(ReportRun &run, bool cancelled) override;

    QString m_fileName;
    QByteArray m_bytes;
    RowWriter *m_rows = nullptr;
    UnfitFields m_unfit;
};

} // namespace pdks
