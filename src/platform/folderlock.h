#pragma once

// One program per data folder: a lock file in the folder, held for as long as
// the program runs. The system's lock on the file tells whether a program
// still holds it: one left by a program that died (or cut short, or garbled)
// is taken over. One made on another computer cannot be judged from here.

#include <QByteArray>
#include <QString>
#include <optional>

namespace pdks {

class FolderLock
{
public:
    // HolderUnknown: the system's lock on the file gives only errors, so
    // whether a program holds it cannot be told; a start's own new file too.
    // Unreadable: something the program cannot read, or that is no plain
    // file, stands at the lock file's place (a folder, a link, a pipe, a file
    // of another account); it tells nothing of a holder. CannotRemove: a lock
    // file that no running program holds, in a folder the program may not
    // write.
    enum class Result {
        Locked,
        HeldByOther,
        HeldOnOtherComputer,
        HolderUnknown,
        CannotWrite,
        DiskFull,
        Unreadable,
        CannotRemove
    };

    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Result lock();
    bool isLocked() const { return m_fd >= 0; }
    QString filePath() const { return m_path; }
    // The computer named in the lock file, after HeldOnOtherComputer.
    QString holder() const { return m_holder; }

private:
    // Again: judge the lock file again (another start is at it).
    enum class Made { Locked, Again, InPlace, Failed };
    // Makes the lock file whole and held under a draft's name, then gives it
    // its own name.
    Made make(Result *failure);
    // Makes it in place, where the file system has no second names for a file.
    Made makeInPlace(Result *failure);
    // Gives the file just made at path its mode, the system's lock and its
    // lines: Locked only with the lock taken while the name leads to it.
    Made fill(int fd, const QByteArray &path, Result *failure);
    // Judges the lock file there: nullopt once it is gone (removed here, as
    // no program held it, or by another start), to be made again.
    std::optional<Result> judge();

    QString m_path;
    QString m_holder;
    int m_fd = -1;
};

inline const QString FOLDER_LOCK_FILE = QStringLiteral("PDKS.LCK");

} // namespace pdks
