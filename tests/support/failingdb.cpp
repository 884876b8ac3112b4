/*
 * Makes a test database fail on purpose in four ways: triggers that abort writes to a table after
 * a set count, zeroed root pages that make a table unreadable, a folder made read-only by its
 * permissions (and, for root on Linux, by the immutable flag), and a tmpfs mounted on a folder
 * that can be filled up or remounted read-only. The folder and disk classes undo their change in
 * their destructors, so each one lasts only as long as the scope that holds it.
 */
#include "failingdb.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace pdks::test {

namespace {

#ifdef Q_OS_LINUX
// Opens the path as a directory, reads its inode flags and changes only the immutable bit. It
// returns false if the open or either ioctl fails, for example on a file system without these
// flags or without the right to set them.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}
#endif

} // namespace

void breakWrites(Database &db, const QString &table, int after)
{
    // The count lives in the file, so the program's own connections see it.
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS TEST_BROKEN_WRITES "
                              "(TABLENAME TEXT PRIMARY KEY, WRITTEN INTEGER, ALLOWED INTEGER)"));
    // INSERT OR REPLACE sets WRITTEN back to 0, so breaking the same table again starts a new
    // count.
    db.execute(QStringLiteral("INSERT OR REPLACE INTO TEST_BROKEN_WRITES VALUES (?, 0, ?)"),
               {table, after});
    // Each kind of write gets a BEFORE trigger that bumps WRITTEN and then aborts once it passes
    // ALLOWED. With after = 2, the third write sees 3 > 2 and aborts. The abort rolls back the
    // statement together with its own increment, so the count stays at 2 and every later write
    // fails as well.
    for (const char *op : {"INSERT", "UPDATE", "DELETE"}) {
        db.execute(QStringLiteral("CREATE TRIGGER \"TEST_BREAK_%1_%2\" BEFORE %2 ON \"%1\" BEGIN "
                                  "UPDATE TEST_BROKEN_WRITES SET WRITTEN = WRITTEN + 1 "
                                  "WHERE TABLENAME = '%1'; "
                                  "SELECT RAISE(ABORT, '%3') FROM TEST_BROKEN_WRITES "
                                  "WHERE TABLENAME = '%1' AND WRITTEN > ALLOWED; END")
                       .arg(table, QLatin1String(op), BROKEN_WRITE));
    }
}

// Reads the page size and the root pages of the table and its indexes through a connection that
// closes at the end of the block, then zeroes those pages in the raw file.
void damageTable(const QString &file, const QString &table)
{
    QList<qint64> pages;
    qint64 pageSize = 0;
    {
        Database db = Database::open(file);
        pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        QSqlQuery q =
            db.exec(QStringLiteral(
                        "SELECT rootpage FROM sqlite_master WHERE tbl_name = ? AND rootpage > 0"),
                    {table});
        while (nextRow(q))
            pages << q.value(0).toLongLong();
    }
    QFile f(file);
    // An unknown table, an unreadable page size or a file that cannot be opened ends the test
    // program, rather than letting a test go on with an intact table.
    if (pages.isEmpty() || pageSize <= 0 || !f.open(QIODevice::ReadWrite))
        qFatal("damageTable: no table %s in %s", qPrintable(table), qPrintable(file));
    const QByteArray zeros(int(pageSize), '\0');
    for (qint64 page : pages) {
        // Pages are numbered from 1, so with 4096-byte pages, root page 3 starts at byte 8192.
        f.seek((page - 1) * pageSize);
        f.write(zeros);
    }
}

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : m_path(path)
{
    // The owner may read and list the folder but not write to it. Root ignores these bits, so
    // under root the immutable flag is set too, and the destructor is told to clear it through
    // m_immutable.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
#ifdef Q_OS_LINUX
    if (::geteuid() == 0)
        m_immutable = setImmutable(path, true);
#endif
}

ReadOnlyFolder::~ReadOnlyFolder()
{
#ifdef Q_OS_LINUX
    // The flag is cleared first because the permissions of an immutable folder cannot be changed.
    if (m_immutable)
        setImmutable(m_path, false);
#endif
    QFile::setPermissions(m_path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Tries to create "probe" in the folder. Success means the folder is still writable, so the file
// is removed and false is returned.
bool ReadOnlyFolder::effective() const
{
    QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

SmallDisk::SmallDisk(const QString &path, const char *size)
    : m_path(path)
{
#ifdef Q_OS_LINUX
    // Mounts a fresh tmpfs with `size` as its mount options. Mounting needs privilege, so
    // m_mounted records whether it worked; on other systems nothing is mounted.
    m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, size) == 0;
#else
    Q_UNUSED(size);
#endif
}

SmallDisk::~SmallDisk()
{
#ifdef Q_OS_LINUX
    // MNT_DETACH unmounts lazily, so the unmount goes through even while files on the disk are
    // still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
#endif
}

// Writes unbuffered 4096-byte blocks until a write falls short.
void SmallDisk::fill(qint64 leave) const
{
    QFile f(QDir(m_path).filePath(QStringLiteral("filler")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
#ifdef Q_OS_LINUX
    struct statvfs st;
    if (leave > 0 && ::statvfs(QFile::encodeName(m_path).constData(), &st) == 0) {
        // With `leave`, free space is measured first, and writing stops before less than `leave`
        // would remain. With 20480 bytes free and leave 4096, room starts at 16384 and four blocks
        // go out; a `leave` that is not a multiple of the block size leaves up to a block more.
        qint64 room = qint64(st.f_bavail) * qint64(st.f_frsize) - leave;
        while (room >= block.size() && f.write(block) == block.size())
            room -= block.size();
        return;
    }
#endif
    while (f.write(block) == block.size()) {
    }
}

// Remounts the tmpfs read-only in place with its files kept; the result is not checked.
void SmallDisk::makeReadOnly() const
{
#ifdef Q_OS_LINUX
    ::mount(nullptr, QFile::encodeName(m_path).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
            nullptr);
#endif
}

} // namespace pdks::test
