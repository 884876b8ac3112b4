/*
 * Shows, raises, focuses and closes windows, either as MDI sub-windows or as top-level windows. A
 * host callback, set through setChildHost and kept in a function-local static, decides where
 * showChild puts a window; without one it opens top-level. showOrRaise ends with focusWindow, so
 * the keyboard lands in a control.
 */
#include "common/ui/mdi.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace pdks {

namespace {
std::function<void(QWidget *)> &host()
{
    static std::function<void(QWidget *)> h;
    return h;
}
} // namespace

void setChildHost(std::function<void(QWidget *)> h)
{
    host() = std::move(h);
}

void showChild(QWidget *window)
{
    if (host()) {
        host()(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void focusWindow(QWidget *window)
{
    // The first choice is the control the window last focused, while it is still inside the
    // window, visible to it and enabled.
    QWidget *last = window->focusWidget();
    if (last && last != window && window->isAncestorOf(last) && last->isVisibleTo(window) &&
        last->isEnabled()) {
        last->setFocus();
        return;
    }
    // A window that can take the focus itself keeps it. One with NoFocus hands it to the first
    // tab-reachable, usable control in its focus chain.
    if (window->focusPolicy() == Qt::NoFocus) {
        for (QWidget *n = window->nextInFocusChain(); n && n != window; n = n->nextInFocusChain()) {
            if (window->isAncestorOf(n) && n->isVisibleTo(window) && n->isEnabled() &&
                (n->focusPolicy() & Qt::TabFocus)) {
                n->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    window->setFocus();
}

void showOrRaise(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        sub->show();
        sub->raise();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else if (window->isVisible()) {
        window->raise();
        window->activateWindow();
    } else {
        showChild(window);
        // A child window opens at the main window's top left corner, without
        // minimise and maximise buttons.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
            sub->move(0, 0);
            sub->show();
        }
    }
    // Last, as new window flags hide the frame and drop its focus.
    focusWindow(window);
}

void closeWindow(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

int twips(int t)
{
    // Rounds to the nearest pixel: 1440 twips give (1440+7)/15 = 96, and 22 twips give 29/15 = 1.
    return (t + 7) / 15;
}

} // namespace pdks
