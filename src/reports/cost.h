#pragma once

// The cost report: a day's share of the monthly salary (a thirtieth), a meal
// and an insurance charge for every day a selected person came to work,
// summed into one row of MALIYET. The two charges come from MALIYET.INI,
// created with two lines "0" when it is missing.

#include "reports/reportrun.h"

namespace pdks {

inline const QString MALIYET_INI = QStringLiteral("MALIYET.INI");
// The names of the files the reports write (this one alone), as regular expressions.
QStringList reportWrittenNames();

struct CostCharges
{
    double meal = 0;
    double insurance = 0;
    QStringList unreadable; // the line numbers (1, 2) that counted as 0
};

// Reads the charges from the file, creating it when it cannot be read. A line
// that is not a number in the Turkish format ("12,50"), or a missing line,
// counts as 0.
CostCharges readCostCharges(const QString &path);
// A number written the Turkish way; false when the text is not one.
bool parseTurkishNumber(const QString &text, double *out);

class MALIYETRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void day(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;
    void end(ReportRun &run) override;

private:
    mutable CostCharges m_charges; // read when the run takes the shape
    double m_days = 0, m_labour = 0, m_meal = 0, m_insurance = 0;
    // The person's fields the days use, taken once a person.
    bool m_insured = false;
    double m_salary = 0;
};

} // namespace pdks
