#pragma once

// The settings files of the batch tools: the time range (and, for the shift
// change, the shift to give), one "HH:MM" per line. A file is found in the
// data folder whatever its letter case. A missing, short or malformed file
// reads as the defaults with a warning; the windows refuse a range that is
// not two times of day before writing it.

#include "tools/daypunch.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pdks {

inline const QString CLOSING_SETTINGS_FILE = QStringLiteral("24SAATDUZENLEMEAYARI.INI");
inline const QString SHIFT_CHANGE_SETTINGS_FILE =
    QStringLiteral("OTOMATIKVARDIYADEGISTIRMEAYARI.INI");
// The names of the files the batch tools write, as regular expressions.
QStringList toolWrittenNames();

struct ToolSettings
{
    QString startText = QStringLiteral("00:00");
    QString endText = QStringLiteral("00:00");
    ToolRange range;
    qint64 shift = 0; // the shift change's code; 0 = none chosen
};

struct ToolSettingsRead
{
    ToolSettings settings;
    bool found = false; // the file existed
    QString warning;    // set when the file was missing or unusable
};

// Minutes after midnight of "HH:MM" (its first five characters); nothing
// when they are not a time of day from 00:00 to 23:59.
std::optional<int> settingMinutes(const QString &text);

// Reads a tool's file (withShift: a third line holds the shift code).
ToolSettingsRead readToolSettings(const QString &fileName, bool withShift);

// A tool's settings through a run: the file is read again only when its size
// or modification time differs from the last read (or it appeared or went),
// so a change saved during the run applies from the next person-day. A file
// modified within the file system's time resolution of a read may change
// again unseen, so it is read at every call until it is older than that.
class ToolSettingsWatch
{
public:
    ToolSettingsWatch(const QString &fileName, bool withShift);
    const ToolSettingsRead &current();

private:
    // What tells a change: whether the file is there, its size and its
    // modification time in nanoseconds.
    struct Stamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stamp() const;
    void read(const Stamp &now);
    QString m_fileName;
    bool m_withShift;
    QString m_path;
    QByteArray m_nativePath;
    Stamp m_stamp;
    bool m_fresh = false;
    ToolSettingsRead m_read;
};

// The refusal of a range for the settings windows; nothing when both are times of day.
std::optional<QString> checkRangeTexts(const QString &start, const QString &end);

// Writes the file anew: two lines, and with a shift the code as " n ".
// False when it could not be written.
bool writeToolSettings(const QString &fileName, const QString &start, const QString &end,
                       std::optional<qint64> shift = std::nullopt);

// The file of the data folder with its default lines, when it does not exist.
// False when it could not be created.
bool createDefaultToolSettings(const QString &fileName, bool withShift);

} // namespace pdks
