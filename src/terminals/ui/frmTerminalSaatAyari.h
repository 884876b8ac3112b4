#pragma once

// "Terminal Tarih ve Saat Ayarı": shows a single "Promag TR-510" terminal's
// clock and sets the clocks of every terminal of the line.

#include "terminals/ui/dialoguerun.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pdks {

class DatePicker;

class frmTerminalSaatAyari : public DialogueWindow
{
    Q_OBJECT
public:
    explicit frmTerminalSaatAyari(QWidget *parent = nullptr);
    static frmTerminalSaatAyari *open();

    QLineEdit *maskSaat;
    DatePicker *dtTarih;
    QPushButton *cmdTarihSaatiGonder;
    QPushButton *cmdBilgisayarinTarihSaatiniGonder;
    QPushButton *cmdCikis;
    QLabel *lblUyari;

    void Form_Load();
    void cmdTarihSaatiGonder_Click();
    void cmdBilgisayarinTarihSaatiniGonder_Click();

private:
    void sendClock(QPushButton *button, const std::function<QDateTime()> &when);
};

} // namespace pdks
