// The Promaks transfers: the line at its bounds, the settings file, and
// whole runs on the payroll data folder, the file compared byte for byte and
// the staging rows field by field.

#include "../payroll_reports/payrollfixture.h"
#include "support/builders_frame.h"
#include "support/testenv.h"
#include "support/windowtest.h"
#include "transferfixture.h"

#include "common/globals.h"
#include "common/paths.h"
#include "platform/textcodec.h"
#include "reports/ui/frmRaporGoster.h"
#include "reports/ui/frmRaporKriter.h"
#include "transfers/promaks.h"
#include "transfers/routines.h"
#include "transfers/tiger.h"

#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace pdks;
using namespace pdks::test;

namespace {

// Titles that select the variant in runReport and frmRaporKriter::open. run() tells the two apart
// by comparing the title with SAKMEN.
const QString BORDRO = QStringLiteral("Promaks Bordro");
const QString SAKMEN = QStringLiteral("Promaks Sakmen");

// The period totals of a case, as "total=value" pairs.
struct Totals
{
    // Pairs are applied in list order, so a later pair for the same Donem wins. with() relies on
    // this to override a value of example().
    QList<std::pair<Donem, double>> values;
};

// Builds the PeriodTotals that promaksLine takes. Every total is zeroed first, so any total a case
// does not name reads as 0; then each pair is written in order. For with(example(), DONEMFM1, 599)
// the appended 599 overwrites the earlier 600.
PeriodTotals totals(const Totals &t)
{
    PeriodTotals p;
    p.zeroAll();
    for (const auto &[d, v] : t.values)
        p[d] = v;
    return p;
}

// The worked example: 2 absent days, 22 worked, 9900 normal minutes, 1800
// holiday minutes, 4 weekly-holiday days, 90 missing minutes, 600 minutes of
// overtime 1.
Totals example()
{
    // Traced into the line, in tenths: SSK days 30 - 2 = 28 give 280; worked hours (9900 + 1800) /
    // 60 = 195 give 1950; holiday hours 1800 / 60 = 30 give 0300; missing hours 90 / 60 = 1.5 give
    // 0015; overtime 1 600 / 60 = 10 gives 0100.
    return {{{DONEMDEVAMSIZGUN, 2},
             {DONEMCALISILANGUN, 22},
             {DONEMNORMAL, 9900},
             {DONEMVHT, 1800},
             {DONEMHTGUN, 4},
             {DONEMBORC, 90},
             {DONEMFM1, 600}}};
}

// Takes its Totals by value and appends, so the caller's list is untouched and nested calls stack
// their overrides.
Totals with(Totals t, Donem d, double v)
{
    t.values << std::pair{d, v};
    return t;
}

PromaksSettings allOn()
{
    PromaksSettings s;
    s.on.fill(true);
    return s;
}

// Takes 1-based line numbers, as the settings file counts them. For example, off({3}) clears
// on[2], the switch of the third line, FIILISAAT.
PromaksSettings off(std::initializer_list<int> lines)
{
    PromaksSettings s = allOn();
    for (int l : lines)
        s.on[size_t(l - 1)] = false;
    return s;
}

// The fixture's PAY_S to PAY_E week, under the given variant's title.
ReportCriteria week(const QString &title)
{
    return transferCriteria(title, PAY_S, PAY_E);
}

QByteArray exported()
{
    return readFileBytes(dataPath(QStringLiteral("PUANTAJ.TXT"))).value_or("<none>");
}

// Rows come in rowid order so that row i can be checked against weekLine(i) in run().
QList<QSqlRecord> stagingRows()
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT * FROM PROMAKSBORDRO ORDER BY rowid"));
    QList<QSqlRecord> rows;
    while (q.next())
        rows << q.record();
    return rows;
}

// The week's lines (run by hand from the fixture): ALİ five days worked,
// 20 minutes late on Tuesday, absent on Wednesday, two hours over; AYŞE six
// days, an hour over each; ZEYNEP four days from Wednesday, half an hour over
// each; the Sunday a weekly holiday of eight hours for all three. BURAK and
// VELİ are hired after the week: no line.
QByteArray weekLine(int who, bool sakmen)
{
    // who is 0 for ALİ, 1 for AYŞE and 2 for ZEYNEP, whose number is 505 rather than 503.
    const QByteArray id = QByteArray::number(who == 2 ? 505 : 501 + who);
    // Bordro right-aligns the number in nine zero-padded bytes; Sakmen writes it first and fills
    // with spaces. Both then carry year 26 and month 03, making a 13-byte head.
    const QByteArray head = (sakmen ? id + "      " : "000000" + id) + "26" + "03";
    switch (who) {
    case 0:
        // ALİ: SSK days 30 - 1 absent = 29 give 290, and 5 days give 050. Worked hours are 5 × 8
        // less 20 minutes plus the 8-hour Sunday = 47.67, giving 0477. His 20 absent minutes are
        // 0.33 h, giving 0003, and his two hours over give 0020.
        return head + "290" + "050" + "0477" + "010" + "0080" + "000" + "0000" + "010" + "0003" +
               "000" + "0000" + "0020" + "0000" + "0000";
    case 1:
        // AYŞE: no absence, so 300. Her 6 × 8 hours plus the 8-hour Sunday make 56.0, giving 0560,
        // and six one-hour overtimes give 0060.
        return head + "300" + "060" + "0560" + "010" + "0080" + "000" + "0000" + "000" + "0000" +
               "000" + "0000" + "0060" + "0000" + "0000";
    default:
        // ZEYNEP: SSK days stay at 300 because the days before her hire are not absent. Her 4 × 8
        // + 8 = 40 hours give 0400.
        return head + "300" + "040" + "0400" + "010" + "0080" + "000" + "0000" + "000" + "0000" +
               "000" + "0000" + "0020" + "0000" + "0000";
    }
}

} // namespace

Q_DECLARE_METATYPE(Totals)
Q_DECLARE_METATYPE(PromaksSettings)

class tst_promaks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Called once for the whole case, before any run below.
        registerTransferRoutines();
        // The builder runs once. init() and cleanup() call fresh() and drop() on m_folder around
        // each test.
        m_folder.build([] {
            buildPayrollFolder();
            // The group "B" works shift 1 every day of a few months.
            Database pdks = openDb(PDKS_MDB);
            Transaction t(pdks);
            // periods() relies on this calendar. Its group-2 person is scheduled every day from
            // January to May 2026 and, never punching, is absent on each day of the period within
            // their employment.
            insertCalendar(pdks, QStringLiteral("GRUPT"), 2, QStringLiteral("B"), QDate(2026, 1, 1),
                           QDate(2026, 5, 31), 1);
            t.commit();
        });
    }
    void init() { m_folder.fresh(); }
    void cleanup()
    {
        // Windows left by fromCriteriaWindow are closed before the folder copy is dropped.
        closeAllWindows();
        m_folder.drop();
    }

    void line_data()
    {
        QTest::addColumn<bool>("sakmen");
        // A double, as promaksLine takes it, so the ten-digit 1234567890 can be passed.
        QTest::addColumn<double>("sicil");
        QTest::addColumn<Totals>("totals");
        QTest::addColumn<PromaksSettings>("settings");
        QTest::addColumn<QByteArray>("line");
        // 0-based indexes of the fields wider than their place: the line is
        // left out, but for the Sakmen number, which its layout cuts
        QTest::addColumn<QList<int>>("tooWide");

        // Fields after the id, year and month of January 2008.
        const QByteArray rest = QByteArray("280") + "220" + "1950" + "040" + "0300" + "000" +
                                "0000" + "020" + "0015" + "000" + "0000" + "0100" + "0000" + "0000";
        // Gives a Bordro line for 123 in January 2008 whose overtime-1 field, the four bytes at
        // offset 38 of rest, is f. replace works in place, hence the copy r.
        const auto fm1 = [&](const QByteArray &f) {
            QByteArray r = rest;
            return "000000123" + QByteArray("0801") + r.replace(38, 4, f);
        };
        // line() passes 2008-01-15, hence "0801". Bordro right-aligns 123 in zeros; Sakmen
        // left-aligns it in spaces.
        QTest::newRow("worked example") << false << 123.0 << example() << allOn()
                                        << "000000123" + QByteArray("0801") + rest << QList<int>{};
        QTest::newRow("worked example, Sakmen")
            << true << 123.0 << example() << allOn() << "123      " + QByteArray("0801") + rest
            << QList<int>{};
        // Offset 6 of rest is worked hours, the third field after the date, matching the third
        // switch.
        QByteArray noHours = rest;
        noHours.replace(6, 4, "0000");
        QTest::newRow("line 3 off") << false << 123.0 << example() << off({3})
                                    << "000000123" + QByteArray("0801") + noHours << QList<int>{};
        QTest::newRow("lines 6, 7, 10, 11 off")
            << false << 123.0 << example() << off({6, 7, 10, 11})
            << "000000123" + QByteArray("0801") + rest << QList<int>{};
        // A switched-off field is written as zeros of its width rather than dropped. The line
        // keeps its 63 bytes, and even the SSK days read 000 instead of 280.
        QTest::newRow("every line off")
            << false << 123.0 << example() << off({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
            << "000000123" + QByteArray("0801") +
                   QByteArray("000"
                              "000"
                              "0000"
                              "000"
                              "0000"
                              "000"
                              "0000"
                              "000"
                              "0000"
                              "000"
                              "0000"
                              "0000"
                              "0000"
                              "0000")
            << QList<int>{};
        // Offset 27 is absent hours: 95 / 60 = 1.583 h, which is 15.83 tenths, rounded to 16.
        QByteArray borc95 = rest;
        borc95.replace(27, 4, "0016");
        QTest::newRow("95 missing minutes")
            << false << 123.0 << with(example(), DONEMBORC, 95) << allOn()
            << "000000123" + QByteArray("0801") + borc95 << QList<int>{};
        // 599 / 60 = 9.983 h, which is 99.83 tenths, rounding to 100, the same as 600 minutes.
        QTest::newRow("599 minutes") << false << 123.0 << with(example(), DONEMFM1, 599) << allOn()
                                     << fm1("0100") << QList<int>{};
        QTest::newRow("600 minutes") << false << 123.0 << with(example(), DONEMFM1, 600) << allOn()
                                     << fm1("0100") << QList<int>{};
        // 3 minutes is 0.5 tenths of an hour, which rounds up to 1.
        QTest::newRow("3 minutes, a half") << false << 123.0 << with(example(), DONEMFM1, 3)
                                           << allOn() << fm1("0001") << QList<int>{};
        QTest::newRow("6000 minutes") << false << 123.0 << with(example(), DONEMFM1, 6000)
                                      << allOn() << fm1("1000") << QList<int>{};
        // 59996 / 60 = 999.93 h, which is 9999.3 tenths, the largest that fits four digits. 60000
        // makes 10000, written in full and named as index 14, overtime 1.
        QTest::newRow("59996 minutes") << false << 123.0 << with(example(), DONEMFM1, 59996)
                                       << allOn() << fm1("9999") << QList<int>{};
        QTest::newRow("60000 minutes") << false << 123.0 << with(example(), DONEMFM1, 60000)
                                       << allOn() << fm1("10000") << QList<int>{14};
        // The last eight bytes are overtime 2 and 3. 90 minutes give 15 tenths; 61 minutes give
        // 10.17, which becomes 10.
        QTest::newRow("overtime 2 and 3")
            << false << 123.0 << with(with(example(), DONEMFM2, 90), DONEMFM3, 61) << allOn()
            << "000000123" + QByteArray("0801") + rest.left(42) + "0015" + "0010" << QList<int>{};
        // A paid excuse counts toward worked hours: (11700 + 60) / 60 = 196 h, giving 1960.
        QTest::newRow("paid excuse in worked hours")
            << false << 123.0 << with(example(), DONEMUCRETLIMCSURE, 60) << allOn()
            << "000000123" + QByteArray("0801") + QByteArray(rest).replace(6, 4, "1960")
            << QList<int>{};
        // 31 absent days make SSK days 30 - 31 = -1, written -010, one byte wider than its field.
        // Every later field moves right by one, so absent days at offset 24 of rest sit at 21 of
        // rest.mid(3).
        QTest::newRow("31 absent days")
            << false << 123.0 << with(example(), DONEMDEVAMSIZGUN, 31) << allOn()
            << "000000123" + QByteArray("0801") + "-010" +
                   QByteArray(rest.mid(3)).replace(21, 3, "310")
            << QList<int>{3};
        // Bordro writes all ten digits and lists the number as wider. Sakmen (next row) keeps the
        // first nine, lists it as shortened and stays at 63 bytes. Nine digits fill the field
        // exactly and are listed nowhere.
        QTest::newRow("ten-digit number")
            << false << 1234567890.0 << example() << allOn()
            << "1234567890" + QByteArray("0801") + rest << QList<int>{0};
        QTest::newRow("ten-digit number, Sakmen")
            << true << 1234567890.0 << example() << allOn()
            << "123456789" + QByteArray("0801") + rest << QList<int>{0};
        QTest::newRow("nine-digit number, Sakmen")
            << true << 123456789.0 << example() << allOn()
            << "123456789" + QByteArray("0801") + rest << QList<int>{};
    }
    void line()
    {
        QFETCH(bool, sakmen);
        QFETCH(double, sicil);
        QFETCH(Totals, totals);
        QFETCH(PromaksSettings, settings);
        QFETCH(QByteArray, line);
        QFETCH(QList<int>, tooWide);
        const PromaksLine l = promaksLine(sakmen ? PromaksVariant::Sakmen : PromaksVariant::Bordro,
                                          sicil, QDate(2008, 1, 15), ::totals(totals), settings);
        QCOMPARE(l.line, line);
        QStringList wider, shortened;
        // Each expected index becomes its caption from promaksCaptions. The Sakmen number goes
        // under shortened; every other case goes under wider.
        for (int i : tooWide)
            (sakmen && i == 0 ? shortened : wider) << promaksCaptions()[size_t(i)];
        QCOMPARE(l.notes.wider, wider);
        QCOMPARE(l.notes.shortened, shortened);
        // 63 bytes holds only when nothing was written wider; a cut Sakmen number still leaves 63.
        if (tooWide.isEmpty() || (sakmen && tooWide == QList<int>{0}))
            QCOMPARE(l.line.size(), 63);
        // Joined without separators, the fields must give the line itself, so each field holds
        // exactly its own bytes of it.
        QByteArray joined;
        for (const QByteArray &f : l.fields)
            joined += f;
        QCOMPARE(joined, line);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("zero") << 0.0 << 3 << QByteArray("000");
        QTest::newRow("half up") << 15.5 << 4 << QByteArray("0016");
        QTest::newRow("below half") << 15.49 << 4 << QByteArray("0015");
        // The sign goes in front of digits kept at full width, so -10 in three digits is -010, one
        // byte wider than asked.
        QTest::newRow("negative") << -10.0 << 3 << QByteArray("-010");
        // -0.5 rounds away from zero to -1, mirroring 15.5 giving 16.
        QTest::newRow("negative half") << -0.5 << 3 << QByteArray("-001");
        // More digits than asked are written in full, never cut.
        QTest::newRow("wider") << 12345.0 << 4 << QByteArray("12345");
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QByteArray, text);
        QCOMPARE(zeroPadded(value, digits), text);
    }

    // A missing file is written with every switch on; switches go by line
    // position whatever the labels; a short or malformed file reads as on
    // with a warning naming the lines.
    void settingsFile()
    {
        QFile::remove(promaksSettingsPath());
        PromaksSettings s = readPromaksSettings();
        QVERIFY(s.warning.contains(QStringLiteral("oluşturuldu")));
        // The default lists the 14 labels in field order, each with flag 1 and CRLF endings.
        QCOMPARE(*readFileBytes(dataPath(QStringLiteral("PROMAKSBORDRO.INI"))),
                 QByteArray("SSKGUN,1\r\nFIILIGUN,1\r\nFIILISAAT,1\r\nTATILGUNU,1\r\n"
                            "TATILSAAT,1\r\nSOSYALIZINGUNU,1\r\nSOSYALIZINSAATI,1\r\n"
                            "DEVAMSIZLIKGUNU,1\r\nDEVAMSIZLIKSAATI,1\r\nYILLIKIZINGUN,1\r\n"
                            "YILLIKIZINSAAT,1\r\nFAZLA MESAI1,1\r\nFAZLA MESAI2,1\r\n"
                            "FAZLA MESAI3,1\r\n"));
        for (bool on : s.on)
            QVERIFY(on);
        // The second read finds the file just written, so it gives no warning.
        s = readPromaksSettings();
        QVERIFY(s.warning.isEmpty());

        // Another order of labels, flags 0 and 2 off; a lower-case name is found.
        QFile::remove(promaksSettingsPath());
        // Labels are ignored. FAZLA MESAI3 on the first line sets switch 0, and SSKGUN on the
        // second sets switch 1. Flag 2 reads as off, like 0.
        QByteArray b = "FAZLA MESAI3,1\r\nSSKGUN,0\r\nFIILIGUN,2\r\n";
        for (int i = 3; i < 14; ++i)
            b += "X," + QByteArray(i == 13 ? "0" : "1") + "\r\n";
        // Written under a lower-case name and still read through promaksSettingsPath.
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("promaksbordro.ini")), b));
        s = readPromaksSettings();
        QVERIFY(s.warning.isEmpty());
        QCOMPARE(s.on[0], true);
        QCOMPARE(s.on[1], false);
        QCOMPARE(s.on[2], false);
        QCOMPARE(s.on[13], false);
        QCOMPARE(s.on[12], true);

        QVERIFY(writeFileAtomic(promaksSettingsPath(), "SSKGUN,0\r\nFIILIGUN\r\nFIILISAAT,a\r\n"));
        s = readPromaksSettings();
        QCOMPARE(s.on[0], false);
        QCOMPARE(s.on[1], true);
        QCOMPARE(s.on[13], true);
        QVERIFY(s.warning.contains(QStringLiteral("2, 3, 4, 5")));
        QVERIFY(s.warning.contains(QStringLiteral("14. satır")));

        // Lines ended by CR alone read the same.
        QVERIFY(writeFileAtomic(promaksSettingsPath(), QByteArray(b).replace("\r\n", "\r")));
        s = readPromaksSettings();
        QVERIFY2(s.warning.isEmpty(), qPrintable(s.warning));
        QCOMPARE(s.on[0], true);
        QCOMPARE(s.on[1], false);
        QCOMPARE(s.on[2], false);
        QCOMPARE(s.on[12], true);
        QCOMPARE(s.on[13], false);
    }

    // A whole run of each variant: one line per employed person in the order
    // of the selection, and its row field by field.
    void run_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("Bordro") << BORDRO;
        QTest::newRow("Sakmen") << SAKMEN;
    }
    void run()
    {
        QFETCH(QString, title);
        const bool sakmen = title == SAKMEN;
        // The default file is written first so every field is on and the run has no settings
        // warning, which the !out.message check needs.
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PROMAKSBORDRO.INI")),
                                promaksDefaultSettings()));
        const ReportOutcome out = runReport(week(title), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QVERIFY(!out.message);
        QVERIFY(!out.closeCriteriaWindow);
        // A Promaks run shows its staging table through the PROMAKSBORDRO template.
        QCOMPARE(out.view->table, QStringLiteral("PROMAKSBORDRO"));
        QCOMPARE(out.view->templateName, QStringLiteral("PROMAKSBORDRO"));

        // Each line ends with CRLF, the last included. BURAK and VELİ contribute no line.
        const QByteArray expected =
            weekLine(0, sakmen) + CRLF + weekLine(1, sakmen) + CRLF + weekLine(2, sakmen) + CRLF;
        QCOMPARE(exported(), expected);

        const QList<QSqlRecord> rows = stagingRows();
        QCOMPARE(rows.size(), 3);
        const QStringList columns{
            "dPersonelid",   "hYil",           "hAyKodu",     "hSskGun",       "hFiilGun",
            "dcFiilSaat",    "hHafTGun",       "dcHafTSaat",  "hUcrIzinGun",   "dcUcrIzinSaat",
            "hDevamsizGun",  "dcDevamsizSaat", "hYilIzinGun", "dcYilIzinSaat", "dcFazMesSaat1",
            "dcFazMesSaat2", "dcFazMesSaat3"};
        // Widths of the 17 columns in line order; they add up to 63.
        const QList<int> widths{9, 2, 2, 3, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 4, 4, 4};
        for (int i = 0; i < 3; ++i) {
            const QSqlRecord &r = rows[i];
            const QString line = QString::fromLatin1(weekLine(i, sakmen));
            QCOMPARE(r.value("SATIR").toString(), line);
            int at = 0;
            // Each column holds its slice of the line as text, so leading zeros and Sakmen's
            // padding spaces survive.
            for (int f = 0; f < columns.size(); ++f) {
                QCOMPARE(r.value(columns[f]).toString(), line.mid(at, widths[f]));
                at += widths[f];
            }
            // Outside the line's fields, each row has sequence number 1, the period's start and
            // end, and no SSK hours.
            QCOMPARE(r.value("hSiraNo").toInt(), 1);
            QCOMPARE(r.value("dtBasTar").toString(), QStringLiteral("2026-03-02"));
            QCOMPARE(r.value("dtBitTar").toString(), QStringLiteral("2026-03-08"));
            QVERIFY(r.value("dcSskSaat").isNull());
        }
        QCOMPARE(rows[0].value("dPersonelid").toString(),
                 sakmen ? QStringLiteral("501      ") : QStringLiteral("000000501"));
    }

    // The SSK days count from 30 whatever the period's length; days before
    // the hire date and after the leave date are not absent; a person
    // outside the period has no line.
    void periods_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("hired");
        QTest::addColumn<QDate>("left");
        QTest::addColumn<QString>("ssk"); // empty: no row
        QTest::addColumn<QString>("absent");

        const QDate f1(2026, 2, 1), f28(2026, 2, 28), m1(2026, 3, 1), m31(2026, 3, 31),
            a1(2026, 4, 1), a30(2026, 4, 30);
        // Absent all 28 days of February: 30 - 28 = 2, giving 020. The base of 30 does not shrink
        // with the month.
        QTest::newRow("28 days") << f1 << f28 << QDate() << QDate() << "020"
                                 << "280";
        // Hired on the last day, only that day counts as absent: 30 - 1 = 29.
        QTest::newRow("28 days, hired on the last") << f1 << f28 << f28 << QDate() << "290"
                                                    << "010";
        QTest::newRow("28 days, left on the first") << f1 << f28 << QDate() << f1 << "290"
                                                    << "010";
        // February 15 to 28 is 14 absent days: 30 - 14 = 16.
        QTest::newRow("28 days, hired on the 15th")
            << f1 << f28 << QDate(2026, 2, 15) << QDate() << "160"
            << "140";
        QTest::newRow("30 days") << a1 << a30 << QDate() << QDate() << "000"
                                 << "300";
        // April 16 to 30 is 15 absent days. In the next row, leaving on the 10th leaves April 1 to
        // 10, 10 days.
        QTest::newRow("30 days, hired on the 16th")
            << a1 << a30 << QDate(2026, 4, 16) << QDate() << "150"
            << "150";
        QTest::newRow("30 days, left on the 10th")
            << a1 << a30 << QDate() << QDate(2026, 4, 10) << "200"
            << "100";
        // 31 absent days give -1, written -010, which is why the run's message names the SSK
        // field.
        QTest::newRow("31 days") << m1 << m31 << QDate() << QDate() << "-010"
                                 << "310";
        // March 2 to 31 is 30 absent days, so SSK days are 0.
        QTest::newRow("31 days, hired on the 2nd")
            << m1 << m31 << QDate(2026, 3, 2) << QDate() << "000"
            << "300";
        QTest::newRow("31 days, left on the last") << m1 << m31 << QDate() << m31 << "-010"
                                                   << "310";
        QTest::newRow("hired after the end")
            << m1 << m31 << a1 << QDate() << QString() << QString();
        QTest::newRow("left before the start")
            << m1 << m31 << QDate() << f28 << QString() << QString();
    }
    void periods()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, hired);
        QFETCH(QDate, left);
        QFETCH(QString, ssk);
        QFETCH(QString, absent);
        {
            // The Database object lives only in this block, so it is gone before runReport opens
            // the data.
            Database pdks = openDb(PDKS_MDB);
            // One person of the group "B" who never punches.
            insertPerson(pdks, {.dosyaNo = 20,
                                .adSoyad = QStringLiteral("DENİZ AK"),
                                .kartNo = 2020,
                                .sicilNo = 620,
                                .grup = 2,
                                .iseGiris = hired,
                                .istenCikis = left});
        }
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PROMAKSBORDRO.INI")),
                                promaksDefaultSettings()));
        // Built by hand to set the period and to select group 2; only DENİZ is selected, as the
        // single row shows.
        ReportCriteria c;
        c.title = BORDRO;
        c.start = start;
        c.end = end;
        c.group = 2;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        const QList<QSqlRecord> rows = stagingRows();
        if (ssk.isEmpty()) {
            QCOMPARE(rows.size(), 0);
            // A selected person employed on no day still leaves an empty PUANTAJ.TXT.
            // emptySelectionKeepsEarlierExport, where nobody is selected, leaves the earlier file
            // instead.
            QCOMPARE(exported(), QByteArray());
            return;
        }
        // A minus sign makes the SSK days wider than their field: they are
        // written in full all the same, and the run names the field.
        QCOMPARE(bool(out.message), ssk.startsWith(QLatin1Char('-')));
        if (out.message)
            QCOMPARE(out.message->text,
                     QStringLiteral("Promaks aktarımı tamamlandı.\n\n"
                                    "Alanına sığmadığı için alanından geniş yazılan değerler:\n"
                                    "DENİZ AK (620): SSK Gün"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value("hSskGun").toString(), ssk);
        QCOMPARE(rows[0].value("hDevamsizGun").toString(), absent);
        QCOMPARE(rows[0].value("hFiilGun").toString(), QStringLiteral("000"));
        // Year and month come from the period's start as yyMM.
        QCOMPARE(rows[0].value("hYil").toString() + rows[0].value("hAyKodu").toString(),
                 start.toString(QStringLiteral("yyMM")));
        QVERIFY(exported().startsWith(
            "000000620" + start.toString(QStringLiteral("yyMM")).toLatin1() + ssk.toLatin1()));
    }

    // A number longer than nine digits is cut under Sakmen and named.
    void longNumberNamed()
    {
        {
            Database pdks = openDb(PDKS_MDB);
            // DOSYANO 2 is AYŞE, the export's second line.
            pdks.execute(QStringLiteral("UPDATE PERSONELT SET SICILNO=1234567890 WHERE DOSYANO=2"));
        }
        const ReportOutcome out = runReport(week(SAKMEN), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        // After ALİ's CRLF comes her number cut to nine digits, then 26, 03 and SSK days 300.
        QVERIFY(exported().contains(CRLF + "123456789" + "2603300"));
        QCOMPARE(out.message->title, QStringLiteral("Aktarım"));
        QVERIFY(out.message->text.startsWith(
            QStringLiteral("Promaks aktarımı tamamlandı.\n\n"
                           "Alanına sığmadığı için kısaltılarak yazılan değerler:\n"
                           "AYŞE DEMİR (1234567890): Sicil No\n\n")));
    }

    // The same number under Bordro is wider than its field: AYŞE's line and
    // row carry it in full, pushing her other fields right, and the run
    // names her.
    void wideNumberWrittenInFull()
    {
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PROMAKSBORDRO.INI")),
                                promaksDefaultSettings()));
        {
            Database pdks = openDb(PDKS_MDB);
            pdks.execute(QStringLiteral("UPDATE PERSONELT SET SICILNO=1234567890 WHERE DOSYANO=2"));
        }
        const ReportOutcome out = runReport(week(BORDRO), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        // Her line is the ten digits followed by her default line from offset 9 on, 64 bytes in
        // all.
        const QByteArray ayse = "1234567890" + weekLine(1, false).mid(9);
        QCOMPARE(exported(), weekLine(0, false) + CRLF + ayse + CRLF + weekLine(2, false) + CRLF);
        const QList<QSqlRecord> rows = stagingRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[1].value("SATIR").toString(), QString::fromLatin1(ayse));
        // The staging column takes the full ten digits too, not a nine-byte slice.
        QCOMPARE(rows[1].value("dPersonelid").toString(), QStringLiteral("1234567890"));
        QCOMPARE(out.message->title, QStringLiteral("Aktarım"));
        QCOMPARE(out.message->text,
                 QStringLiteral("Promaks aktarımı tamamlandı.\n\n"
                                "Alanına sığmadığı için alanından geniş yazılan değerler:\n"
                                "AYŞE DEMİR (1234567890): Sicil No"));
    }

    // Nobody selected: "Kayıt yok", and an earlier export is left untouched.
    void emptySelectionKeepsEarlierExport()
    {
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PUANTAJ.TXT")), "earlier"));
        ReportCriteria c = week(BORDRO);
        // No registration number lies in 900–901, so nobody is selected.
        c.sicilFrom = 900;
        c.sicilTo = 901;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
        QVERIFY(!out.view);
        QCOMPARE(exported(), QByteArray("earlier"));
    }

    // "Vazgeç" during the second person: the first person's line and row are
    // kept, the report is shown and the message says the run was cancelled.
    void cancelKeepsFinishedPersons()
    {
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PROMAKSBORDRO.INI")),
                                promaksDefaultSettings()));
        Progress p = cancelAt(7 + 3);
        const ReportOutcome out = runReport(week(BORDRO), p);
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        QVERIFY(out.view);
        QCOMPARE(out.message->title, QStringLiteral("Aktarım İptal Edildi"));
        QVERIFY(out.message->text.contains(QStringLiteral("iptal edildi")));
        // Only ALİ's line and its CRLF remain, and the staging table holds his row alone.
        QCOMPARE(exported(), weekLine(0, false) + CRLF);
        QCOMPARE(stagingRows().size(), 1);
    }

    // The settings file deleted: the run writes it again and exports every
    // column, saying so.
    void missingSettingsFile()
    {
        QFile::remove(promaksSettingsPath());
        const ReportOutcome out = runReport(week(BORDRO), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QVERIFY(out.message->text.contains(QStringLiteral("PROMAKSBORDRO.INI")));
        // The file written back equals promaksDefaultSettings byte for byte. With every switch on,
        // ALİ's line matches run().
        QCOMPARE(*readFileBytes(promaksSettingsPath()), promaksDefaultSettings());
        QVERIFY(exported().startsWith(weekLine(0, false) + CRLF));
    }

    // Each package keeps to its own table: Tiger leaves PROMAKSBORDRO as it
    // was, Promaks leaves LINKGUNES, and the other Promaks variant replaces
    // the rows.
    void otherTransfersLeaveStaging()
    {
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PROMAKSBORDRO.INI")),
                                promaksDefaultSettings()));
        // Tiger reads its own 13-row TIGER.INI, separate from PROMAKSBORDRO.INI.
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("TIGER.INI")),
                                QByteArray("1,0,1\r\n").repeated(13)));
        QCOMPARE(runReport(week(BORDRO), {}).kind, ReportOutcome::Shown);
        // The Tiger run ends Done, and the three Bordro rows stay in place, ZEYNEP's last.
        QCOMPARE(runReport(week(QStringLiteral("Logo Tiger Aktarım")), {}).kind,
                 ReportOutcome::Done);
        QList<QSqlRecord> rows = stagingRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[2].value("SATIR").toString(), QString::fromLatin1(weekLine(2, false)));

        {
            Database rapor = openDb(RAPOR_MDB);
            // A LINKGUNES row added by hand shows that the Sakmen run leaves that table alone; a
            // Tiger run empties it (tst_tiger emptiesLinkGunes).
            rapor.execute(QStringLiteral("INSERT INTO LINKGUNES (dPersonelid) VALUES ('501')"));
        }
        QCOMPARE(runReport(week(SAKMEN), {}).kind, ReportOutcome::Shown);
        QCOMPARE(raporCount(QStringLiteral("LINKGUNES")), 1);
        // Still three rows, now Sakmen lines: the second Promaks run replaced the Bordro rows
        // instead of adding to them.
        rows = stagingRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].value("SATIR").toString(), QString::fromLatin1(weekLine(0, true)));
    }

    // From the criteria window: the start button reads "İşlemi Başlat", the
    // report is shown over the table and the window stays open.
    void fromCriteriaWindow()
    {
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PROMAKSBORDRO.INI")),
                                promaksDefaultSettings()));
        frmRaporKriter *w = frmRaporKriter::open(SAKMEN);
        QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
        // The same dates as week(), so the export must equal run()'s Sakmen lines.
        w->DTBaslama->setDate(PAY_S);
        w->DTBitis->setDate(PAY_E);
        w->cmdOnizleme->click();
        QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
        QVERIFY(frmRaporGoster::openInstance());
        // The criteria window is still visible after the run, since a Promaks outcome does not ask
        // to close it.
        QVERIFY(w->isVisible());
        QCOMPARE(exported(),
                 weekLine(0, true) + CRLF + weekLine(1, true) + CRLF + weekLine(2, true) + CRLF);
    }

private:
    FolderCopies m_folder;
};

PDKS_TEST_MAIN(tst_promaks)
#include "tst_promaks.moc"
