#pragma once

// The daily view: one day of the current person with its punches, the shift
// in force, its day-turn time and the normal and total work of the day. Punches
// can be added, corrected and marked deleted; a personal shift can be chosen
// for the day; F3 and F4 step between days.

#include "common/ui/mdi.h"
#include "engine/dailyview.h"

#include "common/ui/editscheme.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace pdks {

class DatePicker;
class TimeBox;

class frmGunluk : public OpenOnceWindow<frmGunluk>
{
    Q_OBJECT
public:
    explicit frmGunluk(QWidget *parent = nullptr);

    // Opens the view, or brings the open one to the front.
    static frmGunluk *showView();

    // Computes and shows the day for the current person.
    void GUNLUKHESAP(const QDate &HESAPLANACAKTARIH);
    // Creates KISISELTAKVIM.MDB with its table.
    static void KISISELTAKVIMVTOLUSTUR();

    // State, for the person selector and the tests.
    bool GUNLUKYENIKAYIT() const;   // a new punch is being typed
    bool GUNLUKKAYITSECILI() const; // a punch was chosen in the list
    bool VARDIYASECIMIAKTIF = false;
    const DailyResult &shown() const { return m_shown; }

    QListWidget *GunlukList;
    DatePicker *DTTarih;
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
    void dtTarih_Change();
    void cmbGunlukVardiya_Click(int index);
    void personChanged();
    void personsChanged();
    // The list's rows: computes m_day and shows its figures.
    QList<KeyedRow> dayRows();
    void showDay(const DailyResult &r);
    void clearDay();
    bool handleKey(QObject *source, int key);
    // The scheme's save: key 0 adds a punch, any other corrects that one.
    EditScheme::SaveResult savePunch(qint64 key);
    // The refusal when the person shown is gone; their day is then cleared.
    std::optional<Refusal<>> personGone();
    // Why the day cannot be shown: no person chosen, or the person is gone.
    std::optional<Refusal<>> refuseDay();
    bool personStillLive();
    void stepDay(int days);
    void setNavigation(bool on);
    void closeView();

    EditScheme *m_scheme;
    DailyResult m_shown;
    QDate m_day; // the day shown
};

} // namespace pdks
