/*
 * Runs a simulated terminal on its own thread. loop() polls the pty master and cuts incoming bytes
 * into TR-510 frames (STX to CR LF) or USTR frames ('%', a length, the letter and data, '$').
 * handleTr510 and handleUstr then answer from per-terminal state guarded by m_mutex. Every answer
 * passes through reply(), which applies a matching fault, adds punches scheduled for that command,
 * and writes with the configured delay and pacing. The mutex is released during that wait, so the
 * test's setters keep working. Time is either real or the test's own nanosecond clock, which only
 * advance() moves.
 */
#include "terminalsim.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace pdks::test {

TerminalSimulator::TerminalSimulator(PtyPair &pty, Family family)
    : m_pty(pty)
    , m_family(family)
{
    // USTR always answers as terminal 0; TR-510 terminals exist only once added.
    if (family == Ustr)
        addTerminal(0);
}

TerminalSimulator::~TerminalSimulator()
{
    stop();
}

void TerminalSimulator::start()
{
    // A running thread is left alone. m_stop is cleared so a simulator stopped earlier can run
    // again.
    if (m_thread.joinable())
        return;
    m_stop = false;
    m_thread = std::thread([this] { loop(); });
}

void TerminalSimulator::stop()
{
    {
        // Setting m_stop under the time mutex means a waitUntil() that has just checked it cannot
        // miss the notification and sleep on.
        std::lock_guard l(m_timeMutex);
        m_stop = true;
    }
    m_timeMoved.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void TerminalSimulator::addTerminal(int number)
{
    QMutexLocker l(&m_mutex);
    Terminal &t = m_terminals[number];
    // Calling this for an existing number resets its clock and keeps its records.
    t.clock = QDateTime(QDate(2008, 1, 11), QTime(14, 5, 37));
}

void TerminalSimulator::setSilent(int number, bool silent)
{
    QMutexLocker l(&m_mutex);
    m_terminals[number].silent = silent;
}

void TerminalSimulator::addRecord(int terminal, const QString &card, const QDateTime &at, char tail)
{
    QMutexLocker l(&m_mutex);
    m_terminals[terminal].records.append({card, at, tail});
}

QList<SimRecord> TerminalSimulator::records(int terminal) const
{
    QMutexLocker l(&m_mutex);
    return m_terminals.value(terminal).records;
}

int TerminalSimulator::eraseCount(int terminal) const
{
    QMutexLocker l(&m_mutex);
    return m_terminals.value(terminal).erased;
}

void TerminalSimulator::setClock(int terminal, const QDateTime &at)
{
    QMutexLocker l(&m_mutex);
    m_terminals[terminal].clock = at;
}

QDateTime TerminalSimulator::clock(int terminal) const
{
    QMutexLocker l(&m_mutex);
    return m_terminals.value(terminal).clock;
}

void TerminalSimulator::setCell(const QString &address, const QString &value)
{
    QMutexLocker l(&m_mutex);
    m_cells[address] = value;
}

QString TerminalSimulator::cell(const QString &address) const
{
    QMutexLocker l(&m_mutex);
    return m_cells.value(address);
}

void TerminalSimulator::addFault(const SimFault &f)
{
    QMutexLocker l(&m_mutex);
    m_faults.append(f);
}

void TerminalSimulator::clearFaults()
{
    QMutexLocker l(&m_mutex);
    m_faults.clear();
}

void TerminalSimulator::addRecordAfter(const QString &command, int terminal, const SimRecord &r)
{
    QMutexLocker l(&m_mutex);
    // Kept until a command starting with `command` is answered; each entry fires once.
    m_arrivals.append({command, {terminal, r}});
}

void TerminalSimulator::sendNoise(const QByteArray &bytes)
{
    m_pty.send(bytes);
}

QStringList TerminalSimulator::commands() const
{
    QMutexLocker l(&m_mutex);
    return m_commands;
}

void TerminalSimulator::clearCommands()
{
    QMutexLocker l(&m_mutex);
    m_commands.clear();
}

void TerminalSimulator::write(const QByteArray &bytes, qint64 from)
{
    if (bytes.isEmpty())
        return;
    if (m_testTime) {
        // Byte k leaves when the test's time has reached the line's (k + 1)th
        // byte time after the start; what is due goes out at once.
        const qint64 perByte = m_nsPerByte;
        // A write starts no earlier than the end of the previous one on the line, and m_lineFree
        // moves to when this one will have been carried.
        const qint64 start = std::max(from, m_lineFree);
        m_lineFree = start + bytes.size() * perByte;
        qint64 sent = 0;
        while (sent < bytes.size()) {
            // Take perByte 1000, start 0 and three bytes. At test time 2500, due is 2, so two
            // bytes go out and the loop waits until 3000 for the third. Without a line rate every
            // byte is due at once.
            const qint64 due =
                perByte ? std::clamp<qint64>((testNow() - start) / perByte, 0, bytes.size())
                        : bytes.size();
            if (due > sent) {
                m_pty.send(bytes.mid(sent, due - sent));
                m_bytesOut += due - sent;
                sent = due;
            } else if (!waitUntil(start + (sent + 1) * perByte)) {
                return;
            }
        }
        return;
    }
    if (const qint64 perByte = m_nsPerByte) {
        // Each byte leaves once the line has carried the ones before it; the
        // schedule is kept from the first byte, so a late wake-up catches up
        // instead of slowing the line down.
        QElapsedTimer line;
        line.start();
        qint64 sent = 0;
        while (sent < bytes.size() && !m_stop) {
            // One reading of the clock: read again for the sleep, it could
            // have passed the next byte's time and made the wait negative.
            const qint64 now = line.nsecsElapsed();
            // With perByte 1000000 (1 ms) and now at 3.4 ms, due is 3, so bytes 0 to 2 have left.
            const qint64 due = std::min<qint64>(bytes.size(), now / perByte);
            if (due > sent) {
                m_pty.send(bytes.mid(sent, due - sent));
                m_bytesOut += due - sent;
                sent = due;
                continue;
            }
            // Sleeps until the next byte's time in microseconds, plus one so the wake-up does not
            // come just early and spin.
            QThread::usleep(quint64(std::max<qint64>(0, ((sent + 1) * perByte - now) / 1000) + 1));
        }
        return;
    }
    // Pacing by whole reply: 20 bytes at 1000 bytes a second sleep 20 ms, then go out together.
    if (const int bps = m_bps)
        QThread::usleep(quint64(bytes.size()) * 1000000 / quint64(bps));
    m_pty.send(bytes);
    m_bytesOut += bytes.size();
}

void TerminalSimulator::reply(const QString &command, QByteArray bytes)
{
    // Called with the mutex held; released around the writing.
    std::optional<SimFault> fault;
    // Only the first fault whose prefix matches and that has uses left applies, and it is used up
    // here; the copy is taken after the decrement.
    for (SimFault &f : m_faults) {
        if (f.times > 0 && command.startsWith(f.command)) {
            --f.times;
            fault = f;
            break;
        }
    }
    QList<SimRecord> arrived;
    // Scheduled punches join their terminal before the reply is written, so a count asked
    // afterwards includes them.
    for (auto it = m_arrivals.begin(); it != m_arrivals.end();) {
        if (command.startsWith(it->first)) {
            m_terminals[it->second.first].records.append(it->second.second);
            it = m_arrivals.erase(it);
        } else {
            ++it;
        }
    }
    if (fault) {
        switch (fault->kind) {
        case SimFault::Silent:
            bytes.clear();
            break;
        case SimFault::CutShort:
            // left() keeps the whole reply when value exceeds its length.
            bytes = bytes.left(fault->value);
            break;
        case SimFault::Garbage:
            bytes.prepend(fault->bytes);
            break;
        case SimFault::Replace:
            bytes = fault->bytes;
            break;
        case SimFault::Behind:
            // Goes out when the next command comes in, before its reply.
            m_held += bytes;
            bytes.clear();
            break;
        case SimFault::HangUp:
            bytes.clear();
            // After this the master is -1, so the pty no longer delivers commands.
            m_pty.hangUp();
            break;
        }
    }
    // Releasing the mutex lets the test thread query and configure the simulator while a reply
    // waits on its delay or its line rate.
    m_mutex.unlock();
    // An empty reply (silent, held back or hung up) skips the reply delay.
    const qint64 from = bytes.isEmpty() ? 0 : react();
    write(bytes, from);
    m_mutex.lock();
}

qint64 TerminalSimulator::react()
{
    if (m_testTime) {
        // The delay counts from when the command came in, not from now. With delay 50 ms and the
        // command taken at 10 ms, the reply may start at 60 ms.
        const qint64 at = m_takenAt + qint64(m_replyDelayMs) * 1000000;
        waitUntil(at);
        return at;
    }
    QElapsedTimer since;
    since.start();
    // Real time sleeps in 1 ms steps so stop() cuts it short; the 0 returned is ignored by write()
    // outside test time.
    while (!m_stop && since.elapsed() < m_replyDelayMs)
        QThread::msleep(1);
    return 0;
}

namespace {

// A reply of the "Promag TR-510" family: the command's letter, "A" when the
// command was carried out or "N" when it was refused, the reply's data, and
// the terminal's number in three digits; no line end.
QByteArray tr510Reply(QChar letter, bool ok, const QByteArray &data, int terminal)
{
    // Letter 'E', carried out, no data, terminal 7 gives "EA007".
    return QByteArray(1, char(letter.unicode())) + (ok ? "A" : "N") + data +
           QByteArray::number(terminal).rightJustified(3, '0');
}

} // namespace

void TerminalSimulator::handleTr510(const QString &command)
{
    m_commands.append(command);
    const QChar c = command.isEmpty() ? QChar() : command.at(0);
    if (c == QLatin1Char('D')) {
        const int n = command.mid(1).toInt();
        // "D05" selects terminal 5 for every later command. If terminal 5 is missing or silent,
        // the selection is cleared and nothing is answered until the next D.
        m_selected = m_terminals.contains(n) && !m_terminals[n].silent ? n : -1;
        if (m_selected >= 0)
            reply(command, "DA" + QByteArray::number(n).rightJustified(3, '0') + "TR-510");
        return;
    }
    if (m_selected < 0)
        return;
    const int number = m_selected;
    Terminal &t = m_terminals[number];
    if (c == QLatin1Char('N')) {
        // The count is given in four uppercase hexadecimal digits: 200 records give "00C8".
        reply(command,
              tr510Reply(c, true,
                         QByteArray::number(t.records.size(), 16).toUpper().rightJustified(4, '0'),
                         number));
    } else if (c == QLatin1Char('G')) {
        bool ok = false;
        const int i = command.mid(1).toInt(&ok, 16);
        // The index must be exactly four hexadecimal digits after G and must name an existing
        // record; "G000A" asks for record 10.
        if (!ok || command.size() != 5 || i < 0 || i >= t.records.size()) {
            reply(command, tr510Reply(c, false, {}, number));
            return;
        }
        // The terminal's number first, then the card in 14 digits, a 0, the
        // day and the time: 42 bytes.
        const SimRecord &r = t.records[i];
        reply(command, QStringLiteral("GA%1,%2,0,%3,%4")
                           .arg(number, 3, 10, QLatin1Char('0'))
                           .arg(r.card.rightJustified(14, QLatin1Char('0')),
                                r.at.toString(QStringLiteral("yyyy/MM/dd")),
                                r.at.toString(QStringLiteral("HH:mm:ss")))
                           .toLatin1());
    } else if (c == QLatin1Char('E')) {
        t.records.clear();
        ++t.erased;
        reply(command, tr510Reply(c, true, {}, number));
    } else if (c == QLatin1Char('T')) {
        reply(command,
              tr510Reply(c, true, t.clock.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1(),
                         number));
    } else if (c == QLatin1Char('S')) {
        const QDateTime at =
            QDateTime::fromString(command.mid(1), QStringLiteral("yyyyMMddHHmmss"));
        // Exactly 14 digits that form a valid date and time are needed; otherwise the reply is a
        // refusal and the clock is kept.
        if (command.size() != 15 || !at.isValid()) {
            reply(command, tr510Reply(c, false, {}, number));
            return;
        }
        t.clock = at;
        reply(command, tr510Reply(c, true, {}, number));
    } else if (c == QLatin1Char('B')) {
        // The address is the two characters after B. An unset cell reads "0000" for addresses 02
        // to 21 hex and "00" for all others.
        const QString address = command.mid(1, 2);
        QString value = m_cells.value(address);
        if (value.isEmpty()) {
            const int a = address.toInt(nullptr, 16);
            value = a >= 2 && a <= 0x21 ? QStringLiteral("0000") : QStringLiteral("00");
        }
        reply(command, tr510Reply(c, true, value.toLatin1(), number));
    } else if (c == QLatin1Char('C')) {
        // "C01,1234" stores "1234" in cell "01"; the comma must sit at index 3.
        const int comma = command.indexOf(QLatin1Char(','));
        const bool ok = comma == 3;
        if (ok)
            m_cells[command.mid(1, 2)] = command.mid(4);
        reply(command, tr510Reply(c, ok, {}, number));
    }
}

void TerminalSimulator::handleUstr(char letter, const QByteArray &data)
{
    Terminal &t = m_terminals[0];
    // The command text is the letter with a readable argument. V's two data bytes form a
    // big-endian record number, so 0x01 0x2C gives "V300", and A's bytes are spelled out in
    // hexadecimal. Commands are logged even by a silent terminal.
    QString command = QString(QLatin1Char(letter));
    if (letter == 'V' && data.size() == 2)
        command += QString::number(uchar(data[0]) * 256 + uchar(data[1]));
    else if (letter == 'A')
        command += QString::fromLatin1(data.toHex().toUpper());
    m_commands.append(command);
    if (t.silent)
        return;
    const auto two = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); };
    if (letter == 'R') {
        reply(command, "%R" + QByteArray::number(t.records.size()).rightJustified(5, '0') + "$");
    } else if (letter == 'V') {
        const int n = command.mid(1).toInt();
        // Records are numbered from 1.
        if (n < 1 || n > t.records.size()) {
            reply(command, "%VERR$");
            return;
        }
        const SimRecord &r = t.records[n - 1];
        const QDate d = r.at.date();
        const QTime tm = r.at.time();
        // The card is padded to five digits, followed by hour, minute, day, month, two-digit year,
        // the record's tail and '$'.
        reply(command, "%V" + r.card.toLatin1().rightJustified(5, '0') + two(tm.hour()) +
                           two(tm.minute()) + two(d.day()) + two(d.month()) + two(d.year() % 100) +
                           QByteArray(1, r.tail) + "$");
    } else if (letter == 'D') {
        t.records.clear();
        ++t.erased;
        reply(command, "%D$");
    } else if (letter == 'O') {
        const QDate d = t.clock.date();
        const QTime tm = t.clock.time();
        // Seconds come first. The weekday runs from Sunday as 1 (dayOfWeek 7 % 7 + 1) to Saturday
        // as 7.
        reply(command, "%O" + two(tm.second()) + two(tm.minute()) + two(tm.hour()) +
                           QByteArray::number(d.dayOfWeek() % 7 + 1) + two(d.day()) +
                           two(d.month()) + two(d.year() % 100) + "$");
    } else if (letter == 'A' && data.size() == 7) {
        // BCD: the hexadecimal digits of each byte are the decimal ones.
        const auto v = [&](int i) { return QByteArray::number(uchar(data[i]), 16).toInt(); };
        // Sets the clock without a reply. The bytes are seconds, minutes, hours, then day, month
        // and year since 2000; byte 3 is not read. An A of any other length does nothing.
        t.clock = QDateTime(QDate(2000 + v(6), v(5), v(4)), QTime(v(2), v(1), v(0)));
    }
}

void TerminalSimulator::loop()
{
    while (!m_stop) {
        pollfd p{m_pty.masterFd(), POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0)
            continue;
        m_busy = true;
        const QByteArray in = m_pty.receiveAvailable();
        if (in.isEmpty()) {
            m_busy = false;
            continue;
        }
        // The test time at which these bytes came in; react() measures the reply delay from it.
        m_takenAt = testNow();
        QMutexLocker l(&m_mutex);
        m_buffer += in;
        for (;;) {
            if (m_family == Tr510) {
                // Bytes before STX are noise and dropped. A frame without its CR LF yet is kept
                // from its STX for the next read.
                const int start = m_buffer.indexOf('\x02');
                if (start < 0) {
                    m_buffer.clear();
                    break;
                }
                const int end = m_buffer.indexOf("\r\n", start);
                if (end < 0) {
                    m_buffer.remove(0, start);
                    break;
                }
                const QString command =
                    QString::fromLatin1(m_buffer.mid(start + 1, end - start - 1));
                m_buffer.remove(0, end + 2);
                // A reply held back by a Behind fault goes out before this command is handled.
                releaseHeld();
                handleTr510(command);
            } else {
                const int start = m_buffer.indexOf('%');
                if (start < 0) {
                    m_buffer.clear();
                    break;
                }
                m_buffer.remove(0, start);
                if (m_buffer.size() < 2)
                    break;
                // In "%\x01R$" the length is 1 (the letter alone), and '$' must sit at index
                // length + 2.
                const int length = uchar(m_buffer[1]);
                if (m_buffer.size() < length + 3)
                    break;
                const char letter = length > 0 ? m_buffer[2] : '?';
                const QByteArray data = m_buffer.mid(3, length - 1);
                const bool framed = m_buffer[length + 2] == '$';
                // A frame without its closing '$' loses only its '%', so the search resumes just
                // after it.
                m_buffer.remove(0, framed ? length + 3 : 1);
                if (framed) {
                    releaseHeld();
                    handleUstr(letter, data);
                }
            }
        }
        l.unlock();
        m_busy = false;
    }
}

void TerminalSimulator::releaseHeld()
{
    // Called with the mutex held.
    if (m_held.isEmpty())
        return;
    // The held reply is written at the current test time, skips the reply delay, and runs with the
    // mutex released as in reply().
    const QByteArray held = m_held;
    m_held.clear();
    m_mutex.unlock();
    write(held, testNow());
    m_mutex.lock();
}

qint64 TerminalSimulator::testNow() const
{
    std::lock_guard l(m_timeMutex);
    return m_now;
}

bool TerminalSimulator::waitUntil(qint64 at)
{
    std::unique_lock l(m_timeMutex);
    // m_sleptAt records the test time the thread fell asleep at, so idle() can tell a sleep
    // waiting for a later tick from one that a tick has just ended.
    while (m_now < at && !m_stop) {
        m_sleeping = true;
        m_sleptAt = m_now;
        m_timeMoved.wait(l);
    }
    m_sleeping = false;
    return !m_stop;
}

void TerminalSimulator::advance(qint64 ms)
{
    // What the program sent before the tick comes in at the tick's start.
    waitIdle();
    {
        std::lock_guard l(m_timeMutex);
        m_now += ms * 1000000;
    }
    m_timeMoved.notify_all();
    waitIdle();
}

bool TerminalSimulator::idle() const
{
    // Asleep until a time not yet come: what the program waits for comes
    // with the next ticks, and a command sent meanwhile is taken in once the
    // reply being sent is out, as a terminal busy answering does.
    {
        std::lock_guard l(m_timeMutex);
        // If m_sleptAt differs from m_now, time has moved but the thread has not yet woken to
        // check it, so it is not idle.
        if (m_sleeping && m_sleptAt == m_now)
            return true;
    }
    // First the line, then the thread: bytes the thread has taken off the
    // line keep it busy until their replies are written.
    pollfd p{m_pty.masterFd(), POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN))
        return false;
    return !m_busy;
}

void TerminalSimulator::waitIdle() const
{
    QElapsedTimer guard;
    guard.start();
    // Gives up after 10 s of real time instead of hanging the test.
    while (!idle() && guard.elapsed() < 10000)
        QThread::usleep(200);
}

} // namespace pdks::test
