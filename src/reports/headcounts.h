#pragma once

// The head counts of one day, the period's start date: per department
// (MEVCUT, with "Tanımsız" for the persons without one) and per shift
// (VARDIYABAZINDAMEVCUT). Whether a person came is the engine's: at least one
// punch taken for the day. Each department (then "Tanımsız") or each shift is
// one pass over all selected persons, in the names' order, and its row is
// written when its pass ends, so a cancel keeps the rows of the passes done.

#include "reports/reportrun.h"

namespace pdks {

// What the head counts read of a person's start date.
struct StartDay
{
    int punches = 0; // VT_HAREKETSAYISI
    bool paid = false;
    bool unpaid = false;
    qint64 shift = 0; // VT_VARDIYAKODU; 0 outside the employment
};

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
    void add(const StartDay &d);
};

class MEVCUTRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    bool walk(ReportRun &run) override;

    static inline const QString UNDEFINED = QStringLiteral("Tanımsız");
};

class VARDIYABAZINDAMEVCUTRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    bool walk(ReportRun &run) override;
};

} // namespace pdks
