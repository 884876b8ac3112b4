/*
 * Lets a window close safely while a dialogue runs. hooks() gives the body a message sink tied to
 * the window and a cancel flag that the body polls. run() marks the dialogue as running, and
 * postponeClose() turns a close during that time into a cancel, carrying the close out once run()
 * returns.
 */
#include "terminals/ui/dialoguerun.h"

#include "common/ui/widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace pdks {

DialogueRun::DialogueRun(QWidget *window)
    : m_window(window)
{
}

DialogueHooks DialogueRun::hooks() const
{
    DialogueHooks h;
    // The message lambda holds a guarded pointer, which reads as null once the window has been
    // deleted, so it never holds a dangling window.
    QPointer<QWidget> w = m_window;
    h.message = [w](const UserMessage &m) { showMessage(w, m); };
    h.cancelled = [this] { return m_cancel; };
    return h;
}

void DialogueRun::run(const std::function<void()> &body)
{
    m_running = true;
    // A cancel left over from an earlier run is cleared, so each new dialogue starts uncancelled.
    m_cancel = false;
    body();
    m_running = false;
    if (m_closeAsked && m_window) {
        m_closeAsked = false;
        m_window->close();
    }
}

void DialogueRun::runOpening(const QList<QWidget *> &buttons, const std::function<void()> &body)
{
    for (QWidget *b : buttons)
        b->setEnabled(false);
    run(body);
    for (QWidget *b : buttons)
        b->setEnabled(true);
}

bool DialogueRun::postponeClose(QCloseEvent *e)
{
    if (!m_running)
        return false;
    m_cancel = true;
    m_closeAsked = true;
    // Ignoring the event keeps the window open; run() repeats the close after the body has ended.
    e->ignore();
    return true;
}

DialogueWindow::DialogueWindow(const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_run(this)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(caption);
}

void DialogueWindow::closeEvent(QCloseEvent *e)
{
    if (m_run.postponeClose(e))
        return;
    QWidget::closeEvent(e);
}

void centreOnScreen(QWidget *w)
{
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

} // namespace pdks
