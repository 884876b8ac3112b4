#include "platform/folderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QSysInfo>

#include <cerrno>
#include <dirent.h>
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
    if (utf8.hasError() || host.toUcs4().size() > 255)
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

// A draft's name starts so, then names its maker's computer, number and a
// random part: no two starts, on any computer, make the same draft.
QByteArray draftPrefix()
{
    return '.' + QFile::encodeName(FOLDER_LOCK_FILE) + '.';
}

// The computer's name in letters, digits and hyphens alone, so it is a file
// name everywhere.
QByteArray draftName()
{
    QByteArray host = QSysInfo::machineHostName().toUtf8().left(64);
    for (char &c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            c = '-';
    return draftPrefix() + host + '.' + QByteArray::number(::getpid()) + '.' +
           QByteArray::number(QRandomGenerator::system()->generate64(), 16);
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

// Whether the name leads to the file open as fd.
bool named(int fd, const QByteArray &path)
{
    struct stat opened = {}, there = {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &there) == 0 &&
           sameFile(opened, there);
}

// The system's lock on fd: 0 when taken, else the error. Ours only when taken.
int takeLock(int fd)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

bool heldByAnother(int error)
{
    return error == EWOULDBLOCK || error == EAGAIN;
}

// Removes a file no running program holds: its system lock taken, and its
// name still leading to it. Plain files only, judged before opening.
void removeIfNoneHolds(const QByteArray &path)
{
    struct stat there = {};
    if (::lstat(path.constData(), &there) != 0 || !S_ISREG(there.st_mode))
        return;
    const int fd = openToJudge(path);
    if (fd < 0)
        return;
    struct stat opened = {};
    if (::fstat(fd, &opened) == 0 && sameFile(opened, there) && takeLock(fd) == 0 &&
        named(fd, path))
        ::unlink(path.constData());
    ::close(fd);
}

// Drafts of starts killed before their drafts had the lock file's name.
void removeDeadDrafts(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> drafts;
    while (const dirent *entry = ::readdir(dir))
        if (QByteArray name(entry->d_name); name.startsWith(draftPrefix()))
            drafts << folder + '/' + name;
    ::closedir(dir);
    for (const QByteArray &draft : drafts)
        removeIfNoneHolds(draft);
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
    removeDeadDrafts(QFile::encodeName(QFileInfo(m_path).absolutePath()));
    // A lock file there is judged before anything is made; one taken over is
    // made again, and other starts may be at it too.
    for (int round = 0; round < 5; ++round) {
        if (const std::optional<Result> judged = judge())
            return *judged;
        Result failure = Result::CannotWrite;
        switch (make(&failure)) {
        case Made::Locked:
            return Result::Locked;
        case Made::Failed:
            return failure;
        case Made::Again:
        case Made::InPlace:
            break;
        }
    }
    return Result::HeldByOther;
}

FolderLock::Made FolderLock::make(Result *failure)
{
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray draft =
        QFile::encodeName(QFileInfo(m_path).absolutePath()) + '/' + draftName();
    const int fd = ::open(draft.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          LOCK_FILE_MODE);
    if (fd < 0) {
        const int error = errno;
        // A folder that cannot be written may still hold a program's lock.
        struct stat there = {};
        if (::lstat(path.constData(), &there) == 0)
            return Made::Again;
        *failure = writeFailure(error);
        return Made::Failed;
    }
    // Held and whole before it has its name, so no start ever sees it free.
    Made made = fill(fd, draft, failure);
    if (made == Made::Locked && ::link(draft.constData(), path.constData()) != 0) {
        const int error = errno;
        // ENOENT: another start judged the draft dead before it was held.
        made = error == EEXIST || error == ENOENT                         ? Made::Again
               : error == EPERM || error == EOPNOTSUPP || error == ENOSYS ? Made::InPlace
                                                                          : Made::Failed;
        if (made == Made::Failed)
            *failure = writeFailure(error);
    }
    ::unlink(draft.constData()); // the draft's name is this start's alone
    if (made == Made::Locked && named(fd, path)) {
        m_fd = fd;
        return Made::Locked;
    }
    ::close(fd);
    if (made == Made::InPlace)
        return makeInPlace(failure);
    return made == Made::Locked ? Made::Again : made;
}

FolderLock::Made FolderLock::makeInPlace(Result *failure)
{
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          LOCK_FILE_MODE);
    if (fd < 0) {
        if (errno == EEXIST)
            return Made::Again;
        *failure = writeFailure(errno);
        return Made::Failed;
    }
    // Seen empty and free before it is held, it may have been taken over:
    // ours only while its name still leads to it.
    const Made made = fill(fd, path, failure);
    if (made == Made::Locked) {
        m_fd = fd;
        return Made::Locked;
    }
    ::close(fd);
    return made;
}

FolderLock::Made FolderLock::fill(int fd, const QByteArray &path, Result *failure)
{
    ::fchmod(fd, LOCK_FILE_MODE);
    if (const int error = takeLock(fd); error != 0) {
        // Held by a start judging it: it is removed there, or judged again
        // here. A lock that gives only errors holds nothing; the file made
        // for it goes.
        if (heldByAnother(error))
            return Made::Again;
        if (named(fd, path))
            ::unlink(path.constData());
        *failure = Result::HolderUnknown;
        return Made::Failed;
    }
    if (!named(fd, path))
        return Made::Again;
    if (writeAll(fd, lockFileContent()))
        return Made::Locked;
    *failure = writeFailure(errno);
    ::unlink(path.constData());
    return Made::Failed;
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
    // system's lock says nothing either way.
    if (const int error = takeLock(fd); error != 0)
        return heldByAnother(error) ? Result::HeldByOther : Result::HolderUnknown;
    struct stat now = {};
    if (::lstat(path.constData(), &now) != 0 || !sameFile(now, opened))
        return std::nullopt; // another start took it over meanwhile
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return Result::CannotRemove;
    return std::nullopt;
}

} // namespace pdks
