/*
 * A modal dialog that lets the user pick a defined terminal and runs its transfer in the way
 * methodOf picks from the terminal's model. VendorResult starts the vendor program and hands over
 * to one of three timers. Their ticks poll a result file until a code arrives or the wait bound
 * passes. VendorWait starts the vendor program, pauses a fixed number of seconds and then imports.
 * Any other method imports at once through runDirect. m_running blocks a new start and a close
 * during an import. Every path ends in finish, which shows the outcome's message, resets progress
 * and closes the window unless the outcome asks to stay open.
 */
#include "terminals/ui/frmTerminallerdenBilgiTransferi.h"

#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "common/util.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pdks {

using namespace TerminalImport;

namespace {

// Made stopped: each timer only runs once cmdTransferiBaslat_Click starts it for a VendorResult
// wait.
QTimer *stoppedTimer(QObject *parent, const char *name, int interval)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    return t;
}

// The record that the run could not find: the old runtime's "no current record".
UserMessage noTerminalMessage()
{
    // Used when Terminals::read finds no terminal for the chosen key.
    return generalErrorMessage(ErrNoCurrentRecord, QStringLiteral("Geçerli kayıt yok."));
}

} // namespace

frmTerminallerdenBilgiTransferi::frmTerminallerdenBilgiTransferi(
    Progress progress, std::function<void()> resetProgress, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_progress(std::move(progress))
    , m_reset(std::move(resetProgress))
{
    setObjectName(QStringLiteral("frmTerminallerdenBilgiTransferi"));
    setWindowTitle(QStringLiteral("Terminallerden bilgi transferi"));
    setModal(true);

    auto *frame = new QGroupBox(this);
    auto *text = new QLabel(
        QStringLiteral("Lütfen bilgi toplayacağınız terminali listeden seçip işlemi başlatınız."),
        frame);
    text->setWordWrap(true);
    cmbTerminal = new QComboBox(frame);
    cmbTerminal->setObjectName(QStringLiteral("cmbTerminal"));
    cmbTerminal->setEditable(false);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Terminal :"), frame));
    row->addWidget(cmbTerminal, 1);
    auto *fl = new QVBoxLayout(frame);
    fl->addWidget(text);
    fl->addLayout(row);

    cmdTransferiBaslat = new QPushButton(QStringLiteral("Transferi Başlat"), this);
    cmdTransferiBaslat->setObjectName(QStringLiteral("cmdTransferiBaslat"));
    cmdcikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cmdcikis->setObjectName(QStringLiteral("cmdcikis"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdTransferiBaslat);
    buttons->addWidget(cmdcikis);
    auto *main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addLayout(buttons);

    // 4000 ms between ticks for the plain model, 1000 ms for the two Multiport models; timerFor
    // picks one by model name.
    MikroHENDESE_Timer = stoppedTimer(this, "MikroHENDESE_Timer", 4000);
    MikroHENDESE_Multiport_timer = stoppedTimer(this, "MikroHENDESE_Multiport_timer", 1000);
    MikroHENDESE_Multiport10hane_timer =
        stoppedTimer(this, "MikroHENDESE_Multiport10hane_timer", 1000);
    for (QTimer *t :
         {MikroHENDESE_Timer, MikroHENDESE_Multiport_timer, MikroHENDESE_Multiport10hane_timer})
        connect(t, &QTimer::timeout, this, [this, t] { waitTick(t); });

    connect(cmdTransferiBaslat, &QPushButton::clicked, this,
            &frmTerminallerdenBilgiTransferi::cmdTransferiBaslat_Click);
    connect(cmdcikis, &QPushButton::clicked, this, &QDialog::close);

    // Called from the constructor, so the list is filled before exec shows the window.
    Form_Load();
}

void frmTerminallerdenBilgiTransferi::open(Progress progress, std::function<void()> resetProgress)
{
    // Lives on the stack: exec blocks until the window closes, and the window is destroyed when
    // open returns.
    frmTerminallerdenBilgiTransferi w(std::move(progress), std::move(resetProgress));
    w.exec();
}

void frmTerminallerdenBilgiTransferi::Form_Load()
{
    setFixedSize(twips(4800), twips(3000));
    try {
        // A database error is shown and leaves the list as it stands; the window still opens.
        fillKeyed(cmbTerminal, Terminals::list());
    } catch (const DbError &e) {
        showMessage(this, generalErrorMessage(e.number(), e.description()));
    }
    if (cmbTerminal->count() > 0)
        cmbTerminal->setCurrentIndex(0);
}

QTimer *frmTerminallerdenBilgiTransferi::timerFor(const QString &model) const
{
    if (model == QStringLiteral("MikroHENDESE 10 Hane Multiport"))
        return MikroHENDESE_Multiport10hane_timer;
    if (model == QStringLiteral("MikroHENDESE 5 Hane Multiport"))
        return MikroHENDESE_Multiport_timer;
    // Any model other than the two Multiport names uses the 4-second timer.
    return MikroHENDESE_Timer;
}

bool frmTerminallerdenBilgiTransferi::waiting() const
{
    return MikroHENDESE_Timer->isActive() || MikroHENDESE_Multiport_timer->isActive() ||
           MikroHENDESE_Multiport10hane_timer->isActive();
}

void frmTerminallerdenBilgiTransferi::cmdTransferiBaslat_Click()
{
    // Refuses a second start while the button is disabled, while an import runs, or while any wait
    // timer is active.
    if (!cmdTransferiBaslat->isEnabled() || m_running || waiting())
        return;
    cmdTransferiBaslat->setEnabled(false);
    cmdcikis->setEnabled(false);
    m_running = true;

    std::optional<Terminal> t;
    try {
        t = Terminals::read(itemKey(cmbTerminal));
    } catch (const DbError &e) {
        // m_running is cleared before each early finish, so reject never refuses a close after the
        // run has ended.
        m_running = false;
        finish({generalErrorMessage(e.number(), e.description())});
        return;
    }
    if (!t) {
        m_running = false;
        finish({noTerminalMessage()});
        return;
    }
    m_terminal = *t;

    const Method method = methodOf(m_terminal.model);
    if (method == Method::VendorResult) {
        // Cleared for the wait: waitTick returns at once while m_running is set, and reject must
        // be able to end the wait.
        m_running = false;
        // The old result file is removed before the vendor program starts, so a code left from an
        // earlier run is not read as this run's result.
        deleteResultFile(m_terminal.yol);
        if (m_terminal.model == QStringLiteral("MikroHENDESE 5 Hane Multiport")) {
            // Only the 5 Hane Multiport model asks the large-record question; any answer but Yes
            // ends the run through finish with an empty outcome.
            if (const auto q = largeNewrecQuestion(m_terminal.yol);
                q && ask(this, *q, QStringLiteral("Uyarı")) != QMessageBox::Yes) {
                finish({});
                return;
            }
        }
        if (const auto failed = startVendor(m_terminal, *vendorCall(m_terminal))) {
            finish({failed});
            return;
        }
        // Started together with the timer, so waitTick measures the bound from the start of the
        // vendor program.
        m_waitClock.start();
        timerFor(m_terminal.model)->start();
        return; // the ticks take over
    }

    if (method == Method::VendorWait) {
        if (const auto failed = startVendor(m_terminal, *vendorCall(m_terminal))) {
            m_running = false;
            finish({failed});
            return;
        }
        // The fixed wait keeps the window responsive; closing it ends the run.
        m_running = false;
        QPointer<frmTerminallerdenBilgiTransferi> self(this);
        // The user can close the window during the pause; the QPointer turns null if the window is
        // destroyed, and then no member is touched.
        PauseK(acroprintWaitSeconds());
        if (!self || !isVisible())
            return;
        // Set again for the import, so reject refuses to close until the import has finished.
        m_running = true;
    }

    Outcome o;
    try {
        // A DbError from either import becomes an outcome holding only its message.
        o = method == Method::VendorWait ? importAfterWait(m_terminal, m_progress)
                                         : runDirect(m_terminal, m_progress);
    } catch (const DbError &e) {
        o = {generalErrorMessage(e.number(), e.description())};
    }
    m_running = false;
    finish(o);
}

void frmTerminallerdenBilgiTransferi::waitTick(QTimer *timer)
{
    if (!timer->isActive() || m_running)
        return;
    const std::optional<int> code = readResultFile(m_terminal.yol);
    // Only code 1 leads to an import. A code other than 1 ends the wait only when resultMessage
    // has text for it. No file yet, or a code with no message, counts as still waiting.
    if (!code || (*code != 1 && !resultMessage(*code))) {
        // No result yet (or an unknown one): wait on, within the bound.
        if (m_waitClock.elapsed() >= qint64(resultWaitSeconds()) * 1000) {
            timer->stop();
            finish({resultTimeoutMessage(resultWaitSeconds())});
        }
        return;
    }
    timer->stop();
    // A known code other than 1 ends the run with its message and no import.
    if (*code != 1) {
        finish({resultMessage(*code)});
        return;
    }
    // Set during the import, so reject and later ticks hold off until it ends.
    m_running = true;
    Outcome o;
    try {
        o = importAfterResult(m_terminal, m_progress);
    } catch (const DbError &e) {
        o = {tickErrorMessage(e.description())};
    }
    m_running = false;
    finish(o);
}

void frmTerminallerdenBilgiTransferi::finish(const Outcome &o)
{
    if (o.message)
        showMessage(this, *o.message);
    // Progress is reset on every finish, including the ones that keep the window open.
    if (m_reset)
        m_reset();
    if (o.keepOpen)
        return; // both buttons stay disabled until the window is closed
    // All three timers are stopped, since finish is reached from every path.
    MikroHENDESE_Timer->stop();
    MikroHENDESE_Multiport_timer->stop();
    MikroHENDESE_Multiport10hane_timer->stop();
    // done closes the dialog without going through reject, so no confirmation is asked.
    QDialog::done(QDialog::Accepted);
}

void frmTerminallerdenBilgiTransferi::reject()
{
    // An import under way is finished first: its file lands whole or not at all.
    if (m_running)
        return;
    // Only these two timers ask for confirmation; a wait on the 10 Hane timer ends without asking.
    if (MikroHENDESE_Timer->isActive() || MikroHENDESE_Multiport_timer->isActive()) {
        if (ask(this, QStringLiteral("İletişim işlemini kesmek istediğinizden emin misiniz?"),
                QString()) != QMessageBox::Yes)
            return;
    }
    // The vendor program goes on by itself; only the wait ends.
    MikroHENDESE_Timer->stop();
    MikroHENDESE_Multiport_timer->stop();
    MikroHENDESE_Multiport10hane_timer->stop();
    QDialog::reject();
}

} // namespace pdks
