#pragma once

// "USTR İletişim": downloads a USTR terminal's punches, reads and sets its clock.

#include "terminals/ui/dialoguerun.h"
#include "terminals/ustr.h"

#include <QWidget>
#include <memory>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace pdks {

class ClockBox;
class DatePicker;

class frmUSTRIletisim : public DialogueWindow
{
    Q_OBJECT
public:
    explicit frmUSTRIletisim(QWidget *parent = nullptr);
    ~frmUSTRIletisim() override;
    static frmUSTRIletisim *open();

    QPushButton *Command7; // "Cihazdaki Bilgileri Aktar"
    QListWidget *List1;
    QGroupBox *Frame3;     // "Tarih/Saat Ayarı"
    QPushButton *Command1; // "Cihazın Saatini Oku"
    DatePicker *dtokutarih;
    ClockBox *dtokusaat;
    QPushButton *Command3; // "Tarih/Saat Gönder"
    DatePicker *dtyaztarih;
    ClockBox *dtyazsaat;
    QPushButton *Command8; // "Bilgisayarın Tarih/Saatini Gönder"
    QPushButton *Command9; // "Kapat"

    void Command7_Click();
    void Command1_Click();
    void Command3_Click();
    void Command8_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void setClock(QPushButton *button, const QDateTime &moment);
    std::unique_ptr<UstrDialogue> m_dialogue;
};

} // namespace pdks
