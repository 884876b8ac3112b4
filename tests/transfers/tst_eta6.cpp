// The ETA6 transfer: its line at the bounds of its fields, and whole runs
// compared byte for byte with the layout, with the rows of ETA6.

#include "support/builders_transfers.h"

#include "common/globals.h"
#include "common/paths.h"
#include "platform/textcodec.h"
#include "transfers/eta6.h"
#include "transfers/routines.h"

using namespace pdks;
using namespace pdks::test;

namespace {

// Both registration bounds are left at 0, and run() shows that such criteria export every person
// employed in April 2008.
ReportCriteria april()
{
    return transferCriteria(QStringLiteral("ETA6 Puantaj Aktarımı"), APRIL_S, APRIL_E);
}

QByteArray exported(const QString &name = QStringLiteral("ETA0408"))
{
    return readFileBytes(dataPath(name)).value_or("<none>");
}

// A line from its ten fields as the layout gives them.
QByteArray line(const QByteArray &ssk, const QList<QByteArray> &days, const QByteArray &fm1,
                const QByteArray &fm2, const QByteArray &fm3, const QByteArray &toPay)
{
    // The SSK field comes first exactly as passed; callers pad or cut it to 7 bytes themselves.
    QByteArray l = ssk;
    for (const QByteArray &d : days)
        l += ' ' + d;
    // After the four two-digit day fields comes a fixed " 04", then three six-byte hour fields and
    // days to pay, each after one blank. Tracing the worked example gives 7 + 4×3 + 3 + 3×7 + 3 =
    // 46 bytes.
    return l + " 04" + ' ' + fm1 + ' ' + fm2 + ' ' + fm3 + ' ' + toPay;
}

// raporRows puts every column of a row into its map. Equality with this three-key map therefore
// holds only if each ETA6 row has exactly these columns, with text values.
QVariantMap row(const char *sicil, const char *fm1, const char *fm2)
{
    return {{QStringLiteral("SICILNO"), QString::fromUtf8(sicil)},
            {QStringLiteral("FAZLAMESAI1"), QString::fromUtf8(fm1)},
            {QStringLiteral("FAZLAMESAI2"), QString::fromUtf8(fm2)}};
}

} // namespace

class tst_eta6 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTransferRoutines();
        // The month folder is filled once; each test then works on a copy made by init().
        m_folder.build(buildMonthFolder);
    }
    // A fresh copy per test stops changed person dates, or a folder left in place of ETA0408, from
    // reaching the next test.
    void init() { m_folder.fresh(); }
    void cleanup() { m_folder.drop(); }

    void fields_data()
    {
        QTest::addColumn<QString>("ssk");
        QTest::addColumn<QList<double>>("figures"); // worked, ht, paid, unpaid, absent, fm1-3
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("cut");
        QTest::addColumn<QStringList>("wider"); // written in full

        // An empty overtime field: one decimal with a comma, right-aligned in six bytes.
        const QByteArray zero = "   0,0";
        const QList<QByteArray> days{"22", "04", "01", "02"};
        // Days to pay are 30 less unpaid and absent days; paid days and weekly holidays do not
        // count. Here that is 30 − 2 − 1 = 27, and 150 minutes print as 2,5 hours.
        QTest::newRow("worked example")
            << "12345" << QList<double>{22, 4, 1, 2, 1, 150, 0, 0}
            << line("12345  ", days, "   2,5", zero, zero, "27") << QStringList() << QStringList();
        // A 9-character SSK keeps its first 7 characters and is listed under shortened values.
        QTest::newRow("SSK of 9 keeps 7")
            << "123456789" << QList<double>{22, 4, 1, 2, 1, 150, 0, 0}
            << line("1234567", days, "   2,5", zero, zero, "27")
            << QStringList{QStringLiteral("SSK numarası")} << QStringList();
        // With no SSK the field is 7 blanks. With no absences the days to pay are the full 30.
        QTest::newRow("no SSK, nothing")
            << "" << QList<double>(8, 0)
            << line(sp(7), {"00", "00", "00", "00"}, zero, zero, zero, "30") << QStringList()
            << QStringList();
        // 30 − 28 − 3 = −1 prints as "-01", three bytes in a two-byte field, so it is listed as
        // wider.
        QTest::newRow("more than 30 days off")
            << "1" << QList<double>{0, 0, 0, 28, 3, 0, 0, 0}
            << line("1      ", {"00", "00", "00", "28"}, zero, zero, zero, "-01") << QStringList()
            << QStringList{QStringLiteral("Ödenecek Gün")};
        // Absent on all 32 working days of 05.01-18.02.2025, whose 13
        // Saturdays and Sundays are weekly holidays: 30 - 32 days to pay.
        QTest::newRow("days to pay of -2")
            << "1234567" << QList<double>{0, 13, 0, 0, 32, 0, 0, 0}
            << QByteArray("1234567 00 13 00 00 04    0,0    0,0    0,0 -02") << QStringList()
            << QStringList{QStringLiteral("Ödenecek Gün")};
        // 123 worked days print as three digits, wider than the field.
        QTest::newRow("three-digit days")
            << "1" << QList<double>{123, 0, 0, 0, 0, 0, 0, 0}
            << line("1      ", {"123", "00", "00", "00"}, zero, zero, zero, "30") << QStringList()
            << QStringList{QStringLiteral("Çalışılan Gün")};
        const auto fm1 = [&](const char *name, double minutes, const QByteArray &text) {
            QTest::newRow(name) << "1" << QList<double>{0, 0, 0, 0, 0, minutes, 0, 0}
                                << line("1      ", {"00", "00", "00", "00"}, text, zero, zero, "30")
                                << QStringList() << QStringList();
        };
        // 599 minutes are 9.98 hours and round to 10,0. Link's hoursTenths cuts the same 599
        // minutes to 9.9 instead.
        fm1("599 min", 599, "  10,0");
        fm1("600 min", 600, "  10,0");
        fm1("6000 min", 6000, " 100,0");
        fm1("60000 min", 60000, "1000,0");
        // 599996 minutes are 9999.93 hours, which still fits six bytes as 9999,9.
        fm1("599996 min", 599996, "9999,9");
        // 600000 minutes are 10000 hours: seven bytes, written in full and listed as wider.
        QTest::newRow("600000 min printed in full")
            << "1" << QList<double>{0, 0, 0, 0, 0, 600000, 0, 0}
            << line("1      ", {"00", "00", "00", "00"}, "10000,0", zero, zero, "30")
            << QStringList() << QStringList{QStringLiteral("Fazla Mesai 1")};
        // 90 minutes are 1,5 hours. 9 minutes (0.15 hours) are expected as 0,2.
        QTest::newRow("overtime 2 and 3")
            << "1" << QList<double>{0, 0, 0, 0, 0, 0, 90, 9}
            << line("1      ", {"00", "00", "00", "00"}, zero, "   1,5", "   0,2", "30")
            << QStringList() << QStringList();
    }
    void fields()
    {
        QFETCH(QString, ssk);
        QFETCH(QList<double>, figures);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, cut);
        QFETCH(QStringList, wider);
        PeriodTotals t;
        // Every total the line reads must start at zero; only the eight figures of the row are set
        // afterwards.
        t.zeroAll();
        // Maps the positions of the figures column to period totals, in the order the column
        // comment gives.
        const Donem order[] = {DONEMCALISILANGUN, DONEMHTGUN, DONEMUCRETLIMCGUN, DONEMUCRETSIZMCGUN,
                               DONEMDEVAMSIZGUN,  DONEMFM1,   DONEMFM2,          DONEMFM3};
        for (int i = 0; i < 8; ++i)
            t[order[i]] = figures[i];
        const Eta6Line e = eta6Line(ssk, t);
        QCOMPARE(e.line, expected);
        // The line's registration is its first 7 bytes, the SSK field.
        QCOMPARE(e.sicil, expected.left(7));
        QCOMPARE(e.notes.shortened, cut);
        QCOMPARE(e.notes.wider, wider);
        // Only a line with nothing wider keeps its 46 bytes. Its overtime 1 and 2 fields then sit
        // at bytes 23 and 30, as the traced layout gives.
        if (wider.isEmpty()) {
            QCOMPARE(e.line.size(), 46);
            QCOMPARE(e.fm1, expected.mid(23, 6));
            QCOMPARE(e.fm2, expected.mid(30, 6));
        }
    }

    void fileName()
    {
        // The name is ETA, then the two-digit month, then the two-digit year; the day of the month
        // plays no part.
        QCOMPARE(eta6FileName(QDate(2008, 1, 1)), QStringLiteral("ETA0108"));
        QCOMPARE(eta6FileName(QDate(2008, 3, 15)), QStringLiteral("ETA0308"));
    }

    // A whole run: the persons employed in April, each with a line and a row,
    // in the order of the selection; the SSK number cut to 7 is named.
    void run()
    {
        const ReportOutcome out = runReport(april(), {});
        QCOMPARE(out.kind, ReportOutcome::Done);
        QVERIFY(!out.view);
        QVERIFY(!out.closeCriteriaWindow);
        QCOMPARE(out.message->title, QStringLiteral("Aktarım Tamamlandı."));
        // Only AYŞE's SSK was cut, so the message lists her alone, as name (registration): field.
        QCOMPARE(out.message->text,
                 QStringLiteral("ETA6 aktarım dosyası ETA0408 adıyla oluşturuldu.\n\n"
                                "Alanına sığmadığı için kısaltılarak yazılan değerler:\n"
                                "AYŞE DEMİR (502): SSK numarası"));
        const QByteArray zero = "   0,0";
        // ALİ, AYŞE and ZEYNEP; BURAK, VELİ and HASAN were not employed in April. AYŞE's 26
        // working days at an hour over each give 26,0. ZEYNEP works 13 days from the 16th, yet her
        // days to pay stay 30. Each line ends with CRLF.
        const QByteArray expected =
            line("12345  ", {"22", "04", "01", "02"}, "   2,5", zero, zero, "27") + "\r\n" +
            line("1234567", {"26", "04", "00", "00"}, "  26,0", zero, zero, "30") + "\r\n" +
            line(sp(7), {"13", "02", "00", "00"}, zero, zero, zero, "30") + "\r\n";
        QCOMPARE(exported(), expected);
        // The staging rows follow the file's lines: each row holds the line's SSK field and its
        // first two overtime fields as text.
        QCOMPARE(raporRows(QStringLiteral("ETA6")),
                 (QList<QVariantMap>{row("12345  ", "   2,5", "   0,0"),
                                     row("1234567", "  26,0", "   0,0"),
                                     row("       ", "   0,0", "   0,0")}));
    }

    // A figure wider than its field: HASAN, absent every working day of a
    // six-week period, has more days off than the 30 days to pay count from;
    // his days to pay print with their minus, wider than their field, and
    // the run names him; nobody is left out.
    void wideFigureWrittenInFull()
    {
        {
            Database pdks = openDb(PDKS_MDB);
            // The person dates are changed in an inner scope so the handle is closed before the
            // run opens the database.
            setPersonDates(pdks, 9, QDate(2000, 1, 1), {});
        }
        ReportCriteria c = april();
        // The period runs from 20 March to 30 April 2008: 36 working days and six Sundays.
        c.start = QDate(2008, 3, 20);
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::Done);
        QCOMPARE(out.message->title, QStringLiteral("Aktarım Tamamlandı."));
        QCOMPARE(out.message->icon, UserMessage::Warning);
        QCOMPARE(out.message->text,
                 QStringLiteral("ETA6 aktarım dosyası ETA0308 adıyla oluşturuldu.\n\n"
                                "Alanına sığmadığı için alanından geniş yazılan değerler:\n"
                                "HASAN BOŞ (900): Ödenecek Gün\n\n"
                                "Alanına sığmadığı için kısaltılarak yazılan değerler:\n"
                                "AYŞE DEMİR (502): SSK numarası"));
        const QByteArray zero = "   0,0";
        // HASAN is absent on all 36 working days, so 30 − 36 = −6 prints as "-06". ALİ gets 30 − 2
        // unpaid − 2 absent = 26, and AYŞE 30 − 10 March absences = 20. VELİ, gone on 31 March,
        // shows his two March Sundays and 20 days to pay. The lines follow the selection's order,
        // which is not by registration number.
        QCOMPARE(exported(QStringLiteral("ETA0308")),
                 line("12345  ", {"31", "06", "01", "02"}, "   2,5", zero, zero, "26") + "\r\n" +
                     line("1234567", {"26", "06", "00", "00"}, "  26,0", zero, zero, "20") +
                     "\r\n" + line("99999  ", {"00", "06", "00", "00"}, zero, zero, zero, "-06") +
                     "\r\n" + line("44444  ", {"00", "02", "00", "00"}, zero, zero, zero, "20") +
                     "\r\n" + line(sp(7), {"13", "02", "00", "00"}, zero, zero, zero, "30") +
                     "\r\n");
        QCOMPARE(raporRows(QStringLiteral("ETA6")),
                 (QList<QVariantMap>{
                     row("12345  ", "   2,5", "   0,0"), row("1234567", "  26,0", "   0,0"),
                     row("99999  ", "   0,0", "   0,0"), row("44444  ", "   0,0", "   0,0"),
                     row("       ", "   0,0", "   0,0")}));
    }

    // A period starting on the 15th names the file after its start month.
    void fileOfTheStartMonth()
    {
        ReportCriteria c = april();
        c.start = QDate(2008, 3, 15);
        c.end = QDate(2008, 4, 14);
        // Only ALİ, so the file holds a single 46-byte line and its CRLF.
        c.sicilFrom = c.sicilTo = 123;
        QCOMPARE(runReport(c, {}).kind, ReportOutcome::Done);
        QVERIFY(QFile::exists(dataPath(QStringLiteral("ETA0308"))));
        QCOMPARE(exported(QStringLiteral("ETA0308")).size(), 46 + 2);
    }

    // The file cannot be written (a folder holds its name): the run ends
    // undone with a message naming it, and ETA6 keeps its earlier rows.
    void unwritableFileUndoesRun()
    {
        QCOMPARE(runReport(april(), {}).kind, ReportOutcome::Done);
        const QList<QVariantMap> earlier = raporRows(QStringLiteral("ETA6"));
        // A directory takes the export file's name, so the second run cannot write the file.
        QVERIFY(QFile::remove(dataPath(QStringLiteral("ETA0408"))));
        QVERIFY(QDir(dataDir()).mkdir(QStringLiteral("ETA0408")));
        ReportCriteria c = april();
        c.sicilFrom = c.sicilTo = 123;
        const ReportOutcome out = runReport(c, {});
        // The kind is still Done; the failure is shown only by the critical message.
        QCOMPARE(out.kind, ReportOutcome::Done);
        QCOMPARE(out.message->icon, UserMessage::Critical);
        QVERIFY(out.message->text.startsWith(QStringLiteral("ETA6 aktarım dosyası yazılamadı:\n'") +
                                             dataPath(QStringLiteral("ETA0408")) +
                                             QStringLiteral("' dosyası yazılamadı: ")));
        // The rows staged by the failed run are undone, leaving those of the first run.
        QCOMPARE(raporRows(QStringLiteral("ETA6")), earlier);
    }

    // Nobody selected: "Kayıt yok", and an earlier export is left untouched.
    void emptySelectionKeepsEarlierExport()
    {
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("ETA0408")), "earlier"));
        ReportCriteria c = april();
        // No person of the month folder has a registration number from 800 to 801.
        c.sicilFrom = 800;
        c.sicilTo = 801;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
        QCOMPARE(exported(), QByteArray("earlier"));
    }

    // "Vazgeç" during the second person: the first person's line and row are
    // kept and the message says the run was cancelled.
    void cancelKeepsFinishedPersons()
    {
        Progress p = cancelAt(30 + 3);
        const ReportOutcome out = runReport(april(), p);
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        QCOMPARE(out.message->text, QStringLiteral("ETA6 aktarımı iptal edildi. ETA0408 dosyasında "
                                                   "yalnız iptalden önce tamamlanan personeller "
                                                   "var."));
        const QByteArray zero = "   0,0";
        // Only ALİ's line was finished before the cancel, and it is kept with its CRLF.
        QCOMPARE(exported(),
                 line("12345  ", {"22", "04", "01", "02"}, "   2,5", zero, zero, "27") + "\r\n");
        QCOMPARE(raporRows(QStringLiteral("ETA6")),
                 QList<QVariantMap>{row("12345  ", "   2,5", "   0,0")});
    }

private:
    FolderCopies m_folder;
};

PDKS_GUILESS_TEST_MAIN(tst_eta6)
#include "tst_eta6.moc"
