#pragma once

// The opening options: the opening computation (shown, not changeable), the
// background picture switch, and the login switch while the login is off.

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace pdks {

class frmProgramAcilisAyarlari : public QWidget
{
    Q_OBJECT
public:
    explicit frmProgramAcilisAyarlari(QWidget *parent = nullptr);
    // Opens the window as a child of the main window, or brings the open one to the front.
    static frmProgramAcilisAyarlari *open();

    // Reads the three switches; false after a database error (message shown).
    bool Form_Load();
    void cmdTamam_Click();
    void cmdVazgec_Click();

    QCheckBox *chkOtomatikHesapla = nullptr;
    QCheckBox *chkArkaPlanResmi = nullptr;
    QCheckBox *chkSifreSorulsun = nullptr;
    QPushButton *cmdTamam = nullptr;
    QPushButton *cmdVazgec = nullptr;
};

} // namespace pdks
