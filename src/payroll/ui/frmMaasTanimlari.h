#pragma once

// "Maaş Tanımları": the salary and timesheet profiles, on the record-editing
// scheme, with the penalty grid and the test of the net-pay rounding.

#include "common/ui/mdi.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace pdks {

class EditScheme;
class TimeBox;

class frmMaasTanimlari : public OpenOnceWindow<frmMaasTanimlari>
{
    Q_OBJECT
public:
    explicit frmMaasTanimlari(QWidget *parent = nullptr);

    EditScheme *scheme() const { return m_scheme; }
    bool MAASTANIMYENIKAYIT() const;
    bool MAASTANIMKAYITSECILI() const;

    QListWidget *MaasTanimlariList;
    QTabWidget *SSTab1;
    QLineEdit *txtDosyaNo;
    QLineEdit *txtMaasTanimiAdi;
    QLineEdit *txtAylikPuantaj;
    QLineEdit *txtGunlukPuantaj;
    QLineEdit *txtHesapDonemiGunSayisi;
    QRadioButton *optOranKullan;
    QRadioButton *SabitTutarKullan;
    std::array<QLineEdit *, 3> txtFM;
    std::array<QLabel *, 3> lblYuzde;
    std::array<QLineEdit *, 3> maskFMTutar;
    QLineEdit *txtBulunmamaKatsayisi;
    TimeBox *maskMazeretKesintisi;
    QLineEdit *txtKesilecekGun;
    QCheckBox *chkIsbasiYapilanAylardaCalismayiDikkateAl;
    QCheckBox *chkIsSonuYapilanAylardaCalismayiDikkateAl;
    QLineEdit *maskYuvarlanacakDeger;
    QLineEdit *maskNokta;
    QLineEdit *maskSaat;
    QPushButton *CmdYuvarla;
    QLineEdit *maskSonuc;
    std::array<QLineEdit *, 18> maskCeza;    // steps 1 to 7 are TimeBoxes
    std::array<QLineEdit *, 18> maskCezaKes; // the same
    QLineEdit *txtGecKalmalardaKullanilacakKatsayi;
    QLineEdit *txtErkenCikmalardaKullanilacakKatsayi;
    QPushButton *cmdEkle;
    QPushButton *cmdSil;
    QPushButton *cmdUygula;
    QPushButton *cmdtamam;
    QPushButton *cmdcikis;

    // "Oran Kullan" (true) or "Sabit Tutar Kullan": shows the matching boxes.
    void setRateMode(bool rate);
    void CmdYuvarla_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void opening();
    void loadProfile(qint64 key);
    void clearForNew();
    void clearForDelete();
    void apply();
    bool chainKey(int key, QWidget *source);

    EditScheme *m_scheme = nullptr;
    bool m_deleting = false;
};

} // namespace pdks
