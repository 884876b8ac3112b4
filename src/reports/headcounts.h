#pragma once

// The head counts of one day, the period's start date: per department
// (MEVCUT, with "Tanımsız" for the persons without one) and per shift
// (VARDIYABAZINDAMEVCUT). Whether a person came is the engine's: at least one
// punch taken for the day. Each person's day is computed once and counted
// into its department or shift; the rows then follow the names' order.

#include "reports/reportrun.h"

#include <map>

namespace pdks {

// One department's or shift's counts.
struct HeadCount
{
    int genel = 0;    // GENELMEVCUT
    int hazir = 0;    // HAZIRMEVCUT
    int ucretli = 0;  // IZINLIUCRETLI: absent on a whole-day paid excuse or leave
    int ucretsiz = 0; // IZINLIUCRETSIZ: absent on a whole-day unpaid one
    int devamsiz() const { return genel - hazir - ucretli - ucretsiz; }
    int gelmeyen() const { return genel - hazir; }
    // One person's day. A whole-day excuse counts only for a person who did
    // not come, and a paid one before an unpaid one, so nobody is counted
    // twice and the absent count never goes negative.
    void add(const PUANTAJSONUCU &r);
};

class MEVCUTRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void end(ReportRun &run) override;

    static inline const QString UNDEFINED = QStringLiteral("Tanımsız");

private:
    std::map<qint64, HeadCount> m_counts;            // by department key; 0: none
    QList<std::pair<qint64, QString>> m_departments; // live ones, by name
};

class VARDIYABAZINDAMEVCUTRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void end(ReportRun &run) override;

private:
    std::map<qint64, HeadCount> m_counts; // by shift code
};

} // namespace pdks
