#pragma once

// The serial line window ("Terminal İletişim Parametreleri"): port, line
// settings, the family on the line, the pacing delay, the terminal range and
// the device each port stands for.

#include "common/ui/mdi.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pdks {

class frmTerminalIletisimParametreleri : public OpenOnceWindow<frmTerminalIletisimParametreleri>
{
    Q_OBJECT
public:
    explicit frmTerminalIletisimParametreleri(QWidget *parent = nullptr);

    QComboBox *cmbPort;
    QComboBox *cmbHiz;
    QComboBox *cmbDataBits;
    QComboBox *cmbParity;
    QComboBox *cmbStopBits;
    QComboBox *cmbModel;
    QLineEdit *maskYavaslatma;
    QLineEdit *maskIlkTerminalNumarasi;
    QLineEdit *maskSonTerminalNumarasi;
    QLineEdit *txtAygit; // the device of the chosen port
    QPushButton *cmdKaydet;
    QPushButton *cmdCikis;

    // "Kaydet": false when a check refused the values (message shown).
    bool save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void setDefaults();
    bool checkDelay();
    QHash<int, QString> m_devices; // port number -> device
    bool m_checkingDelay = false;
};

} // namespace pdks
