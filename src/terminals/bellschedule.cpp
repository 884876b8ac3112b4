/*
 * Reads and writes the TR-510 bell schedule slot by slot over a Tr510Link inside runDialogue. Each
 * slot's time cell and flag cell are addressed by 'B' (read) or 'C' (write) plus two hex digits
 * from cell(). A slot that fails closes the link and tells a message, and the next slot reopens
 * it, so one bad slot does not stop the rest. The duration in cell 01 is handled last, after all
 * slots.
 */
#include "terminals/bellschedule.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "terminals/hex2dec.h"

namespace pdks::Bell {

namespace {

// An empty string is not taken as digits.
bool digits(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

UserMessage badCellMessage(const QString &address)
{
    return {QStringLiteral("Terminalin %1 numaralı hafıza hücresinden okunan bilgi geçersiz.")
                .arg(address),
            QStringLiteral("Hata"), UserMessage::Information};
}

// A slot that does not answer: one message, the port closed; the next slot
// opens it again.
void slotFailed(Tr510Link &link, const UserMessage &m)
{
    link.close();
    link.hooks().tell(m);
}

void openLink(Tr510Link &link)
{
    Database db = openDb(PDKS_MDB);
    link.readParameters(db);
}

} // namespace

// The address as two capital hex digits: 2 gives "02", 34 gives "22", 65 gives "41".
QString cell(int address)
{
    return QStringLiteral("%1").arg(address, 2, 16, QLatin1Char('0')).toUpper();
}

UserMessage durationTooLong()
{
    return {QStringLiteral("Zil süresi en fazla 255 saniye olabilir."),
            QStringLiteral("Zil süresi fazla"), UserMessage::Information};
}

std::optional<Refusal<>> check(const BellSchedule &s)
{
    // Blank forms of a slot (EMPTY_TIME, a lone colon, empty text) pass; any other text must read
    // exactly as hours and minutes. Messages number slots from 1.
    if (s.duration < 0 || s.duration > BellSchedule::MAX_DURATION)
        return Refusal<>{durationTooLong()};
    for (int i = 0; i < s.times.size(); ++i) {
        const QString &t = s.times[i];
        if (t == BellSchedule::EMPTY_TIME || t.trimmed() == QLatin1String(":") || t.isEmpty())
            continue;
        if (!readHourMinute(t, TimeReading::Exact))
            return Refusal<>{{QStringLiteral("Zaman%1 için girilen saat geçersiz: \"%2\". Saati "
                                             "SS:DD biçiminde giriniz ya da boş bırakınız.")
                                  .arg(i + 1)
                                  .arg(t),
                              QStringLiteral("Uyarı"), UserMessage::Warning}};
    }
    return std::nullopt;
}

void ZAMANAL(Tr510Link &link, const QString &ADRES, QString *box, const QString &AKTIF)
{
    if (!link.isOpen())
        link.open();
    // A reply shorter than the expected 7 counts as no answer.
    if (link.send(AKTIF, 7) <= 6)
        return slotFailed(link, DialogueMessages::connection());
    const QString flagReply = link.take();
    // Characters 2-3 of the reply are the flag: "01" rings, "00" does not; anything else is a bad
    // cell.
    const QString flag = flagReply.mid(2, 2);
    if (flag != QLatin1String("00") && flag != QLatin1String("01"))
        return slotFailed(link, badCellMessage(AKTIF.mid(1)));
    qint64 waiting = link.send(ADRES, 9);
    // Up to three takes are tried; an empty take re-reads how much is waiting before the next
    // round.
    for (int round = 0; round < 3; ++round) {
        if (waiting <= 8)
            break;
        const QString reply = link.take();
        if (reply.isEmpty()) {
            waiting = link.waiting();
            continue;
        }
        const QString hhmm = reply.mid(2, 4);
        // A slot whose flag is "00" shows as empty even though its time cell answered.
        if (flag != QLatin1String("01")) {
            *box = BellSchedule::EMPTY_TIME;
            return;
        }
        if (hhmm.size() != 4 || !digits(hhmm))
            return slotFailed(link, badCellMessage(ADRES.mid(1)));
        *box = hhmm.left(2) + QLatin1Char(':') + hhmm.right(2);
        return;
    }
    slotFailed(link, DialogueMessages::connection());
}

void ZAMANGONDER(Tr510Link &link, const QString &ADRES, const QString &box,
                 const QString &AKTIFADRES, QString AKTIF)
{
    if (!link.isOpen())
        link.open();
    // The same blank forms that check() lets pass count as an empty slot here.
    const bool empty = box == BellSchedule::EMPTY_TIME || box.trimmed() == QLatin1String(":") ||
                       box.trimmed().isEmpty();
    if (!empty) {
        // "08:15" is sent as ADRES + ",0815".
        if (link.send(ADRES + QLatin1Char(',') + box.left(2) + box.right(2), 3) <= 2)
            return slotFailed(link, DialogueMessages::connection());
        link.take();
    } else {
        // An emptied slot only stops ringing; its old time stays in the terminal.
        AKTIF = QStringLiteral("00");
    }
    // The flag goes after the time, so a slot is switched on only once its time is written.
    if (link.send(AKTIFADRES + QLatin1Char(',') + AKTIF, 3) <= 2)
        return slotFailed(link, DialogueMessages::connection());
    link.take();
}

void BILGILERIAL(const DialogueHooks &hooks, BellSchedule *s,
                 const std::function<void(int)> &progress)
{
    Tr510Link link(hooks);
    runDialogue(hooks, &link, [&] {
        openLink(link);
        link.open();
        // The schedule always lives in terminal 0.
        if (!link.select(0))
            throw UserError(DialogueMessages::connection());
        for (int slot = 1; slot <= BellSchedule::SLOTS; ++slot) {
            ZAMANAL(link, QLatin1Char('B') + cell(timeCell(slot)), &s->times[slot - 1],
                    QLatin1Char('B') + cell(flagCell(slot)));
            if (progress)
                progress(slot);
        }
        if (!link.isOpen())
            link.open();
        // Unlike the slots, a silent duration cell only tells the message and leaves the old
        // duration, while a malformed hex reply throws.
        if (link.send(QStringLiteral("B01"), 7) < 7) {
            hooks.tell(DialogueMessages::connection());
        } else {
            const QString hex = link.take().mid(2, 2);
            if (hex.size() != 2 || !QStringLiteral("0123456789ABCDEF").contains(hex.at(0)) ||
                !QStringLiteral("0123456789ABCDEF").contains(hex.at(1)))
                throw UserError(badCellMessage(QStringLiteral("01")));
            s->duration = int(HEX2DEC::ONLUGACEVIR(hex, 16));
        }
        if (progress)
            progress(0);
    });
    link.close();
}

bool BILGILERIGONDER(const DialogueHooks &hooks, const BellSchedule &s,
                     const std::function<void(int)> &progress)
{
    if (const std::optional<Refusal<>> refusal = check(s)) {
        hooks.tell(refusal->message);
        return false;
    }
    Tr510Link link(hooks);
    runDialogue(hooks, &link, [&] {
        openLink(link);
        link.open();
        if (!link.select(0))
            throw UserError(DialogueMessages::connection());
        for (int slot = 1; slot <= BellSchedule::SLOTS; ++slot) {
            ZAMANGONDER(link, QLatin1Char('C') + cell(timeCell(slot)), s.times[slot - 1],
                        QLatin1Char('C') + cell(flagCell(slot)), QStringLiteral("01"));
            if (progress)
                progress(slot);
        }
        if (!link.isOpen())
            link.open();
        // The duration is padded to two hex digits: 5 gives "05", 255 gives "FF".
        QString hex = HEX2DEC::TABANACEVIR(s.duration, 16);
        if (hex.size() < 2)
            hex.prepend(QLatin1Char('0'));
        if (link.send(QStringLiteral("C01,") + hex, 3) < 3)
            throw UserError(DialogueMessages::connection());
        link.take();
    });
    link.close();
    // True once the check passed; slot failures only tell their message and do not make this
    // false.
    return true;
}

} // namespace pdks::Bell
