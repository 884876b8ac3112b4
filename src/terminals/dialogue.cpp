/*
 * Holds the process-wide state that all serial dialogues share: a paced wait that runs the Qt
 * event loop until a deadline or a cancel, the time scale and optional test clock that every wait
 * uses, a count of waits, and the set of device keys that LineClaim objects hold. Every function
 * here reads or writes the file-level statics, and nothing locks them.
 */
#include "terminals/dialogue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <cmath>

namespace pdks {

namespace {
// Multiplies every wait. setTimeScale keeps it above zero.
double s_scale = 1.0;
qint64 s_count = 0;
// Keys of the devices claimed right now. A key is the canonical path when one resolves, otherwise
// the name as given.
QSet<QString> s_claimed;
std::function<void(qint64)> s_clock;
} // namespace

void PacingTick::wait(qint64 ms, const DialogueHooks &hooks)
{
    if (hooks.isCancelled())
        throw DialogueStopped();
    ++s_count;
    // For example, 250 ms at scale 0.01 is 2.5, which rounds to 3. A wait of 0 or less becomes 1
    // ms.
    const qint64 scaled = std::max<qint64>(1, std::llround(double(ms) * s_scale));
    if (s_clock) {
        // Events are processed around the clock call so that a close request can set the cancel
        // flag, and the check after the call then sees it.
        QCoreApplication::processEvents();
        s_clock(scaled);
        QCoreApplication::processEvents();
        if (hooks.isCancelled())
            throw DialogueStopped();
        return;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The cancel flag is a plain function: look at it now and then.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (hooks.isCancelled())
            loop.quit();
    });
    // Clamped to INT_MAX because QTimer takes an int interval.
    deadline.start(int(std::min<qint64>(scaled, INT_MAX)));
    // A wait of 20 ms or less ends by its deadline within one poll interval anyway.
    if (scaled > 20)
        poll.start();
    loop.exec();
    // Both the deadline and a cancel end exec, so only the flag decides whether to throw.
    if (hooks.isCancelled())
        throw DialogueStopped();
}

void PacingTick::setTimeScale(double scale)
{
    s_scale = scale > 0 ? scale : 1.0;
}

void PacingTick::setClock(std::function<void(qint64 ms)> clock)
{
    s_clock = std::move(clock);
}

double PacingTick::timeScale()
{
    return s_scale;
}

qint64 PacingTick::count()
{
    return s_count;
}

void PacingTick::resetCount()
{
    s_count = 0;
}

bool LineClaim::claim(const QString &device)
{
    // Releasing first means an object never holds two devices. Claiming the device it already
    // holds succeeds again, because that device was just removed.
    release();
    const QString canonical = QFileInfo(device).canonicalFilePath();
    // The canonical path is empty when the file does not exist, so a missing device is keyed by
    // its given name.
    const QString key = canonical.isEmpty() ? device : canonical;
    if (s_claimed.contains(key))
        return false;
    s_claimed.insert(key);
    m_device = key;
    return true;
}

void LineClaim::release()
{
    if (m_device.isEmpty())
        return;
    s_claimed.remove(m_device);
    m_device.clear();
}

namespace DialogueMessages {

UserMessage connection()
{
    return {QStringLiteral("Terminal bağlı değil yada iletişim ayarlarında yanlışlık var. Lütfen "
                           "gereken kontrolü yapıp işlemi tekrar deneyiniz."),
            QStringLiteral("Bağlantı kurulamıyor..."), UserMessage::Information};
}

UserMessage unknownError(int number)
{
    return {QStringLiteral("Bilinmeyen bir hata oluştu.Hata kodu:%1").arg(number),
            QStringLiteral("Hata"), UserMessage::Information};
}

} // namespace DialogueMessages

} // namespace pdks
