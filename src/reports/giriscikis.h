#pragma once

// The entry and exit report: each selected person's every day as entry and
// exit pairs with the day's total and normal work and the excuse, or the day
// marked as a holiday or an absence. Table GIRISCIKIS, template GIRCIK.

#include "reports/reportrun.h"

namespace pdks {

class GIRISCIKISRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void day(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    QString dayText(const QDate &day) const;
    RowWriter *m_first = nullptr; // the day's first pair, with the day and the person
    RowWriter *m_pair = nullptr;  // a further pair
    RowWriter *m_none = nullptr;  // a day without punches
    QVariant m_start, m_end;
    QDate m_firstDay;
    QStringList m_days;
};

} // namespace pdks
