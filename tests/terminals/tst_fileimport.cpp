// The terminal file import without its window: each model's files, line
// ends, monthly and record files, bad input, failing disks, the result file,
// the fingerprint database and an import killed midway. The window and the
// vendor programs it waits for are tested in tst_fileimportwindow.

#include "support/builders_fileimport.h"
#include "support/failingdb.h"

#include "common/settings.h"
#include "common/tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <unistd.h>

using namespace pdks;
using namespace pdks::TerminalImport;
using namespace pdks::test;

namespace {

// What a good import should leave of the source: nothing, every line, or the file at zero bytes.
enum class After { Deleted, Kept, Emptied };

} // namespace

// Registered so QTest can carry After in a data column.
Q_DECLARE_METATYPE(After)

class tst_fileimport : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test function and every data row, so each starts with this 600-second
    // wait setting.
    void init() { Settings::setValue(QStringLiteral("TerminalImport/resultWaitSeconds"), 600); }

    // One file per model, imported to the expected rows and YEDEK.TXT lines,
    // the source treated; a second import of the same data adds nothing.
    void fixedColumnModels_data()
    {
        // Each row holds the model, the source file name in the terminal folder, the raw lines,
        // the expected punches as "card|date time", the expected YEDEK.TXT lines and the source's
        // state afterwards.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("yedek");
        QTest::addColumn<After>("after");

        const QStringList twoPunches{QStringLiteral("1234|2008-01-15 08:30"),
                                     QStringLiteral("77|2008-01-15 17:05")};
        {
            // The third line repeats the first, so three lines give two punches while YEDEK.TXT
            // keeps all three. The card 01234 is expected as 1234.
            const QList<QByteArray> l{rec(18, {{1, "01234"}, {7, "0830"}, {11, "15012008"}}),
                                      rec(18, {{1, "00077"}, {7, "1705"}, {11, "15012008"}}),
                                      rec(18, {{1, "01234"}, {7, "0830"}, {11, "15012008"}})};
            QStringList y;
            for (const QByteArray &b : l)
                y << QString::fromLatin1(b);
            QTest::newRow("TMC 5 HANE: 01234 is card 1234, a repeat skipped")
                << "TMC 5 HANE"
                << "BILGI.TXT" << l << twoPunches << y << After::Deleted;
        }
        // The file name is lower case here, and 29 February 2008 is a real leap day.
        QTest::newRow("TMC 4 HANE")
            << "TMC 4 HANE"
            << "bilgi.txt"
            << QList<QByteArray>{rec(18, {{1, "1234"}, {7, "2359"}, {11, "29022008"}})}
            << QStringList{"1234|2008-02-29 23:59"} << QStringList{"1234--235929022008"}
            << After::Deleted;
        QTest::newRow("TMC 6 HANE")
            << "TMC 6 HANE"
            << "BILGI.TXT"
            << QList<QByteArray>{rec(18, {{1, "123456"}, {7, "0000"}, {11, "01122026"}})}
            << QStringList{"123456|2026-12-01 00:00"} << QStringList{"123456000001122026"}
            << After::Deleted;
        // The source line has two leading blanks and a trailing ",IN", but the YEDEK.TXT line
        // expected is the bare record without them.
        QTest::newRow("ArexTek TR3800")
            << "ArexTek TR3800"
            << "DATA.TXT"
            << QList<QByteArray>{"  " + rec(28, {{1, "000042"}, {17, "200801150830"}}) + ",IN"}
            << QStringList{"42|2008-01-15 08:30"}
            << QStringList{QString::fromLatin1(rec(28, {{1, "000042"}, {17, "200801150830"}}))}
            << After::Deleted;
        // No YEDEK.TXT lines are expected for this model.
        QTest::newRow("Promag TR-530")
            << "Promag TR-530"
            << "temp.hst"
            << QList<QByteArray>{rec(
                   26, {{4, "0042"}, {11, "2008"}, {16, "01"}, {19, "15"}, {22, "08:30"}})}
            << QStringList{"42|2008-01-15 08:30"} << QStringList{} << After::Deleted;
        // The source is expected to stay at zero bytes rather than be deleted.
        QTest::newRow("SAHO DM-272")
            << "SAHO DM-272"
            << "data.272"
            << QList<QByteArray>{rec(23, {{3, "00000042"}, {12, "0830"}, {16, "20080115"}})}
            << QStringList{"42|2008-01-15 08:30"} << QStringList{"--00000042-083020080115"}
            << After::Emptied;
        // The file is named after today's date, and its fields are split by commas. Every line
        // stays in the file and nothing goes to YEDEK.TXT. The card " 1234" with a blank is
        // expected as 1234, and the seconds are dropped.
        QTest::newRow("Promag TR-510: today's day file, kept")
            << "Promag TR-510" << QDate::currentDate().toString("yyyyMMdd") + ".TXT"
            << QList<QByteArray>{"000,00042,0,2008-01-15,08:30:00",
                                 "000, 1234,0,2008-01-16,17:05:59"}
            << QStringList{"42|2008-01-15 08:30", "1234|2008-01-16 17:05"} << QStringList{}
            << After::Kept;
    }
    void fixedColumnModels()
    {
        QFETCH(QString, model);
        QFETCH(QString, file);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, yedek);
        QFETCH(After, after);

        // Each row gets its own data folder, so PDKS_DIR, the database and YEDEK.TXT start empty.
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        const QString src = folder + "/" + file;
        Database db = openOrCreateDb(PDKS_MDB);
        const Terminal t = terminalOf(model, folder);

        writeLines(src, lines);
        const Outcome o = runDirectAt(db, t);
        QVERIFY2(!o.message, qPrintable(o.message ? o.message->text : QString()));
        QCOMPARE(punches(db), rows);
        QCOMPARE(fileLines(data.file("YEDEK.TXT")), yedek);
        switch (after) {
        case After::Deleted:
            QVERIFY(!QFile::exists(src));
            break;
        case After::Kept:
            QCOMPARE(fileLines(src).size(), lines.size());
            break;
        case After::Emptied:
            QVERIFY(QFile::exists(src));
            QCOMPARE(QFileInfo(src).size(), 0);
            break;
        }

        // The same data again adds nothing.
        if (after != After::Kept)
            writeLines(src, lines);
        // A Kept source is still in place and is simply read again, while the others were
        // rewritten. Either way the same lines are run a second time and must add no punches.
        const Outcome again = runDirectAt(db, t);
        QVERIFY(!again.message);
        QCOMPARE(again.added, 0);
        QCOMPARE(punches(db), rows);
    }

    // A line ends at CR LF, LF or CR alone, as the terminal's program wrote it.
    // A line that cannot be read, after lines of any kind, stops the file by
    // its name and line number and keeps it.
    void lineEnds_data()
    {
        // end holds the line-end bytes; empty means each line takes its own end from mixed.
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<bool>("damagedThird");
        // Four kinds of line end, each with and without the damaged line: eight rows.
        for (const bool damaged : {false, true}) {
            const char *what = damaged ? ", third line damaged" : "";
            QTest::addRow("CR LF%s", what) << QByteArray("\r\n") << damaged;
            QTest::addRow("LF%s", what) << QByteArray("\n") << damaged;
            QTest::addRow("CR alone%s", what) << QByteArray("\r") << damaged;
            QTest::addRow("mixed%s", what) << QByteArray() << damaged;
        }
    }
    void lineEnds()
    {
        QFETCH(QByteArray, end);
        QFETCH(bool, damagedThird);
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString src = data.file("term/BILGI.TXT");
        // The damaged third line is cut short, so it cannot be read as a record of this model.
        const QList<QByteArray> lines{
            rec(18, {{1, "123456"}, {7, "0830"}, {11, "01122026"}}),
            rec(18, {{1, "123456"}, {7, "1705"}, {11, "01122026"}}),
            damagedThird ? QByteArray("123456 08")
                         : rec(18, {{1, "000042"}, {7, "0800"}, {11, "02122026"}})};
        // In the mixed case the three lines end with CR, LF and CR LF, in that order.
        const QList<QByteArray> mixed{"\r", "\n", "\r\n"};
        QByteArray bytes;
        for (int i = 0; i < lines.size(); ++i)
            bytes += lines[i] + (end.isEmpty() ? mixed[i] : end);
        {
            // The bytes are written exactly as built, with the chosen ends.
            QFile f(src);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        Database db = openOrCreateDb(PDKS_MDB);
        const Outcome o = runDirectAt(db, terminalOf("TMC 6 HANE", data.file("term")));
        // A damaged file must leave nothing behind: no punches, the source unchanged byte for
        // byte, and no YEDEK.TXT.
        if (damagedThird) {
            QVERIFY(o.message);
            QVERIFY2(o.message->text.contains("BILGI.TXT dosyasının 3. satırı okunamadı"),
                     qPrintable(o.message->text));
            QCOMPARE(punches(db), QStringList{});
            QCOMPARE(fileBytes(src), bytes);
            QVERIFY(!QFile::exists(data.file("YEDEK.TXT")));
            return;
        }
        QVERIFY2(!o.message, qPrintable(o.message ? o.message->text : QString()));
        QCOMPARE(punches(db), (QStringList{"123456|2026-12-01 08:30", "123456|2026-12-01 17:05",
                                           "42|2026-12-02 08:00"}));
        // YEDEK.TXT is expected to end every line with CR LF, whatever ends the source had.
        QByteArray yedek;
        for (const QByteArray &l : lines)
            yedek += l + "\r\n";
        QCOMPARE(fileBytes(data.file("YEDEK.TXT")), yedek);
        QVERIFY(!QFile::exists(src));
    }

    // Monthly files: previous month, then current month; January reads December.
    void monthlyFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("prevName");
        QTest::addColumn<QString>("curName");
        QTest::addColumn<QList<QByteArray>>("prevLines");
        QTest::addColumn<QList<QByteArray>>("curLines");
        QTest::addColumn<QStringList>("rows");

        // On the fixed date of 15 January 2008 the previous month is December 2007, so the pair is
        // 12-2007 and 01-2008.
        QTest::newRow("Parite 6016 in January")
            << "Parite 6016"
            << "12-2007.txt"
            << "01-2008.txt" << QList<QByteArray>{"IN, 000000000115.12.2007  08:30  00042"}
            << QList<QByteArray>{"OUT,000000000215.01.2008  17:05  00042"}
            << QStringList{"42|2007-12-15 08:30", "42|2008-01-15 17:05"};
        // The records are numbered 130 to 132. The expected punches come from 130 and 132 only;
        // record 131, at 09:00, is absent.
        QTest::newRow("BKS-4700: 131 records skipped")
            << "BKS-4700"
            << "evt-0712.txt"
            << "evt-0801.txt"
            << QList<QByteArray>{rec(22, {{1, "130"}, {4, "0712150830"}, {18, "00042"}}),
                                 rec(22, {{1, "131"}, {4, "0712150900"}, {18, "00042"}})}
            << QList<QByteArray>{rec(22, {{1, "132"}, {4, "0801151705"}, {18, "00042"}})}
            << QStringList{"42|2007-12-15 08:30", "42|2008-01-15 17:05"};
    }
    void monthlyFiles()
    {
        QFETCH(QString, model);
        QFETCH(QString, prevName);
        QFETCH(QString, curName);
        QFETCH(QList<QByteArray>, prevLines);
        QFETCH(QList<QByteArray>, curLines);
        QFETCH(QStringList, rows);

        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        // A fixed clock chooses the month pair, so the test does not depend on today's date.
        const QDateTime now(QDate(2008, 1, 15), QTime(14, 30, 5));
        writeLines(folder + "/" + prevName, prevLines);
        writeLines(folder + "/" + curName, curLines);
        // Left by copies cut off in an earlier run, and a file of another program.
        const QStringList cutOff{".evt-0712.txt311207235959.k3j9.tmp",
                                 ".NEWREC.TXT15012008143005.zz.tmp"};
        // Every one of these is written for both models. Only .kasa.txt.ab.tmp must survive every
        // run; the two cutOff names must be gone after the BKS-4700 run.
        for (const QString &name : cutOff + QStringList{".kasa.txt.ab.tmp"})
            writeLines(folder + "/" + name, {"x"});

        const Outcome o = runDirectAt(db, terminalOf(model, folder), now);
        QVERIFY(!o.message);
        QCOMPARE(punches(db), rows);
        QVERIFY(!QFile::exists(folder + "/" + curName));
        // Parite 6016 deletes both monthly files. BKS-4700 keeps the previous month and leaves a
        // copy of the current one named with the run's time appended: 150108143005 from the fixed
        // clock 15.01.08 14:30:05.
        if (model == "Parite 6016") {
            QVERIFY(!QFile::exists(folder + "/" + prevName));
        } else {
            QVERIFY(QFile::exists(folder + "/" + prevName)); // the previous month is kept
            QCOMPARE(fileLines(folder + "/" + curName + "150108143005").size(), curLines.size());
            // The import copies there again: what earlier copies left goes first.
            for (const QString &name : cutOff)
                QVERIFY2(!QFile::exists(folder + "/" + name), qPrintable(name));
        }
        QVERIFY(QFile::exists(folder + "/.kasa.txt.ab.tmp"));

        // Only the previous month's file: imported, then "no data" for the current one.
        writeLines(folder + "/" + prevName, prevLines);
        const Outcome second = runDirectAt(db, terminalOf(model, folder), now);
        QVERIFY(second.message);
        QCOMPARE(second.message->text, QStringLiteral("Transfer edilmiş bilgi bulunamadı."));
        QCOMPARE(second.message->title, QStringLiteral("Bilgi yok"));
        QCOMPARE(second.added, 0);
        QCOMPARE(QFile::exists(folder + "/" + prevName), model != "Parite 6016");

        // An empty previous month is passed over; the current month is read.
        writeLines(folder + "/" + prevName, {});
        // An empty previous file and a new current punch for card 43 must add exactly that one
        // punch.
        writeLines(folder + "/" + curName,
                   {model == "Parite 6016"
                        ? QByteArray("IN, 000000000316.01.2008  07:00  00043")
                        : rec(22, {{1, "130"}, {4, "0801160700"}, {18, "00043"}})});
        const Outcome third = runDirectAt(db, terminalOf(model, folder), now);
        QVERIFY(!third.message);
        QCOMPARE(third.added, 1);
    }

    // Record files read from the position in KAYITNO.
    void recordFilePosition()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        const Terminal t = terminalOf("MikroHendese 5 Hane", folder);

        // Builds record n for a card, padded with blanks, at 08:mm where mm = n mod 60. For
        // example, line(121, 1121) is the first record after position 120 and gives 1121 at 08:01.
        auto line = [](int n, int card) {
            const QByteArray no = QByteArray::number(n).rightJustified(7, '0');
            const QByteArray c = QByteArray::number(card).rightJustified(5, '0');
            const QByteArray mm = QByteArray::number(n % 60).rightJustified(2, '0');
            return rec(28,
                       {{1, no.constData()},
                        {9, c.constData()},
                        {15, "15/01/08"},
                        {24, "08:"},
                        {27, mm.constData()}},
                       ' ');
        };
        QList<QByteArray> lines;
        for (int i = 1; i <= 150; ++i)
            lines << line(i, 1000 + i);
        writeLines(folder + "/RECORD.TXT", lines);
        // With the position at 120 of 150 records, 30 are added, all 150 go to YEDEK.TXT, and
        // KAYITNO moves to 150.
        writeLines(data.file("KAYITNO"), {"120"});

        Outcome o = runDirectAt(db, t);
        QVERIFY(!o.message);
        QCOMPARE(o.added, 30);
        QCOMPARE(punches(db).first(), QStringLiteral("1121|2008-01-15 08:01"));
        QCOMPARE(fileLines(data.file("YEDEK.TXT")).size(), 150);
        QCOMPARE(fileLines(data.file("KAYITNO")), QStringList{"150"});
        // The record file is kept, not deleted.
        QVERIFY(QFile::exists(folder + "/RECORD.TXT"));

        // Numbering restarted below the position: the file is read from its start.
        writeLines(folder + "/RECORD.TXT", {line(1, 2001), line(2, 2002)});
        o = runDirectAt(db, t);
        QCOMPARE(o.added, 2);
        QCOMPARE(fileLines(data.file("KAYITNO")), QStringList{"2"});

        // A missing KAYITNO reads as 0; what is known is skipped.
        QFile::remove(data.file("KAYITNO"));
        // Without KAYITNO both lines are read. Record 1 for card 2001 came in just before and
        // counts as skipped, so only record 3 is added.
        writeLines(folder + "/RECORD.TXT", {line(1, 2001), line(3, 2003)});
        o = runDirectAt(db, t);
        QCOMPARE(o.added, 1);
        QCOMPARE(o.skipped, 1);

        // The 10-digit layout: eight hexadecimal digits.
        const Terminal ten = terminalOf("MikroHendese", folder);
        writeLines(folder + "/RECORD.TXT",
                   {rec(33, {{1, "0000005"}, {11, "FFFFFFFF"}, {20, "15/01/08 09:10"}}, ' ')});
        writeLines(data.file("KAYITNO"), {"4"});
        o = runDirectAt(db, ten);
        QVERIFY(!o.message);
        QCOMPARE(punches(db).last(), QStringLiteral("4294967295|2008-01-15 09:10"));
    }

    // Bad input: the run's messages or a quiet end; never half a file.
    void badInput_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QString>("message"); // a part of it; empty: a quiet end

        // A valid line comes first, so each case also shows that a later bad line keeps the good
        // one out.
        const QByteArray good = rec(18, {{1, "01234"}, {7, "0830"}, {11, "15012008"}});
        QTest::newRow("short line") << "TMC 5 HANE"
                                    << "BILGI.TXT" << QList<QByteArray>{good, "01234 0830"}
                                    << "BILGI.TXT dosyasının 2. satırı okunamadı";
        QTest::newRow("letters in the date")
            << "TMC 5 HANE"
            << "BILGI.TXT"
            << QList<QByteArray>{good, rec(18, {{1, "01234"}, {7, "0830"}, {11, "1A012008"}})}
            << "Programın çalışmasında bir hata oluştu.Hata kodu:13";
        QTest::newRow("31 February")
            << "TMC 5 HANE"
            << "BILGI.TXT"
            << QList<QByteArray>{good, rec(18, {{1, "01234"}, {7, "0830"}, {11, "31022008"}})}
            << "Geçersiz tarih";
        QTest::newRow("hour 25")
            << "TMC 5 HANE"
            << "BILGI.TXT"
            << QList<QByteArray>{good, rec(18, {{1, "01234"}, {7, "2530"}, {11, "15012008"}})}
            << "Geçersiz saat";
        QTest::newRow("letters in a 5-digit card")
            << "MikroHendese 5 Hane"
            << "RECORD.TXT"
            << QList<QByteArray>{rec(28, {{1, "0000001"}, {9, "00042"}, {15, "15/01/08 08:30"}},
                                     ' '),
                                 rec(28, {{1, "0000002"}, {9, "00A42"}, {15, "15/01/08 08:30"}},
                                     ' ')}
            << "Kart numarası sayı değil";
        QTest::newRow("blank in a hex card")
            << "MikroHendese"
            << "RECORD.TXT"
            << QList<QByteArray>{rec(33, {{1, "0000001"}, {11, "0000002A"}, {20, "15/01/08 08:30"}},
                                     ' '),
                                 rec(33, {{1, "0000002"}, {11, " 000002A"}, {20, "15/01/08 08:30"}},
                                     ' ')}
            << "Geçersiz kart numarası";
        QTest::newRow("TR-510 line with four fields")
            << "Promag TR-510" << QDate::currentDate().toString("yyyyMMdd") + ".TXT"
            << QList<QByteArray>{"000,00042,0,2008-01-15,08:30:00", "000,00042,0,2008-01-15"}
            << "Alan sayısı eksik";
        // An empty file ends quietly with no message and still imports nothing.
        QTest::newRow("empty file") << "TMC 5 HANE"
                                    << "BILGI.TXT" << QList<QByteArray>{} << "";
        // An empty name means no file is written at all.
        QTest::newRow("missing file")
            << "TMC 5 HANE"
            << "" << QList<QByteArray>{} << " tarihine ait transfer edilmiş bilgi bulunamadı.";
        QTest::newRow("missing folder")
            << "ArexTek TR3800"
            << "-" << QList<QByteArray>{} << " tarihine ait transfer edilmiş bilgi bulunamadı.";
        QTest::newRow("model without software")
            << "AMANO AM-5200"
            << "" << QList<QByteArray>{} << "yazılımı mevcut değildir";
    }
    void badInput()
    {
        QFETCH(QString, model);
        QFETCH(QString, file);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QString, message);

        test::DataDir data;
        QDir(data.path()).mkdir("term");
        QString folder = data.file("term");
        // The "-" row points the terminal at a folder named nowhere that is never made.
        if (file == "-")
            folder = data.file("nowhere");
        Database db = openOrCreateDb(PDKS_MDB);
        const QString src = folder + "/" + file;
        if (!file.isEmpty() && file != "-")
            writeLines(src, lines);
        // KAYITNO starts at 0 so the test can check that no case moves the position.
        writeLines(data.file("KAYITNO"), {"0"});
        // Compared after the run: bad input must leave the source exactly as it was.
        const QByteArray before = fileBytes(src);

        const Outcome o = runDirectAt(db, terminalOf(model, folder));
        if (message.isEmpty()) {
            QVERIFY(!o.message);
        } else {
            QVERIFY(o.message);
            QVERIFY2(o.message->text.contains(message), qPrintable(o.message->text));
        }
        // In every case: no punches, no change of position, and no YEDEK.TXT.
        QCOMPARE(punches(db), QStringList{});
        QCOMPARE(fileBytes(src), before);
        QCOMPARE(fileLines(data.file("KAYITNO")), QStringList{"0"});
        QVERIFY(!QFile::exists(data.file("YEDEK.TXT")));
    }

    // A source that cannot be deleted: the punches are in, the user is told.
    void sourceCannotBeDeleted()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString src = data.file("term/DATA.TXT");
        writeLines(src, {rec(28, {{1, "000042"}, {17, "200801150830"}})});
        // chattr +i makes the file undeletable. It needs privileges and a file system that
        // supports it; otherwise the test is skipped.
        if (QProcess::execute("chattr", {"+i", src}) != 0)
            QSKIP("the file system cannot make a file undeletable here");
        Database db = openOrCreateDb(PDKS_MDB);
        const Outcome o = runDirectAt(db, terminalOf("ArexTek TR3800", data.file("term")));
        // Cleared right after the run, before any check that could return early, so the data
        // folder can still be removed.
        QProcess::execute("chattr", {"-i", src});
        QVERIFY(o.message);
        QVERIFY2(o.message->text.contains("DATA.TXT dosyası silinemedi"),
                 qPrintable(o.message->text));
        QCOMPARE(punches(db), QStringList{"42|2008-01-15 08:30"});
        QVERIFY(QFile::exists(src));
        // The next run finds the same punch already in and adds none.
        const Outcome again = runDirectAt(db, terminalOf("ArexTek TR3800", data.file("term")));
        QCOMPARE(again.added, 0);
    }

    // YEDEK.TXT on a full disk: the punches are in, the copy is not cut short,
    // the user is told and the source stays for the next run.
    void yedekOnFullDisk()
    {
        test::DataDir data;
        // A 2 MB file system for the data folder, so a full disk can be forced; the test is
        // skipped where this process may not mount one.
        test::SmallDisk disk(data.path(), "size=2m");
        if (!disk.mounted())
            QSKIP("this process may not mount a file system");
        QDir(data.path()).mkdir("term");
        const QString src = data.file("term/BILGI.TXT");
        // Many copies of one punch: one row in the database, a long copy.
        const QByteArray line = rec(18, {{1, "000042"}, {7, "0830"}, {11, "01122026"}});
        // 20000 lines of 18 characters plus a line end come to about 400 KB.
        writeLines(src, QList<QByteArray>(20000, line));
        const QByteArray source = fileBytes(src);
        // YEDEK.TXT already holds a line, and a failed append must leave it byte for byte.
        const QByteArray earlier = "EARLIER RECORD\r\n";
        {
            QFile y(data.file("YEDEK.TXT"));
            QVERIFY(y.open(QIODevice::WriteOnly));
            QCOMPARE(y.write(earlier), earlier.size());
        }
        Database db = openOrCreateDb(PDKS_MDB);
        // Room for the database's one row, not for the copy's 400 KB.
        disk.fill(200 * 1024);
        const Terminal t = terminalOf("TMC 6 HANE", data.file("term"));

        const Outcome o = runDirectAt(db, t);
        QVERIFY(o.message);
        QVERIFY2(o.message->text.contains("YEDEK.TXT dosyasına yazılamadı"),
                 qPrintable(o.message->text));
        QVERIFY2(o.message->text.contains("diskte yer kalmadı"), qPrintable(o.message->text));
        QCOMPARE(punches(db), QStringList{"42|2026-12-01 08:30"});
        QCOMPARE(fileBytes(data.file("YEDEK.TXT")), earlier);
        QCOMPARE(fileBytes(src), source);

        // With room again the same file completes the copy and adds nothing twice.
        QVERIFY(QFile::remove(data.file("filler")));
        const Outcome again = runDirectAt(db, t);
        QVERIFY2(!again.message, qPrintable(again.message ? again.message->text : QString()));
        QCOMPARE(again.added, 0);
        QCOMPARE(punches(db), QStringList{"42|2026-12-01 08:30"});
        // The second run appends the whole source after the earlier line, then deletes the source.
        QCOMPARE(fileBytes(data.file("YEDEK.TXT")), earlier + source);
        QVERIFY(!QFile::exists(src));
    }

    void importOnNearlyFullDisk_data()
    {
        QTest::addColumn<int>("freeKb");
        // From no room at all up to 32 KB, so the disk runs out at different points of the write.
        for (int kb : {0, 4, 8, 12, 16, 24, 32})
            QTest::addRow("%d KB free", kb) << kb;
    }

    // A disk too full for the new punches is told in Turkish however little
    // room is left: whether the rows or only their commit find the disk full.
    void importOnNearlyFullDisk()
    {
        QFETCH(int, freeKb);
        test::DataDir data;
        test::SmallDisk disk(data.path(), "size=2m");
        if (!disk.mounted())
            QSKIP("this process may not mount a file system");
        QDir(data.path()).mkdir("term");
        const QString src = data.file("term/BILGI.TXT");
        QList<QByteArray> lines;
        // 3000 distinct cards from 100000 upward, all at 08:30 on 1 December 2026.
        for (int i = 0; i < 3000; ++i) {
            const QByteArray card = QByteArray::number(100000 + i);
            lines << rec(18, {{1, card.constData()}, {7, "0830"}, {11, "01122026"}});
        }
        writeLines(src, lines);
        const QByteArray source = fileBytes(src);
        Database db = openOrCreateDb(PDKS_MDB);
        disk.fill(qint64(freeKb) * 1024);

        const Outcome o = runDirectAt(db, terminalOf("TMC 6 HANE", data.file("term")));
        QVERIFY(o.message);
        QVERIFY2(o.message->text.contains("Hata kodu:3035"), qPrintable(o.message->text));
        QVERIFY2(o.message->text.contains("Diskte yer kalmadı; PDKS.MDB veritabanı yazılamadı."),
                 qPrintable(o.message->text));
        // However little room is left, no punches stay in and the source is untouched.
        QCOMPARE(punches(db), QStringList{});
        QCOMPARE(fileBytes(src), source);
    }

    // The result file as the wait reads it: an empty one is no result yet.
    void resultFile()
    {
        test::DataDir data;
        // A missing return.txt and an empty one both read as no result yet. A leading blank still
        // parses, so " -2" gives -2.
        QVERIFY(!readResultFile(data.path()));
        writeLines(data.file("return.txt"), {});
        QVERIFY(!readResultFile(data.path()));
        writeLines(data.file("return.txt"), {" -2"});
        QCOMPARE(readResultFile(data.path()), std::optional<int>(-2));
        writeLines(data.file("return.txt"), {"2"});
        QCOMPARE(readResultFile(data.path()), std::optional<int>(2));
        QVERIFY(!resultMessage(2)); // polled on
        deleteResultFile(data.path());
        QVERIFY(!QFile::exists(data.file("return.txt")));
    }

    // The fingerprint program's database in SQLite form: rows read are
    // imported, then deleted; rows without a card stay and are counted; a
    // row added after the read stays.
    void attendanceDbSqlite()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        QDir(data.path()).mkdir("yedek");
        const QString folder = data.file("term");
        const QString att = folder + "/ATT2000.MDB";
        {
            // User 1 has card 00042 and user 2 a blank card, while user 3 has no USERINFO row at
            // all.
            Database v = Database::create(att, {});
            v.exec("CREATE TABLE USERINFO (USERID INTEGER, BADGENUMBER TEXT)");
            v.exec("CREATE TABLE CHECKINOUT (USERID INTEGER, CHECKTIME DATETIME, CHECKTYPE TEXT)");
            v.exec("INSERT INTO USERINFO VALUES (1,'00042'),(2,'')");
            // User 1 has two rows in the same 14:30 minute, which give one punch, and one at
            // 17:05. Users 2 and 3 have one row each and no card, and those two rows are the count
            // in the message.
            v.exec("INSERT INTO CHECKINOUT VALUES (1,'2008-01-15 14:30:59','I'),"
                   "(1,'2008-01-15 14:30:10','I'),(2,'2008-01-15 08:00:00','I'),"
                   "(3,'2008-01-15 08:00:00','I'),(1,'2008-01-15 17:05:00','O')");
        }
        writeLines(data.file("BACKUP.INI"), {"BACKUP KLASORU=" + data.file("yedek").toLatin1()});
        Database db = openOrCreateDb(PDKS_MDB);

        Progress p;
        bool added = false;
        // Only at the first progress step is a sixth row inserted. It must survive the run's
        // deletion and be taken by the next run.
        p.step = [&](int, const QString &) {
            if (added)
                return;
            added = true;
            Database v = Database::open(att);
            v.exec("INSERT INTO CHECKINOUT VALUES (1,'2008-01-16 08:00:00','I')");
        };
        // The run's clock of 15 January 2008 18:00:01 names the copy ATT2000.MDB15012008180001.
        Context ctx{db, terminalOf("Fingerprint 4", folder), p,
                    QDateTime(QDate(2008, 1, 15), QTime(18, 0, 1))};
        const Outcome o = runDirect(ctx);
        QVERIFY(o.message);
        QCOMPARE(
            o.message->text,
            QStringLiteral("Kart numarası tanımlı olmayan kullanıcılara ait 2 kayıt aktarılmadı."));
        QCOMPARE(punches(db), (QStringList{"42|2008-01-15 14:30", "42|2008-01-15 17:05"}));
        QVERIFY(QFile::exists(data.file("yedek/ATT2000.MDB15012008180001")));
        {
            Database v = Database::open(att);
            QSqlQuery q = v.exec("SELECT USERID, CHECKTIME FROM CHECKINOUT ORDER BY rowid");
            QStringList left;
            while (q.next())
                left << q.value(0).toString() + " " + q.value(1).toString();
            // What is left: the two rows without a card and the row added during the run. The
            // imported rows of user 1 are gone.
            QCOMPARE(left, (QStringList{"2 2008-01-15 08:00:00", "3 2008-01-15 08:00:00",
                                        "1 2008-01-16 08:00:00"}));
            // The backup, made before the deletion, holds every row of the run
            // (and the one added meanwhile).
            Database b = Database::open(data.file("yedek/ATT2000.MDB15012008180001"));
            QCOMPARE(b.scalar("SELECT count(*) FROM CHECKINOUT").toInt(), 6);
        }

        // The next run takes the row added meanwhile; an empty table does nothing.
        Context again{db, terminalOf("Fingerprint 4", folder), Progress{},
                      QDateTime(QDate(2008, 1, 16), QTime(9, 0))};
        // The row added during the first run is the one new punch.
        QCOMPARE(runDirect(again).added, 1);
        {
            Database v = Database::open(att);
            v.exec("DELETE FROM CHECKINOUT");
        }
        const Outcome empty = runDirect(again);
        QVERIFY(!empty.message);
        // After three runs, the last two with the same clock, two files are expected in the copy
        // folder.
        QCOMPARE(QDir(data.file("yedek")).entryList(QDir::Files).size(), 2);

        // Not a database: the general error message, nothing imported.
        writeLines(att, {"not a database"});
        const Outcome bad = runDirect(again);
        QVERIFY(bad.message);
        QVERIFY(
            bad.message->text.startsWith("Programın çalışmasında bir hata oluştu.Hata kodu:3049"));
    }

    // The copy of the vendor database goes where the upkeep puts its copies,
    // wherever the program was started from.
    void attendanceDbBackupFolder_data()
    {
        QTest::addColumn<QString>("setting"); // "@" stands for the data folder
        QTest::addColumn<QString>("copyIn");  // relative to the data folder
        QTest::newRow("relative folder") << "yedek"
                                         << "yedek";
        QTest::newRow("relative with backslashes") << "yedek\\alt"
                                                   << "yedek/alt";
        // A path of another system is expected to fall back to the data folder itself.
        QTest::newRow("the default, another system's path") << "C:\\PROGRAM FILES\\Z8"
                                                            << ".";
        QTest::newRow("absolute folder") << "@/yedek"
                                         << "yedek";
        // A folder that does not exist also falls back to the data folder.
        QTest::newRow("missing folder") << "@/yok"
                                        << ".";
    }
    void attendanceDbBackupFolder()
    {
        QFETCH(QString, setting);
        QFETCH(QString, copyIn);
        test::DataDir data;
        QDir(data.path()).mkpath("term");
        QDir(data.path()).mkpath("yedek/alt");
        const QString att = data.file("term/ATT2000.MDB");
        {
            Database v = Database::create(att, {});
            v.exec("CREATE TABLE USERINFO (USERID INTEGER, BADGENUMBER TEXT)");
            v.exec("CREATE TABLE CHECKINOUT (USERID INTEGER, CHECKTIME DATETIME, CHECKTYPE TEXT)");
            v.exec("INSERT INTO USERINFO VALUES (1,'00042')");
            v.exec("INSERT INTO CHECKINOUT VALUES (1,'2008-01-15 08:30:00','I')");
        }
        // @ becomes the data folder's absolute path.
        setting.replace("@", data.path());
        writeLines(data.file("BACKUP.INI"), {"BACKUP KLASORU=" + setting.toLatin1()});
        Database db = openOrCreateDb(PDKS_MDB);

        // The working folder is moved to an empty temporary folder for the run, so the final
        // isEmpty check catches anything written through a relative path.
        const QString startedIn = QDir::currentPath();
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        Context ctx{db, terminalOf("Fingerprint 4", data.file("term")), Progress{},
                    QDateTime(QDate(2008, 1, 15), QTime(18, 0, 1))};
        const Outcome o = runDirect(ctx);
        // Restored before any check, since a failing check returns early and would leave the
        // process in the temporary folder.
        QDir::setCurrent(startedIn);

        QVERIFY2(!o.message, qPrintable(o.message ? o.message->text : QString()));
        QCOMPARE(punches(db), QStringList{"42|2008-01-15 08:30"});
        QVERIFY(QFile::exists(data.file(copyIn + "/ATT2000.MDB15012008180001")));
        Database v = Database::open(att);
        // The imported row is deleted from the fingerprint program's table.
        QCOMPARE(v.scalar("SELECT count(*) FROM CHECKINOUT").toInt(), 0);
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    // Run in a child process that the test kills midway.
    void childImport()
    {
        // Set only in the environment killedMidway gives its child, so an ordinary run skips this
        // function.
        const QByteArray dir = qgetenv("PDKS_CHILD_IMPORT_DIR");
        if (dir.isEmpty())
            QSKIP("run only as the child of killedMidway");
        qputenv("PDKS_DIR", dir);
        Database db = openOrCreateDb(PDKS_MDB);
        Progress p;
        // The 20th step stands still until the kill: the import is cut
        // midway however fast or busy the machine.
        p.step = [](int v, const QString &) {
            // The counter is static, so it counts across calls. Each step is printed and flushed
            // so the parent sees it through the pipe at once.
            static int steps = 0;
            printf("step %d\n", v);
            fflush(stdout);
            if (++steps == 20)
                for (;;)
                    ::pause();
        };
        // The result is ignored; only the database and the file are examined after the kill.
        Context ctx{db, terminalOf("TMC 6 HANE", QString::fromLocal8Bit(dir) + "/term"), p};
        runDirect(ctx);
    }

    // An import killed midway leaves every punch of the file or none, and the
    // source untouched.
    void killedMidway()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString src = data.file("term/BILGI.TXT");
        QList<QByteArray> lines;
        // 20000 lines over 1000 cards, with hour i mod 24, minute i mod 60 and day 1 + (i / 1440
        // mod 28). For example, i = 1500 gives card 100500, 1200 and day 02, so the line is
        // 100500120002012008.
        for (int i = 0; i < 20000; ++i) {
            const QByteArray card = QByteArray::number(100000 + i % 1000);
            const QByteArray hhmm =
                QByteArray::number(i % 24 * 100 + i % 60).rightJustified(4, '0');
            const QByteArray day = QByteArray::number(1 + i / 1440 % 28).rightJustified(2, '0');
            lines << card + hhmm + day + "012008";
        }
        writeLines(src, lines);
        const QByteArray before = fileBytes(src);
        {
            // The database is created here, and its handle is let go before the child starts.
            Database db = openOrCreateDb(PDKS_MDB);
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PDKS_CHILD_IMPORT_DIR", data.path());
        child.setProcessEnvironment(env);
        // The test program runs itself with only childImport selected.
        child.start(QCoreApplication::applicationFilePath(), {"childImport"});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        // Output is read until twenty step lines are seen, waiting up to 10 s for each read; by
        // then the child is stuck in its 20th step.
        while (out.count("step") < 20 && child.waitForReadyRead(10000))
            out += child.readAllStandardOutput();
        QVERIFY2(out.count("step") >= 20, out.constData());
        // On Unix, kill sends SIGKILL, so the child cannot finish or clean up.
        child.kill();
        child.waitForFinished();

        Database db = openOrCreateDb(PDKS_MDB);
        const int n = db.scalar("SELECT count(*) FROM HAREKETT").toInt();
        QCOMPARE(n, 0); // killed before its commit: none of the file
        QCOMPARE(fileBytes(src), before);
    }
};

// Runs the tests with a QCoreApplication, after initTestProcess.
PDKS_GUILESS_TEST_MAIN(tst_fileimport)
#include "tst_fileimport.moc"
