/*
 * Provides the start-up helpers: the short date setting, the stored terminal model, the splash's
 * load of the opening options, the messages for start failures, the data-folder lock and an
 * integrity check of the database files. The lock is held in a function-local static unique_ptr,
 * so it stays taken until unlockDataFolder resets it or the program ends. A repeat lock call while
 * it is held does nothing. The failure routines return a UserMessage or a Refusal for the caller
 * to show instead of showing it themselves.
 */
#include "frame/startup.h"

#include "common/dbfiles.h"
#include "common/dbmessages.h"
#include "common/globals.h"
#include "common/paths.h"
#include "common/schema.h"
#include "common/settings.h"
#include "common/tables.h"
#include "frame/openingoptions.h"
#include "platform/folderlock.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace pdks {

bool ensureShortDateFormat()
{
    // Returns false without writing when the setting already matches, so the caller can tell
    // whether anything changed.
    if (Settings::shortDateFormat() == SHORT_DATE_FORMAT)
        return false;
    Settings::setShortDateFormat(SHORT_DATE_FORMAT);
    return true;
}

std::optional<QString> storedTerminalModel(Database &db)
{
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT MODEL FROM ILETISIMPARAMETRELERIT ORDER BY rowid"));
    // Only the first row by rowid counts; an empty table gives nullopt, while a row with a null
    // MODEL gives an empty string.
    if (!nextRow(q))
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QString> storedTerminalModel()
{
    Database db = openDb(PDKS_MDB);
    return storedTerminalModel(db);
}

void splashLoad()
{
    Database db = openDb(PDKS_MDB);
    const OpeningOptions o = readOpeningOptions(db);
    // The options reach globals before the row count is checked, so they are set even when
    // PERSONELT is empty.
    globals().ACILISTAOTOMATIKHESAPLA = o.PROGRAMACILIRKENOTOMATIKHESAPLA;
    globals().ARKAPLANRESMIAYARI = o.ARKAPLANRESMIYUKLENSIN;
    // With no persons at all, the field check and the schema change are skipped.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt() == 0)
        return;
    const QString field = QStringLiteral("CEPTELEFONU");
    // The added column takes its definition from the schema entry for PERSONELT in PDKS.MDB.
    if (!db.hasField(QStringLiteral("PERSONELT"), field))
        db.addField(QStringLiteral("PERSONELT"),
                    *Schema::instance().table(PDKS_MDB, QStringLiteral("PERSONELT"))->field(field));
}

UserMessage startErrorMessage(const DbError &e)
{
    UserMessage m = unknownError(e.number(), UserMessage::Information);
    // The text becomes the unknown-error text followed by " <number>Hata
    // açıklaması:<description>", with no space between the number and the label; dbFailureMessage
    // then gets the final say.
    m.text = UNKNOWN_ERROR_TEXT +
             QStringLiteral(" %1Hata açıklaması:%2").arg(e.number()).arg(e.description());
    return dbFailureMessage(e, m);
}

UserMessage splashErrorMessage(const DbError &e)
{
    return dbFailureMessage(
        e, {QStringLiteral("Bilinmeyen bir hata oluştu.Hata numarası: %1\nHata açıklaması:%2\nBu "
                           "kodu satıcınıza bildiriniz.")
                .arg(e.number())
                .arg(e.description()),
            PROGRAM_TITLE, UserMessage::None});
}

UserMessage mainDatabaseMessage(const DbError &e, const QString &file)
{
    // Only ErrFileNotFound is worded as "not found"; any other error number says the file could
    // not be opened.
    const QString what = e.number() == ErrFileNotFound
                             ? QStringLiteral("%1 veritabanı bulunamadı.").arg(file)
                             : QStringLiteral("%1 veritabanı açılamadı.").arg(file);
    return {what + QStringLiteral(" Program kapatılacak.\nHata kodu: %1\nHata açıklaması: %2")
                       .arg(e.number())
                       .arg(e.description()),
            QStringLiteral("Hata"), UserMessage::Critical};
}

UserMessage unexpectedStartMessage(const QString &what)
{
    // An empty what ends the sentence with a period; otherwise a colon and a line break introduce
    // the text.
    return {QStringLiteral("Program açılırken beklenmeyen bir hata oluştu%1\nProgram kapatılacak.")
                .arg(what.isEmpty() ? QStringLiteral(".") : QStringLiteral(":\n") + what),
            QStringLiteral("Hata"), UserMessage::Critical};
}

UserMessage unexpectedStartMessage(const std::exception_ptr &failure)
{
    try {
        // Rethrowing sorts the stored exception by the catch clauses in order: DbError, then
        // UserError with its own message, then any std::exception by its what() text, and anything
        // else gets the message with no text.
        std::rethrow_exception(failure);
    } catch (const DbError &e) {
        return startErrorMessage(e);
    } catch (const UserError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return unexpectedStartMessage(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return unexpectedStartMessage(QString());
    }
}

namespace {
std::unique_ptr<FolderLock> &heldLock()
{
    // Static, so the lock outlives each call until unlockDataFolder resets it or the program ends.
    static std::unique_ptr<FolderLock> lock;
    return lock;
}
} // namespace

std::optional<Refusal<>> lockDataFolder()
{
    auto &held = heldLock();
    const QString folder = dataDir();
    // The early return needs all three: a held lock, still locked, whose file is the lock file of
    // the current data folder. Otherwise a fresh lock is tried.
    if (held && held->isLocked() && held->filePath() == QDir(folder).filePath(FOLDER_LOCK_FILE))
        return std::nullopt; // already ours
    // The new lock is kept only on Locked; in every other case the unique_ptr drops it when the
    // function returns.
    auto lock = std::make_unique<FolderLock>(folder);
    // A lock file that cannot be read tells nothing about its holder.
    const Refusal<> unreadable{UserMessage{
        QStringLiteral("Veri klasörünün kilit dosyası okunamadı:\n%1\nProgram bu veri "
                       "klasöründe bu bilgisayarda başka bir kullanıcı hesabıyla ya da başka "
                       "bir bilgisayarda açık değilse bu dosyayı silip programı yeniden "
                       "başlatın. Program kapatılacak.")
            .arg(QDir::toNativeSeparators(lock->filePath())),
        PROGRAM_TITLE, UserMessage::Critical}};
    FolderLock::Result result;
    // Any exception thrown by lock() is treated the same as an unreadable lock file.
    try {
        result = lock->lock();
    } catch (...) {
        return unreadable;
    }
    // Unreadable, CannotRemove, DiskFull and CannotWrite are critical and say the program will
    // close; HeldByOther, HeldOnOtherComputer and HolderUnknown are warnings.
    switch (result) {
    case FolderLock::Result::Unreadable:
        return unreadable;
    case FolderLock::Result::CannotRemove:
        // No program holds it, and the folder cannot be written: the clerk
        // removes it, or asks whoever may.
        return Refusal<>{UserMessage{
            QStringLiteral("Veri klasörünün kilit dosyası silinemiyor:\n%1\nBu veri "
                           "klasöründe çalışan bir program yok; dosya başka bir kullanıcıya ait "
                           "ya da klasör salt okunur olabilir. Bu dosyayı silip (ya da "
                           "bilgisayar yöneticinize sildirip) programı yeniden başlatın. "
                           "Program kapatılacak.")
                .arg(QDir::toNativeSeparators(lock->filePath())),
            PROGRAM_TITLE, UserMessage::Critical}};
    case FolderLock::Result::Locked:
        held = std::move(lock);
        return std::nullopt;
    case FolderLock::Result::HeldByOther:
        return Refusal<>{
            UserMessage{QStringLiteral("Program bu veri klasöründe zaten çalışıyor:\n%1\n"
                                       "Aynı veri klasöründe program ikinci kez açılamaz.")
                            .arg(QDir::toNativeSeparators(folder)),
                        PROGRAM_TITLE, UserMessage::Warning}};
    case FolderLock::Result::HeldOnOtherComputer:
        return Refusal<>{UserMessage{
            QStringLiteral("Program bu veri klasöründe %1 adlı bilgisayarda çalışıyor "
                           "görünüyor:\n%2\nAynı veri klasöründe program ikinci kez açılamaz. "
                           "Program o bilgisayarda açık değilse %3 dosyasını silip programı "
                           "yeniden başlatın.")
                .arg(lock->holder(), QDir::toNativeSeparators(folder),
                     QDir::toNativeSeparators(lock->filePath())),
            PROGRAM_TITLE, UserMessage::Warning}};
    case FolderLock::Result::HolderUnknown:
        // Never taken over: the clerk knows whether the program is open.
        return Refusal<>{UserMessage{
            QStringLiteral("Program bu veri klasöründe çalışıyor olabilir:\n%1\nKilit dosyasını "
                           "tutan bir program olup olmadığı bu bilgisayardan anlaşılamıyor. "
                           "Program bu veri klasöründe hiçbir bilgisayarda açık değilse %2 "
                           "dosyasını silip programı yeniden başlatın.")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(lock->filePath())),
            PROGRAM_TITLE, UserMessage::Warning}};
    case FolderLock::Result::DiskFull:
        return Refusal<>{
            UserMessage{QStringLiteral("Veri klasörüne yazılamıyor:\n%1\nDiskte yer kalmadı. "
                                       "Diskte yer açıp programı yeniden başlatın. Program "
                                       "kapatılacak.")
                            .arg(QDir::toNativeSeparators(folder)),
                        PROGRAM_TITLE, UserMessage::Critical}};
    // CannotWrite, and any result value not listed, falls through to the read-only message below.
    case FolderLock::Result::CannotWrite:
        break;
    }
    return Refusal<>{
        UserMessage{QStringLiteral("Veri klasörüne yazılamıyor:\n%1\nKlasör salt okunur "
                                   "olabilir. Program kapatılacak.")
                        .arg(QDir::toNativeSeparators(folder)),
                    PROGRAM_TITLE, UserMessage::Critical}};
}

void unlockDataFolder()
{
    heldLock().reset();
}

std::optional<Refusal<>> checkDatabases()
{
    // Files are checked in this order, and the first failure ends the loop with its refusal.
    for (const QString &file :
         {PDKS_MDB, SISTEM_MDB, KISISELTAKVIM_MDB, GECICI_MDB, RAPOR_MDB, YILLIKIZIN_MDB}) {
        // A path that is not a regular file is skipped the same way as an empty file, so an absent
        // database passes this check.
        const QString path = dataPath(file);
        // An empty file is a database not yet made; its maker completes it.
        if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
            continue;
        try {
            Database db = Database::open(path);
            db.verifyIntact();
        } catch (const DbError &e) {
            return Refusal<>{UserMessage{
                e.description() + QStringLiteral("\nDosyaya dokunulmadı; program kapatılacak."),
                e.number() == ErrNotADatabase ? QStringLiteral("Bozuk veritabanı")
                                              : QStringLiteral("Hata"),
                UserMessage::Critical}};
        }
    }
    return std::nullopt;
}

} // namespace pdks
