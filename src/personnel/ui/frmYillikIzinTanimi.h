#pragma once

// The annual-leave entitlement settings ("Yıllık İzin Tanımları"): the ten
// bands of years worked and days earned and the four switches, stored at once
// by "Kaydet"; "Kapat" and the close box drop the changes.

#include "common/ui/mdi.h"
#include "personnel/annualleave.h"

#include <QWidget>

#include <array>

class QPushButton;
class QRadioButton;

namespace pdks {

class TwoDigitBox;

class frmYillikIzinTanimi : public OpenOnceWindow<frmYillikIzinTanimi>
{
    Q_OBJECT
public:
    explicit frmYillikIzinTanimi(QWidget *parent = nullptr);

    void cmdKaydet_Click();
    void cmdKapat_Click();

    // The settings as the controls show them.
    LeaveSettings shown() const;

    std::array<TwoDigitBox *, 10> txtCalisilanYil{};
    std::array<TwoDigitBox *, 10> txtHakedilenIzin{};
    QRadioButton *opCumartesiDahilEvet, *opCumartesiDahilHayir;
    QRadioButton *opPazarDahilEvet, *opPazarDahilHayir;
    QRadioButton *opResmiTatilDahilEvet, *opResmiTatilDahilHayir;
    QRadioButton *opArtanIzinleriDevretEvet, *opArtanIzinleriDevretHayir;
    QPushButton *cmdKaydet;
    QPushButton *cmdKapat;

private:
    void showSettings(const LeaveSettings &s);
};

} // namespace pdks
