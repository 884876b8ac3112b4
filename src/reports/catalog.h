#pragma once

// The title table: every report, payroll report and transfer that the
// criteria window runs, with the menu entries that open the window for it and
// the optional controls each shows. The routine behind a title is looked up
// in the routine registry (reportrun.h).

#include <QList>
#include <QString>
#include <QStringList>

namespace pdks {

struct ReportTitle
{
    enum Shows { None = 0, Excuse = 1, BloodGroup = 2 }; // BloodGroup: the list and the chart box
    int no = 0;
    QString title;       // lblRaporAdi; compared exactly
    QString routine;     // the routine's given name
    QStringList actions; // the main window's menu entries (object names)
    int shows = None;
    bool transfer = false; // the button reads "İşlemi Başlat"
};

const QList<ReportTitle> &reportTitles();
const ReportTitle *findReportTitle(const QString &title);

} // namespace pdks
