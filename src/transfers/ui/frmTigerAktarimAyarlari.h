#pragma once

// "Logo Tiger Aktarım Ayarları": the 13 rows of TIGER.INI, each a code for
// column 5, the figure the line carries and a code for columns 75-76.

#include "common/ui/mdi.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pdks {

class frmTigerAktarimAyarlari : public OpenOnceWindow<frmTigerAktarimAyarlari>
{
    Q_OBJECT
public:
    explicit frmTigerAktarimAyarlari(QWidget *parent = nullptr);

    void Form_Load();
    void cmdKaydet_Click();
    void Command2_Click();

    // Row by row, top to bottom.
    QList<QLineEdit *> c5;
    QList<QComboBox *> field;
    QList<QLineEdit *> c75;
    QPushButton *cmdKaydet;
    QPushButton *Command2;
};

} // namespace pdks
