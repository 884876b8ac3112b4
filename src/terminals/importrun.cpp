/*
 * Shared file steps of the terminal import readers. sourcePath turns a folder and a name into a
 * path. copyFileSafely reports a failed atomic copy as an ImportError. notFoundMessage builds the
 * dated message for a run that found nothing.
 */
#include "terminals/importrun.h"

#include "common/paths.h"
#include "platform/fileio.h"

#include <QDir>

namespace pdks::TerminalImport {

QString sourcePath(const QString &folder, const QString &name)
{
    // Backslashes become forward slashes so a stored folder works as a Qt path, and an empty
    // folder is searched as the current directory.
    QString dir = folder;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (dir.isEmpty())
        dir = QStringLiteral(".");
    return findFileNoCase(dir, name);
}

void copyFileSafely(const QString &from, const QString &to)
{
    QString error;
    if (!copyFileAtomic(from, to, &error))
        throw ImportError{
            // Number 75 and both paths in native form go into the error message the run shows,
            // together with the copy helper's own reason.
            75, QStringLiteral("%1 dosyası %2 olarak kopyalanamadı: %3")
                    .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), error)};
}

UserMessage notFoundMessage(const QDate &today)
{
    // The date is written day.month.year with leading zeros, then the Information text.
    return {today.toString(QStringLiteral("dd.MM.yyyy")) +
                QStringLiteral(" tarihine ait transfer edilmiş bilgi bulunamadı.\nBilgileri "
                               "aldıktan sonra bu işlemi tekrarlayınız."),
            QStringLiteral("Dosya bulunamadı"), UserMessage::Information};
}

} // namespace pdks::TerminalImport
