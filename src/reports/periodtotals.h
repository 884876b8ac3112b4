#pragma once

// The period total reports: one row of the engine's period totals and day
// counts per person, as the engine's texts. TOPLAM, and TOPLAMDETAYLI with
// lateness, early leaving, the time worked inside excuses and the department.

#include "reports/reportrun.h"

namespace pdks {

class TOPLAMRAPORU : public ReportRoutine
{
public:
    TOPLAMRAPORU()
        : TOPLAMRAPORU(false)
    {
    }
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

    // The fields both tables share, in order, and their values after the last day.
    static QStringList totalFields();
    static QVariantList totalValues(const PUANTAJSONUCU &r);

protected:
    explicit TOPLAMRAPORU(bool detailed)
        : m_detailed(detailed)
    {
    }

private:
    bool m_detailed;
    RowWriter *m_rows = nullptr;
    QVariant m_start, m_end;
};

class DETAYLITOPLAMRAPORU : public TOPLAMRAPORU
{
public:
    DETAYLITOPLAMRAPORU()
        : TOPLAMRAPORU(true)
    {
    }
};

} // namespace pdks
