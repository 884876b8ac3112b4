#pragma once

// "Terminallerden Bilgileri Aktarma": the punch download of the "Promag
// TR-510" terminals of the line, terminal by terminal.

#include "terminals/tr510download.h"
#include "terminals/ui/dialoguerun.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace pdks {

class frmTerminaldenBilgileriAktar : public DialogueWindow
{
    Q_OBJECT
public:
    explicit frmTerminaldenBilgileriAktar(QWidget *parent = nullptr);
    // Opens the window modally and shows a single terminal's record count.
    static frmTerminaldenBilgileriAktar *open();

    QLabel *lblTerminalNoBaslik;
    QLabel *lblTerminalNo;
    QLabel *lblKayitSayisi;
    QLabel *lblAktarilanKayitSayisi;
    QProgressBar *gosterge;
    QPushButton *cmdTransferIsleminiBaslat;
    QPushButton *cmdCikis;

    // The window's opening: a single terminal's count.
    void Form_Load();
    // "Terminalden bilgileri al"
    void cmdTransferIsleminiBaslat_Click();

private:
    DownloadHooks downloadHooks();
};

} // namespace pdks
