#pragma once

// A database that fails on purpose, for the error paths of runs and windows:
// writes that break part-way through a run, a folder nobody may write into,
// and a disk that runs full.

#include "platform/database.h"

#include <QString>

namespace pdks::test {

// What a broken write fails with: an error of no known kind, so the program
// takes its unknown-error path (DbError ErrUnknown).
inline const QString BROKEN_WRITE = QStringLiteral("test: broken write");

// From the (after + 1)th row written into the table on, every insert, update
// and delete of a row fails, on every connection to the file. A write that is
// rolled back is not counted, so a failed run leaves the count where it was.
void breakWrites(Database &db, const QString &table, int after = 0);

// Overwrites the first page of the table and of each of its indexes with
// zeros, as a failing disk leaves them: every read of the table then fails as
// damage (DbError ErrNotADatabase). For a file no connection holds open.
void damageTable(const QString &file, const QString &table);

// A folder nobody may write into, root included (chmod alone does not stop
// root; the immutable flag does). Writable again at its end.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    // False where this machine cannot make a folder read-only (skip the test).
    bool effective() const;

private:
    QString m_path;
    bool m_immutable = false;
};

// A small file system of its own mounted on a folder (tmpfs), filled up on
// demand. Needs the right to mount; unmounted at its end.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &path, const char *size = "size=256k");
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    // False where this process may not mount one (skip the test).
    bool mounted() const { return m_mounted; }
    // Takes every free byte but `leave` (a file named "filler").
    void fill(qint64 leave = 0) const;
    void makeReadOnly() const;

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace pdks::test
