#pragma once

// The daily view: one day of the current person with its punches, the shift
// in force, its day-turn time and the normal and total work of the day. Punches
// can be added, corrected and marked deleted; a personal shift can be chosen
// for the day; F3 and F4 step between days.

#include "engine/dailyview.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace pdks {

class TimeBox;

class frmGunluk : public QWidget
{
    Q_OBJECT
public:
    explicit frmGunluk(QWidget *parent = nullptr);
    ~frmGunluk() override;

    // The open daily view, or null (GUNLUKFORMUACIK).
    static frmGunluk *openInstance();
    // Opens the view, or brings the open one to the front.
    static frmGunluk *showView();

    // Computes and shows the day for the current person.
    void GUNLUKHESAP(const QDate &HESAPLANACAKTARIH);
    // Creates KISISELTAKVIM.MDB with its table.
    static void KISISELTAKVIMVTOLUSTUR();

    // State, for the person selector and the tests.
    bool GUNLUKYENIKAYIT = false;
    bool GUNLUKKAYITSECILI = false;
    bool VARDIYASECIMIAKTIF = false;
    const DailyResult &shown() const { return m_shown; }

    QListWidget *GunlukList;
    QDateEdit *DTTarih;
    QPushButton *cmdOncekiGun;
    QPushButton *cmdSonrakiGun;
    TimeBox *maskSaat;
    QComboBox *cmbGunlukVardiya;
    QLabel *lblVardiya;
    QLabel *lblGunDonumu;
    QLabel *lblNormalCalisma;
    QLabel *lblToplamCalisma;
    QPushButton *cmdEkle;
    QPushButton *cmdSil;
    QPushButton *cmdUygula;
    QPushButton *cmdTamam;
    QPushButton *cmdCikis;
    QPushButton *cmdMazeretIsle;

    void cmdEkle_Click();
    void cmdSil_Click();
    void cmdUygula_Click();
    void cmdtamam_Click();
    void cmdcikis_Click();
    void cmdOncekiGun_Click();
    void cmdSonrakiGun_Click();
    void cmdMazeretIsle_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void GunlukList_Click();
    void dtTarih_Change();
    void cmbGunlukVardiya_Click(int index);
    void personChanged();
    void personsChanged();
    void showDay(const DailyResult &r);
    void clearDay();
    bool handleKey(QObject *source, int key);
    // Saves the typed punch; false when the time was refused or nothing was chosen.
    bool savePunch(bool viaTamam);
    bool personStillLive();
    void setButtons(bool ekle, bool sil, bool uygula, bool tamam, bool cikis);
    void setNavigation(bool on);
    void closeView();

    DailyResult m_shown;
    qint64 m_chosenRow = 0; // the row of the punch chosen in the list
    QDate m_chosenDay;      // its calendar day
    bool m_dayComputed = false;
};

} // namespace pdks
