#pragma once

// The recompute window: a date range and a choice of persons whose stored
// days are computed again.

#include "common/progress.h"
#include "engine/recompute.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pdks {

class DatePicker;

class frmPuantajHesaplatma : public QDialog
{
    Q_OBJECT
public:
    // `progress` is the main window's bar, which the run moves once per person.
    explicit frmPuantajHesaplatma(const Progress &progress = {}, QWidget *parent = nullptr);

    RecomputeCriteria criteria() const;
    // The run of "Hesapla": the checks, the persons' days, then the time message.
    void cmdHesapla_Click();

    DatePicker *DTBaslama;
    DatePicker *DTBitis;
    QLineEdit *maskSicilBaslama;
    QLineEdit *maskSicilBitis;
    QLineEdit *maskKartnoBaslama;
    QLineEdit *maskKartnoBitis;
    QComboBox *cmbDepartmanBaslama;
    QComboBox *cmbGrupBaslama;
    QPushButton *cmdHesapla;
    QPushButton *cmdcikis;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Progress m_progress;
};

} // namespace pdks
