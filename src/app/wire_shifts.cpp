/*
 * Enables the shift-definition, group-wizard and group-calendar entries; the wizard and the
 * calendar receive the main window's progress display. It also gives the copy window its
 * wait-window callbacks.
 */
#include "app/wiring.h"

#include "common/ui/frmMesaj.h"
#include "common/ui/mdi.h"
#include "frame/ui/anaform.h"
#include "shifts/ui/frmGrup.h"
#include "shifts/ui/frmGrupTakvim.h"
#include "shifts/ui/frmvardiya.h"

#include <QAction>

namespace pdks {

void wireShiftWindows(anaform &w)
{
    QAction *shifts = w.action(QStringLiteral("mnuVardiyaTanimlama"));
    shifts->setEnabled(true);
    QObject::connect(shifts, &QAction::triggered, &w, [] { frmvardiya::showView(); });

    QAction *wizard = w.action(QStringLiteral("mnuGrupOlusturmaSihirbazi"));
    wizard->setEnabled(true);
    QObject::connect(wizard, &QAction::triggered, &w, [&w] { frmGrup::showView(w.progress()); });

    QAction *calendar = w.action(QStringLiteral("mnuGrupTakvimi"));
    calendar->setEnabled(true);
    QObject::connect(calendar, &QAction::triggered, &w,
                     [&w] { frmGrupTakvim::showView(w.progress()); });

    // frmKopyala shows and closes its wait message through these two callbacks, which forward to
    // the shared message window with an empty second text.
    frmKopyala::setWaitWindow(
        [](const QString &text, const QString &title) { MESAJGOSTER(text, QString(), title); },
        [] { MESAJKAPAT(); });
}

} // namespace pdks
