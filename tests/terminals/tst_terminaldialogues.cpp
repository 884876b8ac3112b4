/*
 * Drives the terminal communication windows (download, clock, bell and the USTR window) against a
 * simulated terminal on a pseudo-terminal pair, checking what they show, what they store and which
 * commands reach the terminal. Each test first builds a Line: it maps serial device 1 to the pty's
 * slave end, writes line parameters for the chosen family into the database, and makes every
 * pacing tick wait for the simulator to go idle. The test then opens a window, clicks its buttons
 * and reads back the HAREKETT row count, log file lines, the simulator's erase count and its
 * command list. Modal boxes are answered by ModalAnswerer or QueuedAnswers, whose recorded titles
 * and texts the tests compare, and zero-interval timers act while a window's own serial work is
 * still under way.
 */
#include "common/dbfiles.h"
#include "common/settings.h"
#include "common/tables.h"
#include "common/ui/widgets.h"
#include "ptypair.h"
#include "support/windowtest.h"
#include "terminals/lineparams.h"
#include "terminals/ui/frmTerminalSaatAyari.h"
#include "terminals/ui/frmTerminaldenBilgileriAktar.h"
#include "terminals/ui/frmUSTRIletisim.h"
#include "terminals/ui/frmZilProgrami.h"
#include "terminalsim.h"
#include "testenv.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

using namespace pdks;
using test::TerminalSimulator;

namespace {

// Per-test fixture; members are built in declaration order, so pty exists before sim is
// constructed from it, and the destructor body runs before sim is destroyed.
struct Line
{
    test::DataDir dir;
    test::PtyPair pty;
    TerminalSimulator sim;

    // last becomes SONTERMINALNUMARASI; the default 0 gives a single terminal, while
    // clockWindowSeveral passes 2 to get terminals 0, 1 and 2.
    explicit Line(TerminalSimulator::Family family, qint64 last = 0)
        : sim(pty, family)
    {
        // The destructor puts the scale back to 1, so later tests are not left on the shortened
        // ticks.
        PacingTick::setTimeScale(0.3); // 100 ms ticks of 30 ms
        // Port 1 is the default port of LineParameters, as defaultsAndFirstSave shows, so mapping
        // device 1 to the slave end sends the windows' traffic to the simulator.
        Settings::setSerialDevice(1, pty.slaveName());
        LineParameters p;
        p.MODEL = family == TerminalSimulator::Tr510 ? MODEL_TR510 : MODEL_USTR;
        p.SONTERMINALNUMARASI = last;
        // The database may not exist yet in a fresh folder, so it is created here before the
        // parameters are written.
        Database db = openOrCreateDb(PDKS_MDB);
        writeLineParameters(db, p);
        // The Tr510 simulator gets terminal 0 here; tests that need more terminals add them
        // afterwards.
        if (family == TerminalSimulator::Tr510)
            sim.addTerminal(0);
        // A tick lasts until the terminal has answered what it was sent (or
        // chose silence), however slow the machine.
        PacingTick::setClock([this](qint64) { sim.waitIdle(); });
        // The simulator starts after the database, the device mapping and the pacing clock are in
        // place, so the window opened next finds the line ready.
        sim.start();
    }
    ~Line()
    {
        // The clock lambda captures this; it is removed here, while sim is still alive, so no
        // later tick calls into a destroyed simulator.
        PacingTick::setClock({});
        PacingTick::setTimeScale(1);
    }
    // Counts every row in HAREKETT through a fresh connection; tests compare it with the records
    // the simulator was given.
    int punches()
    {
        Database db = openDb(PDKS_MDB);
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM HAREKETT")).toInt();
    }
    // Lines of a log file the download writes in the data folder.
    int logLines(const QString &name)
    {
        // A log the download never wrote counts as 0 lines instead of failing the test.
        QFile f(dir.file(name));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        // Counts CRLF pairs, so a final line without a terminator is not counted.
        return int(f.readAll().count("\r\n"));
    }
    int bilgiLines() { return logLines(QStringLiteral("BILGI.TXT")); }
};

// Fixed date with a variable minute; at(30) gives 08:30 on 2008-01-11, which ustrWindow expects to
// see as "08:30 11/01/08".
QDateTime at(int minute)
{
    return QDateTime(QDate(2008, 1, 11), QTime(8, minute));
}

} // namespace

class tst_terminaldialogues : public QObject
{
    Q_OBJECT

private slots:
    // Four records "10" to "13" at 08:00 to 08:03 are downloaded in full.
    void downloadWindow()
    {
        Line line(TerminalSimulator::Tr510);
        for (int i = 0; i < 4; ++i)
            line.sim.addRecord(0, QString::number(10 + i), at(i));
        QPointer<frmTerminaldenBilgileriAktar> w = frmTerminaldenBilgileriAktar::open();
        // The count label is checked right after open(), so the opening read has finished by the
        // time open() returns.
        QCOMPARE(w->lblKayitSayisi->text(), QStringLiteral("4"));
        QVERIFY(w->lblTerminalNo->isHidden());
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QTest::mouseClick(w->cmdTransferIsleminiBaslat, Qt::LeftButton);
        // The QPointer turns null once the window is deleted, which is how the test sees it
        // closed.
        QTRY_VERIFY(!w); // closed after a complete download
        QCOMPARE(line.punches(), 4);
        // One erase after a complete download; the failing cases below expect 0, leaving the
        // records on the terminal.
        QCOMPARE(line.sim.eraseCount(0), 1);
    }

    // A terminal that never answers: the window reports it and stays open with the start button
    // disabled.
    void downloadWindowSilentTerminal()
    {
        Line line(TerminalSimulator::Tr510);
        line.sim.setSilent(0);
        // Built before open() because the first box already appears while the window opens; it is
        // set up for the two boxes counted below.
        test::ModalAnswerer a{QMessageBox::Ok, 5000, 2};
        QPointer<frmTerminaldenBilgileriAktar> w = frmTerminaldenBilgileriAktar::open();
        QTest::mouseClick(w->cmdTransferIsleminiBaslat, Qt::LeftButton);
        QCOMPARE(a.answered(), 2); // at opening and at the download
        QCOMPARE(a.title(), QStringLiteral("Bağlantı kurulamıyor..."));
        QVERIFY(w);
        QVERIFY(!w->cmdTransferIsleminiBaslat->isEnabled());
        w->close();
        QTRY_VERIFY(!w);
    }

    // Each row names the fault the simulator injects mid-download.
    void downloadWindowTerminalStops_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("falls silent") << int(test::SimFault::Silent);
        QTest::newRow("line gone") << int(test::SimFault::HangUp);
    }

    void downloadWindowTerminalStops()
    {
        // The terminal answers two records, then nothing more (or its end of
        // the line goes away): the message shows, the punches read stay,
        // nothing is erased and the window can be closed.
        QFETCH(int, kind);
        Line line(TerminalSimulator::Tr510);
        for (int i = 0; i < 6; ++i)
            line.sim.addRecord(0, QString::number(10 + i), at(i));
        line.sim.addFault({QStringLiteral("G0002"), test::SimFault::Kind(kind), 1000});
        QPointer<frmTerminaldenBilgileriAktar> w = frmTerminaldenBilgileriAktar::open();
        // Six records are counted at opening, so the fault only bites during the transfer.
        QCOMPARE(w->lblKayitSayisi->text(), QStringLiteral("6"));
        {
            // Scoped so the answerer is gone before the window's state is checked; owner() shows
            // the box was parented to the download window.
            test::ModalAnswerer a{QMessageBox::Ok};
            QTest::mouseClick(w->cmdTransferIsleminiBaslat, Qt::LeftButton);
            QCOMPARE(a.answered(), 1);
            QCOMPARE(a.title(), QStringLiteral("Bağlantı kurulamıyor..."));
            QCOMPARE(a.text(), DialogueMessages::connection().text);
            QCOMPARE(a.owner(), w.data());
        }
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The two records read before the fault are shown, stored as punches and written to
        // BILGI.TXT, so a partial download is kept rather than undone.
        QCOMPARE(w->lblAktarilanKayitSayisi->text(), QStringLiteral("2"));
        // One attempt per opening; "Çıkış" closes.
        QVERIFY(!w->cmdTransferIsleminiBaslat->isEnabled());
        QVERIFY(w->cmdCikis->isEnabled());
        QCOMPARE(line.punches(), 2);
        QCOMPARE(line.bilgiLines(), 2);
        // No erase after a broken download, so the terminal still holds all six records.
        QCOMPARE(line.sim.eraseCount(0), 0);
        QTest::mouseClick(w->cmdCikis, Qt::LeftButton);
        QTRY_VERIFY(!w);
    }

    // Thirty records give the download enough length for the window to be closed while it runs.
    void closedDuringDownload()
    {
        Line line(TerminalSimulator::Tr510, 0);
        for (int i = 0; i < 30; ++i)
            line.sim.addRecord(0, QString::number(10 + i), at(i));
        QPointer<frmTerminaldenBilgileriAktar> w = frmTerminaldenBilgileriAktar::open();
        // Once three records are in, a second window that wants the same port,
        // then the close.
        bool secondTried = false;
        // The timer polls the transferred count from inside the download's event processing.
        QTimer watch;
        watch.setInterval(0); // looked at on every pass of the event loop
        // Using w as context drops the connection when the window is deleted, so the lambda cannot
        // run on a destroyed window.
        QObject::connect(&watch, &QTimer::timeout, w, [&] {
            if (w->lblAktarilanKayitSayisi->text().toInt() < 3)
                return;
            // Stopped before any modal box runs its own event loop, where the zero-interval timer
            // would fire again and re-enter this lambda.
            watch.stop();
            test::ModalAnswerer a{QMessageBox::Ok};
            // Opening the bell window while the download holds the port brings up the "İletişim
            // noktası kullanımda" box; the window that open() returns is closed again.
            QPointer<frmZilProgrami> bell = frmZilProgrami::open();
            QCOMPARE(a.title(), QStringLiteral("İletişim noktası kullanımda"));
            bell->close();
            secondTried = true;
            // Closing in the middle of the transfer; the punch checks below prove it ended early.
            w->close();
        });
        watch.start();
        QTest::mouseClick(w->cmdTransferIsleminiBaslat, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QVERIFY(secondTried);
        // Between 1 and 29 punches: some records were stored, the rest were not read.
        QVERIFY(line.punches() > 0);
        QVERIFY(line.punches() < 30);
        QCOMPARE(line.sim.eraseCount(0), 0);
        // The port is free again.
        SerialLine other;
        other.setDeviceName(line.pty.slaveName());
        QVERIFY(other.open());
    }

    // The terminal clock 14:05:37 appears as the date and as "14:05", without seconds.
    void clockWindow()
    {
        Line line(TerminalSimulator::Tr510);
        line.sim.setClock(0, QDateTime(QDate(2008, 1, 11), QTime(14, 5, 37)));
        QPointer<frmTerminalSaatAyari> w = frmTerminalSaatAyari::open();
        QCOMPARE(w->dtTarih->date(), QDate(2008, 1, 11));
        QCOMPARE(w->maskSaat->text(), QStringLiteral("14:05"));
        // The warning label stays hidden with a single terminal; clockWindowSeveral shows it with
        // three.
        QVERIFY(w->lblUyari->isHidden());

        // An incomplete time is refused and nothing is sent.
        line.sim.clearCommands();
        // Hours without minutes make the time incomplete.
        w->maskSaat->setText(QStringLiteral("09"));
        {
            test::ModalAnswerer a{QMessageBox::Ok};
            QTest::mouseClick(w->cmdTarihSaatiGonder, Qt::LeftButton);
            QCOMPARE(a.title(), QStringLiteral("Uyarı"));
        }
        QVERIFY(line.sim.commands().isEmpty());
        QVERIFY(w->cmdTarihSaatiGonder->isEnabled());

        w->maskSaat->setText(QStringLiteral("09:41"));
        w->dtTarih->setDate(QDate(2009, 3, 4));
        QTest::mouseClick(w->cmdTarihSaatiGonder, Qt::LeftButton);
        QTRY_VERIFY(!w);
        // Only hours and minutes are entered, so the clock is set with 0 seconds.
        QCOMPARE(line.sim.clock(0), QDateTime(QDate(2009, 3, 4), QTime(9, 41)));
    }

    // While the opening read of the clock, download or bell window runs, a
    // click on a send button does nothing: no second use of the port, and the
    // button works once the read has ended.
    void buttonsWaitForTheOpeningRead_data()
    {
        // The column holds the objectName the watcher looks for among top-level widgets.
        QTest::addColumn<QString>("window");
        QTest::newRow("Terminal Zaman Ayarı") << "frmTerminalSaatAyari";
        QTest::newRow("download") << "frmTerminaldenBilgileriAktar";
        QTest::newRow("Zil Programı") << "frmZilProgrami";
    }
    // Once the window is visible and the simulator has received any command, the opening read is
    // under way; the watcher then clicks every push button whose text does not start with "Çıkış".
    void buttonsWaitForTheOpeningRead()
    {
        QFETCH(QString, window);
        Line line(TerminalSimulator::Tr510);
        line.sim.setClock(0, QDateTime(QDate(2008, 1, 11), QTime(14, 5, 37)));
        line.sim.addRecord(0, QStringLiteral("10"), at(0));
        const test::QueuedAnswers noMessage;
        QList<QPushButton *> clicked;
        QTimer watch;
        watch.setInterval(0); // looked at on every pass of the event loop
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() != window || !top->isVisible() ||
                    line.sim.commands().isEmpty())
                    continue;
                watch.stop();
                for (QPushButton *b : top->findChildren<QPushButton *>())
                    if (!b->text().startsWith(QStringLiteral("Çıkış"))) {
                        QTest::mouseClick(b, Qt::LeftButton);
                        clicked << b;
                    }
            }
        });
        watch.start();
        QPointer<QWidget> w;
        // The watcher is started before open() because the opening read happens inside it.
        if (window == "frmTerminalSaatAyari")
            w = frmTerminalSaatAyari::open();
        else if (window == "frmZilProgrami")
            w = frmZilProgrami::open();
        else
            w = frmTerminaldenBilgileriAktar::open();
        // After open() returns, the clicks have happened and every clicked button is enabled
        // again.
        QVERIFY(w);
        QVERIFY(!clicked.isEmpty());
        for (QPushButton *b : std::as_const(clicked))
            QVERIFY(b->isEnabled());
        // Nothing set, downloaded or written to the terminal's memory.
        QVERIFY(line.sim.commands().filter(QRegularExpression(QStringLiteral("^[SGC]"))).isEmpty());
        // No punches although a record exists: the clicked download never started.
        QCOMPARE(line.punches(), 0);
        w->close();
        QTRY_VERIFY(!w);
    }

    // With the last terminal number 2, the clock is sent to terminals 0, 1 and 2, which gives
    // three commands starting with "S".
    void clockWindowSeveral()
    {
        Line line(TerminalSimulator::Tr510, 2);
        for (int t : {1, 2})
            line.sim.addTerminal(t);
        QPointer<frmTerminalSaatAyari> w = frmTerminalSaatAyari::open();
        // With several terminals the warning label shows and no opening read is made, as the empty
        // command list proves.
        QVERIFY(!w->lblUyari->isHidden());
        QVERIFY(line.sim.commands().isEmpty());
        QTest::mouseClick(w->cmdBilgisayarinTarihSaatiniGonder, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QCOMPARE(line.sim.commands().filter(QRegularExpression(QStringLiteral("^S"))).size(), 3);
    }

    // The bell program is read from simulator cells at opening and written back to them on send.
    void bellWindow()
    {
        Line line(TerminalSimulator::Tr510);
        line.sim.setCell(QStringLiteral("01"), QStringLiteral("1E"));
        line.sim.setCell(QStringLiteral("02"), QStringLiteral("0830"));
        line.sim.setCell(QStringLiteral("22"), QStringLiteral("01"));
        QPointer<frmZilProgrami> w = frmZilProgrami::open();
        // Cell "02" holding "0830" fills the first time box; cell "03" is unset, so the second box
        // is blank.
        QCOMPARE(w->maskZaman[0]->displayText(), QStringLiteral("08:30"));
        QCOMPARE(w->maskZaman[1]->displayText(), QStringLiteral("  :  "));
        // Cell "01" set to "1E" shows as "030"; after sending "5" the same cell holds "05".
        QCOMPARE(w->maskZilSuresi->text(), QStringLiteral("030"));
        QVERIFY(w->cmdZilPrograminiGonder->isEnabled());

        // A duration above 255 is told when the box loses the focus, and
        // refused at sending.
        // Focus moves only in the active window (under a window manager too).
        w->activateWindow();
        // Waits for the window to be active, since setFocus has no effect on an inactive window.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->maskZilSuresi->setFocus();
        w->maskZilSuresi->setText(QStringLiteral("300"));
        {
            test::ModalAnswerer a{QMessageBox::Ok};
            // Moving focus away from the duration box triggers its check.
            w->maskZaman[3]->setFocus();
            QTRY_COMPARE(a.title(), QStringLiteral("Zil süresi fazla"));
        }
        // Cleared so the following check sees only commands from the refused send.
        line.sim.clearCommands();
        {
            // The send may raise more than one box, so the answerer takes up to three and the test
            // looks for the limit message among them.
            test::ModalAnswerer a{QMessageBox::Ok, 5000, 3};
            QTest::mouseClick(w->cmdZilPrograminiGonder, Qt::LeftButton);
            QVERIFY(a.texts().contains(QStringLiteral("Zil süresi en fazla 255 saniye olabilir.")));
        }
        QVERIFY(line.sim.commands().isEmpty());
        QVERIFY(w);

        // Clearing the first time and filling the third checks that blanked and new entries both
        // reach the cells.
        w->maskZilSuresi->setText(QStringLiteral("5"));
        w->maskZaman[0]->setText(QStringLiteral("  :  "));
        w->maskZaman[2]->setText(QStringLiteral("1300"));
        QTest::mouseClick(w->cmdZilPrograminiGonder, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QCOMPARE(line.sim.cell(QStringLiteral("22")), QStringLiteral("00"));
        QCOMPARE(line.sim.cell(QStringLiteral("04")), QStringLiteral("1300"));
        QCOMPARE(line.sim.cell(QStringLiteral("24")), QStringLiteral("01"));
        QCOMPARE(line.sim.cell(QStringLiteral("01")), QStringLiteral("05"));
    }

    // Command7 downloads, Command1 reads the clock, Command3 writes it and Command9 closes the
    // window.
    void ustrWindow()
    {
        Line line(TerminalSimulator::Ustr);
        line.sim.addRecord(0, QStringLiteral("00123"), at(30));
        line.sim.setClock(0, QDateTime(QDate(2008, 12, 31), QTime(23, 59, 45)));
        QPointer<frmUSTRIletisim> w = frmUSTRIletisim::open();
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QCOMPARE(w->List1->item(0)->text(), QStringLiteral("1 kayıt var."));
        // Record "00123" at at(30) is listed as sequence 00001, the badge, "08:30 11/01/08" and a
        // trailing 0.
        QCOMPARE(w->List1->item(1)->text(), QStringLiteral("00001 00123 08:30 11/01/08 0"));
        // The list is scrolled to its last entry.
        QCOMPARE(w->List1->currentRow(), w->List1->count() - 1);
        QCOMPARE(w->List1->item(w->List1->count() - 1)->text(),
                 QStringLiteral("Kayıtlar silindi."));
        QVERIFY(w->Command7->isEnabled());
        QCOMPARE(line.punches(), 1);

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->dtokutarih->date(), QDate(2008, 12, 31));
        QCOMPARE(w->dtokusaat->time(), QTime(23, 59, 45));

        w->dtyaztarih->setDate(QDate(2008, 1, 9));
        w->dtyazsaat->setTime(QTime(8, 5, 9));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // QTRY because the clock write may complete after the click has returned.
        QTRY_COMPARE(line.sim.clock(0), QDateTime(QDate(2008, 1, 9), QTime(8, 5, 9)));

        // A failed download leaves the buttons disabled until the window opens again.
        line.sim.setSilent(0);
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QCOMPARE(w->List1->item(w->List1->count() - 1)->text(),
                 QStringLiteral("Bağlantı yok.Cihazdan kayıt sayısı alnamıyor."));
        QVERIFY(!w->Command7->isEnabled());
        QVERIFY(!w->Frame3->isEnabled());
        // Command9 still closes the window, and the port is free afterwards.
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        QTRY_VERIFY(!w);
        SerialLine other;
        other.setDeviceName(line.pty.slaveName());
        QVERIFY(other.open());
    }

    // The date and time to send are typed whole, as in every box; a time that
    // is none is refused when the box is left, and the time taken stays.
    void ustrDateAndTimeTypedWhole()
    {
        Line line(TerminalSimulator::Ustr);
        QPointer<frmUSTRIletisim> w = frmUSTRIletisim::open();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        {
            const test::QueuedAnswers noMessage;
            test::clickPlace(w->dtyaztarih, 4);
            QCOMPARE(test::typeIntoFocused(QStringLiteral("31012008")), w->dtyaztarih);
            test::clickPlace(w->dtyazsaat, 4);
            QCOMPARE(test::typeIntoFocused(QStringLiteral("080509")), w->dtyazsaat);
            QTest::mouseClick(w->Command3, Qt::LeftButton);
            QTRY_COMPARE(line.sim.clock(0), QDateTime(QDate(2008, 1, 31), QTime(8, 5, 9)));
        }

        // Typing from the start of the time box gives a time that does not exist.
        test::clickPlace(w->dtyazsaat, 0);
        QCOMPARE(test::typeIntoFocused(QStringLiteral("256100")), w->dtyazsaat);
        {
            test::QueuedAnswers answers{QMessageBox::Ok};
            // Tab leaves the box and starts its check.
            QTest::keyClick(w->dtyazsaat, Qt::Key_Tab);
            QCOMPARE(answers.texts(), QStringList{"Geçerli bir saat giriniz"});
        }
        // Focus stays in the box and the time falls back to 08:05:09, the last value accepted.
        QCOMPARE(QApplication::focusWidget(), w->dtyazsaat);
        QCOMPARE(w->dtyazsaat->time(), QTime(8, 5, 9));
        QCOMPARE(w->dtyazsaat->displayText(), QStringLiteral("08:05:09"));
        w->close();
    }

    // Both rows break the download at the same point; only the number of retry lines differs.
    void ustrWindowStopsMidDownload_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("retries");
        // Silent: every failed read is asked again, up to the tenth.
        QTest::newRow("falls silent") << int(test::SimFault::Silent) << 9;
        // Gone: asking again cannot help.
        QTest::newRow("line gone") << int(test::SimFault::HangUp) << 0;
    }

    // Five records "00120" to "00124" at 08:00 to 08:04 wait on the terminal.
    void ustrWindowStopsMidDownload()
    {
        // The third record does not come: the failure is told in the log
        // list (never in a box), the two records read are stored and logged,
        // nothing is deleted, and "Kapat" closes the window.
        QFETCH(int, kind);
        QFETCH(int, retries);
        Line line(TerminalSimulator::Ustr);
        for (int i = 0; i < 5; ++i)
            line.sim.addRecord(0, QStringLiteral("0012%1").arg(i), at(i));
        line.sim.addFault({QStringLiteral("V3"), test::SimFault::Kind(kind), 1000});
        QPointer<frmUSTRIletisim> w = frmUSTRIletisim::open();
        // No answers are queued; the empty texts list shows no box appeared.
        test::QueuedAnswers none;
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QVERIFY(none.texts().isEmpty());

        // For the silent row the list holds the count, two records, nine retry lines for record 3
        // and the error: 13 entries; for a hang-up, 4.
        QStringList expected{QStringLiteral("5 kayıt var."),
                             QStringLiteral("00001 00120 08:00 11/01/08 0"),
                             QStringLiteral("00002 00121 08:01 11/01/08 0")};
        for (int n = 1; n <= retries; ++n)
            expected << QStringLiteral("%1.defa tekrar deneniyor.Kayıt no:3").arg(n);
        expected << QStringLiteral("Bağlantı hatası.");
        QStringList shown;
        for (int i = 0; i < w->List1->count(); ++i)
            shown << w->List1->item(i)->text();
        QCOMPARE(shown, expected);
        QCOMPARE(line.punches(), 2);
        // veri.txt holds a line for each of the two records read.
        QCOMPARE(line.logLines(QStringLiteral("veri.txt")), 2);
        QCOMPARE(line.sim.eraseCount(0), 0);
        QVERIFY(!line.sim.commands().contains(QStringLiteral("D")));
        QVERIFY(!w->Command7->isEnabled());
        QVERIFY(!w->Frame3->isEnabled());
        // Command9 is the one control left enabled after the failure.
        QVERIFY(w->Command9->isEnabled());
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        QTRY_VERIFY(!w);
    }
};

PDKS_TEST_MAIN(tst_terminaldialogues)
#include "tst_terminaldialogues.moc"
