#pragma once

// The overtime total report (FMTOPLAM): the period totals of each person with
// the overtime weighted by the percentages of the person's salary profile and
// set off against the missing time.

#include "reports/reportrun.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace pdks {

// The netting of one person's period: missing time against weighted overtime.
struct OvertimeNetting
{
    double weighted = 0;   // W, minutes
    double borc = 0;       // B, minutes: what stays of the missing time
    double net = 0;        // N, minutes: what stays of the weighted overtime
    QString borcText;      // B as an hour text, whole minutes first ("001:00")
    double mesaiBolu2 = 0; // N in hours, halved
};
// Missing time and the three overtime totals in minutes; the profile's three
// percentages, none when the person has no profile (all factors 0).
OvertimeNetting netOvertime(double borc, const std::array<double, 3> &fm,
                            const std::optional<std::array<double, 3>> &percents);

class FAZLAMESAITOPLAMRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    RowWriter *m_rows = nullptr;
    QVariant m_start, m_end;
    std::unordered_map<qint64, std::array<double, 3>> m_percents; // by profile key
};

} // namespace pdks
