#include "app/wiring.h"

#include "frame/ui/anaform.h"
#include "terminals/ui/frmTerminal.h"
#include "terminals/ui/frmTerminalIletisimParametreleri.h"

#include <QAction>

namespace pdks {

void wireTerminalWindows(anaform &w)
{
    QAction *terminals = w.action(QStringLiteral("mnuTerminalTanimlama"));
    terminals->setEnabled(true);
    QObject::connect(terminals, &QAction::triggered, &w, [] { frmTerminal::open(); });

    QAction *line = w.action(QStringLiteral("mnuIletisimParametreleri"));
    line->setEnabled(true);
    QObject::connect(line, &QAction::triggered, &w,
                     [] { frmTerminalIletisimParametreleri::open(); });
}

} // namespace pdks
