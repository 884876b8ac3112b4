#include "frame/endprogram.h"

#include <QCoreApplication>
#include <QTimer>

namespace pdks {

namespace {
std::function<void()> &hook()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void endProgram()
{
    if (hook()) {
        hook()();
        return;
    }
    // Queued, so that it also works on a road that runs before the event loop starts.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

void setEndProgramHook(std::function<void()> h)
{
    hook() = std::move(h);
}

} // namespace pdks
