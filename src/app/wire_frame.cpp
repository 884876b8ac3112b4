/*
 * Enables the opening-options and about entries of the main window and connects each to its
 * window; the about box runs as a modal dialog on the stack, parented to the main window.
 */
#include "app/wiring.h"

#include "frame/ui/anaform.h"
#include "frame/ui/frmHakkinda.h"
#include "frame/ui/frmProgramAcilisAyarlari.h"

#include <QAction>

namespace pdks {

void wireFrameWindows(anaform &w)
{
    QAction *options = w.action(QStringLiteral("mnuProgramAcilisAyarlari"));
    options->setEnabled(true);
    QObject::connect(options, &QAction::triggered, &w, [] { frmProgramAcilisAyarlari::open(); });

    QAction *about = w.action(QStringLiteral("mnuHakkinda"));
    about->setEnabled(true);
    QObject::connect(about, &QAction::triggered, &w, [&w] {
        frmHakkinda dialog(&w);
        dialog.exec();
    });
}

} // namespace pdks
