#pragma once

// The report criteria window: the one window through which every report and
// transfer runs. A menu entry opens it with a title; the preview button takes
// the criteria once, checks them, runs the title's routine under the wait
// window and shows the report. The window stays open and keeps its criteria.

#include "common/progress.h"
#include "reports/reportrun.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace pdks {

class NumberBox;

class frmRaporKriter : public QWidget
{
    Q_OBJECT
public:
    // The open window, or nullptr.
    static frmRaporKriter *openInstance();
    // A menu entry: shows the window (loading it when needed), gives it the
    // focus, sets the title and the optional controls of the title.
    static frmRaporKriter *open(const QString &title);
    // Where runs show their progress (the main window's bar and status line)
    // and how the display is reset after a run.
    static void setRunDisplay(std::function<Progress()> progress, std::function<void()> reset);

    explicit frmRaporKriter(QWidget *parent = nullptr);
    ~frmRaporKriter() override;

    void setTitle(const QString &title);
    // The window's criteria, as a run takes them.
    ReportCriteria criteria() const;
    bool isRunning() const { return m_running; }
    // The outcome of the last preview (for whoever wants to know).
    const ReportOutcome &lastOutcome() const { return m_last; }

    void cmdOnizleme_Click();
    void chkGrafikOlustur_Click();
    // cmdcikis: closes the window (its MDI frame with it).
    void closeWindow();

    QLabel *lblRaporAdi;
    QDateEdit *DTBaslama;
    QDateEdit *DTBitis;
    NumberBox *maskSicilBaslama;
    NumberBox *maskSicilBitis;
    NumberBox *maskKartnoBaslama;
    NumberBox *maskKartnoBitis;
    QComboBox *cmbDepartmanBaslama;
    QComboBox *cmbGrupBaslama;
    QLabel *lblMazeret;
    QComboBox *cmbMazeret;
    QLabel *lblKanGrubu;
    QComboBox *cmbKanGrubu;
    QCheckBox *chkGrafikOlustur;
    QComboBox *cmbSiralama;
    QPushButton *cmdOnizleme;
    QPushButton *cmdcikis;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void fillLists();
    void setLocked(bool locked);
    QList<QWidget *> criteriaControls() const;

    bool m_running = false;
    bool m_closeAfterRun = false;
    ReportOutcome m_last;
};

} // namespace pdks
