/*
 * Reads and writes the program's preferences through one QSettings store in native format and user
 * scope. Each getter goes through value() with a default that is used when the key is missing.
 * Each setter goes through setValue(), which writes the value through at once.
 */
#include "common/settings.h"

#include "common/paths.h"

#include <QSettings>

namespace pdks {

namespace {
QSettings &store()
{
    // As a function-local static, the store is built on the first call and shared by every
    // accessor after it.
    static QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("PDKS"),
                       QStringLiteral("pdks"));
    return s;
}
} // namespace

QVariant Settings::value(const QString &key, const QVariant &def)
{
    return store().value(key, def);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    store().setValue(key, value);
    // Syncing after each write puts the value in storage at once instead of waiting for a later
    // flush.
    store().sync();
}

QString Settings::YONETICISIFRESI()
{
    return value(QStringLiteral("Program/YONETICISIFRESI"), QStringLiteral("KOLYEN")).toString();
}

QString Settings::scramblerKey()
{
    return value(QStringLiteral("Program/SifreAnahtari"), QStringLiteral("27MAYIS1998")).toString();
}

QString Settings::shortDateFormat()
{
    return value(QStringLiteral("Program/KisaTarihBicimi"), QString()).toString();
}

void Settings::setShortDateFormat(const QString &format)
{
    setValue(QStringLiteral("Program/KisaTarihBicimi"), format);
}

QString Settings::backgroundPicture()
{
    // When the key is missing, the default is background.jpg under the data path.
    return value(QStringLiteral("Settings/FormPic"), dataPath(QStringLiteral("background.jpg")))
        .toString();
}

bool Settings::backgroundStretch()
{
    // Only "False", in any letter case, turns stretching off. A missing key or any other text,
    // such as "0", means stretch.
    return value(QStringLiteral("Settings/MDIBGMode"), QStringLiteral("True"))
               .toString()
               .compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

QString Settings::serialDevice(int port)
{
    // Port n defaults to the device numbered one lower: port 1 gives /dev/ttyS0.
    return value(QStringLiteral("Seri/Port%1").arg(port),
                 QStringLiteral("/dev/ttyS%1").arg(port - 1))
        .toString();
}

void Settings::setSerialDevice(int port, const QString &device)
{
    setValue(QStringLiteral("Seri/Port%1").arg(port), device);
}

} // namespace pdks
