#pragma once

// Report runs over the benchmark month, as the criteria window runs them.

#include "enginedata.h"

#include "reports/reportrun.h"

namespace pdks::bench {

// A progress stepped once per person-day, as the window's is, showing nothing
// and never cancelled.
inline Progress silentProgress()
{
    Progress p;
    p.step = [](int, const QString &) {};
    p.cancelled = [] { return false; };
    return p;
}

// The routine over FIRST..LAST for everybody, under the title given.
inline ReportOutcome runOverMonth(ReportRoutine &routine, const QString &title)
{
    ReportCriteria c;
    c.title = title;
    c.start = FIRST;
    c.end = LAST;
    return runRoutine(routine, c, silentProgress());
}

} // namespace pdks::bench
