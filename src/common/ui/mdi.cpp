#include "common/ui/mdi.h"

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
    QWidget *last = window->focusWidget();
    if (last && last != window && window->isAncestorOf(last) && last->isVisibleTo(window) &&
        last->isEnabled()) {
        last->setFocus();
        return;
    }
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

} // namespace pdks
