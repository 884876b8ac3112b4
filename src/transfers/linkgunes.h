#pragma once

// The Link Güneş transfer: one row per person in LINKGUNES, in the columns of
// the Link package's Güneş import, shown through its template; no file.

#include "engine/puantaj.h"
#include "reports/reportrun.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>

namespace pdks {

// The table's columns, in their order.
QStringList linkGunesColumns();
// A person's row, in the order of the columns, from the period totals after
// the person's last day.
QVariantList linkGunesRow(const PUANTAJSONUCU &r, const QDate &start, const QDate &end);

class LINKGUNESAKTARIM : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    RowWriter *m_rows = nullptr;
};

} // namespace pdks
