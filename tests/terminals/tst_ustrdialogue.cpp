/*
 * Drives UstrDialogue against a simulated Ustr terminal on a pseudo-terminal and checks its
 * frames, reply parsing, downloads, retries, clock reads and sets, and port errors. Each dialogue
 * test builds a Line, which points serial device 2 at the pty slave, writes line parameters for
 * that port, routes the dialogue's hooks into lists and ties the pacing clock to the simulator's
 * test time. A test then seeds records or faults in the simulator, runs the dialogue, and compares
 * the punches in the database, the lines in veri.txt, the log and the commands the simulator
 * received. The frame and reply tests call Ustr's static functions and need no line.
 */
#include "common/dbfiles.h"
#include "common/settings.h"
#include "common/tables.h"
#include "ptypair.h"
#include "support/testenv.h"
#include "terminals/lineparams.h"
#include "terminals/ustr.h"
#include "terminalsim.h"
#include "testenv.h"

#include <QFile>
#include <QSqlQuery>

using namespace pdks;
using test::SimFault;
using test::TerminalSimulator;

namespace {

// Every record in these tests is dated January 2008, so only the day and the time vary.
QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2008, 1, day), QTime(hour, minute));
}

// Fixture for one dialogue test. Member order matters: sim is built from pty, so pty must be
// declared before it.
struct Line
{
    // Holds veri.txt, which veri() reads back.
    test::DataDir dir;
    test::PtyPair pty;
    TerminalSimulator sim{pty, TerminalSimulator::Ustr};
    QStringList log;
    QList<UserMessage> messages;
    // Passed to each UstrDialogue; its callbacks fill messages and log and ask cancelWhen.
    UstrHooks hooks;
    // Left empty, the cancelled hook answers false, so a download runs to its end.
    std::function<bool()> cancelWhen;

    Line()
    {
        // The fixed waits (0.1 s to 5 s) shrunk ten times.
        PacingTick::setTimeScale(0.1);
        // COMPORT 2 below names this device, so the dialogue opens the pty slave while the
        // simulator serves the other end.
        Settings::setSerialDevice(2, pty.slaveName());
        LineParameters p;
        p.COMPORT = 2;
        p.MODEL = MODEL_USTR;
        Database db = openOrCreateDb(PDKS_MDB);
        // Written before any dialogue is built; slowLine reads these parameters back and changes
        // only the speed.
        writeLineParameters(db, p);
        hooks.message = [this](const UserMessage &m) { messages.append(m); };
        hooks.cancelled = [this] { return cancelWhen && cancelWhen(); };
        hooks.log = [this](const QString &l) { log.append(l); };
        // A wait moves the line's time on by its length and lasts until the
        // terminal has done what falls due in it (answered, or chose
        // silence), however slow the machine.
        sim.useTestTime();
        // Set before the simulator starts, so the first wait already steps its time.
        PacingTick::setClock([this](qint64 ms) { sim.advance(ms); });
        sim.start();
    }
    ~Line()
    {
        // PacingTick's clock and scale are set through static calls, so both are reset here, or
        // the next test would keep this simulator's clock and the shortened waits.
        PacingTick::setClock({});
        PacingTick::setTimeScale(1);
    }
    // Returns the stored punches in storage order as "card time", e.g. "123 2008-01-11 08:30:00";
    // reading the card as an integer drops its leading zeros.
    QStringList punches()
    {
        Database db = openDb(PDKS_MDB);
        QSqlQuery q = db.exec(QStringLiteral("SELECT KART,SAAT FROM HAREKETT ORDER BY DOSYANO"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2").arg(q.value(0).toLongLong()).arg(q.value(1).toString());
        return out;
    }
    // Returns veri.txt as lines, or nothing when the file is absent; removeAll drops any empty
    // item, such as the one a closing CRLF leaves.
    QStringList veri()
    {
        QFile f(dir.file(QStringLiteral("veri.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }
    // Empty when nothing came (a failing test goes on to its next check).
    QString lastLog() const { return log.isEmpty() ? QString() : log.last(); }
    UserMessage lastMessage() const { return messages.isEmpty() ? UserMessage{} : messages.last(); }
    // Retry lines carry the attempt number before this text and the record number after it, e.g.
    // "3.defa tekrar deneniyor.Kayıt no:2"; filter matches on the substring.
    QStringList retries() const
    {
        return log.filter(QStringLiteral(".defa tekrar deneniyor.Kayıt no:"));
    }
};

} // namespace

// init runs before each test function, and each _data function feeds rows to the test of the same
// name.
class tst_ustrdialogue : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test but the two on frames alone talks to the simulator.
        const QByteArray name = QTest::currentTestFunction();
        // A throwaway PtyPair probes whether a pseudo-terminal can be opened at all; frames and
        // replies only call Ustr's static functions, so they run anyway.
        if (name != "frames" && name != "replies" && !test::PtyPair().isValid())
            QSKIP("No pseudo-terminal can be opened here, so there is no line to the terminal.");
    }

    void frames()
    {
        // A bare command frame: '%', the count of bytes up to '$', the command, then '$'.
        QCOMPARE(Ustr::frame('R'), QByteArray("%\x01R$"));
        // The record number goes out as two bytes, high byte first: 300 is 0x012c, so 0x01 then
        // 0x2c.
        QCOMPARE(Ustr::recordFrame(300), QByteArray("%\x03V\x01\x2c$"));
        // Record 1 has a zero high byte, so the literal is given its length of 6; without it the
        // array would end at that zero.
        QCOMPARE(Ustr::recordFrame(1), QByteArray("%\x03V\x00\x01$", 6));
        // Wednesday 9 January 2008, 08:05:09
        QCOMPARE(Ustr::setClockFrame(QDateTime(QDate(2008, 1, 9), QTime(8, 5, 9))),
                 QByteArray("%\x08"
                            "A\x09\x05\x08\x04\x09\x01\x08$"));
        // The 9 January frame holds only values below 10, where BCD and binary agree; this late
        // time tells them apart. Bytes 3 to 5 are seconds, minutes and hours: 45 becomes 0x45
        // (69), 59 becomes 0x59 (89), 23 becomes 0x23 (35).
        const QByteArray late =
            Ustr::setClockFrame(QDateTime(QDate(2008, 12, 31), QTime(23, 59, 45)));
        QCOMPARE(int(uchar(late[3])), 69);
        QCOMPARE(int(uchar(late[4])), 89);
        QCOMPARE(int(uchar(late[5])), 35);
        QCOMPARE(Ustr::bcd(45), 69);
    }

    // A record reply is 19 characters: '%', 'V', a five-digit card, hhmm, ddmmyy, one flag digit
    // and '$'. Each failing row breaks one of these.
    void replies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::newRow("record") << QByteArray("%V001230830110108"
                                              "0$")
                                << true;
        QTest::newRow("18 characters") << QByteArray("%V001230830110108$") << false;
        QTest::newRow("20 characters") << QByteArray("%V001230830110108"
                                                     "00$")
                                       << false;
        QTest::newRow("letter in card") << QByteArray("%V0A1230830110108"
                                                      "0$")
                                        << false;
        QTest::newRow("month 13") << QByteArray("%V001230830111308"
                                                "0$")
                                  << false;
        QTest::newRow("hour 25") << QByteArray("%V001232530110108"
                                               "0$")
                                 << false;
    }
    void replies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        const std::optional<Ustr::Record> r = Ustr::parseRecord(reply);
        QCOMPARE(bool(r), ok);
        if (ok) {
            QCOMPARE(r->punch.card, 123.0);
            // logLine pads the record number to five digits; its third argument switches the date
            // separator from '/' to '.'.
            QCOMPARE(Ustr::logLine(12, *r, false), QStringLiteral("00012 00123 08:30 11/01/08 0"));
            QCOMPARE(Ustr::logLine(12, *r, true), QStringLiteral("00012 00123 08:30 11.01.08 0"));
        }
        // A count needs exactly five digits: four digits, or a letter among them, are rejected.
        QCOMPARE(Ustr::parseCount("%R00012$"), std::optional<int>(12));
        QCOMPARE(Ustr::parseCount("%R0001$"), std::nullopt);
        QCOMPARE(Ustr::parseCount("%R0x012$"), std::nullopt);
        // Clock replies are ASCII digits, seconds first and the year last, unlike the binary BCD
        // fields of setClockFrame.
        QCOMPARE(Ustr::parseClock("%O453923411120"
                                  "8$"),
                 std::optional<QDateTime>(QDateTime(QDate(2008, 12, 11), QTime(23, 39, 45))));
        QCOMPARE(Ustr::parseClock("%O4539234111A08$"), std::nullopt);  // not BCD digits
        QCOMPARE(Ustr::parseClock("%O45392341113089$"), std::nullopt); // month 30
    }

    void download()
    {
        Line line;
        line.sim.addRecord(0, QStringLiteral("00123"), at(11, 8, 30), '1');
        line.sim.addRecord(0, QStringLiteral("04711"), at(11, 8, 31));
        line.sim.addRecord(0, QStringLiteral("00123"), at(11, 8, 30)); // twice at the terminal
        UstrDialogue d(line.hooks);
        QVERIFY(d.download());
        QVERIFY(line.messages.isEmpty());
        // The repeated card and time are stored once, although the flags differ, while veri.txt
        // keeps all three lines.
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("123 2008-01-11 08:30:00"),
                                              QStringLiteral("4711 2008-01-11 08:31:00")}));
        const QStringList lines{QStringLiteral("00001 00123 08:30 11/01/08 1"),
                                QStringLiteral("00002 04711 08:31 11/01/08 0"),
                                QStringLiteral("00003 00123 08:30 11/01/08 0")};
        QCOMPARE(line.veri(), lines);
        // The log holds the count, each record line, the raw recount reply, the count again and
        // the deletion notice.
        const QStringList log =
            QStringList{QStringLiteral("3 kayıt var.")} + lines +
            QStringList{QStringLiteral("%R00003$"), QStringLiteral("3 kayıt var."),
                        QStringLiteral("Kayıtlar silindi.")};
        QCOMPARE(line.log, log);
        // R counts, Vn reads record n, and a second R recounts before D; only after that is the
        // terminal's memory erased, once.
        QCOMPARE(line.sim.commands(),
                 (QStringList{QStringLiteral("R"), QStringLiteral("V1"), QStringLiteral("V2"),
                              QStringLiteral("V3"), QStringLiteral("R"), QStringLiteral("D")}));
        QCOMPARE(line.sim.eraseCount(0), 1);
        // The port stays open until the next button or the window's closing.
        QVERIFY(d.isOpen());
        // A second SerialLine on the same device fails while the dialogue holds it, and opens once
        // closePort is called.
        SerialLine other;
        other.setDeviceName(line.pty.slaveName());
        QVERIFY(!other.open());
        d.closePort();
        QVERIFY(other.open());
    }

    void noRecords()
    {
        Line line;
        UstrDialogue d(line.hooks);
        QVERIFY(d.download());
        // Even with no records the dialogue recounts and sends D.
        QCOMPARE(line.sim.commands(),
                 (QStringList{QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("D")}));
        QCOMPARE(line.lastLog(), QStringLiteral("Kayıtlar silindi."));
        QVERIFY(line.punches().isEmpty());
    }

    void punchDuringDownload()
    {
        Line line;
        line.sim.addRecord(0, QStringLiteral("00001"), at(11, 8, 0));
        line.sim.addRecord(0, QStringLiteral("00002"), at(11, 8, 1));
        // Record 3 appears only after V2 has been served, so the opening count is 2.
        line.sim.addRecordAfter(QStringLiteral("V2"), 0, {QStringLiteral("00003"), at(11, 9, 0)});
        QVERIFY(UstrDialogue(line.hooks).download());
        QCOMPARE(line.punches().size(), 3);
        // The record found by a recount is written with '.' in its date, the logLine form with the
        // third argument true.
        QCOMPARE(line.veri().value(2), QStringLiteral("00003 00003 09:00 11.01.08 0"));
        QVERIFY(line.log.contains(QStringLiteral("%R00003$")));
        // After reading up to the count the dialogue recounts; the higher count sends it on to V3,
        // and D follows only a recount that finds nothing new.
        QCOMPARE(line.sim.commands(),
                 (QStringList{QStringLiteral("R"), QStringLiteral("V1"), QStringLiteral("V2"),
                              QStringLiteral("R"), QStringLiteral("V3"), QStringLiteral("R"),
                              QStringLiteral("D")}));
    }

    void slowLine()
    {
        // At 1200 baud (8E1: 11 bits a byte) a 19-byte record reply takes
        // 174 ms on the line, longer than the wait after its request.
        Line line;
        {
            Database db = openDb(PDKS_MDB);
            LineParameters p = *readLineParameters(db);
            p.HIZ = 1200;
            writeLineParameters(db, p);
        }
        for (int i = 1; i <= 3; ++i)
            line.sim.addRecord(0, QStringLiteral("0000%1").arg(i), at(11, 8, i));
        // Replies arrive byte by byte at the line's speed, and the waits are
        // at their full length.
        line.sim.setLineRate(1200, 11);
        PacingTick::setTimeScale(1);
        // Passing means every record is read although each reply outlasts the wait after its
        // request.
        QVERIFY(UstrDialogue(line.hooks).download());
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("1 2008-01-11 08:01:00"),
                                              QStringLiteral("2 2008-01-11 08:02:00"),
                                              QStringLiteral("3 2008-01-11 08:03:00")}));
        QCOMPARE(line.lastLog(), QStringLiteral("Kayıtlar silindi."));
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    void retriesPerRecord()
    {
        // Record 2 fails nine times, record 3 five times: counted per record,
        // so the download goes through.
        Line line;
        for (int i = 1; i <= 3; ++i)
            line.sim.addRecord(0, QStringLiteral("0000%1").arg(i), at(11, 8, i));
        // Nine cut-short replies use nine of the ten attempts a record gets (tenFailures shows the
        // tenth failure ends the download), so the tenth answer is read.
        line.sim.addFault({QStringLiteral("V2"), SimFault::CutShort, 9, 10});
        // The replacement has a letter in its day field, which parseRecord rejects, so V3 is
        // retried five times too.
        line.sim.addFault({QStringLiteral("V3"), SimFault::Replace, 5, 0,
                           QByteArray("%V0000308031A0108"
                                      "0$")});
        QVERIFY(UstrDialogue(line.hooks).download());
        QStringList expected;
        // Retry numbers start again at 1 for each record.
        for (int f = 1; f <= 9; ++f)
            expected << QStringLiteral("%1.defa tekrar deneniyor.Kayıt no:2").arg(f);
        for (int f = 1; f <= 5; ++f)
            expected << QStringLiteral("%1.defa tekrar deneniyor.Kayıt no:3").arg(f);
        QCOMPARE(line.retries(), expected);
        QCOMPARE(line.punches().size(), 3);
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    void tenFailures()
    {
        Line line;
        for (int i = 1; i <= 3; ++i)
            line.sim.addRecord(0, QStringLiteral("0000%1").arg(i), at(11, 8, i));
        // Ten silent replies to V2: the first attempt and all nine retries.
        line.sim.addFault({QStringLiteral("V2"), SimFault::Silent, 10});
        UstrDialogue d(line.hooks);
        QVERIFY(!d.download());
        // Nine retries are logged, then the tenth failure ends the download with the
        // connection-error line and no user message.
        QCOMPARE(line.retries().size(), 9);
        QCOMPARE(line.lastLog(), QStringLiteral("Bağlantı hatası."));
        QVERIFY(line.messages.isEmpty());
        // Record 1 is stored; nothing is deleted; the port is closed.
        QCOMPARE(line.punches(), QStringList{QStringLiteral("1 2008-01-11 08:01:00")});
        QCOMPARE(line.sim.eraseCount(0), 0);
        QVERIFY(!line.sim.commands().contains(QStringLiteral("D")));
        QVERIFY(!d.isOpen());
        // Read again in full next time; the stored punch is not added twice.
        line.log.clear();
        QVERIFY(d.download());
        // Three, not four: record 1, already stored, is not added again.
        QCOMPARE(line.punches().size(), 3);
    }

    void recountLost()
    {
        // Without the second count nothing is known of punches made meanwhile:
        // nothing is deleted.
        Line line;
        line.sim.addRecord(0, QStringLiteral("00001"), at(11, 8, 0));
        // Faults on the same command act in the order added: the first count reads 1 and the
        // recount meets silence.
        line.sim.addFault({QStringLiteral("R"), SimFault::Replace, 1, 0, QByteArray("%R00001$")});
        line.sim.addFault({QStringLiteral("R"), SimFault::Silent, 1});
        QVERIFY(!UstrDialogue(line.hooks).download());
        QCOMPARE(line.lastLog(), QStringLiteral("Bağlantı yok"));
        QCOMPARE(line.sim.eraseCount(0), 0);
        QCOMPARE(line.punches().size(), 1);
    }

    void badCount_data()
    {
        QTest::addColumn<SimFault>("fault");
        QTest::newRow("silent") << SimFault{QStringLiteral("R"), SimFault::Silent, 1};
        QTest::newRow("cut short") << SimFault{QStringLiteral("R"), SimFault::CutShort, 1, 6};
        QTest::newRow("letters") << SimFault{QStringLiteral("R"), SimFault::Replace, 1, 0,
                                             QByteArray("%R0A003$")};
        // Stray bytes come before the reply.
        QTest::newRow("garbage first")
            << SimFault{QStringLiteral("R"), SimFault::Garbage, 1, 0, QByteArray("\xff\x00", 2)};
    }
    void badCount()
    {
        QFETCH(SimFault, fault);
        Line line;
        line.sim.addRecord(0, QStringLiteral("00001"), at(11, 8, 0));
        line.sim.addFault(fault);
        QVERIFY(!UstrDialogue(line.hooks).download());
        // An unreadable count ends the download at once with this single line: no V request goes
        // out and nothing reaches veri.txt.
        QCOMPARE(line.log,
                 QStringList{QStringLiteral("Bağlantı yok.Cihazdan kayıt sayısı alnamıyor.")});
        QCOMPARE(line.sim.commands(), QStringList{QStringLiteral("R")});
        QVERIFY(line.punches().isEmpty());
        QVERIFY(line.veri().isEmpty());
    }

    void lateAnswers_data()
    {
        QTest::addColumn<SimFault>("fault");
        QTest::addColumn<bool>("complete");
        // A record asked again because its answer was late gets two answers.
        QTest::newRow("answer after the retry")
            << SimFault{QStringLiteral("V1"), SimFault::Behind, 1} << true;
        QTest::newRow("second answer on the next request")
            << SimFault{QStringLiteral("V1"), SimFault::Behind, 2} << true;
        // The last late answer spoils the recount: nothing is deleted.
        QTest::newRow("every answer one request behind")
            << SimFault{QStringLiteral("V"), SimFault::Behind, 1000} << false;
    }
    void lateAnswers()
    {
        QFETCH(SimFault, fault);
        QFETCH(bool, complete);
        Line line;
        for (int i = 1; i <= 3; ++i)
            line.sim.addRecord(0, QStringLiteral("0000%1").arg(i), at(11, 8, i));
        line.sim.addFault(fault);
        QCOMPARE(UstrDialogue(line.hooks).download(), complete);
        // Every row forces at least one retry.
        QVERIFY(!line.retries().isEmpty());
        // Each record stored once, under its own number.
        QCOMPARE(line.punches(), (QStringList{QStringLiteral("1 2008-01-11 08:01:00"),
                                              QStringLiteral("2 2008-01-11 08:02:00"),
                                              QStringLiteral("3 2008-01-11 08:03:00")}));
        QCOMPARE(line.veri(), (QStringList{QStringLiteral("00001 00001 08:01 11/01/08 0"),
                                           QStringLiteral("00002 00002 08:02 11/01/08 0"),
                                           QStringLiteral("00003 00003 08:03 11/01/08 0")}));
        // Only a complete download erases the terminal.
        QCOMPARE(line.sim.eraseCount(0), complete ? 1 : 0);
    }

    void closedDuringDownload()
    {
        Line line;
        for (int i = 1; i <= 5; ++i)
            line.sim.addRecord(0, QStringLiteral("0000%1").arg(i), at(11, 8, i));
        line.cancelWhen = [&] { return line.log.size() >= 3; }; // count line and two records
        UstrDialogue d(line.hooks);
        // Cancelling returns false without a user message, keeps the two records already read and
        // erases nothing.
        QVERIFY(!d.download());
        QVERIFY(line.messages.isEmpty());
        QCOMPARE(line.punches().size(), 2);
        QCOMPARE(line.sim.eraseCount(0), 0);
        QVERIFY(!d.isOpen());
        // Afterwards the port is closed and veri.txt can be opened for writing.
        QFile f(line.dir.file(QStringLiteral("veri.txt")));
        QVERIFY(f.open(QIODevice::ReadWrite));
    }

    void clock()
    {
        Line line;
        line.sim.setClock(0, QDateTime(QDate(2008, 12, 31), QTime(23, 59, 45)));
        UstrDialogue d(line.hooks);
        // readClock opens and closes the port itself, unlike download, which leaves it open.
        QCOMPARE(d.readClock(),
                 std::optional<QDateTime>(QDateTime(QDate(2008, 12, 31), QTime(23, 59, 45))));
        QVERIFY(!d.isOpen());
        QVERIFY(d.setClock(QDateTime(QDate(2008, 1, 9), QTime(8, 5, 9))));
        // QTRY_COMPARE polls, since the simulator may apply the new time after setClock returns.
        QTRY_COMPARE(line.sim.clock(0), QDateTime(QDate(2008, 1, 9), QTime(8, 5, 9)));
        // The simulator lists the set command with its field bytes as digit pairs, the same bytes
        // as the frame checked in frames().
        QCOMPARE(line.sim.commands().value(line.sim.commands().size() - 1),
                 QStringLiteral("A09050804090108"));

        // A reply with a non-BCD digit fails the read and logs the no-connection line.
        line.sim.addFault(
            {QStringLiteral("O"), SimFault::Replace, 1, 0, QByteArray("%O4539234111A08$")});
        QCOMPARE(d.readClock(), std::nullopt);
        QCOMPARE(line.lastLog(), QStringLiteral("Bağlantı yok"));
        line.sim.setSilent(0);
        // Silence fails too; a log of two lines shows each failure added one and the good read and
        // set added none.
        QCOMPARE(d.readClock(), std::nullopt);
        QCOMPARE(line.log.size(), 2);
    }

    void portTrouble()
    {
        Line line;
        UstrDialogue d(line.hooks);
        {
            // The claim lasts for this block, so the download finds the port taken.
            LineClaim other;
            QVERIFY(other.claim(line.pty.slaveName()));
            QVERIFY(!d.download());
            QCOMPARE(line.lastMessage().title, QStringLiteral("İletişim noktası kullanımda"));
        }
        // Points device 2 at a path that nothing in the test creates.
        Settings::setSerialDevice(2, line.dir.file(QStringLiteral("ttyYOK")));
        QVERIFY(!d.download());
        QVERIFY(line.lastMessage().text.startsWith(QStringLiteral("İletişim noktası bulunamadı")));
        QCOMPARE(d.readClock(), std::nullopt);
        QVERIFY(!d.setClock(QDateTime::currentDateTime()));
        // None of the failed calls reached the terminal.
        QVERIFY(line.sim.commands().isEmpty());
    }
};

PDKS_GUILESS_TEST_MAIN(tst_ustrdialogue)
#include "tst_ustrdialogue.moc"
