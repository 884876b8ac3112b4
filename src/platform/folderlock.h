#pragma once

// One program per data folder: a lock file in the folder, held for as long as
// the program runs. The file is also locked by the system for its holder, so
// a lock left by a program that died (or a file cut short while being made)
// is taken over; one made on another computer cannot be judged from here.

#include <QString>
#include <memory>

class QLockFile;

namespace pdks {

class FolderLock
{
public:
    // Unreadable: something the program cannot read, or that is no plain file,
    // stands at the lock file's place (a folder, a link, a pipe, a file of
    // another account); it tells nothing of a holder. CannotRemove: a lock
    // file that no running program holds and that cannot be removed (one of
    // another account, or in a folder the program may not write).
    enum class Result {
        Locked,
        HeldByOther,
        HeldOnOtherComputer,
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
    bool isLocked() const;
    QString filePath() const { return m_path; }
    // The computer named in the lock file, after HeldOnOtherComputer.
    QString holder() const { return m_holder; }

private:
    // A lock file that no running program holds (empty, garbled, far too
    // large, or left by a program that died), taken over.
    Result takeOver();
    // Whether a running program holds the system's lock on the lock file.
    bool heldByARunningProgram() const;
    // Why the lock file could not be made: a full disk, or no right to write.
    Result writeFailure() const;

    QString m_path;
    QString m_holder;
    std::unique_ptr<QLockFile> m_lock;
};

inline const QString FOLDER_LOCK_FILE = QStringLiteral("PDKS.LCK");

} // namespace pdks
