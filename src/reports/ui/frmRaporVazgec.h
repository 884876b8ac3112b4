#pragma once

// The wait window of a run: the wait indicator, "Rapor hazırlanıyor.Lütfen
// bekleyiniz..." and "Vazgeç", which asks the run to stop (Progress::cancel).
// Closing it by its title bar while the run goes on acts as "Vazgeç"; the
// run closes it when it ends. Given the window that started the run as its
// parent, it is a window of its own that stays above that one.

#include "common/ui/mdi.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace pdks {

class ucFirefoxWait;

class frmRaporVazgec : public OpenOnceWindow<frmRaporVazgec, QDialog>
{
    Q_OBJECT
public:
    explicit frmRaporVazgec(QWidget *parent = nullptr);

    void cmdVazgec_Click();
    // The run's end: the window closes for good.
    void finish();

    ucFirefoxWait *wait;
    QLabel *lblMesaj;
    QPushButton *cmdVazgec;

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override; // Esc acts as "Vazgeç"

private:
    bool m_finished = false;
};

} // namespace pdks
