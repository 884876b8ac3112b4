#pragma once

// The shift window: the live shifts and every field of one on six tabs, on the
// record-editing scheme. Every save and every closing reloads the shift cache.

#include "common/ui/mdi.h"
#include "shifts/shift.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace pdks {

class EditScheme;
class TimeBox;

class frmvardiya : public OpenOnceWindow<frmvardiya>
{
    Q_OBJECT
public:
    explicit frmvardiya(QWidget *parent = nullptr);

    EditScheme *scheme() const { return m_scheme; }
    QTabWidget *SSTab1() const { return m_tabs; }
    QListWidget *VardiyaList() const { return m_list; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGeneral(QWidget *page);
    void buildOvertime(QWidget *page);
    void buildBreaks(QWidget *page);
    void buildOther(QWidget *page);
    void buildAutomatic(QWidget *page);
    void buildRounding(QWidget *page);
    void setKeyRings();

    void loadRecord(qint64 key);
    void clearFields();
    Shift shiftFromFields() const;
    void fillKindLists();
    void fillAutoLists();
    void showDeductionList(bool shown);
    void reloadCache();
    void CmdYuvarla_Click();
    // TUSBUL for the check boxes, which take keys but no focus colour.
    bool checkBoxKey(QCheckBox *box, QKeyEvent *event);

    EditScheme *m_scheme = nullptr;
    QListWidget *m_list = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *txtDosyano = nullptr;
    QLineEdit *txtVardiyaadi = nullptr;
    TimeBox *maskBaslama = nullptr, *maskBitis = nullptr, *maskGunlukpuantaj = nullptr,
            *maskGundonumu = nullptr, *maskGunuzatma = nullptr, *maskGiristolerans = nullptr,
            *maskCikistolerans = nullptr;
    QCheckBox *chkTatilmi = nullptr, *chkOtomatikmi = nullptr;
    std::array<TimeBox *, 4> maskFMbaslama{}, maskFMbitis{};
    std::array<QComboBox *, 4> cmbFMtipi{};
    TimeBox *maskFMgecisgiris = nullptr, *maskFMgeciscikis = nullptr;
    std::array<TimeBox *, 3> maskArabaslama{}, maskArabitis{};
    QCheckBox *chkOncemesaidolacak = nullptr;
    QLabel *lblHangiFMdendusulecek = nullptr;
    QComboBox *cmbHangiFMdendusulecek = nullptr;
    std::array<TimeBox *, 8> maskOtoSaat{};
    std::array<QComboBox *, 8> cmbOtoVardiya{};
    TimeBox *maskNokta = nullptr, *maskYuvarlanacakDeger = nullptr;
    QLineEdit *maskSaat = nullptr, *maskSonuc = nullptr;
    QPushButton *CmdYuvarla = nullptr;
    QList<TimeBox *> m_timeFields; // in the order the save checks them
};

} // namespace pdks
