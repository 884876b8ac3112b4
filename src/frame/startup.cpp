#include "frame/startup.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/schema.h"
#include "common/settings.h"
#include "common/tables.h"
#include "frame/openingoptions.h"

namespace pdks {

bool ensureShortDateFormat()
{
    if (Settings::shortDateFormat() == SHORT_DATE_FORMAT)
        return false;
    Settings::setShortDateFormat(SHORT_DATE_FORMAT);
    return true;
}

std::optional<QString> storedTerminalModel(Database &db)
{
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT MODEL FROM ILETISIMPARAMETRELERIT ORDER BY rowid"));
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

void splashLoad()
{
    Database db = openDb(PDKS_MDB);
    const OpeningOptions o = readOpeningOptions(db);
    globals().ACILISTAOTOMATIKHESAPLA = o.PROGRAMACILIRKENOTOMATIKHESAPLA;
    globals().ARKAPLANRESMIAYARI = o.ARKAPLANRESMIYUKLENSIN;
    if (db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt() == 0)
        return;
    const QString field = QStringLiteral("CEPTELEFONU");
    if (!db.hasField(QStringLiteral("PERSONELT"), field))
        db.addField(QStringLiteral("PERSONELT"),
                    *Schema::instance().table(PDKS_MDB, QStringLiteral("PERSONELT"))->field(field));
}

UserMessage startErrorMessage(const DbError &e)
{
    UserMessage m = unknownError(e.number(), UserMessage::Information);
    m.text = UNKNOWN_ERROR_TEXT +
             QStringLiteral(" %1Hata açıklaması:%2").arg(e.number()).arg(e.description());
    return m;
}

UserMessage splashErrorMessage(const DbError &e)
{
    return {QStringLiteral("Bilinmeyen bir hata oluştu.Hata numarası: %1\nHata açıklaması:%2\nBu "
                           "kodu satıcınıza bildiriniz.")
                .arg(e.number())
                .arg(e.description()),
            PROGRAM_TITLE, UserMessage::None};
}

UserMessage mainDatabaseMessage(const DbError &e)
{
    const QString what = e.number() == ErrFileNotFound
                             ? QStringLiteral("PDKS.MDB veritabanı bulunamadı.")
                             : QStringLiteral("PDKS.MDB veritabanı açılamadı.");
    return {what + QStringLiteral(" Program kapatılacak.\nHata kodu: %1\nHata açıklaması: %2")
                       .arg(e.number())
                       .arg(e.description()),
            QStringLiteral("Hata"), UserMessage::Critical};
}

} // namespace pdks
