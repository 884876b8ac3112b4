#include "failingdb.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace pdks::test {

namespace {

#ifdef Q_OS_LINUX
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
    db.execute(QStringLiteral("INSERT OR REPLACE INTO TEST_BROKEN_WRITES VALUES (?, 0, ?)"),
               {table, after});
    for (const char *op : {"INSERT", "UPDATE", "DELETE"}) {
        db.execute(QStringLiteral("CREATE TRIGGER \"TEST_BREAK_%1_%2\" BEFORE %2 ON \"%1\" BEGIN "
                                  "UPDATE TEST_BROKEN_WRITES SET WRITTEN = WRITTEN + 1 "
                                  "WHERE TABLENAME = '%1'; "
                                  "SELECT RAISE(ABORT, '%3') FROM TEST_BROKEN_WRITES "
                                  "WHERE TABLENAME = '%1' AND WRITTEN > ALLOWED; END")
                       .arg(table, QLatin1String(op), BROKEN_WRITE));
    }
}

ReadOnlyFolder::ReadOnlyFolder(const QString &path)
    : m_path(path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
#ifdef Q_OS_LINUX
    if (::geteuid() == 0)
        m_immutable = setImmutable(path, true);
#endif
}

ReadOnlyFolder::~ReadOnlyFolder()
{
#ifdef Q_OS_LINUX
    if (m_immutable)
        setImmutable(m_path, false);
#endif
    QFile::setPermissions(m_path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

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

} // namespace pdks::test
