#include "platform/folderlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QSysInfo>

namespace pdks {

namespace {
// A program writes its number, its name and its computer's name.
constexpr qint64 LARGEST_LOCK_FILE = 64 * 1024;
} // namespace

FolderLock::FolderLock(const QString &folder)
    : m_path(QDir(folder).filePath(FOLDER_LOCK_FILE))
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // Never stale by age: a long-running program keeps its folder. A holder
    // that no longer runs is still recognised and its lock taken over.
    m_lock->setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::Result FolderLock::lock()
{
    if (m_lock->isLocked())
        return Result::Locked;
    // Judged before the system's lock looks at it, which reads the file whole.
    const QFileInfo there(m_path);
    if (there.exists()) {
        QFile file(m_path);
        if (there.isDir() || !file.open(QIODevice::ReadOnly))
            return Result::Unreadable;
        // Far larger than the few short lines a program writes: garbled.
        if (there.size() > LARGEST_LOCK_FILE)
            return takeOverGarbled();
    }
    if (m_lock->tryLock(0))
        return Result::Locked;
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        break;
    case QLockFile::PermissionError:
        return Result::CannotWrite;
    default: {
        const QStorageInfo disk(QFileInfo(m_path).absolutePath());
        return disk.isValid() && disk.bytesAvailable() < qMax(disk.blockSize(), 1)
                   ? Result::DiskFull
                   : Result::CannotWrite;
    }
    }
    qint64 pid = 0;
    QString host, app;
    if (!m_lock->getLockInfo(&pid, &host, &app))
        return takeOverGarbled(); // empty or garbled
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        m_holder = host;
        return Result::HeldOnOtherComputer;
    }
    return Result::HeldByOther;
}

FolderLock::Result FolderLock::takeOverGarbled()
{
    // Removed only when no running program holds the system's lock on it.
    return m_lock->removeStaleLockFile() && m_lock->tryLock(0) ? Result::Locked
                                                               : Result::HeldByOther;
}

bool FolderLock::isLocked() const
{
    return m_lock->isLocked();
}

} // namespace pdks
