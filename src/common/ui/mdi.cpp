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

} // namespace pdks
