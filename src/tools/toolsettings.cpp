/*
 * Reads, watches and writes the batch tools' settings files in the data folder. readToolSettings
 * takes the first two lines as "HH:MM" times and, for the shift change, a third line as a
 * whole-number shift code. Any failure keeps the 00:00 - 00:00 defaults and sets a warning.
 * ToolSettingsWatch stats the file at each current() call and reads it again only when its
 * existence, size or modification time changed, or when the last read saw a file modified less
 * than two seconds before. writeToolSettings builds CRLF lines and saves them through IniFile.
 */
#include "tools/toolsettings.h"

#include "common/paths.h"
#include "common/timefmt.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace pdks {

namespace {

QString settingsPath(const QString &fileName)
{
    return findFileNoCase(dataDir(), fileName);
}

} // namespace

std::optional<int> settingMinutes(const QString &text)
{
    // Only the first five characters are read, so "08:30 extra" gives 08:30, which is 510 minutes
    // after midnight.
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
    // A missing file leaves found false and the 00:00 - 00:00 range, which counts no punch because
    // its start is not before its end.
    if (!QFileInfo::exists(path) || !f.load(path)) {
        r.warning = QStringLiteral("%1 dosyası bulunamadı; saat aralığı 00:00 - 00:00 alındı.")
                        .arg(fileName);
        return r;
    }
    r.found = true;
    const QStringList &lines = f.lines();
    // With a shift, two lines are not enough. The shift text is trimmed, so the " 5 " that
    // writeToolSettings writes reads back as 5. An empty third line fails toLongLong and counts as
    // malformed.
    const int needed = withShift ? 3 : 2;
    const std::optional<int> s = lines.size() >= 2 ? settingMinutes(lines[0]) : std::nullopt;
    const std::optional<int> e = lines.size() >= 2 ? settingMinutes(lines[1]) : std::nullopt;
    bool okShift = true;
    qint64 shift = 0;
    if (withShift && lines.size() >= 3)
        shift = lines[2].trimmed().toLongLong(&okShift);
    // Here found is already true, so a short or malformed file still reports as found, keeping the
    // default settings and a warning.
    if (lines.size() < needed || !s || !e || !okShift) {
        r.warning =
            QStringLiteral("%1 dosyası okunamadı; varsayılan ayarlar alındı.").arg(fileName);
        return r;
    }
    // The texts kept are the same five characters the minutes were parsed from.
    r.settings.startText = lines[0].left(5);
    r.settings.endText = lines[1].left(5);
    r.settings.range = {*s, *e};
    r.settings.shift = shift;
    return r;
}

ToolSettingsWatch::ToolSettingsWatch(const QString &fileName, bool withShift)
    : m_fileName(fileName)
    , m_withShift(withShift)
    , m_path(settingsPath(fileName))
    , m_nativePath(QFile::encodeName(m_path))
{
    // The first read happens at construction, so current() has a stamp to compare against.
    read(stamp());
}

ToolSettingsWatch::Stamp ToolSettingsWatch::stamp() const
{
    // Asked at every person-day: one system call, no time zone arithmetic.
    Stamp s;
#ifdef Q_OS_LINUX
    struct stat st;
    if (::stat(m_nativePath.constData(), &st) == 0) {
        s.exists = true;
        s.size = st.st_size;
        // Seconds and nanoseconds are joined into one nanosecond count, the same unit as the
        // fallback branch.
        s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
#else
    const QFileInfo info(m_path);
    if (info.exists()) {
        s.exists = true;
        s.size = info.size();
        // Milliseconds are scaled to nanoseconds so the two branches compare alike.
        s.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    }
#endif
    return s;
}

void ToolSettingsWatch::read(const Stamp &now)
{
    m_stamp = now;
    // Time stamps may be as coarse as a few milliseconds: a file modified
    // within two seconds may change again unseen, so it is read each time.
    m_fresh = now.exists && QDateTime::currentMSecsSinceEpoch() - now.modified / 1000000 < 2000;
    m_read = readToolSettings(m_fileName, m_withShift);
}

const ToolSettingsRead &ToolSettingsWatch::current()
{
    const Stamp now = stamp();
    // Stamp defines only ==, hence the negation.
    if (m_fresh || !(now == m_stamp))
        read(now);
    return m_read;
}

std::optional<QString> checkRangeTexts(const QString &start, const QString &end)
{
    // settingMinutes looks only at the first five characters, so the length check is what refuses
    // a longer text such as "08:301".
    if (!settingMinutes(start) || start.size() != 5)
        return QStringLiteral("Başlangıç saatini 00:00 ile 23:59 arasında giriniz.");
    if (!settingMinutes(end) || end.size() != 5)
        return QStringLiteral("Bitiş saatini 00:00 ile 23:59 arasında giriniz.");
    return std::nullopt;
}

bool writeToolSettings(const QString &fileName, const QString &start, const QString &end,
                       std::optional<qint64> shift)
{
    // A shift goes on a third line, surrounded by blanks.
    QByteArray bytes = start.toLatin1() + "\r\n" + end.toLatin1() + "\r\n";
    if (shift)
        bytes += " " + QByteArray::number(*shift) + " \r\n";
    IniFile f;
    f.parse(bytes);
    return f.save(settingsPath(fileName));
}

bool createDefaultToolSettings(const QString &fileName, bool withShift)
{
    // An existing file is kept as it is, even if it is malformed.
    if (QFileInfo::exists(settingsPath(fileName)))
        return true;
    return writeToolSettings(fileName, QStringLiteral("00:00"), QStringLiteral("00:00"),
                             withShift ? std::optional<qint64>(0) : std::nullopt);
}

QStringList toolWrittenNames()
{
    return exactNames({CLOSING_SETTINGS_FILE, SHIFT_CHANGE_SETTINGS_FILE});
}

} // namespace pdks
