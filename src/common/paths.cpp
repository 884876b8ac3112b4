/*
 * Resolves where the program's files live: the data folder comes from PDKS_DIR, else the
 * executable's folder, else the working folder, and file names are joined onto it. File lookups
 * tolerate a difference in letter case. The backup folder is read from the first line of
 * BACKUP.INI, decoded as code page 1254. Each backupFolder call also stores the raw setting in the
 * shared YEDEKKLASORU.
 */
#include "common/paths.h"

#include "common/globals.h"
#include "platform/textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pdks {

QString dataDir()
{
    // An empty variable counts as unset. A relative value is made absolute against the working
    // folder.
    const QString env = qEnvironmentVariable("PDKS_DIR");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    // applicationDirPath needs an application object, so code running without one falls back to
    // the working folder.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString dataPath(const QString &fileName)
{
    return QDir(dataDir()).filePath(fileName);
}

QString findFileNoCase(const QString &folder, const QString &fileName)
{
    QDir dir(folder);
    if (dir.exists(fileName))
        return dir.filePath(fileName);
    // The exact name is tried first, before listing the folder. The listing then finds a name
    // written in another case, such as backup.ini for BACKUP.INI.
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &e : entries)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    // With no match a path is still returned, so the caller meets a missing file rather than an
    // empty path.
    return dir.filePath(fileName);
}

namespace {

QString backupFolderSetting()
{
    const auto bytes = readFileBytes(findFileNoCase(dataDir(), BACKUP_INI));
    if (!bytes)
        return {};
    const QString line = firstLine(fromCp1254(*bytes));
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    QString folder = line.mid(eq + 1);
    // This is stored before the backslashes are turned and before the blank check, so YEDEKKLASORU
    // keeps the text as written, even when it is blank.
    globals().YEDEKKLASORU = folder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.trimmed().isEmpty())
        return {};
    // An absolute path is kept as it is. A relative one such as "yedek" is put under the data
    // folder.
    return QDir(dataDir()).absoluteFilePath(folder);
}

} // namespace

QString backupFolder()
{
    const QString folder = backupFolderSetting();
    // A named folder that does not exist, or that is a file, falls back to the data folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : dataDir();
}

} // namespace pdks
