#include "app/wiring.h"

#include "common/ui/mdi.h"
#include "frame/ui/anaform.h"
#include "payroll_reports/routines.h"
#include "reports/catalog.h"
#include "reports/reportrun.h"
#include "reports/routines.h"
#include "reports/ui/frmRaporAyarlari.h"
#include "reports/ui/frmRaporKriter.h"
#include "transfers/routines.h"
#include "transfers/ui/frmTigerAktarimAyarlari.h"

#include <QAction>
#include <QPointer>

namespace pdks {

void wireReportWindows(anaform &w)
{
    // Every subsystem's routine list is registered here, before the menu
    // entries are enabled by it (the payroll reports' and transfers' lists too).
    static const bool registered = [] {
        registerAttendanceRoutines();
        registerPayrollRoutines();
        registerTransferRoutines();
        return true;
    }();
    Q_UNUSED(registered);

    QPointer<anaform> main(&w);
    frmRaporKriter::setRunDisplay([main] { return main ? main->progress() : Progress{}; },
                                  [main] {
                                      if (main)
                                          main->resetProgress();
                                  });

    // Every entry of the title table opens the criteria window with its
    // title; entries whose routine is not built stay disabled.
    for (const ReportTitle &t : reportTitles()) {
        for (const QString &name : t.actions) {
            QAction *a = w.action(name);
            if (!a)
                continue;
            a->setEnabled(RoutineRegistry::instance().has(t.title));
            const QString title = t.title;
            QObject::connect(a, &QAction::triggered, &w, [title] { frmRaporKriter::open(title); });
        }
    }

    if (QAction *settings = w.action(QStringLiteral("mnuRaporAyarlari"))) {
        settings->setEnabled(true);
        QObject::connect(settings, &QAction::triggered, &w, [] { frmRaporAyarlari::showView(); });
    }

    // The transfers' settings window (its menu, "Aktarımlar", stays hidden).
    if (QAction *a = w.action(QStringLiteral("mnuTigerAktarimAyarlari"))) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, &w, [] { frmTigerAktarimAyarlari::showView(); });
    }
}

} // namespace pdks
