#pragma once

// Annual-leave entry ("Yıllık İzin İşleme"): the leave the current person
// takes, with the hire date, years worked, days earned and days used above
// the list. It follows the record-editing scheme (no keys) and the current
// person.

#include "common/ui/mdi.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pdks {

class EditScheme;
class TwoDigitBox;

class FrmYILLIKizinisleme : public OpenOnceWindow<FrmYILLIKizinisleme>
{
    Q_OBJECT
public:
    explicit FrmYILLIKizinisleme(QWidget *parent = nullptr);
    ~FrmYILLIKizinisleme() override;

    // Refills the list and the figures for the current person.
    void YILLIKIZINLISTGUNCELLE();
    // The days used: the sum over the person's entries.
    void YILLIKIZINHESAPLA();
    // Puts the last day of the leave into the end box.
    void YILLIKIZINBITISTARIHIHESAPLA();
    // The check before "Uygula" stores: shows a refusal and returns the verdict
    // (1 accepted, 0 refused), which YILLIKIZINKONTROLSONUCU then holds.
    int YILLIKIZINKONTROLET();
    int YILLIKIZINKONTROLSONUCU() const { return m_verdict; }

    EditScheme *scheme() const { return m_scheme; }
    bool YILLIKIZINYENIKAYIT() const;
    bool YILLIKIZINKAYITSECILI() const;

    QLabel *lblName;
    QLabel *lblIseGirisTarihi;
    QLabel *lblCalistigiYil;
    QLabel *lblHakedilenIzin;
    QLabel *lblKullanilanIzin;
    QLabel *lblBakiye;
    QListWidget *YillikIzinList;
    QLineEdit *maskBaslama;
    TwoDigitBox *txtGun;
    QLineEdit *maskBitis;
    QPushButton *cmdEkle;
    QPushButton *cmdSil;
    QPushButton *cmdUygula;
    QPushButton *cmdTamam;
    QPushButton *cmdCikis;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Which button saves: the date messages of "Çıkış" differ, and only
    // "Uygula" runs the check.
    enum class Via { Apply, Close, Leave };

    // Runs one of the scheme's save paths, saying first which one it is.
    void runVia(Via via, void (EditScheme::*run)());
    void personChanged();
    void showNoPersonLine();
    void showFigures();
    void allowAdding();
    void setDatesEnabled(bool on);
    void loadEntry(qint64 key);

    EditScheme *m_scheme = nullptr;
    Via m_via = Via::Apply;
    int m_verdict = 0;
};

} // namespace pdks
