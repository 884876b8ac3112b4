#pragma once

// The annual leave book (YILLIKIZINDEFTERI): for each selected person a page
// of text lines, one row each: the days of annual leave earned, taken and
// left in each year of service from the first anniversary, and the totals.
// It reads no attendance and no period; the leave entries come from
// YILLIKIZIN.MDB.

#include "personnel/annualleave.h"
#include "reports/reportrun.h"

namespace pdks {

// The lines of one person's page. `today` decides how far the years without
// leave go; a person without a hire date gets an empty date, no year lines
// and zero totals.
QStringList leaveBookLines(const QString &name, double sicilNo, const QDate &hired,
                           const QList<LeaveEntry> &entries, const QDate &today);

class YILLIKIZINDEFTERIRAPORU : public ReportRoutine
{
public:
    explicit YILLIKIZINDEFTERIRAPORU(const QDate &today = QDate::currentDate())
        : m_today(today)
    {
    }
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;

private:
    QDate m_today;
    Database m_leave;
    RowWriter *m_rows = nullptr;
};

} // namespace pdks
