#pragma once

// "Toplu Avans İşleme": one advance for every person of a range, a fixed
// amount or a percentage of each person's monthly salary, all deducted on
// one date.

#include "common/progress.h"
#include "common/ui/mdi.h"
#include "payroll/bulkadvance.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pdks {

class DatePicker;

class frmTopluAvans : public OpenOnceWindow<frmTopluAvans>
{
    Q_OBJECT
public:
    // The run shows its progress through `progress` and clears it with `reset`.
    explicit frmTopluAvans(Progress progress = {}, std::function<void()> reset = {},
                           QWidget *parent = nullptr);

    static frmTopluAvans *showView(Progress progress = {}, std::function<void()> reset = {});

    // The run: the checks, the selection, the question and the rows.
    void cmdAvansIsleminiBaslat_Click();
    void chkYuzde_Click();

    // The criteria and the kind of advance as the controls hold them now.
    PersonCriteria criteria() const;
    BulkAdvance advance() const;

    QCheckBox *chkYuzde;
    QLineEdit *maskYuzde;
    QLabel *lblSabitAvans;
    QLineEdit *maskSabitAvans;
    DatePicker *DTKesilecegiTarih;
    QLineEdit *maskSicilBaslama;
    QLineEdit *maskSicilBitis;
    QLineEdit *maskKartnoBaslama;
    QLineEdit *maskKartnoBitis;
    QComboBox *cmbDepartmanBaslama;
    QComboBox *cmbGrupBaslama;
    QPushButton *cmdAvansIsleminiBaslat;
    QPushButton *cmdcikis;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillLists();
    void setRunning(bool running);
    QWidget *cycleOwner(QObject *o) const;

    Progress m_progress;
    std::function<void()> m_reset;
    QList<QWidget *> m_cycle;
};

} // namespace pdks
