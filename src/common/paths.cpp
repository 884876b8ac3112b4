#include "common/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace pdks {

QString dataDir()
{
    const QString env = qEnvironmentVariable("PDKS_DIR");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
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
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &e : entries)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(fileName);
}

} // namespace pdks
