/*
 * Runs the timesheet report end to end and checks the text it stores. Before each test, init
 * builds a fresh data directory and fixture; each test then calls runReport with criteria narrowed
 * to one card and a date range. It reads the stored blocks back from the PUANTAJ or DETAYLIPUANTAJ
 * table and compares them line by line with expected text built from the shared layout constants.
 * layoutWidths pins TimesheetLayout to exactly those constants, so every block comparison depends
 * on them. Other tests cover the TextBlock helpers, the rule that negatives under a minute print
 * as zero, one block per person, and cancelling partway through a run.
 */
#include "support/builders_engine.h"
#include "support/builders_reports.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "reports/reportrun.h"
#include "reports/routines.h"
#include "reports/textblock.h"
#include "reports/timesheet.h"

using namespace pdks;
using namespace pdks::test;

namespace {

using F = ReportFixture;

// Keeps weekCriteria's other settings but replaces its dates, and sets kartFrom equal to kartTo so
// only this person's card is selected and the run stores a single block.
ReportCriteria cardCriteria(const QString &title, int person, const QDate &from, const QDate &to)
{
    ReportCriteria c = weekCriteria(title);
    c.start = from;
    c.end = to;
    c.kartFrom = c.kartTo = F::card(person);
    return c;
}

// The blocks of a run's table, in row order.
QStringList blocks(const QString &table)
{
    // Each SATIR value is one person's whole block, with its heading, day lines, totals and day
    // counts.
    return tableRows(table, {"SATIR"});
}

// Lines joined with CR LF after each, as the block stores them.
QString crlf(const QStringList &lines)
{
    // The terminator follows every line, the last one included, so an expected block ends in CR LF
    // just as stored blocks do; onePersonOneRow checks that ending.
    QString s;
    for (const QString &l : lines)
        s += l + QStringLiteral("\r\n");
    return s;
}

// The adjacent literals join into one 124-character rule, the length layoutWidths asserts; the
// titles line below is shorter at 97.
const QString RULE = QStringLiteral("---------------+-------+-------+-------+-------+-------+------"
                                    "-+-------+-------+-------+-------"
                                    "-----------------------------");
const QString TITLES =
    QStringLiteral("  TARİH        | GİRİŞ | ÇIKIŞ | TOPLAM| NORMAL|  VHT  |  BORC "
                   "|  FM1  |  FM2  |  FM3  |  MAZERET");
// The detailed rule and titles are both 164 characters, so in that layout the rule lines up with
// the title bars.
const QString DRULE =
    QStringLiteral("---------------+-------+-------+-------+-------+-------+-------+-------+-------"
                   "+-------+-------"
                   "+-------+---------------------------+-------+-------+-------+-------+");
const QString DTITLES = QStringLiteral(
    "    TARİH      | GİRİŞ | ÇIKIŞ | TOPLAM| NORMAL|  VHT  |GEÇ KL.|ERK.ÇK.|  BORC |  FM1  |  "
    "FM2  |  FM3  |        MAZERET            |U.Lİ S.|Ü.SİZ S|M.Ç.ÜLİ|M.Ç.ÜSZ|");
// Twenty-five blanks fill the excuse column when a day has no excuse; plain rows end with it after
// "| ", and detailed rows put it between two bars.
const QString X25(25, QLatin1Char(' '));

} // namespace

class tst_timesheet : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test, so the attendance routines the reports call are registered for
    // the whole class.
    void initTestCase() { registerAttendanceRoutines(); }
    // Runs before every test, so each test starts from its own data directory and fixture, and
    // report rows written by one test never reach the next.
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        buildReportFixture();
        addTimesheetPersons();
    }
    // Releasing the DataDir after each test ends that test's data directory before init makes the
    // next one.
    void cleanup() { m_dir.reset(); }

    void layoutWidths();
    void belowOneMinuteNegativePrintsAsZero_data();
    void belowOneMinuteNegativePrintsAsZero();
    void weekFromWorkingDay();
    void periodFromHoliday();
    void punchCounts();
    void midnightAndTenPunches();
    void detailedWeek();
    void detailedUnpaidExcuse();
    void thousandHours();
    void onePersonOneRow();
    void cancelDropsThePersonInProgress();

private:
    // Owned here from init to cleanup; it is empty between tests.
    std::unique_ptr<DataDir> m_dir;
};

void tst_timesheet::layoutWidths()
{
    // The block tests build their expected text from these constants, so a width change in
    // TimesheetLayout shows up here first, as a clear mismatch.
    QCOMPARE(TimesheetLayout::rule(TimesheetLayout::Plain), RULE);
    QCOMPARE(RULE.size(), 124);
    QCOMPARE(TimesheetLayout::columnTitles(TimesheetLayout::Plain), TITLES);
    QCOMPARE(TITLES.size(), 97);
    QCOMPARE(TimesheetLayout::rule(TimesheetLayout::Detailed), DRULE);
    QCOMPARE(DRULE.size(), 164);
    QCOMPARE(TimesheetLayout::columnTitles(TimesheetLayout::Detailed), DTITLES);
    QCOMPARE(DTITLES.size(), 164);
    // The payslips' line end is CR alone.
    TextBlock b(TextBlock::Cr);
    b.line(QStringLiteral("A")).row({QStringLiteral("B"), QStringLiteral("C")});
    QCOMPARE(b.take(), QStringLiteral("A\rB | C\r"));
    QVERIFY(b.isEmpty());
    // count pads to two digits and keeps a leading minus in front of the padding: "3" gives "03"
    // and "-3" gives "-03". A number that already has three digits is left as it is.
    QCOMPARE(TextBlock::count(QStringLiteral("3")), QStringLiteral("03"));
    QCOMPARE(TextBlock::count(QStringLiteral("-3")), QStringLiteral("-03"));
    QCOMPARE(TextBlock::count(QStringLiteral("123")), QStringLiteral("123"));
    // A 12-character name padded with these limits comes out 32 long, which is why "GRUP:" sits 32
    // characters after "AD SOYAD:" in the block headings.
    QCOMPARE(TextBlock::padCut(QStringLiteral("AHMET YILMAZ"), 20, 40).size(), 32);
    // time0 takes seconds and prints whole minutes, so 59 seconds prints blank like zero and 60
    // seconds prints 00:01.
    QCOMPARE(TextBlock::time0(59), QStringLiteral("     "));
    QCOMPARE(TextBlock::time0(60), QStringLiteral("00:01"));
}

// Both layouts check borc and fm1 to fm3; the detailed layout adds four more fields. Every field
// gets three rows: -1 s and -59 s, which must print like zero, and -60 s, which must print -00:01.
void tst_timesheet::belowOneMinuteNegativePrintsAsZero_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("asZero");
    for (const auto &[width, name] : {std::pair{TimesheetLayout::Plain, "plain"},
                                      std::pair{TimesheetLayout::Detailed, "detailed"}}) {
        QStringList fields{"borc", "fm1", "fm2", "fm3"};
        if (width == TimesheetLayout::Detailed)
            fields << "gecKalma"
                   << "erkenCikma"
                   << "ucretliMcSure"
                   << "ucretsizMcSure";
        for (const QString &f : fields) {
            // Putting the layout name and field name together gives each data row a unique name.
            const QByteArray row = QByteArray(name) + ' ' + f.toLatin1();
            QTest::newRow(row + " -1 s") << int(width) << f << qint64(-1) << true;
            QTest::newRow(row + " -59 s") << int(width) << f << qint64(-59) << true;
            QTest::newRow(row + " -1 min") << int(width) << f << qint64(-60) << false;
        }
    }
}

// Lays out one worked day twice, once with every figure zero and once with the tested field set,
// so a value that counts as zero must give exactly the same line.
void tst_timesheet::belowOneMinuteNegativePrintsAsZero()
{
    QFETCH(int, width);
    QFETCH(QString, field);
    QFETCH(qint64, seconds);
    QFETCH(bool, asZero);
    // A worked day 08:00-17:00 with every figure zero but the one under test.
    PUANTAJSONUCU r;
    r.computed = true;
    r.day = F::MONDAY;
    r.VT_HAREKETSAYISI = 2;
    r.hareketler[0] = momentOf(F::MONDAY, 8 * 60);
    r.hareketler[1] = momentOf(F::MONDAY, 17 * 60);
    // Each call copies r, so only the tested field differs from the all-zero day; the hash maps
    // the field's name to that copy's member.
    auto lineWith = [&](qint64 value) {
        PUANTAJSONUCU x = r;
        const QHash<QString, qint64 *> at{{"borc", &x.borc},
                                          {"fm1", &x.fm1},
                                          {"fm2", &x.fm2},
                                          {"fm3", &x.fm3},
                                          {"gecKalma", &x.gecKalma},
                                          {"erkenCikma", &x.erkenCikma},
                                          {"ucretliMcSure", &x.ucretliMcSure},
                                          {"ucretsizMcSure", &x.ucretsizMcSure}};
        *at.value(field) = value;
        // The layout width travels through the data table as an int and is cast back to the enum
        // here.
        TimesheetLayout layout{TimesheetLayout::Width(width)};
        layout.day(x);
        return layout.take();
    };
    const QString zero = lineWith(0);
    const QString line = lineWith(seconds);
    if (asZero) {
        QCOMPARE(line, zero);
        // Checks time0 on its own as well, so the layout's output and the helper agree on the
        // one-minute limit.
        QCOMPARE(TextBlock::time0(seconds), TextBlock::time0(0));
    } else {
        QVERIFY2(line.contains(QStringLiteral("-00:01")), qPrintable(line));
        QCOMPARE(TextBlock::time0(seconds), QStringLiteral("-00:01"));
    }
}

void tst_timesheet::weekFromWorkingDay()
{
    // AHMET, Monday to Sunday, with the plain title, which the report shows from the PUANTAJ table
    // and template.
    const ReportOutcome out = runReport(
        cardCriteria(QStringLiteral("Puantaj Raporu"), F::AHMET, F::MONDAY, F::SUNDAY), {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QCOMPARE(out.view->table, QStringLiteral("PUANTAJ"));
    QCOMPARE(out.view->templateName, QStringLiteral("PUANTAJ"));
    // The stored start and end dates are the criteria's range.
    const QStringList rows = tableRows(QStringLiteral("PUANTAJ"), {"BASLAMATARIHI", "BITISTARIHI"});
    QCOMPARE(rows, QStringList{"2026-03-02|2026-03-08"});
    // Worked numbers: TOPLAM 027:50 is 08:00 + 08:00 + 04:00 + 07:50. VHT 015:00 is the two 07:30
    // weekend days, and BORC 004:10 is 04:00 + 00:10. Four worked days are Monday, Tuesday,
    // Wednesday and Friday. The Saturday punches give no TOPLAM, and a third punch continues on a
    // line with a blank date and a blank exit.
    const QString expected = crlf({
        // "GRUP:" 32 characters after "AD SOYAD:" for a 12-character name.
        "AD SOYAD:AHMET YILMAZ                    GRUP:MERKEZ               KART NUMARASI:1001     "
        "    "
        "  SİCİL NUMARASI:501            ",
        RULE,
        TITLES,
        RULE,
        "02.03.2026 Pzt | 07:55 | 17:05 | 08:00 | 08:00 |       |       |       |       |       "
        "| " +
            X25,
        "03.03.2026 Sal | 07:58 | 12:01 | 08:00 | 08:00 |       |       |       |       |       "
        "| " +
            X25,
        "               | 12:59 | 17:02 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "04.03.2026 Çar | 07:59 | 12:00 | 04:00 | 04:00 |       | 04:00 |       |       |       "
        "| " +
            X25,
        "               | 13:00 |       |       |       |       |       |       |       |       "
        "| " +
            X25,
        "05.03.2026 Per | Devamsız      |       |       |       |       |       |       |       "
        "| " +
            X25,
        "06.03.2026 Cum | 08:10 | 17:00 | 07:50 | 07:50 |       | 00:10 |       |       |       "
        "| " +
            X25,
        "07.03.2026 Cmt | 09:00 | 12:00 |       |       | 07:30 |       |       |       |       "
        "| " +
            X25,
        "08.03.2026 Paz |       |       |       |       | 07:30 |       |       |       |       "
        "| " +
            X25,
        RULE,
        "               |       |       |027:50 |027:50 |015:00 |004:10 |000:00 |000:00 |000:00 |",
        RULE,
        "Çalışılan gün sayısı.....:04  Hafta tatili gün sayısı....:02",
        "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
        "Devamsız gün sayısı......:01",
    });
    // value(0) gives an empty string when no block was stored, so a missing block fails the
    // comparison.
    compareBlocks(blocks(QStringLiteral("PUANTAJ")).value(0), expected, QStringLiteral("\r\n"));
}

void tst_timesheet::periodFromHoliday()
{
    // Saturday to Monday: the heading is the same; the Monday is an absence.
    runReport(cardCriteria(QStringLiteral("Puantaj Raporu"), F::AHMET, F::SUNDAY.addDays(-1),
                           F::SUNDAY.addDays(1)),
              {});
    // Only the two weekend days carry VHT, so VHT totals 015:00 while TOPLAM and the worked-day
    // count stay at zero.
    const QString expected = crlf({
        "AD SOYAD:AHMET YILMAZ                    GRUP:MERKEZ               KART NUMARASI:1001     "
        "    "
        "  SİCİL NUMARASI:501            ",
        RULE,
        TITLES,
        RULE,
        "07.03.2026 Cmt | 09:00 | 12:00 |       |       | 07:30 |       |       |       |       "
        "| " +
            X25,
        "08.03.2026 Paz |       |       |       |       | 07:30 |       |       |       |       "
        "| " +
            X25,
        "09.03.2026 Pzt | Devamsız      |       |       |       |       |       |       |       "
        "| " +
            X25,
        RULE,
        "               |       |       |000:00 |000:00 |015:00 |000:00 |000:00 |000:00 |000:00 |",
        RULE,
        "Çalışılan gün sayısı.....:00  Hafta tatili gün sayısı....:02",
        "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
        "Devamsız gün sayısı......:01",
    });
    compareBlocks(blocks(QStringLiteral("PUANTAJ")).value(0), expected, QStringLiteral("\r\n"));
}

void tst_timesheet::punchCounts()
{
    // One punch, twelve punches (ten taken), an unpaid hourly excuse, absences;
    // BERNA's leave days carry the excuse's name.
    runReport(
        cardCriteria(QStringLiteral("Puantaj Raporu"), F::GUL, F::MONDAY, F::MONDAY.addDays(3)),
        {});
    // Monday's single punch has no exit and no TOPLAM, and all eight hours go to BORC, yet Monday
    // still counts toward the three worked days. Only five pairs of Tuesday's punches are printed.
    // TOPLAM 009:00 is 03:00 + 06:00, and BORC 013:00 is 08:00 + 05:00. Wednesday's excuse column
    // holds the excuse name, padded, in place of the blank field.
    const QString expected = crlf({
        "AD SOYAD:GÜL ARSLAN                    GRUP:MERKEZ               KART NUMARASI:1007       "
        "  "
        "  SİCİL NUMARASI:507            ",
        RULE,
        TITLES,
        RULE,
        "02.03.2026 Pzt | 08:00 |       |       |       |       | 08:00 |       |       |       "
        "| " +
            X25,
        "03.03.2026 Sal | 07:00 | 07:30 | 03:00 | 03:00 |       | 05:00 |       |       |       "
        "| " +
            X25,
        "               | 08:00 | 09:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "               | 10:00 | 11:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "               | 12:00 | 13:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "               | 14:00 | 15:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "04.03.2026 Çar | 08:00 | 15:00 | 06:00 | 06:00 |       |       |       |       |       | "
        "ÜCRETSİZ İZİN            ",
        "05.03.2026 Per | Devamsız      |       |       |       |       |       |       |       "
        "| " +
            X25,
        RULE,
        "               |       |       |009:00 |009:00 |000:00 |013:00 |000:00 |000:00 |000:00 |",
        RULE,
        "Çalışılan gün sayısı.....:03  Hafta tatili gün sayısı....:00",
        "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
        "Devamsız gün sayısı......:01",
    });
    compareBlocks(blocks(QStringLiteral("PUANTAJ")).value(0), expected, QStringLiteral("\r\n"));
}

void tst_timesheet::midnightAndTenPunches()
{
    // FATMA's Monday: ten punches, the first at midnight printed as 00:00.
    runReport(cardCriteria(QStringLiteral("Puantaj Raporu"), F::FATMA, F::MONDAY, F::MONDAY), {});
    // Midnight prints as 00:00, not as the blank a zero duration gets; the ten punches fill five
    // pair lines.
    const QString expected = crlf({
        "AD SOYAD:FATMA İNCE                    GRUP:MERKEZ               KART NUMARASI:1006       "
        "  "
        "  SİCİL NUMARASI:506            ",
        RULE,
        TITLES,
        RULE,
        "02.03.2026 Pzt | 00:00 | 07:00 | 04:00 | 04:00 |       | 04:00 |       |       |       "
        "| " +
            X25,
        "               | 08:00 | 09:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "               | 10:00 | 11:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "               | 13:00 | 14:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        "               | 15:00 | 16:00 |       |       |       |       |       |       |       "
        "| " +
            X25,
        RULE,
        "               |       |       |004:00 |004:00 |000:00 |004:00 |000:00 |000:00 |000:00 |",
        RULE,
        "Çalışılan gün sayısı.....:01  Hafta tatili gün sayısı....:00",
        "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
        "Devamsız gün sayısı......:00",
    });
    compareBlocks(blocks(QStringLiteral("PUANTAJ")).value(0), expected, QStringLiteral("\r\n"));
}

void tst_timesheet::detailedWeek()
{
    // BERNA: leave days, a paid hourly excuse, an absence and the weekend.
    const ReportOutcome out = runReport(
        cardCriteria(QStringLiteral("Puantaj Raporu (Detaylı)"), F::BERNA, F::MONDAY, F::SUNDAY),
        {});
    // The detailed title routes the run to the DETAYLIPUANTAJ table, and its heading spaces the
    // fields wider than the plain one.
    QCOMPARE(out.view->table, QStringLiteral("DETAYLIPUANTAJ"));
    // U.Lİ S. totals 026:00: three leave days of 08:00 plus the 02:00 hourly excuse. The three
    // leave days are also the Ücretli MC day count of 03, and the absence and weekend rows leave
    // the four trailing columns blank.
    const QString expected = crlf({
        "AD SOYAD:BERNA ÇELİK                             GRUP:MERKEZ                   KART "
        "NUMARASI:1002           SİCİL NUMARASI:502            ",
        DRULE,
        DTITLES,
        DRULE,
        "02.03.2026 Pzt |       |       |       |       |       |       |       |       |       |  "
        "   "
        "  |       | YILLIK İZİN               | 08:00 |       |       |       |",
        "03.03.2026 Sal |       |       |       |       |       |       |       |       |       |  "
        "   "
        "  |       | YILLIK İZİN               | 08:00 |       |       |       |",
        "04.03.2026 Çar |       |       |       |       |       |       |       |       |       |  "
        "   "
        "  |       | YILLIK İZİN               | 08:00 |       |       |       |",
        "05.03.2026 Per | 10:00 | 17:00 | 08:00 | 08:00 |       |       |       |       |       |  "
        "   "
        "  |       | SAATLİK İZİN              | 02:00 |       |       |       |",
        "06.03.2026 Cum | Devamsız      |       |       |       |       |       |       |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        "07.03.2026 Cmt |       |       |       |       | 07:30 |       |       |       |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        "08.03.2026 Paz |       |       |       |       | 07:30 |       |       |       |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        DRULE,
        "               |       |       |032:00 |032:00 |015:00 |000:00 |000:00 |000:00 |000:00 "
        "|000:00 |000:00 |                           |026:00 |000:00 |000:00 |000:00 |",
        DRULE,
        "Çalışılan gün sayısı.....:01  Hafta tatili gün sayısı....:02",
        "Ücretli MC gün sayısı....:03  Ücretsiz MC gün sayısı.....:00",
        "Devamsız gün sayısı......:01",
    });
    compareBlocks(blocks(QStringLiteral("DETAYLIPUANTAJ")).value(0), expected,
                  QStringLiteral("\r\n"));
}

void tst_timesheet::detailedUnpaidExcuse()
{
    // GUL, Tuesday and Wednesday only, in the detailed layout, so the extra columns show what the
    // plain punchCounts run cannot.
    runReport(cardCriteria(QStringLiteral("Puantaj Raporu (Detaylı)"), F::GUL, F::MONDAY.addDays(1),
                           F::MONDAY.addDays(2)),
              {});
    // Tuesday shows 02:00 under ERK.ÇK. and 05:00 under BORC. Wednesday shows 02:00 under ERK.ÇK.,
    // none under BORC, and the unpaid excuse's 02:00 under Ü.SİZ S. The totals are therefore
    // 004:00, 005:00 and 002:00.
    const QString expected = crlf({
        "AD SOYAD:GÜL ARSLAN                              GRUP:MERKEZ                   KART "
        "NUMARASI:1007           SİCİL NUMARASI:507            ",
        DRULE,
        DTITLES,
        DRULE,
        "03.03.2026 Sal | 07:00 | 07:30 | 03:00 | 03:00 |       |       | 02:00 | 05:00 |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        "               | 08:00 | 09:00 |       |       |       |       |       |       |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        "               | 10:00 | 11:00 |       |       |       |       |       |       |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        "               | 12:00 | 13:00 |       |       |       |       |       |       |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        "               | 14:00 | 15:00 |       |       |       |       |       |       |       |  "
        "   "
        "  |       | " +
            X25 + " |       |       |       |       |",
        "04.03.2026 Çar | 08:00 | 15:00 | 06:00 | 06:00 |       |       | 02:00 |       |       |  "
        "   "
        "  |       | ÜCRETSİZ İZİN             |       | 02:00 |       |       |",
        DRULE,
        "               |       |       |009:00 |009:00 |000:00 |000:00 |004:00 |005:00 |000:00 "
        "|000:00 |000:00 |                           |000:00 |002:00 |000:00 |000:00 |",
        DRULE,
        "Çalışılan gün sayısı.....:02  Hafta tatili gün sayısı....:00",
        "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
        "Devamsız gün sayısı......:00",
    });
    compareBlocks(blocks(QStringLiteral("DETAYLIPUANTAJ")).value(0), expected,
                  QStringLiteral("\r\n"));
}

void tst_timesheet::thousandHours()
{
    // 135 days of eight hours: 1080 hours; the totals print four hour digits
    // and the later bars move one place right.
    runReport(cardCriteria(QStringLiteral("Puantaj Raporu"), F::HASAN, F::LONG_FIRST, F::LONG_LAST),
              {});
    QStringList lines{
        // A name of 20 characters or more fills the field to 40.
        "AD SOYAD:HASAN KARAKOYUNLU DEMİRCİOĞLU           GRUP:DEPO               KART "
        "NUMARASI:1008           SİCİL NUMARASI:508            ",
        RULE, TITLES, RULE};
    // One identical line per day; TextBlock::date formats the date field, so the expected lines
    // follow whatever date format the layout uses.
    for (QDate d = F::LONG_FIRST; d <= F::LONG_LAST; d = d.addDays(1))
        lines << TextBlock::date(d) +
                     " | 08:00 | 17:00 | 08:00 | 08:00 |       |       |       |       |       | " +
                     X25;
    // 135 days of 08:00 is 1080:00, one hour digit more than the usual three, so that cell is one
    // wider and every later bar shifts. The worked-day count prints 135 in full, as count leaves
    // three digits unchanged.
    lines << RULE
          << "               |       |       |1080:00 |1080:00 |000:00 |000:00 |000:00 |000:00 "
             "|000:00 |"
          << RULE << "Çalışılan gün sayısı.....:135  Hafta tatili gün sayısı....:00"
          << "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00"
          << "Devamsız gün sayısı......:00";
    compareBlocks(blocks(QStringLiteral("PUANTAJ")).value(0), crlf(lines), QStringLiteral("\r\n"));

    // The detailed totals line moves the same way.
    runReport(cardCriteria(QStringLiteral("Puantaj Raporu (Detaylı)"), F::HASAN, F::LONG_FIRST,
                           F::LONG_LAST),
              {});
    // Every line ends in CR LF, so the split leaves an empty last element. Counting back six
    // passes it, the three day-count lines and the closing rule, landing on the totals line.
    const QStringList detailed =
        blocks(QStringLiteral("DETAYLIPUANTAJ")).value(0).split(QStringLiteral("\r\n"));
    QCOMPARE(detailed.value(detailed.size() - 6),
             QStringLiteral("               |       |       |1080:00 |1080:00 |000:00 |000:00 "
                            "|000:00 |000:00 |000:00 |000:00 |000:00 |                           "
                            "|000:00 |000:00 |000:00 |000:00 |"));
}

void tst_timesheet::onePersonOneRow()
{
    // The whole week: one row per person computed, in the selection's order;
    // DERYA (gone) and EMRE (deleted) get none; each block starts with its heading.
    ReportCriteria c = weekCriteria(QStringLiteral("Puantaj Raporu"));
    // Uses weekCriteria unchanged, so every card in its range is selected rather than one person.
    const ReportOutcome out = runReport(c, {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    const QStringList all = blocks(QStringLiteral("PUANTAJ"));
    QCOMPARE(all.size(), 6); // AHMET, BERNA, CEMİL, FATMA, GÜL, HASAN
    QStringList names;
    for (const QString &b : all) {
        QVERIFY(b.startsWith(QStringLiteral("AD SOYAD:")));
        QVERIFY(b.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(b.count(QStringLiteral("AD SOYAD:")), 1);
        // The name starts after the nine characters of "AD SOYAD:" and ends at the first double
        // space. This works because these names have single spaces and the padding adds at least
        // two.
        names << b.mid(9, b.indexOf(QStringLiteral("  ")) - 9);
    }
    QCOMPARE(names, (QStringList{"AHMET YILMAZ", "BERNA ÇELİK", "CEMİL ŞAHİN", "FATMA İNCE",
                                 "GÜL ARSLAN", "HASAN KARAKOYUNLU DEMİRCİOĞLU"}));
    // CEMİL's days before his hire date: the date, the empty pair, blank fields.
    QVERIFY(all[2].contains("02.03.2026 Pzt |       |       |       |       |       |       |      "
                            " |       |       | " +
                            X25 + "\r\n"));
    // No listed-person rows.
    QCOMPARE(tableRows(QStringLiteral("PUANTAJ"), {"BASLAMATARIHI"}).size(), 6);
}

void tst_timesheet::cancelDropsThePersonInProgress()
{
    // step counts every progress call, and cancelled reads that count, so cancelling depends on
    // how many steps the run reports per person.
    int steps = 0;
    Progress p;
    p.step = [&steps](int, const QString &) { ++steps; };
    p.cancelled = [&steps] { return steps > 10; }; // during BERNA's week
    const ReportOutcome out = runReport(weekCriteria(QStringLiteral("Puantaj Raporu")), p);
    // AHMET's block is complete and kept. The block of the person being processed when cancel hits
    // is not stored, and no later person is started.
    QCOMPARE(out.kind, ReportOutcome::Cancelled);
    const QStringList all = blocks(QStringLiteral("PUANTAJ"));
    QCOMPARE(all.size(), 1);
    QVERIFY(all[0].startsWith(QStringLiteral("AD SOYAD:AHMET YILMAZ")));
}

PDKS_GUILESS_TEST_MAIN(tst_timesheet)
#include "tst_timesheet.moc"
