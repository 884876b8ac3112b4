#pragma once

// What a dialogue window needs around a running dialogue: the hooks that
// show its messages and carry its cancel, and a close that waits until the
// dialogue has ended cleanly (port closed, punches committed, files closed).

#include "common/ui/mdi.h"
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
    // Runs the window's opening read: its buttons take no click until it ends.
    void runOpening(const QList<QWidget *> &buttons, const std::function<void()> &body);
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

// A window that runs dialogues: deleted when closed; a close asked while a
// dialogue runs cancels it and is carried out when the dialogue has ended.
class DialogueWindow : public QWidget
{
    Q_OBJECT
protected:
    DialogueWindow(const QString &name, const QString &caption, QWidget *parent);
    void closeEvent(QCloseEvent *e) override;

    DialogueRun m_run;
};

// Opens a dialogue window of type W: sized to its contents, centred on the
// screen, shown (modal as asked), then loaded when it has a load. While one
// is open, it is brought to the front instead, without loading it again.
template <class W> W *openDialogueWindow(Qt::WindowModality modality)
{
    // A closed window is hidden until its deletion: it no longer counts.
    if (W *open = OpenOnce<W>::instance(); open && open->isVisible()) {
        showOrRaise(open);
        return open;
    }
    auto *w = new W;
    OpenOnce<W>::mark(w);
    w->setWindowModality(modality);
    w->adjustSize();
    centreOnScreen(w);
    w->show();
    if constexpr (requires { w->Form_Load(); })
        w->Form_Load();
    return w;
}

} // namespace pdks
