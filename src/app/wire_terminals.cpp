/*
 * Enables the terminal entries of the main window. The terminal and line-parameter windows open
 * from their own entries. The download windows are registered with the main window under their
 * model constant rather than tied to an entry. The clock, bell and text-file transfer windows open
 * through static open calls.
 */
#include "app/wiring.h"

#include "frame/ui/anaform.h"
#include "terminals/lineparams.h"
#include "terminals/ui/frmTerminal.h"
#include "terminals/ui/frmTerminalIletisimParametreleri.h"
#include "terminals/ui/frmTerminalSaatAyari.h"
#include "terminals/ui/frmTerminaldenBilgileriAktar.h"
#include "terminals/ui/frmTerminallerdenBilgiTransferi.h"
#include "terminals/ui/frmUSTRIletisim.h"
#include "terminals/ui/frmZilProgrami.h"

#include <QAction>

namespace pdks {

void wireTerminalWindows(anaform &w)
{
    QAction *terminals = w.action(QStringLiteral("mnuTerminalTanimlama"));
    terminals->setEnabled(true);
    QObject::connect(terminals, &QAction::triggered, &w, [] { frmTerminal::showView(); });

    QAction *line = w.action(QStringLiteral("mnuIletisimParametreleri"));
    line->setEnabled(true);
    QObject::connect(line, &QAction::triggered, &w,
                     [] { frmTerminalIletisimParametreleri::showView(); });

    // The serial dialogues: the download window of the stored model, the
    // clock and the bell schedule of the TR-510 family.
    w.setTerminalDownloadWindow(MODEL_TR510, [] { frmTerminaldenBilgileriAktar::open(); });
    // The USTR model gets its own communication window in place of the download window.
    w.setTerminalDownloadWindow(MODEL_USTR, [] { frmUSTRIletisim::open(); });
    QAction *clock = w.action(QStringLiteral("mnuTerminalZamanAyari"));
    clock->setEnabled(true);
    QObject::connect(clock, &QAction::triggered, &w, [] { frmTerminalSaatAyari::open(); });
    QAction *bell = w.action(QStringLiteral("mnuZilProgrami"));
    bell->setEnabled(true);
    QObject::connect(bell, &QAction::triggered, &w, [] { frmZilProgrami::open(); });
    QAction *files = w.action(QStringLiteral("mnuTextDosyadanBilgiTransferi"));
    files->setEnabled(true);
    // The text-file transfer is handed the main window's progress display and a callback that
    // resets it. Both lambdas capture the main window by reference, and the main window as the
    // connection's context removes the lambda along with it.
    QObject::connect(files, &QAction::triggered, &w, [&w] {
        frmTerminallerdenBilgiTransferi::open(w.progress(), [&w] { w.resetProgress(); });
    });
}

} // namespace pdks
