/*
 * Turns the database errors any handler can meet into one critical message with a Turkish title.
 */
#include "common/dbmessages.h"

namespace pdks {

// Only six error numbers get a title, and the message text is the error's own description; any
// other number yields nullopt.
std::optional<UserMessage> commonDbFailure(const DbError &e)
{
    QString title;
    switch (e.number()) {
    case ErrInUse:
        title = QStringLiteral("Veritabanı kullanımda");
        break;
    case ErrReadOnly:
        title = QStringLiteral("Salt okunur veritabanı");
        break;
    case ErrDiskFull:
        title = QStringLiteral("Disk dolu");
        break;
    case ErrIo:
        title = QStringLiteral("Disk hatası");
        break;
    case ErrNotADatabase:
        title = QStringLiteral("Bozuk veritabanı");
        break;
    case ErrNoAccess:
        title = QStringLiteral("Erişim yok");
        break;
    default:
        return std::nullopt;
    }
    return UserMessage{e.description(), title, UserMessage::Critical};
}

UserMessage dbFailureMessage(const DbError &e, const UserMessage &otherwise)
{
    return commonDbFailure(e).value_or(otherwise);
}

} // namespace pdks
