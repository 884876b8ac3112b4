#pragma once

// The workforce distributions: the selected persons employed during the
// period counted by sex (CINSIYETEGORECALISANLAR) or by age band
// (YASDAGILIMI), from the personnel file alone. The rows are written after
// the last person, every count also when it is 0.

#include "reports/reportrun.h"

#include <array>

namespace pdks {

class CINSIYETEGORECALISANLARRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void end(ReportRun &run) override;

private:
    int m_men = 0, m_women = 0;
};

// The age bands in their row order; the last is "TANIMSIZ".
QStringList ageBands();
// The band of an age in whole years; -1 when none holds it (0 or below, above 200).
int ageBand(int age);
// The age of a birth date in a year: the difference of the calendar years.
// Null, an unreadable date or the empty mask "  .  .    " give no age.
std::optional<int> ageInYear(const QVariant &birth, int year);

class YASDAGILIMIRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void end(ReportRun &run) override;

private:
    int m_year = 0;
    std::array<int, 12> m_counts{};
};

} // namespace pdks
