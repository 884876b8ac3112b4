#include "platform/folderlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QSysInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace pdks {

namespace {

// A program writes its number, its name and its computer's name.
constexpr qint64 LARGEST_LOCK_FILE = 64 * 1024;

// A computer's name as a program writes it: this computer's, or letters,
// digits, '-', '_' and '.'; none for this computer.
bool isComputerName(const QString &host)
{
    if (host == QSysInfo::machineHostName())
        return true;
    if (host.size() > 255)
        return false;
    return std::all_of(host.cbegin(), host.cend(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') ||
                                     c == QLatin1Char('_') || c == QLatin1Char('.'));
    });
}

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
    // Judged before the system's lock looks at it, which reads the file whole,
    // and by what it is before anything opens it: opening a pipe waits for a
    // writer, and a link may lead to a device that never ends.
    const QFileInfo there(m_path);
    if (there.isSymLink() || (there.exists() && !there.isFile()))
        return Result::Unreadable;
    if (there.exists()) {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return Result::Unreadable;
        // Far larger than the few short lines a program writes: garbled.
        if (there.size() > LARGEST_LOCK_FILE)
            return takeOver();
    }
    if (m_lock->tryLock(0))
        return Result::Locked;
    if (m_lock->error() != QLockFile::LockFailedError)
        return writeFailure();
    qint64 pid = 0;
    QString host, app;
    if (!m_lock->getLockInfo(&pid, &host, &app) || !isComputerName(host))
        return takeOver(); // empty or garbled
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        m_holder = host;
        return Result::HeldOnOtherComputer;
    }
    // The system's lock tells a running holder here; the toolkit's own
    // takeover of a dead one fails where the file cannot be removed.
    return heldByARunningProgram() ? Result::HeldByOther : takeOver();
}

FolderLock::Result FolderLock::takeOver()
{
    // Removed only when no running program holds the system's lock on it. One
    // that stays is not locked again: that would read it whole.
    if (!m_lock->removeStaleLockFile() && QFileInfo::exists(m_path))
        return heldByARunningProgram() ? Result::HeldByOther : Result::CannotRemove;
    if (m_lock->tryLock(0))
        return Result::Locked;
    // Another start made it meanwhile.
    return m_lock->error() == QLockFile::LockFailedError ? Result::HeldByOther : writeFailure();
}

FolderLock::Result FolderLock::writeFailure() const
{
    if (m_lock->error() == QLockFile::PermissionError)
        return Result::CannotWrite;
    const QStorageInfo disk(QFileInfo(m_path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() < qMax(disk.blockSize(), 1)
               ? Result::DiskFull
               : Result::CannotWrite;
}

bool FolderLock::heldByARunningProgram() const
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
#else
    return true;
#endif
}

bool FolderLock::isLocked() const
{
    return m_lock->isLocked();
}

} // namespace pdks
