/*
 * Tests the TR510 terminal dialogue against a simulated terminal on a pseudo-terminal line:
 * command and reply formats, record downloads, clock reading and setting, and the bell schedule.
 * Each line-using test builds a Line, which makes a data folder, points serial port 1 at the
 * pseudo-terminal's slave side, writes the one parameter row and starts the simulator. The code
 * under test talks through the DownloadHooks, which collect messages and ask whether to cancel.
 * The simulator's command log, stored records, erase counts and memory cells, together with the
 * HAREKETT table and BILGI.TXT, are what the tests check afterwards.
 */
#include "common/dbfiles.h"
#include "common/settings.h"
#include "common/tables.h"
#include "ptypair.h"
#include "support/testenv.h"
#include "terminals/bellschedule.h"
#include "terminals/tr510clock.h"
#include "terminals/tr510download.h"
#include "terminalsim.h"
#include "testenv.h"

#include <QFile>
#include <QSqlQuery>

using namespace pdks;
using test::SimFault;
using test::TerminalSimulator;

namespace {

// Written into the parameter row as the YAVASLATMA value unless a test passes its own delay.
const qint64 DELAY = 30; // ms; the ticks themselves follow the simulator (see Line)

// The seconds are always 17 so that tests can see them dropped: a record made at(11, 8, 30) is
// stored as 08:30:00 in HAREKETT and in BILGI.TXT.
QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2008, 1, day), QTime(hour, minute, 17));
}

// One data folder, one line to a simulated terminal, the parameter row.
struct Line
{
    // Gives the folder that BILGI.TXT is read from.
    test::DataDir dir;
    // Declared before sim, which takes it in its initialiser; members are built in declaration
    // order, so moving this below sim would hand sim an unbuilt pair.
    test::PtyPair pty;
    TerminalSimulator sim{pty, TerminalSimulator::Tr510};
    // Every message the code under test reports through hooks.message, oldest first.
    QList<UserMessage> messages;
    DownloadHooks hooks;
    // Left empty, the cancelled hook always answers false; tests set it to stop a run partway.
    std::function<bool()> cancelWhen;

    explicit Line(qint64 first = 0, qint64 last = 0)
    {
        // Port 1 matches the COMPORT value that setRange writes, so the download opens this
        // pseudo-terminal.
        Settings::setSerialDevice(1, pty.slaveName());
        setRange(first, last);
        // The lambdas capture this, so a Line must not be copied or moved while its hooks are in
        // use.
        hooks.message = [this](const UserMessage &m) { messages.append(m); };
        // Reads cancelWhen at each call, so a test may set it after construction.
        hooks.cancelled = [this] { return cancelWhen && cancelWhen(); };
        // A tick moves the line's time on by its length and lasts until the
        // terminal has done what falls due in it (answered, or chose
        // silence), however slow the machine.
        sim.useTestTime();
        PacingTick::setClock([this](qint64 ms) { sim.advance(ms); });
        // Started last, once the device setting, the parameter row and the test clock are in
        // place.
        sim.start();
    }
    // Clears the global tick clock, which would otherwise call into this destroyed simulator in a
    // later test.
    ~Line() { PacingTick::setClock({}); }
    // Replaces the whole parameter table with one row, so each call overrides the last; first and
    // last are the terminal range the download walks.
    void setRange(qint64 first, qint64 last, qint64 delay = DELAY, qint64 baud = 19200)
    {
        Database db = openOrCreateDb(PDKS_MDB);
        readLineParameters(db); // the table gets its terminal range fields
        // Deleting first keeps exactly one row; badLines deletes it alone to test the case of no
        // row.
        db.execute(QStringLiteral("DELETE FROM ILETISIMPARAMETRELERIT"));
        // The five placeholders take baud, model, delay, first and last in that order.
        db.execute(QStringLiteral("INSERT INTO ILETISIMPARAMETRELERIT (COMPORT,HIZ,DATABITS,PARITY,"
                                  "STOPBITS,MODEL,YAVASLATMA,ILKTERMINALNUMARASI,"
                                  "SONTERMINALNUMARASI) VALUES (1,?,8,'E',1,?,?,?,?)"),
                   {baud, MODEL_TR510, delay, first, last});
    }
    // Replies leave byte by byte at the line's speed, `late` ms after their
    // command, both counted in the ticks (or, on the timer, the ticks are the
    // program's own and the line keeps the real time): a reply may still be
    // on its way when it is judged.
    void slow(qint64 baud, qint64 delay, int late = 0, bool timer = false)
    {
        // Also narrows the range back to terminal 0 alone.
        setRange(0, 0, delay, baud);
        // 11 bits a byte is 8E1: a start bit, eight data bits, parity and a stop bit, as the
        // parameter row also sets.
        sim.setLineRate(int(baud), 11);
        sim.setReplyDelay(late);
        // On the timer, the simulator keeps real time and PacingTick falls back to its own timer,
        // so the line no longer waits for the ticks.
        if (timer) {
            sim.useTestTime(false);
            PacingTick::setClock({});
        }
    }
    // Memory cells of terminal 0: address, value.
    void setCells(std::initializer_list<std::pair<const char *, const char *>> cells)
    {
        // The cells belong to terminal 0 only.
        for (const auto &[address, value] : cells)
            sim.setCell(QLatin1String(address), QLatin1String(value));
    }
    QStringList punches()
    {
        Database db = openDb(PDKS_MDB);
        // Ordered by DOSYANO, which is insertion order here: a punch stored before the download
        // comes first.
        QSqlQuery q = db.exec(QStringLiteral("SELECT KART,SAAT FROM HAREKETT ORDER BY DOSYANO"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2").arg(q.value(0).toLongLong()).arg(q.value(1).toString());
        return out;
    }
    QStringList bilgi()
    {
        QFile f(dir.file(QStringLiteral("BILGI.TXT")));
        // A missing file gives an empty list, the same as a file with no lines.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // Drops the empty piece after the final CRLF, so the count equals the number of lines
        // written.
        lines.removeAll(QString());
        return lines;
    }
    // Empty when none came (a failing test goes on to its next check).
    UserMessage lastMessage() const { return messages.isEmpty() ? UserMessage{} : messages.last(); }
    // The titles in the order they came, for comparing the whole set of messages at once.
    QStringList titles() const
    {
        QStringList out;
        for (const UserMessage &m : messages)
            out << m.title;
        return out;
    }
};

// The title the code under test uses when a terminal does not answer, or its answer is too short
// to count as one.
const QString CONNECTION = QStringLiteral("Bağlantı kurulamıyor...");

} // namespace

class tst_tr510dialogue : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. It skips each test that needs a line where no
    // pseudo-terminal can be opened, except those named in the list.
    void init()
    {
        // The tests on frames and typed times alone need no line.
        static const QList<QByteArray> alone{"commands", "replies", "recordReply", "typedTime"};
        // A fresh PtyPair is opened only to probe whether one can be made.
        if (!alone.contains(QTest::currentTestFunction()) && !test::PtyPair().isValid())
            QSKIP("No pseudo-terminal can be opened here, so there is no line to the terminal.");
    }

    void commands_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("expected");
        // Terminal numbers are written in decimal with at least two digits: 7 gives D07, 123 gives
        // D123.
        QTest::newRow("terminal 0") << Tr510::selectCommand(0) << QStringLiteral("D00");
        QTest::newRow("terminal 7") << Tr510::selectCommand(7) << QStringLiteral("D07");
        QTest::newRow("terminal 12") << Tr510::selectCommand(12) << QStringLiteral("D12");
        QTest::newRow("terminal 123") << Tr510::selectCommand(123) << QStringLiteral("D123");
        // Record numbers are written as four upper-case hex digits: 10 gives G000A, 255 gives
        // G00FF.
        QTest::newRow("record 0") << Tr510::recordCommand(0) << QStringLiteral("G0000");
        QTest::newRow("record 10") << Tr510::recordCommand(10) << QStringLiteral("G000A");
        QTest::newRow("record 255") << Tr510::recordCommand(255) << QStringLiteral("G00FF");
        // The date and time in yyyyMMddhhmm form followed by seconds 00, which the command never
        // takes from its arguments.
        QTest::newRow("clock") << Tr510::setClockCommand(QDate(2008, 1, 11), 14, 5)
                               << QStringLiteral("S20080111140500");
        // The expected strings show slot n's time cell as n+1 and its flag cell as n+0x21, each
        // two hex digits: slot 9 gives 0A and 2A, slot 32 gives 21 and 41.
        QTest::newRow("bell cell slot 9")
            << Bell::cell(Bell::timeCell(9)) + Bell::cell(Bell::flagCell(9))
            << QStringLiteral("0A2A");
        QTest::newRow("bell cell slot 32")
            << Bell::cell(Bell::timeCell(32)) + Bell::cell(Bell::flagCell(32))
            << QStringLiteral("2141");
    }
    void commands()
    {
        QFETCH(QString, made);
        QFETCH(QString, expected);
        QCOMPARE(made, expected);
        // A frame is STX, the command text, then CR LF.
        QCOMPARE(Tr510::frame(QStringLiteral("N")), QByteArray("\x02N\r\n"));
    }

    void replies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("count"); // -1: refused
        // The count is read from the four characters after the first two: "NA0010000" holds 0010,
        // which is 16.
        QTest::newRow("0010") << QStringLiteral("NA0010000") << 16;
        QTest::newRow("00C8, terminal 12") << QStringLiteral("NA00C8012") << 200;
        // The first two and last three characters are not checked, so dots stand in the rows where
        // only the count matters.
        QTest::newRow("FFFF") << QStringLiteral("..FFFF...") << 65535;
        // Only upper-case hex digits are accepted, so 00ff is refused while 00FF would give 255.
        QTest::newRow("small letters") << QStringLiteral("..00ff...") << -1;
        QTest::newRow("not hex") << QStringLiteral("..00G1...") << -1;
        QTest::newRow("blank") << QStringLiteral("..0 10...") << -1;
        // A reply too short to hold four count digits is refused rather than read in part.
        QTest::newRow("short") << QStringLiteral("..01") << -1;
    }
    void replies()
    {
        QFETCH(QString, reply);
        QFETCH(int, count);
        const std::optional<int> c = Tr510::parseCount(reply);
        QCOMPARE(c.value_or(-1), count);
    }

    void recordReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("ok");
        // The card's leading zeros and the seconds are dropped: the card becomes 4711 and 08:30:59
        // becomes 08:30.
        QTest::newRow("terminal's reply")
            << QStringLiteral("GA000,00000000004711,0,2008/01/11,08:30:59") << true;
        // A card of any width and a trailing CR LF are both accepted.
        QTest::newRow("short card, line end")
            << QStringLiteral("..,0004711,0,2008/01/11,08:30:59\r\n") << true;
        QTest::newRow("refused") << QStringLiteral("GN000") << false;
        QTest::newRow("letters in card")
            << QStringLiteral("..,00A4711,0,2008/01/11,08:30:00") << false;
        // Day, hour and card are each checked, so any one bad piece refuses the whole record.
        QTest::newRow("no day 32") << QStringLiteral("..,4711,0,2008/01/32,08:30:00") << false;
        QTest::newRow("hour 24") << QStringLiteral("..,4711,0,2008/01/11,24:30:00") << false;
        QTest::newRow("four pieces") << QStringLiteral("..,4711,0,2008/01/11") << false;
        // Many commas alone do not make a record; the pieces must parse.
        QTest::newRow("garbage") << QStringLiteral("\xff\xfe,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,")
                                 << false;
    }
    void recordReply()
    {
        QFETCH(QString, reply);
        QFETCH(bool, ok);
        const std::optional<Punch> p = Tr510::parseRecord(reply);
        QCOMPARE(bool(p), ok);
        if (ok) {
            QCOMPARE(p->card, 4711.0);
            QCOMPARE(p->day, QDate(2008, 1, 11));
            QCOMPARE(p->hour, 8);
            QCOMPARE(p->minute, 30);
            // The line written to BILGI.TXT pads the card to 14 digits and always has seconds 00,
            // whatever the reply said.
            QCOMPARE(Tr510::bilgiLine(*p),
                     QByteArray("000,00000000004711,0,2008/01/11,08:30:00\r\n"));
        }
    }

    // A whole download from one terminal: select, count, read each record, count again, then
    // erase.
    void fullDownload()
    {
        Line line;
        line.sim.addTerminal(0);
        line.sim.addRecord(0, QStringLiteral("0004711"), at(11, 8, 30));
        line.sim.addRecord(0, QStringLiteral("12"), at(11, 8, 31));
        line.sim.addRecord(0, QStringLiteral("4711"), at(11, 17, 45));
        {
            // Already stored: skipped, and no line for it.
            Database db = openDb(PDKS_MDB);
            // Card 12 at 08:31 is stored before the run, so its record is counted as skipped and
            // gets no BILGI.TXT line.
            HAREKETEKLE(db, 12, at(11, 8, 31));
        }
        QList<int> counts, done, terminals;
        line.hooks.count = [&](int c) { counts << c; };
        line.hooks.record = [&](int d) { done << d; };
        line.hooks.terminal = [&](int t) { terminals << t; };
        Tr510Download d(line.hooks);
        QVERIFY(d.run());
        QVERIFY(line.messages.isEmpty());
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("12 2008-01-11 08:31:00"),
                                              QStringLiteral("4711 2008-01-11 08:30:00"),
                                              QStringLiteral("4711 2008-01-11 17:45:00")}));
        QCOMPARE(line.bilgi(),
                 (QStringList{QStringLiteral("000,00000000004711,0,2008/01/11,08:30:00"),
                              QStringLiteral("000,00000000004711,0,2008/01/11,17:45:00")}));
        QCOMPARE(line.sim.eraseCount(0), 1);
        QVERIFY(line.sim.records(0).isEmpty());
        // The second N checks that the count did not change during the reads, before E erases the
        // terminal.
        QCOMPARE(line.sim.commands(),
                 (QStringList{QStringLiteral("D00"), QStringLiteral("N"), QStringLiteral("G0000"),
                              QStringLiteral("G0001"), QStringLiteral("G0002"), QStringLiteral("N"),
                              QStringLiteral("E")}));
        QCOMPARE(counts, QList<int>{3});
        // The record hook gets a 0 before the first read and then the running total after each, so
        // three records give four calls.
        QCOMPARE(done, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(terminals, QList<int>{0});
        QCOMPARE(d.added(), 2);
        QCOMPARE(d.skipped(), 1);

        // Appended to, never emptied.
        line.sim.addRecord(0, QStringLiteral("5"), at(12, 7, 0));
        // The second run adds one line to the two already in BILGI.TXT: 2 + 1 = 3.
        QVERIFY(Tr510Download(line.hooks).run());
        QCOMPARE(line.bilgi().size(), 3);
    }

    // With a count of zero no G is sent, yet the second count and the erase still are.
    void noRecords()
    {
        Line line;
        line.sim.addTerminal(0);
        QVERIFY(Tr510Download(line.hooks).run());
        QCOMPARE(line.sim.commands(), (QStringList{QStringLiteral("D00"), QStringLiteral("N"),
                                                   QStringLiteral("N"), QStringLiteral("E")}));
        QVERIFY(line.punches().isEmpty());
        QVERIFY(line.bilgi().isEmpty());
        QVERIFY(line.messages.isEmpty());
    }

    // A silent terminal inside the range costs one connection message, and the run goes on and
    // succeeds.
    void silentTerminalInRange()
    {
        Line line(3, 5);
        for (int t : {3, 4, 5})
            line.sim.addTerminal(t);
        line.sim.setSilent(4);
        line.sim.addRecord(3, QStringLiteral("3"), at(11, 8, 0));
        line.sim.addRecord(4, QStringLiteral("4"), at(11, 8, 0));
        line.sim.addRecord(5, QStringLiteral("5"), at(11, 8, 0));
        QVERIFY(Tr510Download(line.hooks).run());
        QCOMPARE(line.titles(), QStringList{CONNECTION});
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("3 2008-01-11 08:00:00"),
                                              QStringLiteral("5 2008-01-11 08:00:00")}));
        QCOMPARE(line.sim.eraseCount(3), 1);
        // The silent terminal is neither read nor erased, so its record waits for the next
        // download.
        QCOMPARE(line.sim.eraseCount(4), 0);
        QCOMPARE(line.sim.records(4).size(), 1);
        QCOMPARE(line.sim.eraseCount(5), 1);
    }

    // Unlike terminal 4 above, a silent terminal 0 ends the whole run right after its select, and
    // the run fails; terminals 1 to 5 are never selected.
    void terminalZeroSilent()
    {
        Line line(0, 5);
        for (int t = 0; t <= 5; ++t)
            line.sim.addTerminal(t);
        line.sim.setSilent(0);
        QVERIFY(!Tr510Download(line.hooks).run());
        QCOMPARE(line.titles(), QStringList{CONNECTION});
        QCOMPARE(line.sim.commands(), QStringList{QStringLiteral("D00")});
    }

    // A record added after G0001 is answered makes the second count 3 where the first was 2.
    void punchDuringDownload()
    {
        Line line;
        line.sim.addTerminal(0);
        line.sim.addRecord(0, QStringLiteral("1"), at(11, 8, 0));
        line.sim.addRecord(0, QStringLiteral("2"), at(11, 8, 1));
        line.sim.addRecordAfter(QStringLiteral("G0001"), 0, {QStringLiteral("3"), at(11, 8, 2)});
        QVERIFY(Tr510Download(line.hooks).run());
        QCOMPARE(line.punches().size(), 3);
        QCOMPARE(line.bilgi().size(), 3);
        QVERIFY(line.sim.records(0).isEmpty());
        // Read again from the first record after the second count grew.
        QCOMPARE(line.sim.commands().count(QStringLiteral("G0000")), 2);
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    void slowLine_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("late");
        QTest::addColumn<bool>("timer");
        // A 42-byte record reply (8E1: 11 bits a byte) takes several ticks
        // on the line: 385 ms at 1200 baud.
        QTest::newRow("1200 baud, 100 ms") << 1200 << 100 << 0 << false;
        QTest::newRow("9600 baud, 10 ms") << 9600 << 10 << 0 << false;
        QTest::newRow("19200 baud, 5 ms") << 19200 << 5 << 0 << false;
        // Later than the grace ticks: the erase's short reply too.
        QTest::newRow("1200 baud, 100 ms, answers 350 ms late") << 1200 << 100 << 350 << false;
        // The pacing's own timer against the line's own pace: a busy machine
        // makes a tick longer, never shorter, and the line goes on meanwhile.
        // Ticks of 300 ms outlast what load holds the terminal's thread up.
        QTest::newRow("1200 baud, 300 ms, on the timer") << 1200 << 300 << 0 << true;
    }
    void slowLine()
    {
        QFETCH(int, baud);
        QFETCH(int, delay);
        QFETCH(int, late);
        QFETCH(bool, timer);
        Line line;
        line.sim.addTerminal(0);
        for (int i = 0; i < 3; ++i)
            line.sim.addRecord(0, QString::number(100 + i), at(11, 8, i));
        // Called after the records are added, so the simulator's setup runs at the normal pace.
        line.slow(baud, delay, late, timer);
        const bool done = Tr510Download(line.hooks).run();
        // Compared before QVERIFY(done) so that a failing run shows which message it gave.
        QCOMPARE(line.titles(), QStringList{});
        QVERIFY(done);
        // Every record read whole at its first request: nothing asked twice.
        QCOMPARE(line.sim.commands(),
                 (QStringList{QStringLiteral("D00"), QStringLiteral("N"), QStringLiteral("G0000"),
                              QStringLiteral("G0001"), QStringLiteral("G0002"), QStringLiteral("N"),
                              QStringLiteral("E")}));
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("100 2008-01-11 08:00:00"),
                                              QStringLiteral("101 2008-01-11 08:01:00"),
                                              QStringLiteral("102 2008-01-11 08:02:00")}));
        QCOMPARE(line.bilgi(),
                 (QStringList{QStringLiteral("000,00000000000100,0,2008/01/11,08:00:00"),
                              QStringLiteral("000,00000000000101,0,2008/01/11,08:01:00"),
                              QStringLiteral("000,00000000000102,0,2008/01/11,08:02:00")}));
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    void troubledReplies_data()
    {
        // The fields read as: the command prefix the fault matches, its kind, then how many
        // replies it hits; where given, the cut length in bytes and the bytes that are sent.
        QTest::addColumn<SimFault>("fault");
        // Record 1's reply is cut after 20 bytes once; the request is then asked again and
        // answered whole.
        QTest::newRow("record cut short once")
            << SimFault{QStringLiteral("G0001"), SimFault::CutShort, 1, 20};
        QTest::newRow("record silent twice")
            << SimFault{QStringLiteral("G0001"), SimFault::Silent, 2};
        QTest::newRow("garbage before a record") << SimFault{
            QStringLiteral("G0001"), SimFault::Garbage, 1, 0, QByteArray("\xff\x13zz,,9,,,\x01")};
        // A request asked again because its answer was late gets two answers.
        QTest::newRow("answer after the resend")
            << SimFault{QStringLiteral("G0001"), SimFault::Behind, 1};
        QTest::newRow("second answer on the next request")
            << SimFault{QStringLiteral("G0001"), SimFault::Behind, 2};
        // The bare prefix G matches every record request, so every reply to G comes one request
        // late.
        QTest::newRow("every answer one request behind")
            << SimFault{QStringLiteral("G"), SimFault::Behind, 1000};
        QTest::newRow("record tail cut")
            << SimFault{QStringLiteral("G0002"), SimFault::CutShort, 1, 37};
    }
    void troubledReplies()
    {
        QFETCH(SimFault, fault);
        Line line;
        line.sim.addTerminal(0);
        for (int i = 0; i < 4; ++i)
            line.sim.addRecord(0, QString::number(100 + i), at(11, 8, i));
        line.sim.addFault(fault);
        // Bytes arrive before the first command, so the dialogue must not take them as a reply.
        line.sim.sendNoise("noise before anything");
        // Each fault in the table is recovered from without any message, all four punches stored
        // and the terminal erased once.
        QVERIFY(Tr510Download(line.hooks).run());
        QVERIFY(line.messages.isEmpty());
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("100 2008-01-11 08:00:00"),
                                              QStringLiteral("101 2008-01-11 08:01:00"),
                                              QStringLiteral("102 2008-01-11 08:02:00"),
                                              QStringLiteral("103 2008-01-11 08:03:00")}));
        QCOMPARE(line.bilgi().size(), 4);
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    // Every G reply lags one request, and records 0 and 1 are identical, so record 1's own answer
    // looks just like the late answer to record 0.
    void sameRecordTwiceOneBehind()
    {
        // Two records alike, on a terminal whose every answer is late: the
        // second is this record's own answer once no late one is due.
        Line line;
        line.sim.addTerminal(0);
        line.sim.addRecord(0, QStringLiteral("100"), at(11, 8, 0));
        line.sim.addRecord(0, QStringLiteral("100"), at(11, 8, 0));
        line.sim.addRecord(0, QStringLiteral("101"), at(11, 8, 1));
        line.sim.addFault({QStringLiteral("G"), SimFault::Behind, 1000});
        QVERIFY(Tr510Download(line.hooks).run());
        QVERIFY(line.messages.isEmpty());
        // The second 100 at 08:00 is the same punch and is skipped as already stored, leaving two
        // rows.
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("100 2008-01-11 08:00:00"),
                                              QStringLiteral("101 2008-01-11 08:01:00")}));
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    void failedDownloads_data()
    {
        QTest::addColumn<SimFault>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The stored count is also the number of BILGI.TXT lines expected, since each stored punch
        // gets its line when it is stored.
        QTest::addColumn<int>("stored"); // punches that were read whole before the end
        // Records 0 and 1 are read before G0002 stays silent for good, so 2 are stored.
        QTest::newRow("terminal stops answering records")
            << SimFault{QStringLiteral("G0002"), SimFault::Silent, 100} << CONNECTION << QString()
            << 2;
        // Cut after 30 bytes on every try, record 1 is never read whole; only record 0 is stored.
        QTest::newRow("records always cut short")
            << SimFault{QStringLiteral("G0001"), SimFault::CutShort, 100, 30} << CONNECTION
            << QString() << 1;
        // A reply of full length whose card holds an X gives an error message, not the connection
        // one. The message numbers records from 1, so G0000 is record 1.
        QTest::newRow("record always garbled")
            << SimFault{QStringLiteral("G0000"), SimFault::Replace, 100, 0,
                        QByteArray("GA000,0000X000000100,0,2008/01/11,08:00:00")}
            << QStringLiteral("Hata")
            << QStringLiteral("Terminalden 1 numaralı kayıt okunamadı. Terminaldeki kayıtlar "
                              "silinmedi; lütfen işlemi tekrar deneyiniz.")
            << 0;
        // Four characters that are not hex give an error that quotes the whole reply.
        QTest::newRow("count not hex")
            << SimFault{QStringLiteral("N"), SimFault::Replace, 2, 0, QByteArray("NA00G1000")}
            << QStringLiteral("Hata")
            << QStringLiteral("Terminalden okunan kayıt sayısı geçersiz: \"NA00G1000\". "
                              "Terminaldeki kayıtlar silinmedi; lütfen işlemi tekrar deneyiniz.")
            << 0;
        // Too short to hold a count, the reply is treated as no answer, so the title is the
        // connection one.
        QTest::newRow("count too short")
            << SimFault{QStringLiteral("N"), SimFault::Replace, 1, 0, QByteArray("NA03")}
            << CONNECTION << QString() << 0;
        QTest::newRow("second count lost")
            << SimFault{QStringLiteral("N"), SimFault::Silent, 1} << CONNECTION << QString() << 0;
        QTest::newRow("erase unanswered")
            << SimFault{QStringLiteral("E"), SimFault::Silent, 1} << CONNECTION << QString() << 3;
    }
    void failedDownloads()
    {
        QFETCH(SimFault, fault);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, stored);
        Line line;
        line.sim.addTerminal(0);
        for (int i = 0; i < 3; ++i)
            line.sim.addRecord(0, QString::number(100 + i), at(11, 8, i));
        // This row needs two faults in order: the first N gets a correct count of 3 and the second
        // N, the check count, gets silence.
        if (QTest::currentDataTag() == QByteArray("second count lost")) {
            // The first count is answered, the second is not.
            line.sim.addFault(
                {QStringLiteral("N"), SimFault::Replace, 1, 0, QByteArray("NA0003000")});
            // All three records were read before the second count failed.
            stored = 3;
        }
        line.sim.addFault(fault);
        // Each row ends the run with failure.
        QVERIFY(!Tr510Download(line.hooks).run());
        QCOMPARE(line.titles(), QStringList{title});
        if (!text.isEmpty())
            QCOMPARE(line.lastMessage().text, text);
        // What was read whole stays stored, with its lines.
        QCOMPARE(line.punches().size(), stored);
        QCOMPARE(line.bilgi().size(), stored);
        // Here the terminal has already erased, so there is nothing left for a second run to
        // fetch.
        if (QTest::currentDataTag() == QByteArray("erase unanswered")) {
            // The terminal erased without answering: every punch was stored first.
            QCOMPARE(line.sim.eraseCount(0), 1);
            return;
        }
        // Nothing erased.
        QCOMPARE(line.sim.eraseCount(0), 0);
        QCOMPARE(line.sim.records(0).size(), 3);
        // The next download gets everything and adds each punch once.
        line.messages.clear();
        // The next run skips the punches already stored and adds the rest, so every row ends with
        // 3 rows and 3 lines whatever it stored before.
        line.sim.clearFaults();
        QVERIFY(Tr510Download(line.hooks).run());
        QCOMPARE(line.punches().size(), 3);
        QCOMPARE(line.bilgi().size(), 3);
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    void closedDuringDownload()
    {
        Line line;
        line.sim.addTerminal(0);
        for (int i = 0; i < 6; ++i)
            line.sim.addRecord(0, QString::number(100 + i), at(11, 8, i));
        int done = 0;
        // done holds the last value the record hook gave, which is the number of records read so
        // far.
        line.hooks.record = [&](int d) { done = d; };
        // Cancelling once 3 records are read stops the run with no message and no erase.
        line.cancelWhen = [&] { return done >= 3; };
        QVERIFY(!Tr510Download(line.hooks).run());
        QVERIFY(line.messages.isEmpty());
        QCOMPARE(line.punches().size(), 3);
        QCOMPARE(line.sim.eraseCount(0), 0);
        // BILGI.TXT is closed and the port free again.
        QFile f(line.dir.file(QStringLiteral("BILGI.TXT")));
        // Opened for writing after the run, to check that the download no longer holds the file.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Opening the same device again checks that the download gave the port up.
        SerialLine other;
        other.setDeviceName(line.pty.slaveName());
        QVERIFY(other.open());
    }

    void badLines()
    {
        Line line;
        line.sim.addTerminal(0);
        line.sim.addRecord(0, QStringLiteral("1"), at(11, 8, 0));

        // A range the settings window refuses.
        line.setRange(5, 3);
        QVERIFY(!Tr510Download(line.hooks).run());
        QCOMPARE(line.lastMessage().text,
                 QStringLiteral("Son terminal numarası ilk terminal numarasından küçük olamaz."));

        // A port that does not exist.
        line.setRange(0, 0);
        // A device path inside the test folder that is never created.
        Settings::setSerialDevice(1, line.dir.file(QStringLiteral("ttyYOK")));
        QVERIFY(!Tr510Download(line.hooks).run());
        QVERIFY(line.lastMessage().text.startsWith(QStringLiteral("İletişim noktası bulunamadı")));

        // A port in use by another program, and one another dialogue holds.
        Settings::setSerialDevice(1, line.pty.slaveName());
        {
            // Another SerialLine holding the slave side makes the download report the port as in
            // use.
            SerialLine holder;
            holder.setDeviceName(line.pty.slaveName());
            QVERIFY(holder.open());
            QVERIFY(!Tr510Download(line.hooks).run());
            QCOMPARE(line.lastMessage().title, QStringLiteral("İletişim noktası kullanımda"));
        }
        {
            // A LineClaim held in the same process is reported with the same title as a port
            // another program holds.
            LineClaim other;
            QVERIFY(other.claim(line.pty.slaveName()));
            QVERIFY(!Tr510Download(line.hooks).run());
            QCOMPARE(line.lastMessage().title, QStringLiteral("İletişim noktası kullanımda"));
        }
        // No parameter row.
        {
            Database db = openDb(PDKS_MDB);
            db.execute(QStringLiteral("DELETE FROM ILETISIMPARAMETRELERIT"));
        }
        // With the parameter row deleted, the message carries a numeric code instead of a named
        // cause.
        QVERIFY(!Tr510Download(line.hooks).run());
        QCOMPARE(line.lastMessage().text,
                 QStringLiteral("Bilinmeyen bir hata oluştu.Hata kodu:3021"));

        // None of these failures sent a single command, so the terminal's record is still there.
        QVERIFY(line.sim.commands().isEmpty());
        QCOMPARE(line.sim.records(0).size(), 1);
        QVERIFY(line.punches().isEmpty());
    }

    void countAtOpening()
    {
        Line line;
        line.sim.addTerminal(0);
        for (int i = 0; i < 11; ++i)
            line.sim.addRecord(0, QString::number(i), at(11, 8, i));
        // Shortens each tick to 0.05 of its length, so the opening's 500 ms ticks run fast; it is
        // put back to 1 below.
        PacingTick::setTimeScale(0.05); // the opening's 500 ms ticks
        // With terminal 0 alone in the range the count is read as 11; the range is only 0 to 0
        // because the constructor's defaults are 0 and 0.
        QCOMPARE(Tr510Download(line.hooks).countAtOpening(), std::optional<int>(11));
        line.setRange(1, 2);
        // With a range of more than one terminal there is no count, and nothing is sent: the log
        // keeps only the D00 and N of the first call.
        QCOMPARE(Tr510Download(line.hooks).countAtOpening(), std::nullopt);
        PacingTick::setTimeScale(1);
        QVERIFY(line.messages.isEmpty());
        QCOMPARE(line.sim.commands(), (QStringList{QStringLiteral("D00"), QStringLiteral("N")}));
    }

    void clockReadAndSet()
    {
        Line line;
        line.sim.addTerminal(0);
        line.sim.setClock(0, QDateTime(QDate(2008, 1, 11), QTime(14, 5, 37)));
        // A single terminal, so several is false and the clock is read.
        const Tr510Clock::Opening o = Tr510Clock::readAtOpening(line.hooks);
        QVERIFY(!o.several);
        // The clock is kept to the minute; the terminal's 37 seconds are dropped.
        QCOMPARE(o.clock, QDateTime(QDate(2008, 1, 11), QTime(14, 5)));

        const QDateTime to(QDate(2009, 2, 3), QTime(7, 8, 59));
        // The time to send is asked of the function, and its seconds are sent as 00.
        QVERIFY(Tr510Clock::send(line.hooks, [&] { return to; }));
        QCOMPARE(line.sim.clock(0), QDateTime(QDate(2009, 2, 3), QTime(7, 8, 0)));
        // mid(2) skips the two commands of the reading above.
        QCOMPARE(line.sim.commands().mid(2),
                 (QStringList{QStringLiteral("D00"), QStringLiteral("S20090203070800")}));
        QVERIFY(line.messages.isEmpty());

        // A terminal that refuses the setting ("SN") is passed over without a
        // message.
        line.sim.addFault({QStringLiteral("S"), SimFault::Replace, 1, 0, QByteArray("SN000")});
        QVERIFY(
            Tr510Clock::send(line.hooks, [] { return QDateTime(QDate(2010, 5, 6), QTime(7, 8)); }));
        QVERIFY(line.messages.isEmpty());
        // Index 5: the reading sent 2 commands and the first send another 2, so this send's D00 is
        // at 4 and its S at 5.
        QCOMPARE(line.sim.commands().value(5), QStringLiteral("S20100506070800"));

        // A clock reply that is no date.
        line.sim.addFault(
            {QStringLiteral("T"), SimFault::Replace, 1, 0, QByteArray("TA20081311140537000")});
        // A reply of full length that is no date gives the bad-clock message, not the connection
        // one.
        QVERIFY(!Tr510Clock::readAtOpening(line.hooks).clock);
        QCOMPARE(line.lastMessage().text, Tr510Clock::badClockMessage().text);
        // 16 bytes are no answer.
        line.sim.addFault({QStringLiteral("T"), SimFault::CutShort, 1, 16});
        QVERIFY(!Tr510Clock::readAtOpening(line.hooks).clock);
        QCOMPARE(line.lastMessage().title, CONNECTION);
    }

    void clockOnSlowLateLine()
    {
        Line line;
        line.sim.addTerminal(0);
        // 1200 baud, 100 ms ticks and replies 350 ms late, as in the slowest slowLine row.
        line.slow(1200, 100, 350);
        QCOMPARE(Tr510Clock::readAtOpening(line.hooks).clock,
                 QDateTime(QDate(2008, 1, 11), QTime(14, 5)));
        QVERIFY(
            Tr510Clock::send(line.hooks, [] { return QDateTime(QDate(2009, 2, 3), QTime(7, 8)); }));
        QCOMPARE(line.titles(), QStringList{});
        QCOMPARE(line.sim.clock(0), QDateTime(QDate(2009, 2, 3), QTime(7, 8)));
    }

    void clockOverRange()
    {
        Line line(1, 3);
        for (int t : {1, 2, 3})
            line.sim.addTerminal(t);
        // With terminals 1 to 3 in range the clock is not read, and no command is sent.
        QVERIFY(Tr510Clock::readAtOpening(line.hooks).several);
        QVERIFY(line.sim.commands().isEmpty());
        int turns = 0;
        // Taken anew for each terminal.
        QVERIFY(Tr510Clock::send(
            line.hooks, [&] { return QDateTime(QDate(2008, 1, 11), QTime(14, 5 + turns++, 37)); }));
        QCOMPARE(line.sim.commands(),
                 (QStringList{QStringLiteral("D01"), QStringLiteral("S20080111140500"),
                              QStringLiteral("D02"), QStringLiteral("S20080111140600"),
                              QStringLiteral("D03"), QStringLiteral("S20080111140700")}));
        // A terminal that stays silent ends the sending.
        line.sim.clearCommands();
        line.sim.setSilent(2);
        // Terminal 2 stays silent after its select, so terminal 3 is never selected.
        QVERIFY(!Tr510Clock::send(line.hooks, [] { return QDateTime::currentDateTime(); }));
        QCOMPARE(line.titles(), QStringList{CONNECTION});
        QCOMPARE(line.sim.commands().size(), 3); // D01, S..., D02
    }

    void typedTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        // Two digits, a colon and two digits, with hour below 24 and minute below 60.
        QTest::newRow("08:30") << QStringLiteral("08:30") << true;
        QTest::newRow("23:59") << QStringLiteral("23:59") << true;
        QTest::newRow("blanks") << QStringLiteral("  :  ") << false;
        QTest::newRow("half") << QStringLiteral("08:  ") << false;
        QTest::newRow("one digit") << QStringLiteral("8:3") << false;
        QTest::newRow("hour 24") << QStringLiteral("24:00") << false;
        QTest::newRow("minute 60") << QStringLiteral("12:60") << false;
    }
    void typedTime()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        UserMessage m;
        QCOMPARE(bool(Tr510Clock::typedTime(typed, &m)), ok);
        // A refused time fills the message and an accepted one leaves it empty.
        QCOMPARE(m.text.isEmpty(), ok);
    }

    void bellSchedule()
    {
        Line line;
        line.sim.addTerminal(0);
        // Duration cell 01 is hex 1E, which is 30; slot 1 is cells 02 and 22, slot 9 is 0A and 2A,
        // and slot 32 is 21 and 41.
        line.setCells({{"01", "1E"},
                       {"02", "0830"},
                       {"22", "01"},
                       {"0A", "1215"},
                       {"2A", "00"}, // time kept, not ringing
                       {"21", "1700"},
                       {"41", "01"}});
        BellSchedule s;
        QList<int> progress;
        // The progress function is called 33 times in this read, and its last value is 0.
        Bell::BILGILERIAL(line.hooks, &s, [&](int p) { progress << p; });
        QVERIFY(line.messages.isEmpty());
        QCOMPARE(s.times[0], QStringLiteral("08:30"));
        // Slot 9's flag is 00, so it reads as empty though its time cell holds 1215.
        QCOMPARE(s.times[8], BellSchedule::EMPTY_TIME);
        QCOMPARE(s.times[31], QStringLiteral("17:00"));
        // Slot 2's cells were never set, so it reads as empty.
        QCOMPARE(s.times[1], BellSchedule::EMPTY_TIME);
        QCOMPARE(s.duration, 30);
        QCOMPARE(progress.size(), 33);
        QCOMPARE(progress.value(32, -1), 0);

        // Edited and sent back.
        s.times[0] = BellSchedule::EMPTY_TIME; // stops ringing, its time stays
        s.times[8] = QStringLiteral("12:45");
        s.times[14] = QStringLiteral("06:05");
        s.duration = 10;
        line.sim.clearCommands();
        QVERIFY(Bell::BILGILERIGONDER(line.hooks, s));
        QVERIFY(line.messages.isEmpty());
        QCOMPARE(line.sim.cell(QStringLiteral("22")), QStringLiteral("00"));
        QCOMPARE(line.sim.cell(QStringLiteral("02")), QStringLiteral("0830"));
        QCOMPARE(line.sim.cell(QStringLiteral("0A")), QStringLiteral("1245"));
        QCOMPARE(line.sim.cell(QStringLiteral("2A")), QStringLiteral("01"));
        // times[14] is slot 15, so its cells are 10 and 30.
        QCOMPARE(line.sim.cell(QStringLiteral("10")), QStringLiteral("0605"));
        QCOMPARE(line.sim.cell(QStringLiteral("30")), QStringLiteral("01"));
        QCOMPARE(line.sim.cell(QStringLiteral("41")), QStringLiteral("01"));
        QCOMPARE(line.sim.cell(QStringLiteral("01")), QStringLiteral("0A"));
        const QStringList sent = line.sim.commands();
        QCOMPARE(sent.value(0), QStringLiteral("D00"));
        QVERIFY(sent.contains(QStringLiteral("C22,00")));
        QVERIFY(!sent.contains(QStringLiteral("C02,0000")));
        // The duration goes last, 10 as hex 0A.
        QCOMPARE(sent.value(sent.size() - 1), QStringLiteral("C01,0A"));

        // Read back: what was sent.
        BellSchedule back;
        Bell::BILGILERIAL(line.hooks, &back);
        // Reading back gives the same times, emptied slot 1 included, since its flag is 00.
        QCOMPARE(back.times, s.times);
        QCOMPARE(back.duration, 10);

        // 0 and 255 are both accepted and sent as 00 and FF.
        for (int d : {0, 255}) {
            s.duration = d;
            QVERIFY(Bell::BILGILERIGONDER(line.hooks, s));
            QCOMPARE(line.sim.cell(QStringLiteral("01")),
                     d ? QStringLiteral("FF") : QStringLiteral("00"));
        }
    }

    void bellScheduleOnSlowLateLine()
    {
        Line line;
        line.sim.addTerminal(0);
        line.setCells({{"01", "1E"}, {"21", "1700"}, {"41", "01"}});
        // Slowed after the cells are set, so the setup runs at the normal pace.
        line.slow(1200, 100, 350);
        BellSchedule s;
        Bell::BILGILERIAL(line.hooks, &s);
        QCOMPARE(line.titles(), QStringList{});
        QCOMPARE(s.times[31], QStringLiteral("17:00"));
        QCOMPARE(s.duration, 30);

        s.times[0] = QStringLiteral("08:30");
        s.duration = 10;
        QVERIFY(Bell::BILGILERIGONDER(line.hooks, s));
        QCOMPARE(line.titles(), QStringList{});
        QCOMPARE(line.sim.cell(QStringLiteral("02")), QStringLiteral("0830"));
        QCOMPARE(line.sim.cell(QStringLiteral("22")), QStringLiteral("01"));
        QCOMPARE(line.sim.cell(QStringLiteral("41")), QStringLiteral("01"));
        QCOMPARE(line.sim.cell(QStringLiteral("01")), QStringLiteral("0A"));
    }

    void bellRefusals_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("title");
        // 300 is more than the 255 that fits in the duration cell, so it is refused.
        QTest::newRow("duration 300")
            << 0 << QStringLiteral("08:00") << 300 << QStringLiteral("Zil süresi fazla");
        QTest::newRow("hour 25") << 3 << QStringLiteral("25:00") << 5 << QStringLiteral("Uyarı");
        QTest::newRow("minute 75") << 3 << QStringLiteral("12:75") << 5 << QStringLiteral("Uyarı");
        QTest::newRow("half a time")
            << 3 << QStringLiteral("12:  ") << 5 << QStringLiteral("Uyarı");
    }
    void bellRefusals()
    {
        QFETCH(int, slot);
        QFETCH(QString, time);
        QFETCH(int, duration);
        QFETCH(QString, title);
        Line line;
        line.sim.addTerminal(0);
        BellSchedule s;
        s.times[slot] = time;
        s.duration = duration;
        // Refused before any command is sent, with one message whose title is the row's.
        QVERIFY(!Bell::BILGILERIGONDER(line.hooks, s));
        QCOMPARE(line.titles(), QStringList{title});
        QVERIFY(line.sim.commands().isEmpty());
    }

    void bellSlotSilent()
    {
        Line line;
        line.sim.addTerminal(0);
        line.sim.setCell(QStringLiteral("03"), QStringLiteral("0900"));
        line.sim.setCell(QStringLiteral("23"), QStringLiteral("01"));
        // B22 is the read of slot 1's flag cell, unanswered once.
        line.sim.addFault({QStringLiteral("B22"), SimFault::Silent, 1});
        BellSchedule s;
        s.times[0] = QStringLiteral("11:11");
        Bell::BILGILERIAL(line.hooks, &s);
        // One message for the slot; the next slot opens the port again.
        QCOMPARE(line.titles(), QStringList{CONNECTION});
        // The slot whose read failed keeps the value it had before the read.
        QCOMPARE(s.times[0], QStringLiteral("11:11"));
        // The next slot is read normally after the failure.
        QCOMPARE(s.times[1], QStringLiteral("09:00"));
    }

    void closedDuringSchedule()
    {
        Line line;
        line.sim.addTerminal(0);
        int slotsRead = 0;
        // slotsRead is set by the progress function, and the read is cancelled once it reaches 4.
        line.cancelWhen = [&] { return slotsRead >= 4; };
        BellSchedule s;
        Bell::BILGILERIAL(line.hooks, &s, [&](int p) { slotsRead = p; });
        QVERIFY(line.messages.isEmpty());
        // A read that was not cancelled sends more than 12 commands, so fewer shows that it
        // stopped early.
        QVERIFY(line.sim.commands().size() < 12);
        // Opening the slave side again shows that the cancelled read gave the port back.
        SerialLine other;
        other.setDeviceName(line.pty.slaveName());
        QVERIFY(other.open());
    }
};

PDKS_GUILESS_TEST_MAIN(tst_tr510dialogue)
#include "tst_tr510dialogue.moc"
