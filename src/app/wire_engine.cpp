#include "app/wiring.h"

#include "engine/ui/frmGunluk.h"
#include "engine/ui/frmMCisleme.h"
#include "engine/ui/frmPuantajHesaplatma.h"
#include "frame/ui/anaform.h"

#include <QAction>

namespace pdks {

void wireEngineWindows(anaform &w)
{
    // The login may disable the daily view again by the user's right.
    QAction *daily = w.action(QStringLiteral("mnuGunlukGorunum"));
    daily->setEnabled(true);
    QObject::connect(daily, &QAction::triggered, &w, [] { frmGunluk::showView(); });

    QAction *excuses = w.action(QStringLiteral("mnuMazeretIsleme"));
    excuses->setEnabled(true);
    QObject::connect(excuses, &QAction::triggered, &w, [] { frmMCisleme::showView(); });

    // The stored-results entry stays disabled in its hidden menu, as the menu
    // tree has it; the connection serves should the entry ever be enabled.
    QAction *recompute = w.action(QStringLiteral("mnuPuantajHesaplatma"));
    QObject::connect(recompute, &QAction::triggered, &w, [&w] {
        frmPuantajHesaplatma dialog(w.progress(), &w);
        dialog.exec();
        w.resetProgress();
    });
}

} // namespace pdks
