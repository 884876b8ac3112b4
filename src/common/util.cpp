/*
 * Helpers used across the program. unknownError builds a message (Critical by default) from a
 * number or a text code. storedNumberText shows a stored number as plain digits. PauseK waits the
 * span that pauseMilliseconds works out, while still running events. DOSYAVARMI tests a path by
 * opening it for reading.
 */
#include "common/util.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cmath>

namespace pdks {

UserMessage unknownError(int number, UserMessage::Icon icon)
{
    // The number becomes its decimal text, so 42 gives the same message as the code "42".
    return unknownError(QString::number(number), icon);
}

UserMessage unknownError(const QString &code, UserMessage::Icon icon)
{
    return {UNKNOWN_ERROR_TEXT + code, QStringLiteral("Hata"), icon};
}

QString storedNumberText(const QVariant &v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return {};
    const double d = v.toDouble();
    if (std::abs(d) < 0x1p63 && d == std::trunc(d)) // whole and within qint64
        return QString::number(qint64(d));
    // Values with a fraction or beyond qint64 print rounded with no decimals, e.g. 12.6 gives
    // "13".
    return QString::number(d, 'f', 0);
}

qint64 pauseMilliseconds(const QVariant &seconds)
{
    bool ok = false;
    double s = seconds.toDouble(&ok);
    if (!ok || s < 0)
        s = 0.01;
    // Truncates toward zero: 1.5 gives 1500 and the 0.01 fallback gives 10.
    return qint64(s * 1000.0);
}

void PauseK(const QVariant &seconds)
{
    QElapsedTimer t;
    t.start();
    const qint64 ms = pauseMilliseconds(seconds);
    // The waiting events run at least once, however late this thread runs.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (t.elapsed() >= ms)
            break;
        QThread::msleep(1);
    } while (t.elapsed() < ms);
}

bool DOSYAVARMI(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.close();
    return true;
}

} // namespace pdks
