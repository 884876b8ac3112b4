#include "platform/folderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pdks {

namespace {

// A program writes its number, its name and its computer's name.
constexpr qint64 LARGEST_LOCK_FILE = 64 * 1024;
// Readable by every account that may use the folder, whatever the umask: a
// second start by another account must be able to tell the holder.
constexpr mode_t LOCK_FILE_MODE = 0644;

// The computer a lock file names; nullopt when the file is garbled (no
// program's number, or a name no computer has: control characters, bytes
// that are not UTF-8, more than 255 characters). Empty for none.
std::optional<QString> computerIn(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    bool isNumber = false;
    if (lines.isEmpty() || lines[0].toLongLong(&isNumber) <= 0 || !isNumber)
        return std::nullopt;
    if (lines.size() < 3)
        return QString();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString host = utf8(lines[2]);
    if (utf8.hasError() || host.size() > 255)
        return std::nullopt;
    for (const QChar c : host)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return host;
}

QByteArray lockFileContent()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

FolderLock::Result writeFailure(int error)
{
    return error == ENOSPC || error == EDQUOT ? FolderLock::Result::DiskFull
                                              : FolderLock::Result::CannotWrite;
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Gives a lock file just made its mode, whatever the umask, the system's lock
// and its lines; on a failure it is closed and removed. A file system without
// locks leaves the file alone to tell the holder.
bool fillNewLockFile(int fd, const QByteArray &path, FolderLock::Result *failure)
{
    ::fchmod(fd, LOCK_FILE_MODE);
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (writeAll(fd, lockFileContent()))
        return true;
    *failure = writeFailure(errno);
    ::close(fd);
    ::unlink(path.constData());
    return false;
}

// The file as the system's lock sees it: for writing where the account may,
// as a network file system locks only a file opened so.
int openToJudge(const QByteArray &path)
{
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(path.constData(), O_RDWR | flags);
    if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS))
        return fd;
    return ::open(path.constData(), O_RDONLY | flags);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

FolderLock::FolderLock(const QString &folder)
    : m_path(QDir(folder).filePath(FOLDER_LOCK_FILE))
{
}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    // Removed only while it is still ours.
    struct stat ours = {}, there = {};
    const QByteArray path = QFile::encodeName(m_path);
    if (::fstat(m_fd, &ours) == 0 && ::lstat(path.constData(), &there) == 0 &&
        sameFile(ours, there))
        ::unlink(path.constData());
    ::close(m_fd);
}

FolderLock::Result FolderLock::lock()
{
    if (m_fd >= 0)
        return Result::Locked;
    // A lock file taken over is made again; other starts may be at it too.
    for (int round = 0; round < 5; ++round) {
        Result failure = Result::CannotWrite;
        switch (make(&failure)) {
        case Made::Locked:
            return Result::Locked;
        case Made::Failed:
            return failure;
        case Made::Exists:
            break;
        }
        if (const std::optional<Result> judged = judge())
            return *judged;
    }
    return Result::HeldByOther;
}

FolderLock::Made FolderLock::make(Result *failure)
{
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray draft = QFile::encodeName(
        QDir(QFileInfo(m_path).absolutePath())
            .filePath(QStringLiteral(".%1.%2").arg(FOLDER_LOCK_FILE).arg(::getpid())));
    ::unlink(draft.constData());
    const int fd = ::open(draft.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          LOCK_FILE_MODE);
    if (fd < 0) {
        const int error = errno;
        // A folder that cannot be written may still hold a program's lock.
        struct stat there = {};
        if (::lstat(path.constData(), &there) == 0)
            return Made::Exists;
        *failure = writeFailure(error);
        return Made::Failed;
    }
    // Held and whole before it has its name, so no start ever sees it free.
    if (!fillNewLockFile(fd, draft, failure))
        return Made::Failed;
    const int linked = ::link(draft.constData(), path.constData());
    const int error = errno;
    ::unlink(draft.constData());
    if (linked == 0) {
        m_fd = fd;
        return Made::Locked;
    }
    ::close(fd);
    if (error == EEXIST)
        return Made::Exists;
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS)
        return makeInPlace(failure);
    *failure = writeFailure(error);
    return Made::Failed;
}

FolderLock::Made FolderLock::makeInPlace(Result *failure)
{
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          LOCK_FILE_MODE);
    if (fd < 0) {
        if (errno == EEXIST)
            return Made::Exists;
        *failure = writeFailure(errno);
        return Made::Failed;
    }
    if (!fillNewLockFile(fd, path, failure))
        return Made::Failed;
    m_fd = fd;
    return Made::Locked;
}

std::optional<FolderLock::Result> FolderLock::judge()
{
    const QByteArray path = QFile::encodeName(m_path);
    // What it is is judged before anything opens it: opening a pipe waits for
    // a writer, and a link may lead to a device that never ends.
    struct stat there = {};
    if (::lstat(path.constData(), &there) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(Result::Unreadable);
    if (!S_ISREG(there.st_mode))
        return Result::Unreadable;
    const int fd = openToJudge(path);
    if (fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional(Result::Unreadable);
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return Result::Unreadable;

    // Far larger than the few short lines a program writes: garbled, and
    // never read.
    std::optional<QString> computer;
    if (opened.st_size <= LARGEST_LOCK_FILE) {
        QByteArray content(qsizetype(opened.st_size), '\0');
        const ssize_t n = ::pread(fd, content.data(), size_t(content.size()), 0);
        if (n < 0)
            return Result::Unreadable;
        content.truncate(n);
        computer = computerIn(content);
    }
    if (computer && !computer->isEmpty() && *computer != QSysInfo::machineHostName()) {
        m_holder = *computer;
        return Result::HeldOnOtherComputer;
    }
    // Only a lock taken says that no program holds the file; an error of the
    // system's lock says nothing, and is read as held.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return Result::HeldByOther;
    struct stat now = {};
    if (::lstat(path.constData(), &now) != 0 || !sameFile(now, opened))
        return std::nullopt; // another start took it over meanwhile
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return Result::CannotRemove;
    return std::nullopt;
}

} // namespace pdks
