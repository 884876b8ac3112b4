#include "common/dbfiles.h"
#include "common/settings.h"
#include "common/tables.h"
#include "support/failingdb.h"
#include "support/windowtest.h"
#include "terminals/fileimport.h"
#include "terminals/terminaldefs.h"
#include "terminals/ui/frmTerminallerdenBilgiTransferi.h"
#include "testenv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <thread>

using namespace pdks;
using namespace pdks::TerminalImport;

namespace {

// A record of the given length with the texts at their 1-based positions.
QByteArray rec(int length, std::initializer_list<std::pair<int, const char *>> parts,
               char fill = '-')
{
    QByteArray r(length, fill);
    for (const auto &[pos, text] : parts) {
        const QByteArray t(text);
        r.replace(pos - 1, t.size(), t);
    }
    return r.left(length);
}

void writeLines(const QString &path, const QList<QByteArray> &lines)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &l : lines)
        f.write(l + "\r\n");
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList fileLines(const QString &path)
{
    QStringList out;
    const QByteArray b = fileBytes(path);
    for (const QByteArray &l : b.split('\n'))
        if (!l.isEmpty())
            out << QString::fromLatin1(l).remove(QLatin1Char('\r'));
    return out;
}

// HAREKETT as "card|yyyy-MM-dd HH:mm", in key order.
QStringList punches(Database &db)
{
    QStringList out;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT KART, SAAT, TARIH FROM HAREKETT ORDER BY DOSYANO"));
    while (q.next()) {
        out << QStringLiteral("%1|%2")
                   .arg(q.value(0).toLongLong())
                   .arg(q.value(1).toString().left(16));
        if (q.value(2).toString() != q.value(1).toString().left(10))
            out << QStringLiteral("TARIH mismatch");
    }
    return out;
}

enum class After { Deleted, Kept, Emptied };

qint64 addTerminal(Database &db, const QString &model, const QString &folder,
                   const QString &no = QStringLiteral("7"))
{
    Terminal t;
    t.adi = model.left(30);
    t.model = model;
    t.yol = folder;
    t.no = no;
    return Terminals::write(db, t);
}

Terminal terminalOf(const QString &model, const QString &folder)
{
    Terminal t;
    t.adi = model.left(30);
    t.model = model;
    t.yol = folder;
    t.no = QStringLiteral("7");
    return t;
}

Outcome runDirectAt(Database &db, const Terminal &t,
                    const QDateTime &now = QDateTime::currentDateTime())
{
    Context ctx{db, t, Progress{}, now};
    return runDirect(ctx);
}

// A stand-in for a vendor program: a shell script under the program's name.
void writeScript(const QString &path, const QByteArray &body, bool executable = true)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    QFile::setPermissions(path, executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup
                                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

Q_DECLARE_METATYPE(After)

class tst_fileimport : public QObject
{
    Q_OBJECT

private slots:
    void init() { Settings::setValue(QStringLiteral("TerminalImport/resultWaitSeconds"), 600); }

    // One file per model, imported to the expected rows and YEDEK.TXT lines,
    // the source treated; a second import of the same data adds nothing.
    void fixedColumnModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("yedek");
        QTest::addColumn<After>("after");

        const QStringList twoPunches{QStringLiteral("1234|2008-01-15 08:30"),
                                     QStringLiteral("77|2008-01-15 17:05")};
        {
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
        QTest::newRow("ArexTek TR3800")
            << "ArexTek TR3800"
            << "DATA.TXT"
            << QList<QByteArray>{"  " + rec(28, {{1, "000042"}, {17, "200801150830"}}) + ",IN"}
            << QStringList{"42|2008-01-15 08:30"}
            << QStringList{QString::fromLatin1(rec(28, {{1, "000042"}, {17, "200801150830"}}))}
            << After::Deleted;
        QTest::newRow("Promag TR-530")
            << "Promag TR-530"
            << "temp.hst"
            << QList<QByteArray>{rec(
                   26, {{4, "0042"}, {11, "2008"}, {16, "01"}, {19, "15"}, {22, "08:30"}})}
            << QStringList{"42|2008-01-15 08:30"} << QStringList{} << After::Deleted;
        QTest::newRow("SAHO DM-272")
            << "SAHO DM-272"
            << "data.272"
            << QList<QByteArray>{rec(23, {{3, "00000042"}, {12, "0830"}, {16, "20080115"}})}
            << QStringList{"42|2008-01-15 08:30"} << QStringList{"--00000042-083020080115"}
            << After::Emptied;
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
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<bool>("damagedThird");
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
        const QList<QByteArray> lines{
            rec(18, {{1, "123456"}, {7, "0830"}, {11, "01122026"}}),
            rec(18, {{1, "123456"}, {7, "1705"}, {11, "01122026"}}),
            damagedThird ? QByteArray("123456 08")
                         : rec(18, {{1, "000042"}, {7, "0800"}, {11, "02122026"}})};
        const QList<QByteArray> mixed{"\r", "\n", "\r\n"};
        QByteArray bytes;
        for (int i = 0; i < lines.size(); ++i)
            bytes += lines[i] + (end.isEmpty() ? mixed[i] : end);
        {
            QFile f(src);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        Database db = openOrCreateDb(PDKS_MDB);
        const Outcome o = runDirectAt(db, terminalOf("TMC 6 HANE", data.file("term")));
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

        QTest::newRow("Parite 6016 in January")
            << "Parite 6016"
            << "12-2007.txt"
            << "01-2008.txt" << QList<QByteArray>{"IN, 000000000115.12.2007  08:30  00042"}
            << QList<QByteArray>{"OUT,000000000215.01.2008  17:05  00042"}
            << QStringList{"42|2007-12-15 08:30", "42|2008-01-15 17:05"};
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
        const QDateTime now(QDate(2008, 1, 15), QTime(14, 30, 5));
        writeLines(folder + "/" + prevName, prevLines);
        writeLines(folder + "/" + curName, curLines);

        const Outcome o = runDirectAt(db, terminalOf(model, folder), now);
        QVERIFY(!o.message);
        QCOMPARE(punches(db), rows);
        QVERIFY(!QFile::exists(folder + "/" + curName));
        if (model == "Parite 6016") {
            QVERIFY(!QFile::exists(folder + "/" + prevName));
        } else {
            QVERIFY(QFile::exists(folder + "/" + prevName)); // the previous month is kept
            QCOMPARE(fileLines(folder + "/" + curName + "150108143005").size(), curLines.size());
        }

        // Only the previous month's file: imported, then "no data" for the current one.
        test::ModalAnswerer none(QMessageBox::Ok, 0);
        writeLines(folder + "/" + prevName, prevLines);
        const Outcome second = runDirectAt(db, terminalOf(model, folder), now);
        QVERIFY(second.message);
        QCOMPARE(second.message->text, QStringLiteral("Transfer edilmiş bilgi bulunamadı."));
        QCOMPARE(second.message->title, QStringLiteral("Bilgi yok"));
        QCOMPARE(second.added, 0);
        QCOMPARE(QFile::exists(folder + "/" + prevName), model != "Parite 6016");

        // An empty previous month is passed over; the current month is read.
        writeLines(folder + "/" + prevName, {});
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
        writeLines(data.file("KAYITNO"), {"120"});

        Outcome o = runDirectAt(db, t);
        QVERIFY(!o.message);
        QCOMPARE(o.added, 30);
        QCOMPARE(punches(db).first(), QStringLiteral("1121|2008-01-15 08:01"));
        QCOMPARE(fileLines(data.file("YEDEK.TXT")).size(), 150);
        QCOMPARE(fileLines(data.file("KAYITNO")), QStringList{"150"});
        QVERIFY(QFile::exists(folder + "/RECORD.TXT"));

        // Numbering restarted below the position: the file is read from its start.
        writeLines(folder + "/RECORD.TXT", {line(1, 2001), line(2, 2002)});
        o = runDirectAt(db, t);
        QCOMPARE(o.added, 2);
        QCOMPARE(fileLines(data.file("KAYITNO")), QStringList{"2"});

        // A missing KAYITNO reads as 0; what is known is skipped.
        QFile::remove(data.file("KAYITNO"));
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
        QTest::newRow("empty file") << "TMC 5 HANE"
                                    << "BILGI.TXT" << QList<QByteArray>{} << "";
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
        if (file == "-")
            folder = data.file("nowhere");
        Database db = openOrCreateDb(PDKS_MDB);
        const QString src = folder + "/" + file;
        if (!file.isEmpty() && file != "-")
            writeLines(src, lines);
        writeLines(data.file("KAYITNO"), {"0"});
        const QByteArray before = fileBytes(src);

        const Outcome o = runDirectAt(db, terminalOf(model, folder));
        if (message.isEmpty()) {
            QVERIFY(!o.message);
        } else {
            QVERIFY(o.message);
            QVERIFY2(o.message->text.contains(message), qPrintable(o.message->text));
        }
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
        if (QProcess::execute("chattr", {"+i", src}) != 0)
            QSKIP("the file system cannot make a file undeletable here");
        Database db = openOrCreateDb(PDKS_MDB);
        const Outcome o = runDirectAt(db, terminalOf("ArexTek TR3800", data.file("term")));
        QProcess::execute("chattr", {"-i", src});
        QVERIFY(o.message);
        QVERIFY2(o.message->text.contains("DATA.TXT dosyası silinemedi"),
                 qPrintable(o.message->text));
        QCOMPARE(punches(db), QStringList{"42|2008-01-15 08:30"});
        QVERIFY(QFile::exists(src));
        const Outcome again = runDirectAt(db, terminalOf("ArexTek TR3800", data.file("term")));
        QCOMPARE(again.added, 0);
    }

    // YEDEK.TXT on a full disk: the punches are in, the copy is not cut short,
    // the user is told and the source stays for the next run.
    void yedekOnFullDisk()
    {
        test::DataDir data;
        test::SmallDisk disk(data.path(), "size=2m");
        if (!disk.mounted())
            QSKIP("this process may not mount a file system");
        QDir(data.path()).mkdir("term");
        const QString src = data.file("term/BILGI.TXT");
        // Many copies of one punch: one row in the database, a long copy.
        const QByteArray line = rec(18, {{1, "000042"}, {7, "0830"}, {11, "01122026"}});
        writeLines(src, QList<QByteArray>(20000, line));
        const QByteArray source = fileBytes(src);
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
        QCOMPARE(fileBytes(data.file("YEDEK.TXT")), earlier + source);
        QVERIFY(!QFile::exists(src));
    }

    // The vendor program stood in by a script that writes RETURN.TXT.
    void vendorResult_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        QTest::newRow("1: imported") << "1"
                                     << ""
                                     << "" << 2;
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
        addTerminal(db, "MikroHENDESE 5 Hane Multiport", folder, "7");
        writeLines(folder + "/return.txt", {"1"}); // an old result, deleted at the start
        const QList<QByteArray> newrec{
            rec(28, {{1, "0000001"}, {9, "00042"}, {15, "15/01/08 08:30"}}, ' '),
            rec(28, {{1, "0000002"}, {9, "00043"}, {15, "15/01/08 08:31"}}, ' ')};
        writeLines(folder + "/NEWREC.TXT", newrec);
        writeScript(folder + "/Multiport.EXE",
                    "echo \"$@\" > args.txt\nsleep 0.3\nprintf '%s\\r\\n' " + code.toLatin1() +
                        " > RETURN.TXT");

        QString counter;
        Progress p;
        p.step = [&](int, const QString &t) { counter = t; };
        frmTerminallerdenBilgiTransferi w(p, [] {});
        w.show();
        test::ModalAnswerer answer(QMessageBox::Ok, 10000);
        w.cmdTransferiBaslat->click();
        QVERIFY(w.waiting());
        QVERIFY(!w.cmdTransferiBaslat->isEnabled());
        QVERIFY(!w.cmdcikis->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 8000);
        QCOMPARE(fileLines(folder + "/args.txt"), QStringList{"T 007"});
        QCOMPARE(answer.text(), message);
        if (!message.isEmpty())
            QCOMPARE(answer.title(), title);
        QCOMPARE(punches(db).size(), rows);
        if (rows) {
            // NEWREC.TXT copied under a time-stamped name, then deleted.
            QVERIFY(!QFile::exists(folder + "/NEWREC.TXT"));
            const QStringList copies = QDir(folder).entryList({"NEWREC.TXT??????????????"});
            QCOMPARE(copies.size(), 1);
            QCOMPARE(fileLines(data.file("YEDEK.TXT")).size(), 2);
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
        writeScript(folder + "/Multiport.EXE", "exit 0");
        Settings::setValue(QStringLiteral("TerminalImport/resultWaitSeconds"), 1);

        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        test::ModalAnswerer answer(QMessageBox::Ok, 10000);
        w.cmdTransferiBaslat->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 8000);
        QCOMPARE(answer.text(), resultTimeoutMessage(1).text);
    }

    // A program that cannot be started, and one that is missing.
    void vendorCannotStart()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        Database db = openOrCreateDb(PDKS_MDB);
        addTerminal(db, "MikroHendese 5 Hane ver 1.9", folder);

        {
            frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
            w.show();
            test::ModalAnswerer answer(QMessageBox::Ok);
            w.cmdTransferiBaslat->click();
            QVERIFY(!w.isVisible());
            QVERIFY(!w.waiting());
            QVERIFY(answer.text().endsWith(
                "tarihine ait transfer edilmiş bilgi bulunamadı.\nBilgileri aldıktan sonra bu "
                "işlemi tekrarlayınız."));
            QCOMPARE(answer.title(), QStringLiteral("Dosya bulunamadı"));
        }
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
        const QByteArray date = rec(19, {{10, "20080115"}});
        const QByteArray punch = rec(30, {{1, "0830"}, {10, "0042"}});
        QTest::newRow("date line, punch, 29 and 31 characters skipped")
            << QList<QByteArray>{date, punch, punch.left(29), punch + "-",
                                 rec(30, {{1, "1705"}, {10, "0043"}})}
            << QStringList{"42|2008-01-15 08:30", "43|2008-01-15 17:05"} << "";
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
        writeScript(folder + "/acrocomm.exe", "printf '%s\\n' \"$*\" >> args.txt");
        writeLines(folder + "/DATALOG.DAT", lines);
        Settings::setValue(QStringLiteral("TerminalImport/acroprintWaitSeconds"), 0);

        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        test::ModalAnswerer answer(QMessageBox::Ok);
        w.cmdTransferiBaslat->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(punches(db), rows);
        QVERIFY2(message.isEmpty() ? answer.text().isEmpty() : answer.text().startsWith(message),
                 qPrintable(answer.text()));
        QCOMPARE(fileLines(folder + "/DATALOG.DAT").size(), lines.size()); // kept
        const QStringList calls{"-s -ec:\\acrocomm\\Datalog.dat", "-r"};
        if (rows.isEmpty()) {
            QTRY_COMPARE(fileLines(folder + "/args.txt"), calls.mid(0, 1));
        } else {
            QTRY_COMPARE(fileLines(folder + "/args.txt"), calls);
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
        addTerminal(db, "MikroHendese 5 Hane ver 1.9", data.file("other"));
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
        QVERIFY(w.MikroHENDESE_Timer->isActive());
        w.cmbTerminal->setCurrentIndex(1);
        QTRY_VERIFY(QFile::exists(folder + "/RETURN.TXT"));
        QCOMPARE(fileLines(folder + "/args.txt"), QStringList{"T D"});
        w.waitTick(w.MikroHENDESE_Timer);
        QVERIFY(!w.isVisible());
        QCOMPARE(punches(db), QStringList{"42|2008-01-15 08:30"});
        QVERIFY(QFile::exists(folder + "/RECORD.TXT")); // kept
        QVERIFY(counter.isEmpty());                     // no running counter for this model

        QFile::remove(folder + "/RECORD.TXT");
        frmTerminallerdenBilgiTransferi w2(Progress{}, [] {});
        w2.show();
        w2.cmdTransferiBaslat->click();
        QTRY_VERIFY(QFile::exists(folder + "/RETURN.TXT"));
        w2.waitTick(w2.MikroHENDESE_Timer);
        QVERIFY(w2.isVisible());
        QVERIFY(!w2.waiting());
        QVERIFY(!w2.cmdTransferiBaslat->isEnabled());
        QVERIFY(!w2.cmdcikis->isEnabled());
        w2.close();
        QVERIFY(!w2.isVisible());
    }

    // The result file as the wait reads it: an empty one is no result yet.
    void resultFile()
    {
        test::DataDir data;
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

    // A large NEWREC.TXT asks first; No starts nothing.
    void largeNewrec()
    {
        test::DataDir data;
        QDir(data.path()).mkdir("term");
        const QString folder = data.file("term");
        QFile f(folder + "/NEWREC.TXT");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(150000, 'x'));
        f.close();
        QVERIFY(!largeNewrecQuestion(folder));
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
        f.close();
        QVERIFY(largeNewrecQuestion(folder));
        QVERIFY(largeNewrecQuestion(folder)->startsWith("İletişim dosyasında 146 KB bilgi var.\n"));

        Database db = openOrCreateDb(PDKS_MDB);
        addTerminal(db, "MikroHENDESE 5 Hane Multiport", folder);
        writeScript(folder + "/Multiport.EXE", "echo started > args.txt");
        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        test::ModalAnswerer no(QMessageBox::No);
        w.cmdTransferiBaslat->click();
        QCOMPARE(no.title(), QStringLiteral("Uyarı"));
        QVERIFY(!w.isVisible());
        QVERIFY(!w.waiting());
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
        addTerminal(db, "MikroHENDESE 10 Hane Multiport", folder, "12");
        writeScript(folder + "/Multiport.EXE", "echo \"$@\" > args.txt");
        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        w.cmdTransferiBaslat->click();
        QVERIFY(w.MikroHENDESE_Multiport10hane_timer->isActive());
        QTRY_COMPARE(fileLines(folder + "/args.txt"), QStringList{"T 012"});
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
        writeScript(folder + "/Multiport.EXE", "exit 0");

        frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
        w.show();
        w.cmdTransferiBaslat->click();
        QVERIFY(w.waiting());
        {
            test::ModalAnswerer no(QMessageBox::No);
            w.close();
            QCOMPARE(no.text(),
                     QStringLiteral("İletişim işlemini kesmek istediğinizden emin misiniz?"));
            QVERIFY(w.isVisible());
            QVERIFY(w.waiting());
        }
        {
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
            frmTerminallerdenBilgiTransferi w(Progress{}, [] {});
            QCOMPARE(w.cmbTerminal->count(), 0);
            test::ModalAnswerer answer(QMessageBox::Ok);
            w.show();
            w.cmdTransferiBaslat->click();
            QVERIFY(answer.text().startsWith("Programın çalışmasında bir hata oluştu.Hata kodu:"));
            QVERIFY(!w.isVisible());
        }
        addTerminal(db, "AMANO AM-5200", folder);
        const qint64 key = addTerminal(db, "TMC 5 HANE", folder);
        writeLines(folder + "/BILGI.TXT", {rec(18, {{1, "01234"}, {7, "0830"}, {11, "15012008"}})});

        int maximum = -1, last = -1, resets = 0;
        QString status;
        Progress p;
        p.begin = [&](int m, const QString &t) { maximum = m, status = t; };
        p.step = [&](int v, const QString &) { last = v; };
        frmTerminallerdenBilgiTransferi w(p, [&] { ++resets; });
        QCOMPARE(w.cmbTerminal->count(), 2);
        QCOMPARE(w.cmbTerminal->currentIndex(), 0);
        w.cmbTerminal->setCurrentIndex(1);
        QCOMPARE(w.cmbTerminal->currentData().toLongLong(), key);
        w.show();
        w.cmdTransferiBaslat->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(maximum, 1);
        QCOMPARE(last, 1);
        QCOMPARE(status, STATUS_TRANSFER);
        QCOMPARE(resets, 1);
        QCOMPARE(punches(db), QStringList{"1234|2008-01-15 08:30"});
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
            Database v = Database::create(att, {});
            v.exec("CREATE TABLE USERINFO (USERID INTEGER, BADGENUMBER TEXT)");
            v.exec("CREATE TABLE CHECKINOUT (USERID INTEGER, CHECKTIME DATETIME, CHECKTYPE TEXT)");
            v.exec("INSERT INTO USERINFO VALUES (1,'00042'),(2,'')");
            v.exec("INSERT INTO CHECKINOUT VALUES (1,'2008-01-15 14:30:59','I'),"
                   "(1,'2008-01-15 14:30:10','I'),(2,'2008-01-15 08:00:00','I'),"
                   "(3,'2008-01-15 08:00:00','I'),(1,'2008-01-15 17:05:00','O')");
        }
        writeLines(data.file("BACKUP.INI"), {"BACKUP KLASORU=" + data.file("yedek").toLatin1()});
        Database db = openOrCreateDb(PDKS_MDB);

        Progress p;
        bool added = false;
        p.step = [&](int, const QString &) {
            if (added)
                return;
            added = true;
            Database v = Database::open(att);
            v.exec("INSERT INTO CHECKINOUT VALUES (1,'2008-01-16 08:00:00','I')");
        };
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
        QCOMPARE(runDirect(again).added, 1);
        {
            Database v = Database::open(att);
            v.exec("DELETE FROM CHECKINOUT");
        }
        const Outcome empty = runDirect(again);
        QVERIFY(!empty.message);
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
        QTest::newRow("the default, another system's path") << "C:\\PROGRAM FILES\\Z8"
                                                            << ".";
        QTest::newRow("absolute folder") << "@/yedek"
                                         << "yedek";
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
        setting.replace("@", data.path());
        writeLines(data.file("BACKUP.INI"), {"BACKUP KLASORU=" + setting.toLatin1()});
        Database db = openOrCreateDb(PDKS_MDB);

        const QString startedIn = QDir::currentPath();
        QTemporaryDir elsewhere;
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        Context ctx{db, terminalOf("Fingerprint 4", data.file("term")), Progress{},
                    QDateTime(QDate(2008, 1, 15), QTime(18, 0, 1))};
        const Outcome o = runDirect(ctx);
        QDir::setCurrent(startedIn);

        QVERIFY2(!o.message, qPrintable(o.message ? o.message->text : QString()));
        QCOMPARE(punches(db), QStringList{"42|2008-01-15 08:30"});
        QVERIFY(QFile::exists(data.file(copyIn + "/ATT2000.MDB15012008180001")));
        Database v = Database::open(att);
        QCOMPARE(v.scalar("SELECT count(*) FROM CHECKINOUT").toInt(), 0);
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    // Run in a child process that the test kills midway.
    void childImport()
    {
        const QByteArray dir = qgetenv("PDKS_CHILD_IMPORT_DIR");
        if (dir.isEmpty())
            QSKIP("run only as the child of killedMidway");
        qputenv("PDKS_DIR", dir);
        Database db = openOrCreateDb(PDKS_MDB);
        Progress p;
        p.step = [](int v, const QString &) {
            printf("step %d\n", v);
            fflush(stdout);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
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
            Database db = openOrCreateDb(PDKS_MDB);
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PDKS_CHILD_IMPORT_DIR", data.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"childImport"});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        while (out.count("step") < 20 && child.waitForReadyRead(10000))
            out += child.readAllStandardOutput();
        QVERIFY2(out.count("step") >= 20, out.constData());
        child.kill();
        child.waitForFinished();

        Database db = openOrCreateDb(PDKS_MDB);
        const int n = db.scalar("SELECT count(*) FROM HAREKETT").toInt();
        QCOMPARE(n, 0); // killed before its commit: none of the file
        QCOMPARE(fileBytes(src), before);
    }
};

PDKS_TEST_MAIN(tst_fileimport)
#include "tst_fileimport.moc"
