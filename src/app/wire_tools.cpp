#include "app/wiring.h"

#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "frame/ui/anaform.h"
#include "tools/ui/batchwindows.h"
#include "tools/ui/frmKisiselSMSGonderimi.h"

#include <QAction>
#include <QPointer>

namespace pdks {

namespace {

template <class W> void connectEntry(anaform &w, const char *name)
{
    QAction *a = w.action(QString::fromLatin1(name));
    if (!a)
        return;
    a->setEnabled(true);
    // One window of each kind: a second entry raises the open one.
    QObject::connect(a, &QAction::triggered, &w, [] { showOnce<W>(); });
}

} // namespace

void wireToolWindows(anaform &w)
{
    QPointer<anaform> main(&w);
    BatchToolWindow::setRunDisplay([main] { return main ? main->progress() : Progress{}; },
                                   [main] {
                                       if (main)
                                           main->resetProgress();
                                   });
    // The submenus holding these entries stay hidden; the windows work all the same.
    connectEntry<frmGirisCikisEkleme>(w, "mnuGirisCikisEkleme");
    connectEntry<frm24SaatDuzenlemeAyari>(w, "mnuDuzenlemeAyarlari");
    connectEntry<frmOtomatikVardiyaDegistirmeIslemi>(w, "mnuOtomatikVardiyaDegistirmeIslemi");
    connectEntry<frmOtomatikVardiyaDegistirmeAyarlari>(w, "mnuOtomatikVardiyaDegistirmeAyarlari");
    connectEntry<frmKisiselSMSGonderimi>(w, "mnuKisiselMesajGonderimi");
}

} // namespace pdks
