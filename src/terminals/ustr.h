#pragma once

// The "USTR" terminal: framed byte commands ("%", length, letter, data, "$"),
// replies taken whole after a fixed wait and judged by their exact length.
// Downloads its punches (HAREKETEKLE, veri.txt, a log line per record), and
// reads and sets its clock.

#include "terminals/dialogue.h"
#include "terminals/punches.h"
#include "terminals/serialline.h"

#include <QDateTime>
#include <QFile>
#include <optional>

namespace pdks {

namespace Ustr {

// Failed reads of one record that end the download.
inline constexpr int MAX_FAILURES = 10;
// The lengths of the replies. The delete's reply is read and ignored: its
// length ("%D$") only sets how long the line is given for it.
inline constexpr int COUNT_REPLY = 8;
inline constexpr int RECORD_REPLY = 19;
inline constexpr int CLOCK_REPLY = 16;
inline constexpr int DELETE_REPLY = 3;

QByteArray frame(char command, const QByteArray &data = {});
QByteArray recordFrame(int n); // n from 1
// The clock as BCD bytes: seconds, minutes, hours, day of week (1 Sunday
// to 7 Saturday), day, month, last two digits of the year.
QByteArray setClockFrame(const QDateTime &moment);
// The BCD byte of a value of 0 to 99: its decimal digits as hexadecimal ones.
int bcd(int value);

// Exactly 8 characters, 3 to 7 decimal digits.
std::optional<int> parseCount(const QByteArray &reply);
struct Record
{
    QString card; // the five characters as received
    QString date; // "DD", "MM", "YY" as received, without separators
    Punch punch;
    QChar tail; // character 18, only logged
};
// Exactly 19 characters: card 3-7, hour 8-9, minute 10-11, day 12-13,
// month 14-15, year 16-17; none unless they are digits of a real moment.
std::optional<Record> parseRecord(const QByteArray &reply);
// Exactly 16 characters: seconds 3-4, minutes 5-6, hours 7-8, day 10-11,
// month 12-13, year 14-15.
std::optional<QDateTime> parseClock(const QByteArray &reply);
// The line of veri.txt and the log list: "00012 00123 08:30 11/01/08 0";
// a later pass writes the date with dots.
QString logLine(int n, const Record &r, bool laterPass);

} // namespace Ustr

struct UstrHooks : DialogueHooks
{
    std::function<void(const QString &)> log; // a line of the log list
};

class UstrDialogue
{
public:
    explicit UstrDialogue(UstrHooks hooks);
    ~UstrDialogue();
    UstrDialogue(const UstrDialogue &) = delete;
    UstrDialogue &operator=(const UstrDialogue &) = delete;

    // "Cihazdaki Bilgileri Aktar": true when every pass went through and the
    // records were deleted; the port stays open afterwards.
    bool download();
    // "Cihazın Saatini Oku": none when the terminal did not answer (logged).
    std::optional<QDateTime> readClock();
    // The set-clock buttons: false when the port could not be opened.
    bool setClock(const QDateTime &moment);
    void closePort();
    bool isOpen() const { return m_line.isOpen(); }

    qint64 added() const { return m_added; }

private:
    void openPort();
    // Sends the frame and takes the reply after the wait, or after the time
    // the frame and a reply of that length need on the line when longer.
    QByteArray ask(const QByteArray &frame, qint64 waitMs, int replyLength);
    void log(const QString &line);
    bool readRecord(int n, bool laterPass, PunchInserter &inserter, QFile &veri);

    UstrHooks m_hooks;
    // The last record reply taken, and how many more answers to its
    // requests may still come (a request asked again can be answered twice).
    QByteArray m_previousReply;
    int m_stale = 0;
    SerialLine m_line;
    LineClaim m_claim;
    qint64 m_added = 0;
};

} // namespace pdks
