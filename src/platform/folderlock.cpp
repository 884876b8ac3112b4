#include "platform/folderlock.h"

#include <QDir>
#include <QLockFile>

namespace pdks {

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
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return Result::Locked;
    return m_lock->error() == QLockFile::LockFailedError ? Result::HeldByOther
                                                         : Result::CannotWrite;
}

bool FolderLock::isLocked() const
{
    return m_lock->isLocked();
}

} // namespace pdks
