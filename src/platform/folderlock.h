#pragma once

// One program per data folder: a lock file in the folder, held for as long as
// the program runs. A lock left by a program that died is taken over.

#include <QString>
#include <memory>

class QLockFile;

namespace pdks {

class FolderLock
{
public:
    enum class Result { Locked, HeldByOther, CannotWrite };

    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Result lock();
    bool isLocked() const;
    QString filePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

inline const QString FOLDER_LOCK_FILE = QStringLiteral("PDKS.LCK");

} // namespace pdks
