#pragma once

// The punch download of the "Promag TR-510" terminals: every terminal of the
// range in turn, each record through HAREKETEKLE, a BILGI.TXT line for each
// punch added, and the terminal erased once its punches are committed.

#include "terminals/tr510link.h"

#include <QFile>
#include <optional>

namespace pdks {

struct DownloadHooks : DialogueHooks
{
    std::function<void(int terminal)> terminal; // a terminal's turn begins
    std::function<void(int count)> count;       // its record count was read
    std::function<void(int done)> record;       // records read of this turn
};

class Tr510Download
{
public:
    explicit Tr510Download(DownloadHooks hooks);

    // The window's opening: for a single terminal its record count, read at
    // the initial interval; none for several terminals, no parameter row or a
    // failure (told through the hooks).
    std::optional<int> countAtOpening();
    // The download; true when it went through the whole range (the window
    // then closes), false when it ended early (message told, nothing of the
    // unfinished terminal erased).
    bool run();

    qint64 added() const { return m_added; }
    qint64 skipped() const { return m_skipped; }
    qint64 bytesSent() const { return m_sent; }
    qint64 bytesReceived() const { return m_received; }

private:
    // What the record replies of one pass have shown so far.
    struct RecordReplies
    {
        std::optional<Punch> previous; // the last record taken
        int stale = 0;                 // answers to its request that may still come
    };
    void downloadTerminal(Tr510Link &link, Database &db, QFile &bilgi);
    int readCount(Tr510Link &link);
    // The count of a reply waiting; none when the reply is no count (its text
    // goes to refused).
    std::optional<int> readCountReply(Tr510Link &link, QString *refused = nullptr);
    Punch readRecord(Tr510Link &link, int index, RecordReplies &replies);

    DownloadHooks m_hooks;
    qint64 m_added = 0;
    qint64 m_skipped = 0;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

} // namespace pdks
