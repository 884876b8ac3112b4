#pragma once

// "Rapor Ayarları": the rounding of the report totals, with a test that
// rounds a sample time by the values typed.

#include "common/ui/mdi.h"

#include <QWidget>

class QPushButton;

namespace pdks {

class TimeBox;

class frmRaporAyarlari : public OpenOnceWindow<frmRaporAyarlari>
{
    Q_OBJECT
public:
    explicit frmRaporAyarlari(QWidget *parent = nullptr);

    TimeBox *maskNokta = nullptr;
    TimeBox *maskYuvarlanacakDeger = nullptr;
    TimeBox *maskSaat = nullptr;
    TimeBox *maskSonuc = nullptr;
    QPushButton *CmdYuvarla = nullptr;
    QPushButton *cmdKaydet = nullptr;
    QPushButton *cmdcikis = nullptr;

    void CmdYuvarla_Click();
    void cmdKaydet_Click();
};

} // namespace pdks
