#include "terminals/tr510download.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"

#include <QFile>

namespace pdks {

namespace {

const QString BILGI_TXT = QStringLiteral("BILGI.TXT");

UserMessage fileMessage(const QFile &f)
{
    return {QStringLiteral("%1 dosyasına yazılamadı: %2").arg(BILGI_TXT, f.errorString()),
            QStringLiteral("Hata"), UserMessage::Information};
}

} // namespace

Tr510Download::Tr510Download(DownloadHooks hooks)
    : m_hooks(std::move(hooks))
{
}

std::optional<int> Tr510Download::countAtOpening()
{
    std::optional<int> out;
    runDialogue(m_hooks, [&] {
        Tr510Link link(m_hooks);
        {
            Database db = openDb(PDKS_MDB);
            const std::optional<LineParameters> p = readLineParameters(db);
            if (!p || p->SONTERMINALNUMARASI != 0)
                return;
            link.readParameters(db);
        }
        link.setInterval(Tr510::INITIAL_INTERVAL);
        link.open();
        if (!link.select(0))
            throw UserError(DialogueMessages::connection());
        out = readCount(link);
        link.close();
    });
    return out;
}

int Tr510Download::readCount(Tr510Link &link)
{
    // A reply that is no count may be the late answer to an earlier request
    // that came in front of it: the count is asked for once more.
    QString refused;
    for (int asks = 0; asks < 2; ++asks) {
        link.send(QStringLiteral("N"), Tr510::COUNT_AT_LEAST);
        QString reply;
        if (std::optional<int> c = readCountReply(link, &reply))
            return *c;
        refused = reply;
    }
    throw UserError(Tr510::badCountMessage(refused));
}

std::optional<int> Tr510Download::readCountReply(Tr510Link &link, QString *refused)
{
    // An empty read is read again while the reply is long enough.
    for (int round = 0; round < 3; ++round) {
        if (link.waiting() < Tr510::COUNT_AT_LEAST)
            throw UserError(DialogueMessages::connection());
        const QString reply = link.take();
        if (reply.isEmpty())
            continue;
        if (std::optional<int> c = Tr510::parseCount(reply))
            return c;
        if (refused)
            *refused = reply;
        return std::nullopt;
    }
    throw UserError(DialogueMessages::connection());
}

Punch Tr510Download::readRecord(Tr510Link &link, int index, RecordReplies &replies)
{
    // A request asked again may be answered twice. The terminal answers in
    // order, so a second answer to the previous record's request comes before
    // any answer to this one; a record reply is not numbered, so such an
    // answer is told by being the previous record again while one may still
    // come. Taking it for this record would skip this record and erase it
    // unread.
    bool garbled = false;
    for (int sends = 1; sends <= Tr510::RECORD_RESENDS + 1; ++sends) {
        qint64 waiting = link.send(Tr510::recordCommand(index), Tr510::RECORD_AT_LEAST);
        while (waiting >= Tr510::RECORD_AT_LEAST) {
            const std::optional<Punch> p = Tr510::parseRecord(link.take());
            if (!p) {
                garbled = true; // noise on the line: ask again
                break;
            }
            if (replies.stale > 0 && replies.previous && *p == *replies.previous) {
                // Asked again too soon: wait for this request's own answer
                // instead of adding to the terminal's backlog.
                --replies.stale;
                link.answeredLate();
                waiting = link.await(Tr510::RECORD_AT_LEAST);
                continue;
            }
            replies.previous = p;
            replies.stale = sends - 1;
            return *p;
        }
    }
    throw UserError(garbled ? Tr510::badRecordMessage(index) : DialogueMessages::connection());
}

void Tr510Download::downloadTerminal(Tr510Link &link, Database &db, QFile &bilgi)
{
    for (;;) {
        const int count = readCount(link);
        int read = 0;
        if (m_hooks.count)
            m_hooks.count(count);
        {
            // The punches of this turn land together, and only then get their lines.
            Transaction tx(db);
            PunchInserter inserter(db);
            QByteArray lines;
            const auto commit = [&] {
                tx.commit();
                m_added += inserter.added();
                m_skipped += inserter.skipped();
                if (!lines.isEmpty() && (bilgi.write(lines) != lines.size() || !bilgi.flush()))
                    throw UserError(fileMessage(bilgi));
            };
            try {
                RecordReplies replies;
                for (int i = 0; i < count; ++i) {
                    const Punch p = readRecord(link, i, replies);
                    if (inserter.HAREKETEKLE(p))
                        lines += Tr510::bilgiLine(p);
                    read = i + 1;
                    if (m_hooks.record)
                        m_hooks.record(read);
                }
            } catch (const DbError &) {
                throw;
            } catch (...) {
                // The records read are whole punches: they stay, the terminal keeps them too.
                commit();
                throw;
            }
            commit();
        }
        // Punches made meanwhile: read the terminal again from its first record.
        if (readCount(link) > count)
            continue;
        // Erased only when every record of the count was read and committed.
        if (read != count)
            throw UserError(Tr510::badRecordMessage(read));
        if (link.send(QStringLiteral("E"), Tr510::ERASE_AT_LEAST) < Tr510::ERASE_AT_LEAST)
            throw UserError(DialogueMessages::connection());
        link.take();
        return;
    }
}

bool Tr510Download::run()
{
    QFile bilgi(dataPath(BILGI_TXT));
    Tr510Link link(m_hooks);
    const bool done = runDialogue(m_hooks, &link, [&] {
        Database db = openDb(PDKS_MDB);
        link.readParameters(db);
        if (!bilgi.open(QIODevice::WriteOnly | QIODevice::Append))
            throw UserError(fileMessage(bilgi));
        link.open();
        for (int t : link.parameters().terminals()) {
            if (m_hooks.record)
                m_hooks.record(0);
            if (m_hooks.terminal)
                m_hooks.terminal(t);
            if (!link.select(t)) {
                // Terminal 0 is the first of every range: without it, nothing goes on.
                if (t == 0)
                    throw UserError(DialogueMessages::connection());
                m_hooks.tell(DialogueMessages::connection());
                continue;
            }
            downloadTerminal(link, db, bilgi);
        }
    });
    link.close();
    bilgi.close();
    m_sent = link.bytesSent();
    m_received = link.bytesReceived();
    return done;
}

} // namespace pdks
