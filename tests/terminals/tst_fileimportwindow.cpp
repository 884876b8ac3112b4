// The terminal import window: the vendor programs stood in by scripts, their
// waits and results, the questions while waiting, and a run from the list.

#include "support/builders_fileimport.h"
#include "support/windowtest.h"

#include "common/settings.h"
#include "common/tables.h"
#include "terminals/ui/frmTerminallerdenBilgiTransferi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

using namespace pdks;
using namespace pdks::TerminalImport;
using namespace pdks::test;

// Runs the terminal import window end to end against shell scripts that stand in for the external
// terminal programs. Each test makes a fresh data folder, a database with terminal rows and the
// files a run reads, then clicks the start button. ModalAnswerer answers whatever message box
// follows. The test then checks the window's state, the message text and title, the punches
// stored, the files kept, copied or deleted, and the arguments each script recorded in args.txt.
class tst_fileimportwindow : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test function and every data row, so a short bound set by one test
    // never cuts short the waits of the next.
    void init() { Settings::setValue(QStringLiteral("TerminalImport/resultWaitSeconds"), 600); }

    // The vendor program stood in by a script that writes RETURN.TXT.
    void vendorResult_data()
    {
        // Per row: the result code the script writes, the expected message text and title, and how
        // many punches are stored.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        // Code 1 is the only success: no message box text, and both NEWREC.TXT records are stored.
        QTest::newRow("1: imported") << "1"
                                     << ""
                                     << "" << 2;
        // Each failing code has its own message and title, stores nothing and leaves NEWREC.TXT in
        // place.
        QTest::newRow("-1") << "-1"
                            << "Dosya hatası oluştu. Daha sonra tekrar deneyiniz."
                            << "Dosya Hatası" << 0;
        QTest::newRow("0") << "0"
                           << "Haberleşme hatası oluştu. Daha sonra tekrar deneyiniz."
                           << "Haberleşme Hatası" << 0;
        QTest::newRow("-2") << "-2"
                            << "Yetersiz bellek. Daha sonra tekrar deneyiniz."
                            << "Yetersiz bellek" << 0;
    }
    void vendorResult()
    {
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, rows);

        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        // The terminal number "7" reaches the program zero-padded to three digits, as the expected
        // arguments "T 007" show.
        addTerminal(db, "MikroHENDESE 5 Hane Multiport", folder, "7");
        writeLines(folder + "/return.txt", {"1"}); // an old result, deleted at the start
        // The same field layout as in versionOneNineWait, where the card "00042" and stamp
        // "15/01/08 08:30" are stored as 42|2008-01-15 08:30.
        const QList<QByteArray> newrec{
            rec(28, {{1, "0000001"}, {9, "00042"}, {15, "15/01/08 08:30"}}, ' '),
            rec(28, {{1, "0000002"}, {9, "00043"}, {15, "15/01/08 08:31"}}, ' ')};
        writeLines(folder + "/NEWREC.TXT", newrec);
        // The script records its arguments, sleeps 0.3 s so the checks right after the click still
        // find the window waiting, then writes the code with a CR LF ending.
        writeScript(folder + "/Multiport.EXE",
                    "echo \"$@\" > args.txt\nsleep 0.3\nprintf '%s\\r\\n' " + code.toLatin1() +
                        " > RETURN.TXT");

        QString counter;
        Progress p;
        // Only the latest counter text is kept, so the final comparison sees the last step.
        p.step = [&](int, const QString &t) { counter = t; };
        frmTerminallerdenBilgiTransferi w(p, [] {});
        w.show();
        test::ModalAnswerer answer(QMessageBox::Ok, 10000);
        // The click returns while the wait is still running, so both buttons must be disabled
        // until the result arrives.
        w.cmdTransferiBaslat->click();
        QVERIFY(w.waiting());
        QVERIFY(!w.cmdTransferiBaslat->isEnabled());
        QVERIFY(!w.cmdcikis->isEnabled());
        // The window hides once the result has been read and reported; the retry allows up to 8 s
        // for the script's delay.
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 8000);
        QCOMPARE(fileLines(folder + "/args.txt"), QStringList{"T 007"});
        QCOMPARE(answer.text(), message);
        if (!message.isEmpty())
            QCOMPARE(answer.title(), title);
        QCOMPARE(punches(db).size(), rows);
        if (rows) {
            // NEWREC.TXT copied under a time-stamped name, then deleted.
            QVERIFY(!QFile::exists(folder + "/NEWREC.TXT"));
            // The copy name is NEWREC.TXT followed by exactly 14 characters of time stamp, and
            // only one copy may exist.
            const QStringList copies = QDir(folder).entryList({"NEWREC.TXT??????????????"});
            QCOMPARE(copies.size(), 1);
            // YEDEK.TXT in the data folder gets the two lines that were read.
            QCOMPARE(fileLines(data.file("YEDEK.TXT")).size(), 2);
            // "00002 — 00002" is the second record of two, the last step reported.
            QCOMPARE(counter, QStringLiteral(
                                  "00002 \u2014 00002 bilgiler aktarılıyor.Lütfen bekleyiniz..."));
        } else {
            QVERIFY(QFile::exists(folder + "/NEWREC.TXT"));
        }
    }

    // A program that never writes its result: the wait ends after its bound.
    void vendorNeverAnswers()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        addTerminal(db, "MikroHENDESE 5 Hane Multiport", folder);
        // The script exits without writing RETURN.TXT, so only the wait bound can end the run.
        writeScript(folder + "/Multiport.EXE", "exit 0");
        // Set after init, this shortens the bound to 1 second for this test alone.
        Settings::setValue(QStringLiteral("TerminalImport/resultWaitSeconds"), 1);

        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        test::ModalAnswerer answer(QMessageBox::Ok, 10000);
        w.cmdTransferiBaslat->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 8000);
        // The message must be the one built for a 1-second bound.
        QCOMPARE(answer.text(), resultTimeoutMessage(1).text);
    }

    // A program that cannot be started, and one that is missing.
    void vendorCannotStart()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        // No program file exists in the folder yet, so the first run must stop before any wait.
        addTerminal(db, "MikroHendese 5 Hane ver 1.9", folder);

        {
            frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
            w.show();
            test::ModalAnswerer answer(QMessageBox::Ok);
            w.cmdTransferiBaslat->click();
            // No retrying check: the failure is reported and the window hidden before the click
            // returns.
            QVERIFY(!w.isVisible());
            QVERIFY(!w.waiting());
            QVERIFY(answer.text().endsWith(
                "tarihine ait transfer edilmiş bilgi bulunamadı.\nBilgileri aldıktan sonra bu "
                "işlemi tekrarlayınız."));
            QCOMPARE(answer.title(), QStringLiteral("Dosya bulunamadı"));
        }
        // The file now exists but, written with the last argument false, cannot be started, which
        // gives a different message from the missing file.
        writeScript(folder + "/PDKSMONITOR.EXE", "exit 0", false);
        {
            frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
            w.show();
            test::ModalAnswerer answer(QMessageBox::Ok);
            w.cmdTransferiBaslat->click();
            QVERIFY(!w.isVisible());
            QVERIFY(!w.waiting());
            QVERIFY2(answer.text().contains("PDKSMONITOR.EXE programı başlatılamadı"),
                     qPrintable(answer.text()));
        }
    }

    // "Acroprint": the program started, the fixed wait, DATALOG.DAT read by
    // line length, then the program started again with "-r".
    void acroprint_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        // A 19-character date line carrying 20080115; the punch lines after it take this date.
        const QByteArray date = rec(19, {{10, "20080115"}});
        // A 30-character punch line with time 0830 and card 0042, stored as 42 at 08:30.
        const QByteArray punch = rec(30, {{1, "0830"}, {10, "0042"}});
        // Only lines of exactly 30 characters count: the 29-character cut and the 31-character
        // copy are skipped, leaving two punches.
        QTest::newRow("date line, punch, 29 and 31 characters skipped")
            << QList<QByteArray>{date, punch, punch.left(29), punch + "-",
                                 rec(30, {{1, "1705"}, {10, "0043"}})}
            << QStringList{"42|2008-01-15 08:30", "43|2008-01-15 17:05"} << "";
        // A punch before any date line fails the whole read with code 13 and stores nothing.
        QTest::newRow("punch before any date line")
            << QList<QByteArray>{punch, date} << QStringList{}
            << "Programın çalışmasında bir hata oluştu.Hata kodu:13";
        QTest::newRow("empty file")
            << QList<QByteArray>{} << QStringList{} << "Bilgi yok ya da bağlantı kopuk";
    }
    void acroprint()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);

        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        addTerminal(db, "Acroprint", folder);
        // The script appends one line per call, so both the first start and the later "-r" start
        // are recorded.
        writeScript(folder + "/acrocomm.exe", "printf '%s\\n' \"$*\" >> args.txt");
        writeLines(folder + "/DATALOG.DAT", lines);
        // A zero fixed wait lets the read follow the start at once.
        Settings::setValue(QStringLiteral("TerminalImport/acroprintWaitSeconds"), 0);

        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        test::ModalAnswerer answer(QMessageBox::Ok);
        w.cmdTransferiBaslat->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(punches(db), rows);
        QVERIFY2(message.isEmpty() ? answer.text().isEmpty() : answer.text().startsWith(message),
                 qPrintable(answer.text()));
        // DATALOG.DAT is read but never deleted, so its line count is unchanged.
        QCOMPARE(fileLines(folder + "/DATALOG.DAT").size(), lines.size()); // kept
        // The "-r" call is made only after a read that stored punches.
        const QStringList calls{"-s -ec:\\acrocomm\\Datalog.dat", "-r"};
        if (rows.isEmpty()) {
            // args.txt is written by the started script, so the check retries until the file
            // appears.
            QTRY_COMPARE(fileLines(folder + "/args.txt"), calls.mid(0, 1));
        } else {
            QTRY_COMPARE(fileLines(folder + "/args.txt"), calls);
            // YEDEK.TXT gets every line of DATALOG.DAT, skipped ones included: five lines for two
            // punches.
            QCOMPARE(fileLines(data.file("YEDEK.TXT")).size(), lines.size());
        }
    }

    // "MikroHendese 5 Hane ver 1.9": the terminal chosen at the start is the
    // one imported, whatever the list shows later; a missing RECORD.TXT after
    // the result 1 leaves the window open until it is closed.
    void versionOneNineWait()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        QDir(data.path()).mkdir("other");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        addTerminal(db, "MikroHendese 5 Hane ver 1.9", folder);
        // A second terminal in another folder, so a later list change would point at a different
        // folder.
        addTerminal(db, "MikroHendese 5 Hane ver 1.9", data.file("other"));
        // The script writes the result 1 at once, without a delay.
        writeScript(folder + "/PDKSMONITOR.EXE",
                    "echo \"$@\" > args.txt\nprintf '%s\\r\\n' 1 > RETURN.TXT");
        writeLines(folder + "/RECORD.TXT",
                   {rec(28, {{1, "0000001"}, {9, "00042"}, {15, "15/01/08 08:30"}}, ' ')});

        QString counter;
        Progress p;
        p.step = [&](int, const QString &t) { counter = t; };
        frmTerminallerdenBilgiTransferi w(p, [] {});
        w.show();
        w.cmdTransferiBaslat->click();
        // This model waits on its own timer.
        QVERIFY(w.MikroHENDESE_Timer->isActive());
        // Switching the list during the wait must not change the terminal being imported.
        w.cmbTerminal->setCurrentIndex(1);
        QTRY_VERIFY(QFile::exists(folder + "/RETURN.TXT"));
        QCOMPARE(fileLines(folder + "/args.txt"), QStringList{"T D"});
        // One tick is run directly instead of waiting for the timer's interval; it reads the
        // result and RECORD.TXT.
        w.waitTick(w.MikroHENDESE_Timer);
        QVERIFY(!w.isVisible());
        QCOMPARE(punches(db), QStringList{"42|2008-01-15 08:30"});
        QVERIFY(QFile::exists(folder + "/RECORD.TXT")); // kept
        QVERIFY(counter.isEmpty());                     // no running counter for this model

        // Without RECORD.TXT the second run gets the result 1 but has nothing to import.
        QFile::remove(folder + "/RECORD.TXT");
        frmTerminallerdenBilgiTransferi w2(Progress{}, [] {});
        w2.show();
        w2.cmdTransferiBaslat->click();
        QTRY_VERIFY(QFile::exists(folder + "/RETURN.TXT"));
        w2.waitTick(w2.MikroHENDESE_Timer);
        // The window stays open and no longer waiting, with both buttons still disabled.
        QVERIFY(w2.isVisible());
        QVERIFY(!w2.waiting());
        QVERIFY(!w2.cmdTransferiBaslat->isEnabled());
        QVERIFY(!w2.cmdcikis->isEnabled());
        // Since no wait is running, closing asks nothing and hides the window.
        w2.close();
        QVERIFY(!w2.isVisible());
    }

    // A large NEWREC.TXT asks first; No starts nothing.
    void largeNewrec()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        QFile f(folder + "/NEWREC.TXT");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Exactly 150000 bytes is not large enough to ask.
        f.write(QByteArray(150000, 'x'));
        f.close();
        QVERIFY(!largeNewrecQuestion(folder));
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
        f.close();
        // One byte more, 150001, crosses the limit and the question appears.
        QVERIFY(largeNewrecQuestion(folder));
        // 150001 / 1024 is about 146.5, shown truncated as 146 KB.
        QVERIFY(largeNewrecQuestion(folder)->startsWith("İletişim dosyasında 146 KB bilgi var.\n"));

        Database db = openOrCreateDb(PDKS_MDB);
        addTerminal(db, "MikroHENDESE 5 Hane Multiport", folder);
        writeScript(folder + "/Multiport.EXE", "echo started > args.txt");
        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        // Answering No must end the run before the program is started.
        test::ModalAnswerer no(QMessageBox::No);
        w.cmdTransferiBaslat->click();
        QCOMPARE(no.title(), QStringLiteral("Uyarı"));
        QVERIFY(!w.isVisible());
        QVERIFY(!w.waiting());
        // The pause gives a started script time to write args.txt, so its absence shows nothing
        // was started.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(folder + "/args.txt"));
    }

    // The 10-digit Multiport wait closes without a question.
    void closeTenDigitWait()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        // Terminal number 12 reaches the program as "T 012".
        addTerminal(db, "MikroHENDESE 10 Hane Multiport", folder, "12");
        writeScript(folder + "/Multiport.EXE", "echo \"$@\" > args.txt");
        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        w.cmdTransferiBaslat->click();
        QVERIFY(w.MikroHENDESE_Multiport10hane_timer->isActive());
        QTRY_COMPARE(fileLines(folder + "/args.txt"), QStringList{"T 012"});
        // No ModalAnswerer is active, so closing must end this wait without a question.
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.waiting());
    }

    // Closing during a wait asks; No keeps waiting, Yes ends the wait.
    void closeDuringWait()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        addTerminal(db, "MikroHENDESE 5 Hane Multiport", folder);
        // The script never writes a result, and the 600 s bound from init keeps the wait running
        // through both closes.
        writeScript(folder + "/Multiport.EXE", "exit 0");

        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        w.cmdTransferiBaslat->click();
        QVERIFY(w.waiting());
        {
            // Answering No cancels the close: the window stays and the wait goes on.
            test::ModalAnswerer no(QMessageBox::No);
            w.close();
            QCOMPARE(no.text(),
                     QStringLiteral("İletişim işlemini kesmek istediğinizden emin misiniz?"));
            QVERIFY(w.isVisible());
            QVERIFY(w.waiting());
        }
        {
            // Answering Yes both hides the window and ends the wait.
            test::ModalAnswerer yes(QMessageBox::Yes);
            w.close();
            QVERIFY(!w.isVisible());
            QVERIFY(!w.waiting());
        }
    }

    // The window: the list, a run by a file model, the progress on the bar.
    void windowRun()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        {
            // With no terminals the list is empty, and the start fails with an error-code message.
            frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
            QCOMPARE(w.cmbTerminal->count(), 0);
            test::ModalAnswerer answer(QMessageBox::Ok);
            w.show();
            w.cmdTransferiBaslat->click();
            QVERIFY(answer.text().startsWith("Programın çalışmasında bir hata oluştu.Hata kodu:"));
            QVERIFY(!w.isVisible());
        }
        addTerminal(db, "AMANO AM-5200", folder);
        // The key of the second terminal, expected as the item data of list entry 1.
        const qint64 key = addTerminal(db, "TMC 5 HANE", folder);
        // One 18-character record: card 01234, time 0830 and date 15012008, stored as
        // 1234|2008-01-15 08:30 with the leading zero dropped.
        writeLines(folder + "/BILGI.TXT", {rec(18, {{1, "01234"}, {7, "0830"}, {11, "15012008"}})});

        int maximum = -1, last = -1, resets = 0;
        QString status;
        Progress p;
        // begin records the bar's maximum and the status text; step records the last value.
        p.begin = [&](int m, const QString &t) { maximum = m, status = t; };
        p.step = [&](int v, const QString &) { last = v; };
        // The reset callback counts how often the progress is cleared at the end of a run.
        frmTerminallerdenBilgiTransferi w(p, [&] { ++resets; });
        QCOMPARE(w.cmbTerminal->count(), 2);
        QCOMPARE(w.cmbTerminal->currentIndex(), 0);
        w.cmbTerminal->setCurrentIndex(1);
        QCOMPARE(w.cmbTerminal->currentData().toLongLong(), key);
        w.show();
        w.cmdTransferiBaslat->click();
        QVERIFY(!w.isVisible());
        // One record gives a maximum of 1, a last step of 1 and a single reset.
        QCOMPARE(maximum, 1);
        QCOMPARE(last, 1);
        QCOMPARE(status, STATUS_TRANSFER);
        QCOMPARE(resets, 1);
        QCOMPARE(punches(db), QStringList{"1234|2008-01-15 08:30"});
    }
};

PDKS_TEST_MAIN(tst_fileimportwindow)
#include "tst_fileimportwindow.moc"
