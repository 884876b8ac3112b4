/*
 * Runs the clock dialogues over a Tr510Link inside runDialogue, which receives the hooks and the
 * link; failures inside are thrown as UserError. Each dialogue reads the line parameters from its
 * database in a scope of their own, then opens the link, and closes it once runDialogue returns,
 * whatever the result. Reading is done only when the range is a single terminal, while setting
 * walks every terminal of the range. typedTime turns the typed HH:MM text into a QTime or fills a
 * refusal message.
 */
#include "terminals/tr510clock.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"

namespace pdks::Tr510Clock {

UserMessage badClockMessage()
{
    return {QStringLiteral("Terminalden okunan tarih ve saat geçersiz."), QStringLiteral("Hata"),
            UserMessage::Information};
}

Opening readAtOpening(const DialogueHooks &hooks)
{
    Opening out;
    Tr510Link link(hooks);
    runDialogue(hooks, &link, [&] {
        {
            Database db = openDb(PDKS_MDB);
            link.readParameters(db);
        }
        // A nonzero SONTERMINALNUMARASI is treated as several terminals. The link is then never
        // opened, and clock stays empty.
        if (link.parameters().SONTERMINALNUMARASI != 0) {
            out.several = true;
            return;
        }
        link.open();
        if (!link.select(0))
            throw UserError(DialogueMessages::connection());
        link.send(QStringLiteral("T"), Tr510::CLOCK_MORE_THAN + 1);
        QString reply;
        // Up to three takes: an empty reply is taken again only while more than CLOCK_MORE_THAN
        // bytes are waiting. Fewer is a connection failure.
        for (int round = 0; round < 3 && reply.isEmpty(); ++round) {
            if (link.waiting() <= Tr510::CLOCK_MORE_THAN)
                throw UserError(DialogueMessages::connection());
            reply = link.take();
        }
        // A reply that does not parse as a clock ends the dialogue with badClockMessage.
        out.clock = Tr510::parseClock(reply);
        if (!out.clock)
            throw UserError(badClockMessage());
    });
    link.close();
    return out;
}

bool send(const DialogueHooks &hooks, const std::function<QDateTime()> &when)
{
    Tr510Link link(hooks);
    const bool done = runDialogue(hooks, &link, [&] {
        {
            Database db = openDb(PDKS_MDB);
            link.readParameters(db);
        }
        link.open();
        for (int t : link.parameters().terminals()) {
            // when() is called at each terminal's turn, so a later terminal gets the time of its
            // own turn.
            const QDateTime at = when();
            if (!link.select(t))
                throw UserError(DialogueMessages::connection());
            qint64 waiting =
                link.send(Tr510::setClockCommand(at.date(), at.time().hour(), at.time().minute()));
            QString reply;
            // Like the read, an empty take is retried up to three times while bytes are reported
            // waiting.
            for (int round = 0; round < 3 && reply.isEmpty(); ++round) {
                if (waiting == 0)
                    throw UserError(DialogueMessages::connection());
                reply = link.take();
                waiting = link.waiting();
            }
            // A reply without the acceptance is passed over: the next terminal.
            if (reply.size() >= 2 && reply.at(1) == QLatin1Char('A') &&
                link.parameters().SONTERMINALNUMARASI == 0)
                break;
        }
    });
    // Closed after runDialogue, so the link is closed on failure as well as success.
    link.close();
    return done;
}

std::optional<QTime> typedTime(const QString &text, UserMessage *refusal)
{
    // The text is trimmed before an exact reading, so surrounding spaces are accepted but an
    // incomplete time is not.
    if (const std::optional<HourMinute> t = readHourMinute(text.trimmed(), TimeReading::Exact))
        return QTime(t->hours, t->minutes);
    // refusal may be null when the caller needs only the result.
    if (refusal)
        *refusal = {QStringLiteral("Lütfen saati SS:DD biçiminde eksiksiz giriniz (örnek 08:30)."),
                    QStringLiteral("Uyarı"), UserMessage::Warning};
    return std::nullopt;
}

} // namespace pdks::Tr510Clock
