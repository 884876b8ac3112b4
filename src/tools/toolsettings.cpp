#include "tools/toolsettings.h"

#include "common/paths.h"
#include "common/timefmt.h"
#include "platform/inifile.h"

#include <QFileInfo>
#include <QTime>

namespace pdks {

namespace {

QString settingsPath(const QString &fileName)
{
    return findFileNoCase(dataDir(), fileName);
}

} // namespace

std::optional<int> settingMinutes(const QString &text)
{
    const std::optional<HourMinute> t = readHourMinute(text.left(5), TimeReading::Exact);
    if (!t)
        return std::nullopt;
    return t->total();
}

ToolSettingsRead readToolSettings(const QString &fileName, bool withShift)
{
    ToolSettingsRead r;
    const QString path = settingsPath(fileName);
    IniFile f;
    if (!QFileInfo::exists(path) || !f.load(path)) {
        r.warning = QStringLiteral("%1 dosyası bulunamadı; saat aralığı 00:00 - 00:00 alındı.")
                        .arg(fileName);
        return r;
    }
    r.found = true;
    const QStringList &lines = f.lines();
    const int needed = withShift ? 3 : 2;
    const std::optional<int> s = lines.size() >= 2 ? settingMinutes(lines[0]) : std::nullopt;
    const std::optional<int> e = lines.size() >= 2 ? settingMinutes(lines[1]) : std::nullopt;
    bool okShift = true;
    qint64 shift = 0;
    if (withShift && lines.size() >= 3)
        shift = lines[2].trimmed().toLongLong(&okShift);
    if (lines.size() < needed || !s || !e || !okShift) {
        r.warning =
            QStringLiteral("%1 dosyası okunamadı; varsayılan ayarlar alındı.").arg(fileName);
        return r;
    }
    r.settings.startText = lines[0].left(5);
    r.settings.endText = lines[1].left(5);
    r.settings.range = {*s, *e};
    r.settings.shift = shift;
    return r;
}

std::optional<QString> checkRangeTexts(const QString &start, const QString &end)
{
    if (!settingMinutes(start) || start.size() != 5)
        return QStringLiteral("Başlangıç saatini 00:00 ile 23:59 arasında giriniz.");
    if (!settingMinutes(end) || end.size() != 5)
        return QStringLiteral("Bitiş saatini 00:00 ile 23:59 arasında giriniz.");
    return std::nullopt;
}

bool writeToolSettings(const QString &fileName, const QString &start, const QString &end,
                       std::optional<qint64> shift)
{
    QByteArray bytes = start.toLatin1() + "\r\n" + end.toLatin1() + "\r\n";
    if (shift)
        bytes += " " + QByteArray::number(*shift) + " \r\n";
    IniFile f;
    f.parse(bytes);
    return f.save(settingsPath(fileName));
}

bool createDefaultToolSettings(const QString &fileName, bool withShift)
{
    if (QFileInfo::exists(settingsPath(fileName)))
        return true;
    return writeToolSettings(fileName, QStringLiteral("00:00"), QStringLiteral("00:00"),
                             withShift ? std::optional<qint64>(0) : std::nullopt);
}

} // namespace pdks
