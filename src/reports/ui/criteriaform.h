#pragma once

// What the report criteria window and the batch tool windows, which are built
// like it, share: the criteria controls, the lists and the run.

#include "common/keys.h"
#include "common/progress.h"
#include "common/refusal.h"
#include "common/ui/mdi.h"
#include "personnel/rangecriteria.h"
#include "reports/criteria.h"

#include <QList>
#include <QWidget>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace pdks {

class DatePicker;

// Where a window's runs show their progress and how the display is reset
// after one.
struct RunDisplay
{
    std::function<Progress()> progress;
    std::function<void()> reset;

    // The display's progress; without one, a progress that only lets events
    // through and sees "Vazgeç" (Progress::cancel).
    Progress start() const;
    void end() const;
};

// Fills a list in Turkish order; the sentinel (key 0), when given, comes
// first and is chosen.
void fillSorted(QComboBox *c, QList<KeyedRow> rows, const QString &sentinel);
// The sort orders in Turkish order, "Ad Soyad" chosen.
void fillSortOrders(QComboBox *c);

class NumberBox;
class frmRaporVazgec;

// A window of period and person criteria with a sort order, a run button
// and "Çıkış": the report criteria window and the batch tool windows. The
// run locks the criteria, takes them once, checks them and runs under the
// cancel window; closing the window mid-run acts as "Vazgeç" and the window
// closes when the run ends. Enter walks the criteria to the run button.
class CriteriaWindow : public QWidget
{
    Q_OBJECT
public:
    // Where runs show their progress (the main window's bar and status line)
    // and how the display is reset after a run.
    static void setRunDisplay(std::function<Progress()> progress, std::function<void()> reset);

    // The window's criteria, as a run takes them.
    virtual ReportCriteria criteria() const;
    bool isRunning() const { return m_running; }
    // cmdcikis: closes the window (its MDI frame with it).
    void closeWindow();

    QLabel *lblRaporAdi;
    DatePicker *DTBaslama;
    DatePicker *DTBitis;
    NumberBox *maskSicilBaslama;
    NumberBox *maskSicilBitis;
    NumberBox *maskKartnoBaslama;
    NumberBox *maskKartnoBitis;
    QComboBox *cmbDepartmanBaslama;
    QComboBox *cmbGrupBaslama;
    QComboBox *cmbSiralama;
    QPushButton *cmdOnizleme;
    QPushButton *cmdcikis;

protected:
    // A row of the criteria grid: a label, then one control across both
    // columns or the start and end controls.
    struct Row
    {
        QWidget *label;
        QWidget *start;
        QWidget *end = nullptr;
    };

    // The controls, empty; layOut places them.
    CriteriaWindow(const QString &name, const QString &caption, const QString &runCaption,
                   QWidget *parent);
    // The title, the heading "Arama Kriterleri" when asked (the tool windows
    // have none), the criteria with `extra` between the group and the sort
    // order, then the buttons.
    void layOut(bool searchHeading, const QList<Row> &extra);
    // Fills the group, department and sort lists; returns the excuse types
    // when asked for them.
    QList<KeyedRow> fillLists(bool withExcuses);
    // The window's own criteria controls, locked with the others during a run.
    virtual QList<QWidget *> extraControls() const { return {}; }
    // The criteria Enter walks through, the run button last.
    virtual QList<QWidget *> enterChain(QObject *watched) const;
    // What a run disables: every criterion and both buttons, unless a window
    // keeps its criteria usable while it runs.
    virtual QList<QWidget *> lockedDuringRun() const;
    void setLocked(bool locked);

    // A run, in steps: beginRun locks the window and takes the criteria once;
    // a refusal is shown through showRefused (the window unlocked, the focus
    // on the refused field); runWaiting runs the body under the cancel window
    // with the run display's progress; endRun closes the window when asked
    // or when a close came during the run.
    ReportCriteria beginRun();
    void showRefused(const Refusal<CriteriaField> &refusal);
    void runWaiting(const std::function<void(frmRaporVazgec *)> &setUp,
                    const std::function<void(const Progress &)> &body);
    void endRun(bool close);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool m_running = false;
    bool m_closeAfterRun = false;
};

} // namespace pdks
