#pragma once

// The program's own preferences, in the per-user settings store (QSettings).
// INI files shared with other programs go through IniFile instead.

#include <QString>
#include <QVariant>

namespace pdks {

class Settings
{
public:
    static QVariant value(const QString &key, const QVariant &def = {});
    static void setValue(const QString &key, const QVariant &value);

    // Name and first password of the built-in administrator.
    static QString YONETICISIFRESI();
    // Key of the old password scrambler.
    static QString scramblerKey();
    // The program's short date format, which the start-up road sets to "dd.MM.yyyy".
    static QString shortDateFormat();
    static void setShortDateFormat(const QString &format);
    // Section "Settings", keys "FormPic" and "MDIBGMode"; only read.
    static QString backgroundPicture();
    static bool backgroundStretch();
    // The device behind serial port n (1 to 4).
    static QString serialDevice(int port);
    static void setSerialDevice(int port, const QString &device);
};

} // namespace pdks
