#pragma once

// Writing files so that a failure never costs the old content: the bytes go
// to a temporary file beside the target, every write, the flush and the sync
// are checked, and only then is the temporary renamed over the target.

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <utility>

namespace pdks {

// False when any step failed; the old file is then kept, the temporary is
// removed and *error (when given) says in Turkish what went wrong.
bool writeFileAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Several files that belong together, written the same way as one: each goes
// to a temporary name beside it, and only when every one is whole are they
// renamed into place. On any failure none is changed and *error names it.
bool writeFilesAtomic(const QList<std::pair<QString, QByteArray>> &files, QString *error = nullptr);

// Copies a file the same way: the target appears only when complete.
bool copyFileAtomic(const QString &from, const QString &to, QString *error = nullptr);

// Appends bytes to a file (made when missing): all of them, or on any failure
// none, the file cut back to its old length.
bool appendFileWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Renames a file over another (replacing it in one step on one file system)
// and makes the rename durable.
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

// The names of the temporaries the writers above leave beside a target when
// stopped between the write and the rename: "." + the target's name + "." +
// the writer's random tag + ".tmp". `targetNames` are regular expressions for
// the targets' names, matched without regard to letter case.
QRegularExpression temporaryNames(const QStringList &targetNames);
// Regular expressions that match exactly these names.
QStringList exactNames(const QStringList &names);

// Pushes a file's content, or a folder's entries, to the disk.
bool syncFile(const QString &path);
void syncFolder(const QString &folder);

// The Turkish words for an operating-system error number (disk full,
// read-only, ...).
QString fileErrorText(int errnum);

} // namespace pdks
