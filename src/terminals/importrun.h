#pragma once

// What every terminal import run shares: its context and outcome, the failure
// it reports, and the file steps of its readers.

#include "common/progress.h"
#include "common/util.h"
#include "terminals/terminaldefs.h"

#include <QDateTime>
#include <optional>

namespace pdks {

class Database;

namespace TerminalImport {

inline const QString STATUS_TRANSFER =
    QStringLiteral("Lütfen bekleyiniz, transfer bilgileri programa aktarılıyor.");
inline const QString STATUS_INFO =
    QStringLiteral("Lütfen bekleyiniz, bilgiler programa aktarılıyor.");

// How one run (or one step of a wait) ends: the message to show, if any, and
// whether the window stays open afterwards.
struct Outcome
{
    std::optional<UserMessage> message;
    bool keepOpen = false;
    qint64 added = 0;
    qint64 skipped = 0;
};

struct Context
{
    Database &db; // PDKS.MDB, open
    Terminal terminal;
    Progress progress;
    QDateTime now = QDateTime::currentDateTime(); // month and day files, time stamps
};

// A failure with the number and description the run's error message shows.
struct ImportError
{
    int number;
    QString description;
};

// The source path: the folder, a "\" or "/" unless it ends with one, the name;
// an existing file of the name in any letter case is preferred.
QString sourcePath(const QString &folder, const QString &name);

// A copy written under a temporary name and renamed when complete; throws
// ImportError when it cannot be made.
void copyFileSafely(const QString &from, const QString &to);

// The message for a run that found no transferred data today.
UserMessage notFoundMessage(const QDate &today);

} // namespace TerminalImport
} // namespace pdks
