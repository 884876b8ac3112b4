#pragma once

// A terminal simulator of our own on the master side of a pseudo-terminal:
// the "Promag TR-510" command dialogue (several terminals on one line, punch
// records, clock, memory cells) or the framed "USTR" dialogue, answering from
// its own thread as a device would, with faults on demand: silence, replies
// cut short, garbage before a reply, replies one command late, punches made
// meanwhile, a line that goes away.
//
// "Promag TR-510" replies: the command's letter, "A" (done) or "N" (refused),
// the data, the terminal's number in three digits, no line end:
//   select  DA000TR-510            count  NA00C8000 (hexadecimal)
//   record  GA000,00000000004711,0,2008/01/11,08:30:00 (42 bytes); none: GN000
//   erase   EA000                  clock  TA20080111140537000
//   set     SA000, refused SN000   memory BA0830000, BA01000; written CA000
// "USTR" replies, positions as the program reads them:
//   count   %R00012$ (8)           record %V0012308301101080$ (19)
//   clock   %O4539234111208$ (16)  erase  %D$

#include "ptypair.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace pdks::test {

struct SimRecord
{
    QString card; // as the terminal keeps it (digits)
    QDateTime at;
    char tail = '0'; // USTR: the record's last character
};

struct SimFault
{
    // Behind: the reply is held back until the next command comes in, and
    // goes out just before that command's own reply (a terminal one reply
    // behind the program). HangUp: no reply; the line's far end is closed
    // for good (the terminal's adapter pulled out).
    enum Kind { Silent, CutShort, Garbage, Replace, Behind, HangUp };
    QString command; // a received command that starts with this text
    Kind kind = Silent;
    int times = 1;      // how many matching commands it spoils
    int value = 0;      // CutShort: bytes kept
    QByteArray bytes{}; // Garbage: bytes sent first; Replace: the reply
};

class TerminalSimulator
{
public:
    enum Family { Tr510, Ustr };
    TerminalSimulator(PtyPair &pty, Family family);
    ~TerminalSimulator();

    void start();
    void stop();

    // TR-510: terminals answer by number; USTR uses terminal 0.
    void addTerminal(int number);
    void setSilent(int number, bool silent = true);
    void addRecord(int terminal, const QString &card, const QDateTime &at, char tail = '0');
    QList<SimRecord> records(int terminal) const;
    int eraseCount(int terminal) const;
    void setClock(int terminal, const QDateTime &at);
    QDateTime clock(int terminal) const;
    // TR-510 memory cells of terminal 0 ("01", "02", ...).
    void setCell(const QString &address, const QString &value);
    QString cell(const QString &address) const;

    void addFault(const SimFault &f);
    void clearFaults();
    // A punch made at the terminal right after a command is answered.
    void addRecordAfter(const QString &command, int terminal, const SimRecord &r);
    // Sends bytes on the line at once, unasked.
    void sendNoise(const QByteArray &bytes);
    // Pace replies as a line of this many bytes a second would (0: at once):
    // each reply waits its whole time on the line, then goes out in one piece.
    void setBytesPerSecond(int bps) { m_bps = bps; }
    // Send reply bytes one by one at the speed of a line of this many bits a
    // second and bits per character (start, data, parity and stop bits; 11
    // for 8E1), as a terminal's UART does: the far end sees a reply still
    // arriving. 0 turns it off.
    void setLineRate(int baud, double bitsPerCharacter = 11)
    {
        m_nsPerByte = baud > 0 ? qint64(bitsPerCharacter * 1e9 / baud) : 0;
    }
    // A terminal slow to react: each reply starts this long after its command
    // has come in (0: at once).
    void setReplyDelay(int ms) { m_replyDelayMs = ms; }
    // From now on the line rate and the reply delay count in the test's time,
    // which stands still but for advance(): what arrives by a tick depends on
    // the ticks alone, never on how busy the machine is. Without it (or
    // turned off before the first command) they count in real time: a
    // measurement, or the program's own timer against a line's own pace.
    void useTestTime(bool on = true) { m_testTime = on; }
    // Moves the test's time on and returns once the terminal has done
    // everything due by then (a test's pacing clock).
    void advance(qint64 ms);

    // The commands received, as text: TR-510 "D00", "G000A"; USTR "R",
    // "V300", "D", "O", "A" followed by the seven data bytes in hexadecimal.
    QStringList commands() const;
    // True when every command on the line has been taken in and answered (or
    // left unanswered on purpose): what the program waits for is on its way.
    bool idle() const;
    // Waits until idle (a test's pacing clock).
    void waitIdle() const;
    void clearCommands();
    qint64 bytesSent() const { return m_bytesOut; }

private:
    struct Terminal
    {
        QList<SimRecord> records;
        bool silent = false;
        int erased = 0;
        QDateTime clock;
    };
    void loop();
    void handleTr510(const QString &command);
    void handleUstr(char letter, const QByteArray &data);
    void reply(const QString &command, QByteArray bytes);
    // Bytes on the line; with the test's time, the first may leave no sooner
    // than `from` (ns).
    void write(const QByteArray &bytes, qint64 from = 0);
    // The reply delay, cut short by stop(); returns when the reply may start
    // in the test's time.
    qint64 react();
    void releaseHeld();
    qint64 testNow() const;
    // Sleeps until the test's time has reached `at` (ns); false once stopped.
    bool waitUntil(qint64 at);

    PtyPair &m_pty;
    Family m_family;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_bps{0};
    std::atomic<qint64> m_nsPerByte{0};
    std::atomic<int> m_replyDelayMs{0};
    std::atomic<qint64> m_bytesOut{0};
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_testTime{false};
    // The test's time in ns, and the thread's sleep on it: idle while asleep
    // until a time not yet come.
    mutable std::mutex m_timeMutex;
    std::condition_variable m_timeMoved;
    qint64 m_now = 0;
    bool m_sleeping = false;
    qint64 m_sleptAt = -1;
    qint64 m_takenAt = 0;  // when the command being answered came in
    qint64 m_lineFree = 0; // when the line has carried what was written
    mutable QMutex m_mutex;
    QMap<int, Terminal> m_terminals;
    QHash<QString, QString> m_cells;
    QList<SimFault> m_faults;
    QList<QPair<QString, QPair<int, SimRecord>>> m_arrivals;
    QStringList m_commands;
    int m_selected = -1;
    QByteArray m_buffer;
    QByteArray m_held;
};

} // namespace pdks::test
