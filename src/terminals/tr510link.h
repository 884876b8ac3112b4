#pragma once

// The command dialogue of the "Promag TR-510" terminals: framed text commands
// over the serial line, replies judged by the number of bytes waiting after
// one pacing tick. The download, the clock setting and the bell schedule are
// built on it.

#include "platform/database.h"
#include "terminals/dialogue.h"
#include "terminals/lineparams.h"
#include "terminals/punches.h"
#include "terminals/serialline.h"

#include <QDateTime>
#include <algorithm>
#include <optional>

namespace pdks {

namespace Tr510 {

// Reply thresholds: a reply counts when at least (or more than) this many
// bytes wait after the tick.
inline constexpr int SELECT_MORE_THAN = 10;
inline constexpr int COUNT_AT_LEAST = 9;
inline constexpr int RECORD_AT_LEAST = 36;
inline constexpr int ERASE_AT_LEAST = 3;
inline constexpr int CLOCK_MORE_THAN = 16;
// The pacing interval of the download window's count at opening.
inline constexpr qint64 INITIAL_INTERVAL = 500;
// Ticks a reply still short of its threshold is given before it is judged;
// a terminal seen answering later than that gets more, up to MAX_GRACE_TICKS.
inline constexpr int GRACE_TICKS = 2;
inline constexpr int MAX_GRACE_TICKS = 32;
// The longest reply of the dialogue (a record is 42 bytes), with room to spare.
inline constexpr qint64 LONGEST_REPLY = 64;
// How often a record is asked for again before the terminal counts as gone.
inline constexpr int RECORD_RESENDS = 5;

// STX, the command, CR LF.
QByteArray frame(const QString &command);
// "D05", "D123"
QString selectCommand(int terminal);
// "G000A"
QString recordCommand(int index);
// "S20080111140500": the seconds always 00.
QString setClockCommand(const QDate &day, int hour, int minute);

// Characters 3 to 6 as four hexadecimal digits (capitals); none otherwise.
std::optional<int> parseCount(const QString &reply);
// A record reply split at its commas: field 2 the card (digits), field 4 the
// date (year 1-4, month 6-7, day 9-10), field 5 the time ("HH:MM" first).
// None when any of them is not a real card, date or time.
std::optional<Punch> parseRecord(const QString &reply);
// Year 3-6, month 7-8, day 9-10, hour 11-12, minute 13-14; none unless all
// are digits making a real date and time.
std::optional<QDateTime> parseClock(const QString &reply);

// The line BILGI.TXT gets for an added punch, CR LF ended:
// 000,00000000004711,0,2008/01/11,08:30:00
QByteArray bilgiLine(const Punch &p);

UserMessage badCountMessage(const QString &reply);
UserMessage badRecordMessage(int index);

} // namespace Tr510

class Tr510Link
{
public:
    explicit Tr510Link(DialogueHooks hooks);
    ~Tr510Link();
    Tr510Link(const Tr510Link &) = delete;
    Tr510Link &operator=(const Tr510Link &) = delete;

    // Reads the parameter row and sets the interval to its delay. Throws
    // UserError for a missing row or a terminal range that cannot be.
    void readParameters(Database &pdks);
    const LineParameters &parameters() const { return m_params; }
    void setInterval(qint64 ms) { m_interval = ms; }
    qint64 interval() const { return m_interval; }

    // Claims the port for this dialogue (held until the link goes) and opens
    // it; throws UserError with the port's message.
    void open();
    void close() { m_line.close(); }
    bool isOpen() const { return m_line.isOpen(); }

    // Drains the line, sends the framed command, waits one tick and returns
    // the number of bytes waiting. A reply that has not reached `expected`
    // bytes by then is waited for (await) before it is judged, so only a
    // terminal that stays silent costs the extra ticks.
    qint64 send(const QString &command, qint64 expected = 1);
    // While fewer than `expected` bytes wait: the ticks that many bytes need
    // on the line at its speed, then the grace ticks (a busy machine; at
    // least as many as the terminal has taken to begin a reply), then as long
    // as the reply is still arriving. Returns the number waiting.
    qint64 await(qint64 expected) { return awaitReply(expected, expected); }
    // The terminal answered a request after it had been asked again: it is
    // slower than the grace allowed, so the grace doubles.
    void answeredLate() { m_grace = std::min(m_grace * 2, Tr510::MAX_GRACE_TICKS); }
    qint64 waiting() { return m_line.bytesWaiting(); }
    // Reads everything waiting, then waits one tick; what arrives during the
    // tick is the reply's tail and is read with it.
    QString take();
    void tick() { PacingTick::wait(m_interval, m_hooks); }
    // The select command for the terminal: true when it answered (its reply
    // is read and one tick has passed).
    bool select(int terminal);

    const DialogueHooks &hooks() const { return m_hooks; }
    qint64 bytesSent() const { return m_sent; }
    qint64 bytesReceived() const { return m_received; }

private:
    void drain();
    // await, with the line carrying `lineBytes` before the reply is whole
    // (the command's own bytes and the reply's).
    qint64 awaitReply(qint64 expected, qint64 lineBytes);
    // Ticks the line needs for so many bytes, at least one.
    qint64 ticksFor(qint64 bytes) const;
    // Throws the connection message when the line's far end has gone.
    void checkLine();

    DialogueHooks m_hooks;
    SerialLine m_line;
    LineClaim m_claim;
    LineParameters m_params;
    qint64 m_interval = Tr510::INITIAL_INTERVAL;
    int m_grace = Tr510::GRACE_TICKS;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

// Runs a dialogue body and turns its failures into the shared messages:
// false when it ended by a failure or a cancel. The link given is closed
// before a message shows.
bool runDialogue(const DialogueHooks &hooks, Tr510Link *link, const std::function<void()> &body);
inline bool runDialogue(const DialogueHooks &hooks, const std::function<void()> &body)
{
    return runDialogue(hooks, nullptr, body);
}

} // namespace pdks
