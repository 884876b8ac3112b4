#pragma once

// "Terminallerden bilgi transferi": the user picks a defined terminal and
// starts the transfer; its model decides whether a punch file is read, the
// vendor's program is started and waited for, or the fingerprint program's
// database is read. Progress shows on the main window's bar and status line;
// every run ends with the window closed.

#include "common/progress.h"
#include "terminals/fileimport.h"
#include "terminals/terminaldefs.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>

class QComboBox;
class QPushButton;
class QTimer;

namespace pdks {

class frmTerminallerdenBilgiTransferi : public QDialog
{
    Q_OBJECT
public:
    frmTerminallerdenBilgiTransferi(Progress progress, std::function<void()> resetProgress,
                                    QWidget *parent = nullptr);
    // Opens the window modally; returns when it has closed.
    static void open(Progress progress, std::function<void()> resetProgress);

    QComboBox *cmbTerminal;
    QPushButton *cmdTransferiBaslat;
    QPushButton *cmdcikis;
    QTimer *MikroHENDESE_Timer;
    QTimer *MikroHENDESE_Multiport_timer;
    QTimer *MikroHENDESE_Multiport10hane_timer;

    void cmdTransferiBaslat_Click();
    // One tick of a vendor-program wait.
    void waitTick(QTimer *timer);
    // True while a vendor-program wait runs.
    bool waiting() const;

public slots:
    void reject() override;

private:
    void Form_Load();
    void finish(const TerminalImport::Outcome &o);
    QTimer *timerFor(const QString &model) const;

    Progress m_progress;
    std::function<void()> m_reset;
    Terminal m_terminal; // the terminal of the run, whatever the list shows later
    QElapsedTimer m_waitClock;
    bool m_running = false;
};

} // namespace pdks
