/*
 * Writes files so that a reader sees either the old contents or the complete new ones. On Unix,
 * writers stage the data in a uniquely named temporary file beside the target, fsync it, rename it
 * over the target and fsync the folder; appendFileWhole instead cuts a failed append back to the
 * old length. On other platforms QSaveFile, QFile::rename and QFile::resize take their place.
 * Failures return false with a Turkish message in *error, when error is non-null, built by
 * failed() from fileErrorText or the Qt error string.
 */
#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pdks {

namespace {

// The message of a failed write; the old file is named only where there was one.
QString failed(const QString &path, const QString &why, bool hadFile)
{
    // Example: "a.txt" with "diskte yer kalmadı" and hadFile true gives "'a.txt' dosyası
    // yazılamadı: diskte yer kalmadı. Eski dosya korundu."
    return QStringLiteral("'%1' dosyası yazılamadı: %2.%3")
        .arg(path, why, hadFile ? QStringLiteral(" Eski dosya korundu.") : QString());
}

// The same after a write that leaves the target as it was.
QString failed(const QString &path, const QString &why)
{
    return failed(path, why, QFileInfo::exists(path));
}

void setError(QString *error, const QString &text)
{
    // A null pointer means the caller does not want the text.
    if (error)
        *error = text;
}

// A name beside the target that no other writer picks; temporaryNames() below
// knows its shape (the tag: 48 random bits in base 36, so 1 to 10 characters).
QString temporaryBeside(const QString &path)
{
    const QFileInfo fi(path);
    // QString::arg writes base 36 in lowercase, which is what temporaryNames' [0-9a-z] expects;
    // "a.txt" gives ".a.txt.<tag>.tmp".
    return fi.dir().filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(fi.fileName())
            .arg(QRandomGenerator::global()->generate64() & 0xffffffffffffULL, 0, 36));
}

#ifdef Q_OS_UNIX
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Writes everything, retrying short writes; false with errno set on failure.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            // An interrupted write is retried. A write of zero bytes is reported as ENOSPC so that
            // the caller shows a disk-full message.
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

mode_t modeFor(const QString &target)
{
    struct stat st;
    if (::stat(native(target).constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes a temporary file beside `path` through `fill` and pushes it to the
// disk; its name, or empty (the temporary removed, *error set) on failure.
template <typename Fill> QString stage(const QString &path, Fill fill, QString *error)
{
    const QString temp = temporaryBeside(path);
    const int fd =
        ::open(native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modeFor(path));
    if (fd < 0) {
        setError(error, failed(path, fileErrorText(errno)));
        return {};
    }
    ::fchmod(fd, modeFor(path)); // the umask must not narrow a kept file's mode
    bool ok = fill(fd) && ::fsync(fd) == 0;
    // errno is saved before close can overwrite it. A close failure counts only when everything
    // before it succeeded, so the first error is the one reported.
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(native(temp).constData());
        setError(error, failed(path, fileErrorText(err)));
        return {};
    }
    return temp;
}

// Puts a staged file in place.
bool commitStaged(const QString &temp, const QString &path, QString *error)
{
    // The temporary lies in the target's folder, so rename replaces the target in one step, and
    // readers never see a half-written file.
    if (::rename(native(temp).constData(), native(path).constData()) != 0) {
        const int err = errno;
        ::unlink(native(temp).constData());
        setError(error, failed(path, fileErrorText(err)));
        return false;
    }
    return true;
}

// The body of a writer: fills fd, false with errno set on failure.
template <typename Fill> bool writeThrough(const QString &path, Fill fill, QString *error)
{
    const QString temp = stage(path, fill, error);
    if (temp.isEmpty() || !commitStaged(temp, path, error))
        return false;
    // Syncing the folder makes the rename itself survive a crash.
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}
#endif

} // namespace

QString fileErrorText(int errnum)
{
    switch (errnum) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("diskte yer kalmadı");
    case EFBIG:
        return QStringLiteral("dosya boyutu sınırı aşıldı");
    case EROFS:
        return QStringLiteral("disk salt okunur");
    case EACCES:
    case EPERM:
        return QStringLiteral("yazma izni yok (salt okunur)");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("klasör bulunamadı");
    case EISDIR:
        return QStringLiteral("aynı adda bir klasör var");
    case EIO:
        return QStringLiteral("disk okuma/yazma hatası");
    default:
        // Unknown numbers fall back to the system text, decoded from the local encoding.
        return QString::fromLocal8Bit(std::strerror(errnum));
    }
}

bool writeFileAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
#ifdef Q_OS_UNIX
    return writeThrough(
        path, [&](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); }, error);
#else
    // QSaveFile writes to a temporary file and puts it in place only on commit; cancelWriting
    // discards it.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
        setError(error, failed(path, f.errorString()));
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        setError(error, failed(path, f.errorString()));
        return false;
    }
    return true;
#endif
}

bool writeFilesAtomic(const QList<std::pair<QString, QByteArray>> &files, QString *error)
{
#ifdef Q_OS_UNIX
    // Every file is staged before any is renamed, so a staging failure removes the earlier
    // temporaries and leaves all targets untouched.
    QStringList staged;
    for (const auto &[path, bytes] : files) {
        const QString temp = stage(
            path, [&](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); }, error);
        if (temp.isEmpty()) {
            for (const QString &t : staged)
                ::unlink(native(t).constData());
            return false;
        }
        staged << temp;
    }
    bool ok = true;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // After the first failed rename, later ones still run (ok is tested after the call), but
        // they pass a null error so the first message is kept; renames that already succeeded stay
        // in place.
        ok = commitStaged(staged[i], files[i].first, ok ? error : nullptr) && ok;
        syncFolder(QFileInfo(files[i].first).absolutePath());
    }
    return ok;
#else
    // Here files are written one by one, so those before a failure remain written.
    for (const auto &[path, bytes] : files)
        if (!writeFileAtomic(path, bytes, error))
            return false;
    return true;
#endif
}

bool copyFileAtomic(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("'%1' dosyası okunamadı: %2").arg(from, in.errorString()));
        return false;
    }
#ifdef Q_OS_UNIX
    bool readFailed = false;
    const bool ok = writeThrough(
        to,
        [&](int fd) {
            // Reads in 1 MiB chunks inside the staging fill.
            QByteArray buf(1 << 20, Qt::Uninitialized);
            for (;;) {
                const qint64 n = in.read(buf.data(), buf.size());
                if (n < 0) {
                    readFailed = true;
                    // A read failure sets EIO so that staging stops and removes the temporary.
                    errno = EIO;
                    return false;
                }
                if (n == 0)
                    return true;
                if (!writeAll(fd, buf.constData(), n))
                    return false;
            }
        },
        error);
    // Replaces the write message with one naming the source that could not be read.
    if (readFailed)
        setError(error, QStringLiteral("'%1' dosyası okunamadı: %2").arg(from, in.errorString()));
    return ok;
#else
    return writeFileAtomic(to, in.readAll(), error);
#endif
}

bool appendFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    // A file made here and cut back to nothing was never an old one.
    const bool hadFile = QFileInfo::exists(path);
#ifdef Q_OS_UNIX
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, modeFor(path));
    if (fd < 0) {
        setError(error, failed(path, fileErrorText(errno), hadFile));
        return false;
    }
    // The old end offset is kept so that a failed append can be cut back to it and the file never
    // holds part of the bytes.
    const off_t old = ::lseek(fd, 0, SEEK_END);
    bool ok = old >= 0 && writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (!ok && old >= 0 && ::ftruncate(fd, old) == 0)
        ::fsync(fd);
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        setError(error, failed(path, fileErrorText(err), hadFile));
        return false;
    }
    return true;
#else
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) {
        setError(error, failed(path, f.errorString(), hadFile));
        return false;
    }
    const qint64 old = f.size();
    const bool ok = f.seek(old) && f.write(bytes) == bytes.size() && f.flush();
    if (!ok) {
        setError(error, failed(path, f.errorString(), hadFile));
        // Restores the original length after a failed append.
        f.resize(old);
    }
    return ok;
#endif
}

QRegularExpression temporaryNames(const QStringList &targetNames)
{
    // The names become regex alternatives, so plain file names should pass through exactNames
    // first; {"a.txt"} then matches ".A.TXT.k3f9.tmp", with case ignored only in the name part.
    return QRegularExpression(QStringLiteral("^\\.(?i:%1)\\.[0-9a-z]{1,10}\\.tmp$")
                                  .arg(targetNames.join(QLatin1Char('|'))));
}

QStringList exactNames(const QStringList &names)
{
    QStringList out;
    for (const QString &name : names)
        out << QRegularExpression::escape(name);
    return out;
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_UNIX
    if (::rename(native(from).constData(), native(to).constData()) != 0) {
        setError(error, failed(to, fileErrorText(errno)));
        return false;
    }
    syncFolder(QFileInfo(to).absolutePath());
    return true;
#else
    // QFile::rename does not overwrite an existing file, so the target is removed first.
    QFile::remove(to);
    if (!QFile::rename(from, to)) {
        setError(error, failed(to, QStringLiteral("yeniden adlandırılamadı")));
        return false;
    }
    return true;
#endif
}

bool syncFile(const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // False when the file cannot be opened or fsync fails. On other platforms the result is always
    // true.
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path);
    return true;
#endif
}

void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    // Failures are ignored, because the rename has already taken place.
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace pdks
