#pragma once

// What a dialogue window needs around a running dialogue: the hooks that
// show its messages and carry its cancel, and a close that waits until the
// dialogue has ended cleanly (port closed, punches committed, files closed).

#include "terminals/dialogue.h"

#include <QPointer>
#include <QWidget>

class QCloseEvent;

namespace pdks {

class DialogueRun
{
public:
    explicit DialogueRun(QWidget *window);
    DialogueHooks hooks() const;
    bool running() const { return m_running; }
    bool closing() const { return m_closeAsked; }
    // Runs a dialogue; a close asked meanwhile is carried out at its end.
    void run(const std::function<void()> &body);
    // From the window's closeEvent: true when the event was put off because
    // a dialogue runs (it ends at its next step, then the window closes).
    bool postponeClose(QCloseEvent *e);

private:
    QPointer<QWidget> m_window;
    bool m_running = false;
    bool m_cancel = false;
    bool m_closeAsked = false;
};

// Centres a window on the screen.
void centreOnScreen(QWidget *w);

} // namespace pdks
