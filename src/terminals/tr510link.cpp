#include "terminals/tr510link.h"

#include "common/timefmt.h"

namespace pdks {

namespace Tr510 {

namespace {

bool digits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QByteArray frame(const QString &command)
{
    QByteArray out;
    out.reserve(command.size() + 3);
    out.append('\x02');
    out.append(command.toLatin1());
    out.append("\r\n");
    return out;
}

QString selectCommand(int terminal)
{
    return QStringLiteral("D%1").arg(terminal, 2, 10, QLatin1Char('0'));
}

QString recordCommand(int index)
{
    return QStringLiteral("G%1").arg(index, 4, 16, QLatin1Char('0')).toUpper();
}

QString setClockCommand(const QDate &day, int hour, int minute)
{
    return QStringLiteral("S%1%2%3%4%5")
               .arg(day.year(), 4, 10, QLatin1Char('0'))
               .arg(day.month(), 2, 10, QLatin1Char('0'))
               .arg(day.day(), 2, 10, QLatin1Char('0'))
               .arg(hour, 2, 10, QLatin1Char('0'))
               .arg(minute, 2, 10, QLatin1Char('0')) +
           QStringLiteral("00");
}

std::optional<int> parseCount(const QString &reply)
{
    const QString hex = reply.mid(2, 4);
    if (hex.size() != 4)
        return std::nullopt;
    int v = 0;
    for (QChar c : hex) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(c);
        if (d < 0)
            return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

std::optional<Punch> parseRecord(const QString &reply)
{
    const QStringList pieces = reply.split(QLatin1Char(','));
    if (pieces.size() < 5)
        return std::nullopt;
    const QString card = pieces[1].trimmed();
    const QString date = pieces[3];
    const QString time = pieces[4].left(5);
    if (!digits(card) || card.size() > 15 || date.size() < 10 || time.size() < 5 ||
        time.at(2) != QLatin1Char(':'))
        return std::nullopt;
    const QString y = date.mid(0, 4), m = date.mid(5, 2), d = date.mid(8, 2);
    const QString h = time.mid(0, 2), mi = time.mid(3, 2);
    if (!digits(y) || !digits(m) || !digits(d) || !digits(h) || !digits(mi))
        return std::nullopt;
    try {
        return punchFromFields(card, y, m, d, h, mi);
    } catch (const PunchError &) {
        return std::nullopt;
    }
}

std::optional<QDateTime> parseClock(const QString &reply)
{
    const QString s = reply.mid(2, 12);
    if (s.size() != 12 || !digits(s))
        return std::nullopt;
    const QDate day(s.mid(0, 4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
    const int h = s.mid(8, 2).toInt(), mi = s.mid(10, 2).toInt();
    if (!day.isValid() || h > 23 || mi > 59)
        return std::nullopt;
    return QDateTime(day, QTime(h, mi));
}

QByteArray bilgiLine(const Punch &p)
{
    return QStringLiteral("000,%1,0,%2,%3:%4:00\r\n")
        .arg(padNumber(qint64(p.card), 14), p.day.toString(QStringLiteral("yyyy/MM/dd")))
        .arg(p.hour, 2, 10, QLatin1Char('0'))
        .arg(p.minute, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

UserMessage badCountMessage(const QString &reply)
{
    QString shown = reply;
    shown.remove(QLatin1Char('\x02')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return {QStringLiteral("Terminalden okunan kayıt sayısı geçersiz: \"%1\". Terminaldeki "
                           "kayıtlar silinmedi; lütfen işlemi tekrar deneyiniz.")
                .arg(shown),
            QStringLiteral("Hata"), UserMessage::Information};
}

UserMessage badRecordMessage(int index)
{
    return {QStringLiteral("Terminalden %1 numaralı kayıt okunamadı. Terminaldeki kayıtlar "
                           "silinmedi; lütfen işlemi tekrar deneyiniz.")
                .arg(index + 1),
            QStringLiteral("Hata"), UserMessage::Information};
}

} // namespace Tr510

Tr510Link::Tr510Link(DialogueHooks hooks)
    : m_hooks(std::move(hooks))
{
}

Tr510Link::~Tr510Link() = default;

void Tr510Link::readParameters(Database &pdks)
{
    const std::optional<LineParameters> p = readLineParameters(pdks);
    if (!p)
        throw UserError(DialogueMessages::unknownError(ErrNoCurrentRecord));
    // A stored row out of range fails the dialogue.
    if (const std::optional<Refusal<LineField>> m = checkTerminalRange(*p))
        throw UserError(m->message);
    m_params = *p;
    m_interval = p->YAVASLATMA;
}

void Tr510Link::open()
{
    m_line.setCommPort(m_params.COMPORT);
    if (!m_line.setSettings(m_params.settingsText()))
        throw UserError(m_line.message());
    if (!m_claim.held() && !m_claim.claim(m_line.deviceName()))
        throw UserError(SerialLine::portInUseMessage());
    if (m_line.isOpen())
        return;
    if (!m_line.open())
        throw UserError(m_line.message());
}

void Tr510Link::drain()
{
    // What is still waiting belongs to an earlier command (a late reply, a
    // reply's tail, noise): it never counts towards the next one.
    for (int round = 0; round < 3 && m_line.bytesWaiting() > 0; ++round) {
        m_received += m_line.readAll().size();
        tick();
    }
    m_received += m_line.readAll().size();
}

qint64 Tr510Link::send(const QString &command, qint64 expected)
{
    if (m_hooks.isCancelled())
        throw DialogueStopped();
    drain();
    const QByteArray bytes = Tr510::frame(command);
    if (!m_line.write(bytes)) {
        checkLine();
        throw UserError(m_line.message());
    }
    m_sent += bytes.size();
    tick();
    return awaitReply(expected, bytes.size() + expected);
}

qint64 Tr510Link::ticksFor(qint64 bytes) const
{
    const qint64 tickMs = std::max<qint64>(m_interval, 1);
    return std::max<qint64>(1, (m_line.lineSettings().msFor(bytes) + tickMs - 1) / tickMs);
}

qint64 Tr510Link::awaitReply(qint64 expected, qint64 lineBytes)
{
    // On a slow line a reply takes longer than a few ticks (a record at 1200
    // baud about 385 ms): judged sooner, it would be asked for again and the
    // drain before the new request would throw its completing bytes away.
    qint64 waiting = m_line.bytesWaiting();
    qint64 before = 0;
    // The caller's tick is the first of the line's.
    qint64 ticks = 1;
    qint64 firstByte = waiting > 0 ? ticks : 0;
    const auto wait = [&] {
        checkLine();
        before = waiting;
        tick();
        ++ticks;
        waiting = m_line.bytesWaiting();
        if (waiting > 0 && firstByte == 0)
            firstByte = ticks;
    };
    while (ticks < ticksFor(lineBytes) && waiting < expected)
        wait();
    for (int grace = 0; grace < m_grace && waiting < expected; ++grace)
        wait();
    // A reply still arriving is let finish; the count only grows, so this
    // ends by the threshold at the latest.
    while (waiting < expected && waiting > before)
        wait();
    // A terminal slow to react is as slow for every command: one whose reply
    // began only after so many ticks gets them as grace from now on, so a
    // command with a short reply (the erase) is not judged before its reply
    // could have begun.
    m_grace = std::clamp<int>(int(firstByte), m_grace, Tr510::MAX_GRACE_TICKS);
    checkLine();
    return waiting;
}

void Tr510Link::checkLine()
{
    // The terminal's end of the line has gone: nothing will answer, as when
    // the terminal falls silent, and no tick is spent waiting for it.
    if (m_line.lost())
        throw UserError(DialogueMessages::connection());
}

QString Tr510Link::take()
{
    // A reply is judged by its first bytes; the rest of it is still on the
    // line (a record's time comes last). The tick after the read lets it
    // come, for as long as a longest reply needs on the line.
    QByteArray bytes = m_line.readAll();
    tick();
    const qint64 tailTicks = ticksFor(Tr510::LONGEST_REPLY);
    for (qint64 t = 0; t < tailTicks && m_line.bytesWaiting() > 0; ++t) {
        bytes += m_line.readAll();
        tick();
    }
    m_received += bytes.size();
    return QString::fromLatin1(bytes);
}

bool Tr510Link::select(int terminal)
{
    if (send(Tr510::selectCommand(terminal), Tr510::SELECT_MORE_THAN + 1) <=
        Tr510::SELECT_MORE_THAN)
        return false;
    take();
    return true;
}

bool runDialogue(const DialogueHooks &hooks, Tr510Link *link, const std::function<void()> &body)
{
    // The port is closed before the message waits for its answer: nothing
    // is left listening to a line the dialogue has given up.
    const auto stop = [&](const UserMessage &m) {
        if (link)
            link->close();
        hooks.tell(m);
    };
    try {
        body();
        return true;
    } catch (const DialogueStopped &) {
    } catch (const UserError &e) {
        stop(e.message());
    } catch (const DbError &e) {
        stop(DialogueMessages::unknownError(e.number()));
    } catch (const PunchError &e) {
        stop(DialogueMessages::unknownError(e.number()));
    }
    if (link)
        link->close();
    return false;
}

} // namespace pdks
