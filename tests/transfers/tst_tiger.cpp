// The Logo Tiger transfer: its lines at their bounds, its settings file, and
// whole runs on the payroll data folder compared byte for byte. Its settings
// window is tested in tst_tigersettings.

#include "support/builders_payrollreports.h"
#include "support/builders_transfers.h"
#include "support/testenv.h"

#include "common/globals.h"
#include "common/paths.h"
#include "platform/textcodec.h"
#include "transfers/routines.h"
#include "transfers/tiger.h"

#include <QDir>
#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

namespace {

// Every export starts with these three lines; run() and cancelKeepsFinishedPersons check for them.
const QByteArray HEADER = "#Logo Data Transfer File#\r\n#Type PNT.DEF#\r\n\r\n";

// All totals are zeroed and only t is set, so a line that picks another total shows 0.
PeriodTotals totals(Donem t, double v)
{
    PeriodTotals p;
    p.zeroAll();
    p[t] = v;
    return p;
}

ReportCriteria week()
{
    return transferCriteria(QStringLiteral("Logo Tiger Aktarım"), PAY_S, PAY_E);
}

void writeIni(const QByteArray &bytes)
{
    QVERIFY(writeFileAtomic(dataPath(QStringLiteral("TIGER.INI")), bytes));
}

QByteArray exported()
{
    return readFileBytes(dataPath(QStringLiteral("032026.LTX"))).value_or("<none>");
}

} // namespace

class tst_tiger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTransferRoutines();
        // The folder is built once; init() and cleanup() call fresh() and drop() around each test.
        m_folder.build(buildPayrollFolder);
    }
    void init() { m_folder.fresh(); }
    void cleanup() { m_folder.drop(); }

    void rowLine_data()
    {
        QTest::addColumn<int>("c5");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("c75");
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("line"); // empty: no line

        // A day row: "@2  ", C5, six spaces, the days left-aligned in a 21-byte column, a 42-byte
        // hours column holding 0, then C75 in two digits.
        const auto day = [](const QByteArray &d) {
            return "@2  1" + sp(6) + d + sp(d.size() == 1 ? 20 : 19) + "0" + sp(41) + "01";
        };
        // Field indexes 0, 1 and 2 pick worked, weekly-holiday and absent days, which go in the
        // day column.
        QTest::newRow("20 worked days")
            << 1 << 0 << 1 << int(DONEMCALISILANGUN) << 20.0 << day("20");
        QTest::newRow("9 worked days") << 1 << 0 << 1 << int(DONEMCALISILANGUN) << 9.0 << day("9");
        QTest::newRow("holiday days") << 1 << 1 << 1 << int(DONEMHTGUN) << 4.0 << day("4");
        QTest::newRow("absent days") << 1 << 2 << 1 << int(DONEMDEVAMSIZGUN) << 12.0 << day("12");
        // An hours row: the day column holds 0, and the hours are left-aligned in 42 bytes.
        const auto fm = [](const QByteArray &h) {
            return "@2  5" + sp(6) + "0" + sp(20) + h + sp(42 - h.size()) + "05";
        };
        // Minutes become whole hours with the remainder dropped: 599 gives 9, 600 gives 10, 59999
        // gives 999.
        QTest::newRow("599 min") << 5 << 4 << 5 << int(DONEMFM1) << 599.0 << fm("9");
        QTest::newRow("600 min") << 5 << 4 << 5 << int(DONEMFM1) << 600.0 << fm("10");
        QTest::newRow("6000 min") << 5 << 4 << 5 << int(DONEMFM1) << 6000.0 << fm("100");
        QTest::newRow("59999 min") << 5 << 4 << 5 << int(DONEMFM1) << 59999.0 << fm("999");
        // 60000 minutes is 1000 hours, four digits, so no line is made and tooLarge is set.
        QTest::newRow("60000 min") << 5 << 4 << 5 << int(DONEMFM1) << 60000.0 << QByteArray();
        // Field 3 is missing minutes: 95 gives 1 hour.
        QTest::newRow("95 missing min") << 4 << 3 << 4 << int(DONEMBORC) << 95.0
                                        << "@2  4" + sp(6) + "0" + sp(20) + "1" + sp(41) + "04";
        // Fields 5 and 6 carry overtime 2 and 3. C75 is set apart from C5, 16 here.
        QTest::newRow("overtime 2") << 6 << 5 << 16 << int(DONEMFM2) << 120.0
                                    << "@2  6" + sp(6) + "0" + sp(20) + "2" + sp(41) + "16";
        QTest::newRow("overtime 3") << 7 << 6 << 7 << int(DONEMFM3) << 61.0
                                    << "@2  7" + sp(6) + "0" + sp(20) + "1" + sp(41) + "07";
        // Field 7 writes 0 in both columns whatever the totals.
        QTest::newRow("blank row") << 8 << 7 << 8 << int(DONEMCALISILANGUN) << 20.0
                                   << "@2  8" + sp(6) + "0" + sp(20) + "0" + sp(41) + "08";
        // A two-digit C5 pushes the rest right by one byte, to 77, and C75 3 is zero-padded to 03.
        QTest::newRow("two-digit C5") << 12 << 0 << 3 << int(DONEMCALISILANGUN) << 5.0
                                      << "@2  12" + sp(6) + "5" + sp(20) + "0" + sp(41) + "03";
        // Only field indexes 0 to 7 give a line.
        QTest::newRow("index -1") << 1 << -1 << 1 << int(DONEMCALISILANGUN) << 5.0 << QByteArray();
        QTest::newRow("index 8") << 1 << 8 << 1 << int(DONEMCALISILANGUN) << 5.0 << QByteArray();
    }
    void rowLine()
    {
        QFETCH(int, c5);
        QFETCH(int, field);
        QFETCH(int, c75);
        QFETCH(int, total);
        QFETCH(double, value);
        QFETCH(QByteArray, line);
        // Starts true so the comparison proves tigerRowLine clears the flag in every case but
        // oversized overtime 1.
        bool tooLarge = true;
        const auto got =
            tigerRowLine({double(c5), field, double(c75)}, totals(Donem(total), value), &tooLarge);
        QCOMPARE(got.value_or(QByteArray()), line);
        QCOMPARE(tooLarge, field == 4 && value >= 60000);
        // 76 = 4 + 1 + 6 + 21 + 42 + 2 for a one-digit C5.
        if (!line.isEmpty() && c5 < 10)
            QCOMPARE(line.size(), 76);
    }

    void personLine()
    {
        // The number is zero-padded to five digits after 16 spaces; seven digits are written in
        // full.
        QCOMPARE(tigerPersonLine(123), "@1" + sp(16) + "00123" + sp(3));
        QCOMPARE(tigerPersonLine(123).size(), 26);
        QCOMPARE(tigerPersonLine(1234567), "@1" + sp(16) + "1234567" + sp(3));
    }

    void fileName()
    {
        // The name is the period's month and year, MMyyyy, plus .LTX.
        QCOMPARE(tigerFileName(QDate(2026, 1, 1)), QStringLiteral("012026.LTX"));
        QCOMPARE(tigerFileName(QDate(2026, 3, 15)), QStringLiteral("032026.LTX"));
    }

    // Default lines, saved lines and both mixed read alike; a short or
    // malformed file reads as its defaults with a warning.
    void settingsFile()
    {
        // Saved form: C5 right-aligned in two bytes, 13 spaces and the field index, 13 spaces and
        // C75 with a trailing space. That is 31 bytes plus CRLF.
        QCOMPARE(tigerSavedLine({1, 0, 1}), " 1" + sp(13) + "0" + sp(13) + "1 " + CRLF);
        QCOMPARE(tigerSavedLine({1, 0, 1}).size(), 31 + 2);
        QCOMPARE(tigerSavedLine({-3, 4, 12}), "-3" + sp(13) + "4" + sp(13) + "12 " + CRLF);

        // With no file, ensureTigerSettings writes 13 rows of 1,0,1.
        QVERIFY(ensureTigerSettings());
        QVERIFY(QFile::exists(dataPath(QStringLiteral("tiger.ini"))));
        QByteArray def;
        for (int i = 0; i < 13; ++i)
            def += "1,0,1\r\n";
        QCOMPARE(*readFileBytes(tigerSettingsPath()), def);
        TigerSettings s = readTigerSettings();
        QVERIFY(s.warning.isEmpty());
        QCOMPARE(s.rows, QList<TigerRow>(13, TigerRow{1, 0, 1}));

        QList<TigerRow> rows(13, TigerRow{1, 0, 1});
        rows[2] = {4, 4, 12};
        // saveTigerSettings writes every row in the fixed-width form, shown by the third line
        // holding {4, 4, 12}.
        QVERIFY(saveTigerSettings(rows));
        QByteArray mixed = *readFileBytes(tigerSettingsPath());
        QCOMPARE(mixed.split('\n')[2], " 4" + sp(13) + "4" + sp(13) + "12 \r");
        // The first line is swapped for the comma form, so one file mixes both forms and must read
        // back unchanged.
        mixed.replace(0, mixed.indexOf('\n') + 1, "1,0,1\r\n");
        QVERIFY(writeFileAtomic(tigerSettingsPath(), mixed));
        s = readTigerSettings();
        QVERIFY(s.warning.isEmpty());
        QCOMPARE(s.rows, rows);
        // Lines ended by CR alone read the same.
        QVERIFY(writeFileAtomic(tigerSettingsPath(), QByteArray(mixed).replace("\r\n", "\r")));
        s = readTigerSettings();
        QVERIFY2(s.warning.isEmpty(), qPrintable(s.warning));
        QCOMPARE(s.rows, rows);

        QVERIFY(writeFileAtomic(tigerSettingsPath(), "2,5,2\r\nabc\r\n"));
        s = readTigerSettings();
        QCOMPARE(s.rows[0], (TigerRow{2, 5, 2}));
        QCOMPARE(s.rows[1], (TigerRow{1, 0, 1}));
        QCOMPARE(s.rows[12], (TigerRow{1, 0, 1}));
        QVERIFY(s.warning.contains(QStringLiteral("2, 3, 4")));
    }

    // A whole run: the persons employed in the period, each with the lines of
    // the settings rows, in the order of the selection.
    void run()
    {
        // Rows 1–5 pick worked days, holiday days, absent days, missing hours and overtime 1. Row
        // 6 uses field 7, an all-zero line, and row 7's index -1 gives nothing. The last six
        // repeat worked days, so each person gets 12 row lines.
        QByteArray ini = "1,0,1\r\n2,1,2\r\n3,2,3\r\n4,3,4\r\n5,4,5\r\n6,7,6\r\n9,-1,9\r\n";
        for (int i = 0; i < 6; ++i)
            ini += "1,0,1\r\n";
        writeIni(ini);
        const ReportOutcome out = runReport(week(), {});
        QCOMPARE(out.kind, ReportOutcome::Done);
        QVERIFY(!out.view);
        // A Tiger run shows no report and asks to close the criteria window.
        QVERIFY(out.closeCriteriaWindow);
        QCOMPARE(out.message->title, QStringLiteral("Aktarım Tamamlandı."));
        QCOMPARE(out.message->text,
                 QStringLiteral("LOGO TIGER aktarım dosyası 032026.LTX adıyla oluşturuldu."));

        // One person's expected block: the person line, five picked totals, the field-7 row, six
        // more worked-days rows, and nothing for row 7.
        const auto block = [](int sicil, int worked, int ht, int absent, int borc, int fm1) {
            const auto d = [](int c, int v) {
                const QByteArray t = QByteArray::number(v);
                return "@2  " + QByteArray::number(c) + sp(6) + t + sp(v < 10 ? 20 : 19) + "0" +
                       sp(41) + "0" + QByteArray::number(c) + CRLF;
            };
            const auto h = [](int c, int v) {
                const QByteArray t = QByteArray::number(v);
                return "@2  " + QByteArray::number(c) + sp(6) + "0" + sp(20) + t +
                       sp(42 - t.size()) + "0" + QByteArray::number(c) + CRLF;
            };
            // "00" pads the three-digit numbers 501, 502 and 505 to five digits.
            QByteArray b = "@1" + sp(16) + "00" + QByteArray::number(sicil) + sp(3) + CRLF;
            b += d(1, worked) + d(2, ht) + d(3, absent) + h(4, borc) + h(5, fm1) + h(6, 0);
            for (int i = 0; i < 6; ++i)
                b += d(1, worked);
            return b;
        };
        // ALİ: five days worked, Sunday off, Wednesday absent, 20 minutes
        // late, two hours over; AYŞE six days and an hour over each; BURAK
        // (hired after the period) and VELİ have no lines; ZEYNEP from Wednesday.
        const QByteArray expected = HEADER + block(501, 5, 1, 1, 0, 2) + block(502, 6, 1, 0, 0, 6) +
                                    block(505, 4, 1, 0, 0, 2);
        // ALİ's 20 missing minutes fall short of an hour, so his missing-hours row shows 0.
        QCOMPARE(exported(), expected);
        // LINKGUNES stays empty after a Tiger run.
        QCOMPARE(raporCount(QStringLiteral("LINKGUNES")), 0);
    }

    // A row whose field index lies outside 0-7 gives no line: no default line
    // in its place and no warning about it.
    void fieldIndexOutsideGivesNoLine()
    {
        // Indexes 8, -2 and 99 (the last in the fixed-width form) are kept as read, without
        // warning.
        QByteArray ini = "1,0,1\r\n2,8,2\r\n3,-2,3\r\n 4" + sp(13) + "99" + sp(12) + "4 \r\n";
        ini += QByteArray("1,0,1\r\n").repeated(9);
        writeIni(ini);
        const TigerSettings s = readTigerSettings();
        QVERIFY(s.warning.isEmpty());
        QCOMPARE(s.rows[1], (TigerRow{2, 8, 2}));
        QCOMPARE(s.rows[3], (TigerRow{4, 99, 4}));
        const ReportOutcome out = runReport(week(), {});
        QCOMPARE(out.kind, ReportOutcome::Done);
        QCOMPARE(out.message->text,
                 QStringLiteral("LOGO TIGER aktarım dosyası 032026.LTX adıyla oluşturuldu."));
        const QByteArray file = exported();
        // Three persons, each with 13 - 3 = 10 row lines.
        QCOMPARE(file.count("@1"), 3);
        QCOMPARE(file.count("@2"), 3 * 10);
        // The space after C5 makes each pattern match only a row with that one-digit C5.
        QVERIFY(!file.contains("@2  2 "));
        QVERIFY(!file.contains("@2  3 "));
        QVERIFY(!file.contains("@2  4 "));
    }

    // A figure of 1000 hours or more has no line and is named.
    void hoursThatDoNotFit()
    {
        SelectedPerson p;
        p.ADSOYAD = QStringLiteral("ALİ KAYA");
        p.SICILNO = 123;
        // 60000 minutes is 1000 hours, too wide, so only the worked-days row is written and the
        // person is named with the field's caption.
        PeriodTotals t = totals(DONEMFM1, 60000);
        t[DONEMCALISILANGUN] = 20;
        QStringList leftOut;
        const QByteArray block = tigerPersonBlock(p, {{5, 4, 5}, {1, 0, 1}}, t, &leftOut);
        QCOMPARE(block, "@1" + sp(16) + "00123" + sp(3) + CRLF + "@2  1" + sp(6) + "20" + sp(19) +
                            "0" + sp(41) + "01" + CRLF);
        QCOMPARE(leftOut, QStringList{QStringLiteral("ALİ KAYA (123): Fazla Mesai 1")});
    }

    // Nobody selected: "Kayıt yok", and an earlier export is left untouched.
    void emptySelectionKeepsEarlierExport()
    {
        writeIni(QByteArray("1,0,1\r\n").repeated(13));
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("032026.LTX")), "earlier"));
        ReportCriteria c = week();
        c.sicilFrom = 900;
        c.sicilTo = 901;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
        // Nothing was written, so the criteria window stays open.
        QVERIFY(!out.closeCriteriaWindow);
        QCOMPARE(exported(), QByteArray("earlier"));
    }

    // "Vazgeç" during the second person: the first person's block is kept
    // and the message says the run was cancelled.
    void cancelKeepsFinishedPersons()
    {
        writeIni(QByteArray("1,0,1\r\n").repeated(13));
        Progress p = cancelAt(7 + 3);
        const ReportOutcome out = runReport(week(), p);
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        QVERIFY(out.message->text.contains(QStringLiteral("iptal edildi")));
        QVERIFY(!out.message->text.contains(QStringLiteral("oluşturuldu")));
        const QByteArray file = exported();
        // Only ALİ's block survives: one person line and 13 row lines from the 13 rows of 1,0,1.
        QVERIFY(file.startsWith(HEADER + "@1" + sp(16) + "00501"));
        QCOMPARE(file.count("@1"), 1);
        QCOMPARE(file.count("@2"), 13);
    }

    // A missing settings file reads as the defaults, with a warning in the
    // run's message.
    void missingSettingsFile()
    {
        QFile::remove(tigerSettingsPath());
        const ReportOutcome out = runReport(week(), {});
        QCOMPARE(out.kind, ReportOutcome::Done);
        QVERIFY(out.message->text.contains(QStringLiteral("bulunamadı")));
        // The 13 default rows give each person 13 worked-days lines. Only ALİ worked 5 days, so
        // exactly 13 match.
        QCOMPARE(exported().count("@2  1      5"), 13);
    }

    // A Tiger run empties the Link Güneş table.
    void emptiesLinkGunes()
    {
        {
            Database rapor = openDb(RAPOR_MDB);
            rapor.execute(QStringLiteral("INSERT INTO LINKGUNES (dPersonelid) VALUES ('501')"));
        }
        // The row exists before the run, so the drop to 0 is the run's doing.
        QCOMPARE(raporCount(QStringLiteral("LINKGUNES")), 1);
        writeIni(QByteArray("1,0,1\r\n").repeated(13));
        QCOMPARE(runReport(week(), {}).kind, ReportOutcome::Done);
        QCOMPARE(raporCount(QStringLiteral("LINKGUNES")), 0);
    }

private:
    FolderCopies m_folder;
};

PDKS_GUILESS_TEST_MAIN(tst_tiger)
#include "tst_tiger.moc"
