/*
 * Builds the terminal's command frames, parses its fixed-length replies, and runs the serial
 * dialogue that downloads punches and reads or sets the clock. Each public call opens the port
 * afresh through openPort, and ask exchanges each frame, waiting at least as long as the line's
 * speed needs. download reads the record count, then fetches each record through readRecord into
 * veri.txt and the punch table inside one transaction. It repeats this for punches made meanwhile
 * and sends the delete only after a complete pass. m_previousReply and m_stale carry over from one
 * record to the next, so that late duplicate replies are dropped.
 */
#include "terminals/ustr.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "terminals/hex2dec.h"
#include "terminals/lineparams.h"

#include <QFile>

namespace pdks {

namespace Ustr {

namespace {

// True only for non-empty text made entirely of '0' to '9'.
bool digits(const QByteArray &s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.isEmpty();
}

// Positions are 1-based, as in the header's reply layouts, so num(reply, 8, 2) reads indexes 7 and
// 8.
int num(const QByteArray &reply, int from, int length)
{
    return reply.mid(from - 1, length).toInt();
}

} // namespace

// The length byte counts the command letter and the data but not the delimiters, so frame('R') is
// the four bytes '%', 1, 'R', '$'.
QByteArray frame(char command, const QByteArray &data)
{
    QByteArray out;
    out.append('%');
    out.append(char(1 + data.size()));
    out.append(command);
    out.append(data);
    out.append('$');
    return out;
}

// The record number goes as two bytes, high byte first: record 300 gives 1 and 44, so the frame is
// '%', 3, 'V', 1, 44, '$'.
QByteArray recordFrame(int n)
{
    QByteArray data;
    data.append(char(n / 256));
    data.append(char(n % 256));
    return frame('V', data);
}

// The decimal text of value is passed with base 16, so 59 becomes the byte 0x59 (89).
int bcd(int value)
{
    return int(HEX2DEC::ONLUGACEVIR(QString::number(value), 16));
}

QByteArray setClockFrame(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    // Qt numbers Monday 1 to Sunday 7; the modulo and shift map Sunday 7 to 1, Monday 1 to 2 and
    // Saturday 6 to 7.
    const int dayOfWeek = d.dayOfWeek() % 7 + 1; // Sunday 1 ... Saturday 7
    QByteArray data;
    // Seven values go in this fixed order, so the frame's length byte is 8. The year keeps only
    // its last two digits, e.g. a year ending in 08 gives 8 and the byte 0x08.
    for (int v : {t.second(), t.minute(), t.hour(), dayOfWeek, d.day(), d.month(), d.year() % 100})
        data.append(char(bcd(v)));
    return frame('A', data);
}

std::optional<int> parseCount(const QByteArray &reply)
{
    // Any other length, including a short reply that ask gave up on, gives none. Positions 3 to 7
    // reading "00123" give 123.
    if (reply.size() != COUNT_REPLY || !digits(reply.mid(2, 5)))
        return std::nullopt;
    return reply.mid(2, 5).toInt();
}

std::optional<Record> parseRecord(const QByteArray &reply)
{
    // The digit check spans positions 3 to 17, so the card, time and date are all numeric before
    // num reads them.
    if (reply.size() != RECORD_REPLY || !digits(reply.mid(2, 15)))
        return std::nullopt;
    Record r;
    // date keeps positions 12 to 17 exactly as received, for the log line; the parsed values below
    // go into the punch.
    r.card = QString::fromLatin1(reply.mid(2, 5));
    r.date = QString::fromLatin1(reply.mid(11, 6));
    r.tail = QLatin1Char(reply.at(17));
    const QDate day(sourceYear(num(reply, 16, 2)), num(reply, 14, 2), num(reply, 12, 2));
    const int h = num(reply, 8, 2), m = num(reply, 10, 2);
    // An impossible day such as month 13, or an hour above 23, refuses the record like a broken
    // reply, so readRecord asks for it again.
    if (!day.isValid() || h > 23 || m > 59)
        return std::nullopt;
    r.punch = Punch{readCard(r.card), day, h, m};
    return r;
}

std::optional<QDateTime> parseClock(const QByteArray &reply)
{
    // Position 9, between the time and the date, and position 16 are not checked; only the two
    // six-digit runs must be digits.
    if (reply.size() != CLOCK_REPLY || !digits(reply.mid(2, 6)) || !digits(reply.mid(9, 6)))
        return std::nullopt;
    const QDate day(sourceYear(num(reply, 14, 2)), num(reply, 12, 2), num(reply, 10, 2));
    // The reply gives seconds, minutes and hours in that order from position 3, so they are read
    // back to front for QTime.
    const QTime time(num(reply, 7, 2), num(reply, 5, 2), num(reply, 3, 2));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time);
}

QString logLine(int n, const Record &r, bool laterPass)
{
    const QChar sep = laterPass ? QLatin1Char('.') : QLatin1Char('/');
    // Each single-argument arg fills the lowest remaining placeholder, and %6 occurs twice, so sep
    // lands between day, month and year. Record 12, card "00123" at 8:30 gives "00012 00123 08:30
    // dd/mm/yy" and the tail; a later pass writes dd.mm.yy.
    return QStringLiteral("%1 %2 %3:%4 %5%6%7%6%8 %9")
        .arg(padNumber(n, 5), r.card)
        .arg(r.punch.hour, 2, 10, QLatin1Char('0'))
        .arg(r.punch.minute, 2, 10, QLatin1Char('0'))
        .arg(r.date.mid(0, 2))
        .arg(sep)
        .arg(r.date.mid(2, 2), r.date.mid(4, 2))
        .arg(r.tail);
}

} // namespace Ustr

namespace {

const QString VERI_TXT = QStringLiteral("veri.txt");

UserMessage fileMessage(const QFile &f)
{
    return {QStringLiteral("%1 dosyasına yazılamadı: %2").arg(VERI_TXT, f.errorString()),
            QStringLiteral("Hata"), UserMessage::Information};
}

} // namespace

UstrDialogue::UstrDialogue(UstrHooks hooks)
    : m_hooks(std::move(hooks))
{
}

UstrDialogue::~UstrDialogue()
{
    // Also releases a port that a successful download left open.
    closePort();
}

void UstrDialogue::log(const QString &line)
{
    if (m_hooks.log)
        m_hooks.log(line);
}

void UstrDialogue::closePort()
{
    // The line is closed before the claim is dropped, so the device is never unclaimed while this
    // line still holds it.
    m_line.close();
    m_claim.release();
}

void UstrDialogue::openPort()
{
    // Every button reads the row afresh and opens the port anew.
    closePort();
    std::optional<LineParameters> p;
    {
        // The database lives in its own scope, so it is closed again before the port is opened.
        Database db = openDb(PDKS_MDB);
        p = readLineParameters(db);
    }
    if (!p)
        throw UserError(DialogueMessages::unknownError(ErrNoCurrentRecord));
    m_line.setCommPort(p->COMPORT);
    if (!m_line.setSettings(p->settingsText()))
        throw UserError(m_line.message());
    // The claim comes before open, so a second dialogue on the same device fails here with the
    // port-in-use message.
    if (!m_claim.claim(m_line.deviceName()))
        throw UserError(SerialLine::portInUseMessage());
    if (!m_line.open()) {
        // The claim taken above is dropped before throwing, so a failed open leaves no device
        // claimed.
        m_claim.release();
        throw UserError(m_line.message());
    }
}

QByteArray UstrDialogue::ask(const QByteArray &frame, qint64 waitMs, int replyLength)
{
    // A line whose far end has gone answers nothing, and at once; its
    // failure is told as the command's own (a log line).
    if (m_line.lost())
        return {};
    // A closed port ends the whole command with DialogueStopped, which each caller here catches
    // without a message.
    if (!m_line.isOpen())
        throw DialogueStopped();
    // A late reply of an earlier command never joins this one's.
    m_line.readAll();
    // A write that fails because the far end is gone gives an empty reply, as above; any other
    // write failure becomes a UserError.
    if (!m_line.write(frame)) {
        if (m_line.lost())
            return {};
        throw UserError(m_line.message());
    }
    // On a slow line the command and its reply take longer than the fixed
    // wait (a record at 1200 baud about 230 ms): taken sooner, the reply
    // would be short and the record asked for again and again.
    const LineSettings &line = m_line.lineSettings();
    // A record request is 6 bytes and its reply 19, so the wait covers 25 bytes of line time
    // whenever that is longer than 150 ms.
    PacingTick::wait(std::max(waitMs, line.msFor(frame.size() + replyLength)), m_hooks);
    QByteArray reply = m_line.readAll();
    // A reply still arriving is let finish: as long as its missing bytes
    // keep coming in the time they need on the line.
    while (!reply.isEmpty() && reply.size() < replyLength && !m_line.lost()) {
        // Each further wait is sized for the missing bytes: with 10 of 19 in, it covers 9. A wait
        // that brings nothing ends the loop, and the parser then refuses the short reply by its
        // length.
        PacingTick::wait(line.msFor(replyLength - reply.size()), m_hooks);
        const QByteArray more = m_line.readAll();
        if (more.isEmpty())
            break;
        reply += more;
    }
    return reply;
}

bool UstrDialogue::readRecord(int n, bool laterPass, PunchInserter &inserter, QFile &veri)
{
    // Failures are counted for this record alone.
    for (int failures = 0;;) {
        const QByteArray reply = ask(Ustr::recordFrame(n), 150, Ustr::RECORD_REPLY);
        PacingTick::wait(100, m_hooks);
        std::optional<Ustr::Record> r = Ustr::parseRecord(reply);
        // Replies come in order and carry no record number: the previous
        // record once more, while an answer to its requests may still come,
        // is that answer, late; this record's own is asked for again.
        if (r && m_stale > 0 && reply == m_previousReply) {
            // The discarded duplicate goes on to the failure path below, costing one attempt and
            // the 5-second pause.
            --m_stale;
            r.reset();
        }
        if (r) {
            m_previousReply = reply;
            // Each retry sent for this record may still be answered, so up to that many copies of
            // this reply are dropped while reading the next record. Two retries for record 5 set
            // m_stale to 2.
            m_stale = failures;
            const QString line = Ustr::logLine(n, *r, laterPass);
            log(line);
            const QByteArray bytes = (line + QStringLiteral("\r\n")).toLatin1();
            // The line is written and flushed before the punch is inserted, so every stored punch
            // is also in veri.txt. A file error goes up to download, which commits what was
            // inserted.
            if (veri.write(bytes) != bytes.size() || !veri.flush())
                throw UserError(fileMessage(veri));
            inserter.HAREKETEKLE(r->punch);
            return true;
        }
        // Asking again cannot help once the line's far end has gone.
        if (++failures >= Ustr::MAX_FAILURES || m_line.lost()) {
            log(laterPass ? QStringLiteral("Bağlantı hatası..")
                          : QStringLiteral("Bağlantı hatası."));
            return false;
        }
        log(QStringLiteral("%1.defa tekrar deneniyor.Kayıt no:%2").arg(failures).arg(n));
        // With MAX_FAILURES at 10, a record gets at most ten attempts and nine 5-second pauses.
        PacingTick::wait(5000, m_hooks);
    }
}

bool UstrDialogue::download()
{
    // Opened for append, so each download adds to the lines of earlier ones.
    QFile veri(dataPath(VERI_TXT));
    bool done = false;
    try {
        openPort();
        if (!veri.open(QIODevice::WriteOnly | QIODevice::Append))
            throw UserError(fileMessage(veri));
        const std::optional<int> first =
            Ustr::parseCount(ask(Ustr::frame('R'), 200, Ustr::COUNT_REPLY));
        PacingTick::wait(200, m_hooks);
        // A count that does not parse ends the download before anything is read or deleted.
        if (!first) {
            log(QStringLiteral("Bağlantı yok.Cihazdan kayıt sayısı alnamıyor."));
            return false;
        }
        int count = *first;
        log(QStringLiteral("%1 kayıt var.").arg(count));
        // Reset so a reply from an earlier download is not taken as a late answer for record 1.
        m_previousReply.clear();
        m_stale = 0;

        Database db = openDb(PDKS_MDB);
        bool complete = false;
        {
            Transaction tx(db);
            PunchInserter inserter(db);
            try {
                // The lambda is false after any failed record or recount, which later skips the
                // delete. It is true only when a recount finds no new records.
                complete = [&] {
                    for (int n = 1; n <= count; ++n)
                        if (!readRecord(n, false, inserter, veri))
                            return false;
                    // Punches made during the download: further passes.
                    for (;;) {
                        const QByteArray reply = ask(Ustr::frame('R'), 200, Ustr::COUNT_REPLY);
                        const std::optional<int> now = Ustr::parseCount(reply);
                        if (!now) {
                            log(QStringLiteral("Bağlantı yok"));
                            return false; // unknown what arrived: nothing is deleted
                        }
                        log(QString::fromLatin1(reply));
                        log(QStringLiteral("%1 kayıt var.").arg(*now));
                        // With 40 records at the start and 3 punched meanwhile, the recount gives
                        // 43, records 41 to 43 are read with dotted dates, and a further 43 ends
                        // the passes.
                        if (*now <= count)
                            return true;
                        for (int n = count + 1; n <= *now; ++n)
                            if (!readRecord(n, true, inserter, veri))
                                return false;
                        count = *now;
                    }
                }();
            } catch (const DbError &) {
                // A database error skips the commit, so this download's punches are not kept, and
                // the terminal still holds them.
                throw;
            } catch (...) {
                // Any other exception (a stop, a file or punch error) keeps the punches already
                // inserted, each already in veri.txt; the delete is not sent, so the terminal
                // still holds them too.
                tx.commit(); // the records read are whole punches
                m_added += inserter.added();
                throw;
            }
            tx.commit();
            m_added += inserter.added();
        }
        // The terminal keeps its records, so the next download reads all of them again.
        if (!complete) {
            closePort();
            return false;
        }
        // Deleted only now that every punch read is stored.
        ask(Ustr::frame('D'), 200, Ustr::DELETE_REPLY);
        if (m_line.lost()) {
            // The delete never reached the terminal: its records stay there.
            log(QStringLiteral("Bağlantı yok"));
            closePort();
            return false;
        }
        PacingTick::wait(200, m_hooks);
        log(QStringLiteral("Kayıtlar silindi."));
        // On success the port stays open until closePort or the destructor.
        done = true;
    } catch (const DialogueStopped &) {
        closePort();
    } catch (const UserError &e) {
        closePort();
        m_hooks.tell(e.message());
    } catch (const DbError &e) {
        closePort();
        m_hooks.tell(DialogueMessages::unknownError(e.number()));
    } catch (const PunchError &e) {
        closePort();
        m_hooks.tell(DialogueMessages::unknownError(e.number()));
    }
    veri.close();
    return done;
}

std::optional<QDateTime> UstrDialogue::readClock()
{
    std::optional<QDateTime> out;
    try {
        openPort();
        // A reply of the wrong length or with non-digit fields gives none; the port is closed
        // below in every case.
        out = Ustr::parseClock(ask(Ustr::frame('O'), 200, Ustr::CLOCK_REPLY));
        if (!out)
            log(QStringLiteral("Bağlantı yok"));
    } catch (const DialogueStopped &) {
    } catch (const UserError &e) {
        m_hooks.tell(e.message());
    } catch (const DbError &e) {
        m_hooks.tell(DialogueMessages::unknownError(e.number()));
    }
    closePort();
    return out;
}

bool UstrDialogue::setClock(const QDateTime &moment)
{
    bool done = false;
    try {
        openPort();
        // Written without ask: earlier input is not drained and no reply is read, and a failed
        // write is reported through the hooks.
        if (!m_line.write(Ustr::setClockFrame(moment)))
            throw UserError(m_line.message());
        PacingTick::wait(400, m_hooks);
        done = true;
    } catch (const DialogueStopped &) {
    } catch (const UserError &e) {
        m_hooks.tell(e.message());
    } catch (const DbError &e) {
        m_hooks.tell(DialogueMessages::unknownError(e.number()));
    }
    closePort();
    return done;
}

} // namespace pdks
