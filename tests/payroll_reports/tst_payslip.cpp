// The text payslip and the overtime voucher: each person's block compared
// character by character with the block written out from its layout, on the
// attendance folder (the day table's cases, persons without a salary profile)
// and on the payroll folder (the pay lines).

#include "slipexpect.h"
#include "support/builders_payrollreports.h"
#include "support/builders_reports.h"
#include "support/testenv.h"

#include "payroll_reports/payslip.h"
#include "payroll_reports/routines.h"
#include "reports/reportdata.h"

using namespace pdks;
using namespace pdks::test;

namespace {

using F = ReportFixture;

// Checks the text payslip and the overtime voucher block by block. Each run for one card must
// stage a single row in KISISELBORDRO or MESAIPUSULASI whose SATIR text equals the expected lines,
// each ended by CR, followed by sp(32). Expected blocks are built from the layout pieces of
// slipexpect.h and the local helpers VHEAD, pairLine, voucherLines and slip. initTestCase builds
// two folders once, indexed by Folder: one excuse goes into the attendance folder and one advance
// into the payroll folder. use copies the chosen folder into m_dir for a test, and cleanup drops
// it.
enum Folder { Attendance, Payroll };

// The voucher head keeps HEAD's bar positions, which layoutWidths checks at 16, 24, …, 88.
const QString VHEAD =
    QStringLiteral("  TARİH        | GİRİŞ | ÇIKIŞ |       |       |       |  BORC "
                   "|  FM1  |  FM2  |  FM3  |");
// X25 follows payslip day lines and X7 voucher day lines wherever no excuse is printed; the
// voucher cuts excuse texts to seven characters.
const QString X25 = sp(25), X7 = sp(7);
// Seven blank cells after a pair, up to the excuse column.
const QString BLANKS7 =
    QStringLiteral(" |       |       |       |       |       |       |       |");

// A continuation line of a pair.
QString pairLine(const char *in, const char *out, const QString &excuse)
{
    // Continuation lines for a day's later pairs leave the date part empty. in and out must each
    // be five characters; a punch without a partner passes five spaces as out, as Wednesday's
    // 13:00 does in the week rows.
    return sp(15) + QStringLiteral("| ") + QLatin1String(in) + QStringLiteral(" | ") +
           QLatin1String(out) + BLANKS7 + excuse;
}

// Each amount is text as the slip prints it, with '.' for thousands and ',' for decimals. Only
// maas has no default and must always be given.
struct VoucherAmounts
{
    QString maas, r1 = "0,00", r2 = "0,00", eksik = "0,00", fm1 = "0,00", fm2 = "0,00",
                  hakedis = "0,00";
};
QStringList voucherLines(const VoucherAmounts &x)
{
    // The voucher's pay lines in printed order, with SHORT between the rates and the amounts and
    // the signature last.
    return QStringList{"Maaş              :" + a15(x.maas),
                       "FM1 Saat Ücreti   :" + a15(x.r1),
                       "FM2 Saat Ücreti   :" + a15(x.r2),
                       SHORT,
                       "Eksik Çalışma Kes.:" + a15(x.eksik),
                       "FM1 Tutar         :" + a15(x.fm1) + "           FM2 Tutar:" + a15(x.fm2),
                       "Hakediş...........:" + a15(x.hakedis)} +
           signature();
}

// Lines ended by CR alone, then the 32 closing blanks.
QString slip(const QStringList &lines)
{
    QString s;
    for (const QString &l : lines)
        s += l + QLatin1Char('\r');
    return s + sp(32);
}

ReportCriteria cardCriteria(const QString &title, qint64 card, const QDate &from, const QDate &to)
{
    ReportCriteria c;
    c.title = title;
    c.start = from;
    c.end = to;
    // Equal bounds select one card. onePersonOneRow passes 0 and gets the blocks of three persons.
    c.kartFrom = c.kartTo = card;
    return c;
}

} // namespace

class tst_payslip : public QObject
{
    Q_OBJECT

private slots:
    // Both folders are built once and copied afresh for every test.
    void initTestCase()
    {
        registerPayrollRoutines();
        m_built[Attendance] = std::make_unique<DataDir>();
        buildReportFixture();
        addTimesheetPersons();
        {
            // GÜL's Friday: an unpaid whole-day excuse.
            Database pdks = openDb(PDKS_MDB);
            // Type 4 is unpaid and whole-day. The excuse covers GÜL's Friday with both times 0,
            // and the punch-count rows show it as the name alone, without a time, counted as one
            // unpaid day.
            insertExcuseType(
                pdks, {.dosyaNo = 4, .name = QStringLiteral("GÜNLÜK ÜCRETSİZ"), .paid = false});
            insertExcuse(pdks, F::GUL, 4, F::MONDAY.addDays(4), 0, F::MONDAY.addDays(4), 0);
        }
        m_built[Payroll] = std::make_unique<DataDir>();
        buildPayrollFolder();
        {
            // ZEYNEP's advance is more than her overtime pay.
            Database pdks = openDb(PDKS_MDB);
            // ZEYNEP's advance of 70, booked on PAY_E, takes her payslip net to 2233.40 before
            // rounding and her voucher net below zero.
            addLedgerRow(pdks, Ledger::Avans, 5, 70, PAY_E);
        }
    }
    void cleanup() { m_dir.reset(); }
    void cleanupTestCase()
    {
        // The built folders are released last, after every test's copy is gone.
        m_built[Payroll].reset();
        m_built[Attendance].reset();
    }

    void layoutWidths();
    void blocks_data();
    void blocks();
    void onePersonOneRow();
    void thousandHourTotals();
    void amounts_data();
    void amounts();
    void rateLines_data();
    void rateLines();

private:
    void use(Folder f) { QVERIFY(copyFolder(*m_built[f], m_dir)); }

    // Indexed by Folder; m_dir holds the current test's copy.
    std::unique_ptr<DataDir> m_built[2];
    std::unique_ptr<DataDir> m_dir;
};

void tst_payslip::layoutWidths()
{
    // The bars of the head stand at 16, 24, ..., 88; the long rule's '+' too.
    QCOMPARE(RULE.size(), 114);
    QCOMPARE(SHORT.size(), 65);
    QCOMPARE(HEAD.size(), 88);
    QCOMPARE(VHEAD.size(), 88);
    // Subtracting 1 turns the 1-based positions into the indexes 15, 23, …, 87: ten checks per
    // piece, so the last character of both heads is a bar.
    for (int at = 16; at <= 88; at += 8) {
        QCOMPARE(HEAD[at - 1], QLatin1Char('|'));
        QCOMPARE(VHEAD[at - 1], QLatin1Char('|'));
        QCOMPARE(RULE[at - 1], QLatin1Char('+'));
    }
    // The production rules must equal the expected pieces that every other block is built from.
    QCOMPARE(slipLongRule(), RULE);
    QCOMPARE(slipShortRule(), SHORT);
}

void tst_payslip::blocks_data()
{
    // The folder travels as an int and is cast back to Folder in blocks.
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qint64>("card");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("lines");

    // F::MONDAY is 02.03.2026 and F::SUNDAY is 08.03.2026, as the dates in the rows show.
    const QDate mon = F::MONDAY;
    // The wide person line, used when the period starts on a working day. In the week payslip, the
    // totals trace as 8:00 + 8:00 + 4:00 + 7:50 = 027:50, holidays 7:30 + 7:30 = 015:00 and BORC
    // 4:00 + 0:10 = 004:10, over four worked days, two holidays and one absence.
    const QString ahmet = "AD SOYAD:AHMET YILMAZ" + sp(21) + "KART NUMARASI:1001" + sp(11) +
                          "SİCİL NUMARASI:501" + sp(12);
    // GÜL's rows: Monday's single punch leaves 08:00 in the BORC cell, and Tuesday's twelve
    // punches show as ten, five pairs in all. Her BORC total is 8:00 + 5:00 = 013:00 on both the
    // payslip and the voucher.
    const QString gul = "AD SOYAD:GÜL ARSLAN" + sp(21) + "KART NUMARASI:1007" + sp(11) +
                        "SİCİL NUMARASI:507" + sp(12);

    // A week from a working day: pairs, three punches, an absence, a worked
    // and an idle holiday; no profile: only the salary shows.
    QTest::newRow("payslip, week")
        << int(Attendance) << PAYSLIP_TITLE << F::card(F::AHMET) << mon << F::SUNDAY
        << QStringList{ahmet,
                       RULE,
                       HEAD + " ",
                       RULE,
                       "02.03.2026 Pzt | 07:55 | 17:05 | 08:00 | 08:00 | "
                       "      |       |       |       |       |" +
                           X25,
                       "03.03.2026 Sal | 07:58 | 12:01 | 08:00 | 08:00 | "
                       "      |       |       |       |       |" +
                           X25,
                       pairLine("12:59", "17:02", X25),
                       "04.03.2026 Çar | 07:59 | 12:00 | 04:00 | 04:00 | "
                       "      | 04:00 |       |       |       |" +
                           X25,
                       pairLine("13:00", "     ", X25),
                       "05.03.2026 Per | Devamsız      |       |       | "
                       "      |       |       |       |       |" +
                           X25,
                       "06.03.2026 Cum | 08:10 | 17:00 | 07:50 | 07:50 | "
                       "      | 00:10 |       |       |       |" +
                           X25,
                       "07.03.2026 Cmt | 09:00 | 12:00 |       |       | "
                       "07:30 |       |       |       |       |" +
                           X25,
                       "08.03.2026 Paz |       |       |       |       | "
                       "07:30 |       |       |       |       |" +
                           X25,
                       RULE,
                       "               |       |       |027:50 |027:50 "
                       "|015:00 |004:10 |000:00 |000:00 |000:00 |000:00",
                       RULE,
                       "Çalışılan gün sayısı.....:04  Hafta tatili gün "
                       "sayısı....:02",
                       "Ücretli MC gün sayısı....:00  Ücretsiz MC gün "
                       "sayısı.....:00",
                       "Devamsız gün sayısı......:01"} +
               payslipLines({.maas = "600,00"});

    // The same week on the voucher: no durations but missing time and
    // overtime; the absence is 13 blanks.
    QTest::newRow("voucher, week")
        << int(Attendance) << VOUCHER_TITLE << F::card(F::AHMET) << mon << F::SUNDAY
        << QStringList{ahmet,
                       RULE,
                       VHEAD + " ",
                       RULE,
                       "02.03.2026 Pzt | 07:55 | 17:05 |       |       | "
                       "      |       |       |       |       |" +
                           X7,
                       "03.03.2026 Sal | 07:58 | 12:01 |       |       | "
                       "      |       |       |       |       |" +
                           X7,
                       pairLine("12:59", "17:02", X7),
                       "04.03.2026 Çar | 07:59 | 12:00 |       |       | "
                       "      | 04:00 |       |       |       |" +
                           X7,
                       pairLine("13:00", "     ", X7),
                       "05.03.2026 Per |               |       |       | "
                       "      |       |       |       |       |" +
                           X7,
                       "06.03.2026 Cum | 08:10 | 17:00 |       |       | "
                       "      | 00:10 |       |       |       |" +
                           X7,
                       "07.03.2026 Cmt | 09:00 | 12:00 |       |       | "
                       "      |       |       |       |       |" +
                           X7,
                       "08.03.2026 Paz |       |       |       |       | "
                       "      |       |       |       |       |" +
                           X7,
                       RULE,
                       "               |       |       |       |       | "
                       "      |004:10 |000:00 |000:00 |000:00 |",
                       RULE} +
               voucherLines({.maas = "600,00"});

    // From a holiday: the narrow person line and no blank after the head.
    const QString ahmetNarrow = "AD SOYAD:AHMET YILMAZ" + sp(19) + "KART NUMARASI:1001" + sp(6) +
                                "SİCİL NUMARASI:501" + sp(7);
    // Starting on Saturday, HEAD has no trailing blank and the person line is narrow. Saturday's
    // 09:00–12:00 shows only the holiday's 07:30, so both duration totals stay 000:00 and no day
    // counts as worked.
    QTest::newRow("payslip, from a holiday")
        << int(Attendance) << PAYSLIP_TITLE << F::card(F::AHMET) << mon.addDays(5) << mon.addDays(7)
        << QStringList{ahmetNarrow,
                       RULE,
                       HEAD,
                       RULE,
                       "07.03.2026 Cmt | 09:00 | 12:00 |       |       | 07:30 |       |       |  "
                       "     |       |" +
                           X25,
                       "08.03.2026 Paz |       |       |       |       | 07:30 |       |       |  "
                       "     |       |" +
                           X25,
                       "09.03.2026 Pzt | Devamsız      |       |       |       |       |       |  "
                       "     |       |" +
                           X25,
                       RULE,
                       "               |       |       |000:00 |000:00 |015:00 |000:00 |000:00 "
                       "|000:00 |000:00 |000:00",
                       RULE,
                       "Çalışılan gün sayısı.....:00  Hafta tatili gün sayısı....:02",
                       "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
                       "Devamsız gün sayısı......:01"} +
               payslipLines({.maas = "600,00"});
    // The voucher blanks the holiday cell, so Saturday shows only its punches and Monday's absence
    // is an empty stretch.
    QTest::newRow("voucher, from a holiday")
        << int(Attendance) << VOUCHER_TITLE << F::card(F::AHMET) << mon.addDays(5) << mon.addDays(7)
        << QStringList{ahmetNarrow,
                       RULE,
                       VHEAD,
                       RULE,
                       "07.03.2026 Cmt | 09:00 | 12:00 |       |       |       |       |       |  "
                       "     |       |" +
                           X7,
                       "08.03.2026 Paz |       |       |       |       |       |       |       |  "
                       "     |       |" +
                           X7,
                       "09.03.2026 Pzt |               |       |       |       |       |       |  "
                       "     |       |" +
                           X7,
                       RULE,
                       "               |       |       |       |       |       |000:00 |000:00 "
                       "|000:00 |000:00 |",
                       RULE} +
               voucherLines({.maas = "600,00"});

    // One punch, twelve punches (ten shown), an unpaid hourly excuse after
    // punches (its time before the name), an absence, an unpaid whole-day
    // excuse without punches (no time before the name).
    QTest::newRow("payslip, punch counts and excuses")
        << int(Attendance) << PAYSLIP_TITLE << F::card(F::GUL) << mon << mon.addDays(4)
        << QStringList{gul,
                       RULE,
                       HEAD + " ",
                       RULE,
                       "02.03.2026 Pzt | 08:00 |       |       |       |       | 08:00 |       |  "
                       "     |       |" +
                           X25,
                       "03.03.2026 Sal | 07:00 | 07:30 | 03:00 | 03:00 |       | 05:00 |       |  "
                       "     |       |" +
                           X25,
                       pairLine("08:00", "09:00", X25),
                       pairLine("10:00", "11:00", X25),
                       pairLine("12:00", "13:00", X25),
                       pairLine("14:00", "15:00", X25),
                       "04.03.2026 Çar | 08:00 | 15:00 | 06:00 | 06:00 |       |       |       |  "
                       "     |       |02:00 ÜCRETSİZ İZİN            ",
                       "05.03.2026 Per | Devamsız      |       |       |       |       |       |  "
                       "     |       |" +
                           X25,
                       "06.03.2026 Cum |       |       |       |       |       |       |       |  "
                       "     |       |GÜNLÜK ÜCRETSİZ          ",
                       RULE,
                       "               |       |       |009:00 |009:00 |000:00 |013:00 |000:00 "
                       "|000:00 |000:00 |010:00",
                       RULE,
                       "Çalışılan gün sayısı.....:03  Hafta tatili gün sayısı....:00",
                       "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:01",
                       "Devamsız gün sayısı......:01"} +
               payslipLines({.maas = "0,00"});
    // The voucher cuts the excuse names to 7 characters.
    QTest::newRow("voucher, punch counts and excuses")
        << int(Attendance) << VOUCHER_TITLE << F::card(F::GUL) << mon << mon.addDays(4)
        << QStringList{gul,
                       RULE,
                       VHEAD + " ",
                       RULE,
                       "02.03.2026 Pzt | 08:00 |       |       |       |       | 08:00 |       |  "
                       "     |       |" +
                           X7,
                       "03.03.2026 Sal | 07:00 | 07:30 |       |       |       | 05:00 |       |  "
                       "     |       |" +
                           X7,
                       pairLine("08:00", "09:00", X7),
                       pairLine("10:00", "11:00", X7),
                       pairLine("12:00", "13:00", X7),
                       pairLine("14:00", "15:00", X7),
                       "04.03.2026 Çar | 08:00 | 15:00 |       |       |       |       |       |  "
                       "     |       |ÜCRETSİ",
                       "05.03.2026 Per |               |       |       |       |       |       |  "
                       "     |       |" +
                           X7,
                       "06.03.2026 Cum |       |       |       |       |       |       |       |  "
                       "     |       |GÜNLÜK ",
                       RULE,
                       "               |       |       |       |       |       |013:00 |000:00 "
                       "|000:00 |000:00 |",
                       RULE} +
               voucherLines({.maas = "0,00"});

    // Ten punches, the first at midnight shown as 00:00.
    QTest::newRow("payslip, midnight punch")
        << int(Attendance) << PAYSLIP_TITLE << F::card(F::FATMA) << mon << mon
        << QStringList{"AD SOYAD:FATMA İNCE" + sp(21) + "KART NUMARASI:1006" + sp(11) +
                           "SİCİL NUMARASI:506" + sp(12),
                       RULE,
                       HEAD + " ",
                       RULE,
                       "02.03.2026 Pzt | 00:00 | 07:00 | 04:00 | 04:00 |       | 04:00 |       |  "
                       "     |       |" +
                           X25,
                       pairLine("08:00", "09:00", X25),
                       pairLine("10:00", "11:00", X25),
                       pairLine("13:00", "14:00", X25),
                       pairLine("15:00", "16:00", X25),
                       RULE,
                       "               |       |       |004:00 |004:00 |000:00 |004:00 |000:00 "
                       "|000:00 |000:00 |000:00",
                       RULE,
                       "Çalışılan gün sayısı.....:01  Hafta tatili gün sayısı....:00",
                       "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
                       "Devamsız gün sayısı......:00"} +
               payslipLines({.maas = "450,00"});

    // 135 days of eight hours: totals of four hour digits push the later
    // bars one place right.
    QStringList hasan{"AD SOYAD:HASAN KARAKOYUNLU DEMİRCİOĞLU" + sp(11) + " KART NUMARASI:1008" +
                          sp(11) + "SİCİL NUMARASI:508" + sp(12),
                      RULE, HEAD + " ", RULE};
    // One line per day from F::LONG_FIRST to F::LONG_LAST, with the weekday as its Turkish short
    // name; each day gives 08:00 in both duration cells.
    for (QDate d = F::LONG_FIRST; d <= F::LONG_LAST; d = d.addDays(1))
        hasan << d.toString(QStringLiteral("dd.MM.yyyy ")) +
                     QLocale(QLocale::Turkish).dayName(d.dayOfWeek(), QLocale::ShortFormat) +
                     " | 08:00 | 17:00 | 08:00 | 08:00 |       |       |       |       |       |" +
                     X25;
    // 135 × 8 hours = 1080:00. The four hour digits widen those two cells and move every later bar
    // one place right, and the day count prints as 135.
    hasan << RULE
          << "               |       |       |1080:00 |1080:00 |000:00 |000:00 |000:00 |000:00 "
             "|000:00 |000:00"
          << RULE << "Çalışılan gün sayısı.....:135  Hafta tatili gün sayısı....:00"
          << "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00"
          << "Devamsız gün sayısı......:00";
    QTest::newRow("payslip, 1080 hours")
        << int(Attendance) << PAYSLIP_TITLE << F::card(F::HASAN) << F::LONG_FIRST << F::LONG_LAST
        << hasan + payslipLines({.maas = "0,00"});

    // ALİ: 3000 a month on 150 hours (H 20) and 30 days (D 100), overtime by
    // 50/100/200 %; 120 minutes of overtime, 20 minutes late, one day absent;
    // an advance of 250 and an extra payment of 100.
    const QString ali = "AD SOYAD:ALİ KAYA" + sp(21) + "KART NUMARASI:1001" + sp(11) +
                        "SİCİL NUMARASI:501" + sp(12);
    // Monday's 10:00 worked holds 8:00 normal and 02:00 overtime. The totals trace as 10:00 + 7:40
    // + 3 × 8:00 = 041:40 and 8:00 + 7:40 + 3 × 8:00 = 039:40. The hour rates 30, 40 and 60 are 20
    // × 1.5, 20 × 2 and 20 × 3.
    const QStringList aliDays{
        "02.03.2026 Pzt | 08:00 | 18:00 | 10:00 | 08:00 |       |       | 02:00 |       |       |" +
            X25,
        "03.03.2026 Sal | 08:20 | 16:00 | 07:40 | 07:40 |       | 00:20 |       |       |       |" +
            X25,
        "04.03.2026 Çar | Devamsız      |       |       |       |       |       |       |       |" +
            X25,
        "05.03.2026 Per | 08:00 | 16:00 | 08:00 | 08:00 |       |       |       |       |       |" +
            X25,
        "06.03.2026 Cum | 08:00 | 16:00 | 08:00 | 08:00 |       |       |       |       |       |" +
            X25,
        "07.03.2026 Cmt | 08:00 | 16:00 | 08:00 | 08:00 |       |       |       |       |       |" +
            X25,
        "08.03.2026 Paz |       |       |       |       | 08:00 |       |       |       |       |" +
            X25,
    };
    // Deductions 6.6667 (20 min), 100 (a day); normal 3000 - 106.6667;
    // overtime 120 min x 20 / 60 x 1.5; net 2893.3333 + 60 - 250 + 100.
    QTest::newRow("payslip, pay") << int(Payroll) << PAYSLIP_TITLE << qint64(1001) << PAY_S << PAY_E
                                  << QStringList{ali, RULE, HEAD + " ", RULE} + aliDays +
                                         QStringList{RULE,
                                                     "               |       |       |041:40 "
                                                     "|039:40 |008:00 |000:20 |002:00 |000:00 "
                                                     "|000:00 |000:00",
                                                     RULE,
                                                     "Çalışılan gün sayısı.....:05  Hafta tatili "
                                                     "gün sayısı....:01",
                                                     "Ücretli MC gün sayısı....:00  Ücretsiz MC "
                                                     "gün sayısı.....:00",
                                                     "Devamsız gün sayısı......:01"} +
                                         payslipLines({.maas = "3.000,00",
                                                       .d = "100,00",
                                                       .h = "20,00",
                                                       .r1 = "30,00",
                                                       .r2 = "40,00",
                                                       .r3 = "60,00",
                                                       .normal = "2.893,33",
                                                       .devamsiz = "100,00",
                                                       .eksik = "6,67",
                                                       .avans = "250,00",
                                                       .ekodeme = "100,00",
                                                       .fm1 = "60,00",
                                                       .hakedis = "2.803,33"});

    // The voucher pays the overtime net of the missing time: 100 minutes at
    // 30 an hour; 50 - 250 + 100 is negative.
    QStringList aliVoucherDays;
    for (const QString &l : aliDays) {
        // A voucher day keeps the date, in and out cells (characters 0–31) and blanks the two
        // duration cells and the holiday cell. It then copies characters 56–87, the BORC cell and
        // the three overtime cells, and ends with X7 instead of X25.
        const QString v = l.left(32) + "       |       |       |" + l.mid(56, 32) + X7;
        // "Devamsız" with its trailing spaces fills 13 characters; the voucher shows that stretch
        // empty, as the week voucher's Thursday does.
        aliVoucherDays << QString(v).replace(QStringLiteral("Devamsız     "), sp(13));
    }
    // The missing-time amount 6,67 still prints while the hakediş is −100,00. FM2 stays 0,00
    // because ALİ has no second-rate overtime.
    QTest::newRow("voucher, negative net")
        << int(Payroll) << VOUCHER_TITLE << qint64(1001) << PAY_S << PAY_E
        << QStringList{ali, RULE, VHEAD + " ", RULE} + aliVoucherDays +
               QStringList{RULE,
                           "               |       |       |       |       |       |000:20 "
                           "|002:00 |000:00 |000:00 |",
                           RULE} +
               voucherLines({.maas = "3.000,00",
                             .r1 = "30,00",
                             .r2 = "40,00",
                             .eksik = "6,67",
                             .fm1 = "50,00",
                             .hakedis = "-100,00"});

    // ZEYNEP, hired on the Wednesday: the days before are the date and blank
    // cells. Amounts per hour (30 for overtime 1), no hours a month (H 0), D
    // 80; two days not employed; a rounding step of 5 at 2.5.
    const QString zeynep = "AD SOYAD:ZEYNEP ÖZ" + sp(21) + "KART NUMARASI:1005" + sp(11) +
                           "SİCİL NUMARASI:505" + sp(12);
    // The two days before the hire get the date followed by nine empty cells.
    const QString outside =
        " |       |       |       |       |       |       |       |       |       |";
    // Each day has 8:30 worked, 8:00 normal and 00:30 overtime, so four days give 034:00, 032:00
    // and 002:00. Sunday's holiday gives 008:00, and 120 minutes at 30 an hour give the fm1 of 60.
    const QStringList zeynepDays{
        "02.03.2026 Pzt" + outside,
        "03.03.2026 Sal" + outside,
        "04.03.2026 Çar | 08:00 | 16:30 | 08:30 | 08:00 |       |       | 00:30 |       |       |",
        "05.03.2026 Per | 08:00 | 16:30 | 08:30 | 08:00 |       |       | 00:30 |       |       |",
        "06.03.2026 Cum | 08:00 | 16:30 | 08:30 | 08:00 |       |       | 00:30 |       |       |",
        "07.03.2026 Cmt | 08:00 | 16:30 | 08:30 | 08:00 |       |       | 00:30 |       |       |",
        "08.03.2026 Paz |       |       |       |       | 08:00 |       |       |       |       |",
    };
    // Normal 2400 - 2 x 80; net 2240 + 60 - 70 + 3.40 = 2233.40, rounded up
    // to 2235 (a remainder 3.40 above 2.5).
    QStringList zeynepSlip{zeynep, RULE, HEAD + " ", RULE};
    // Payslip lines take the X25 tail, the pre-hire lines too.
    for (const QString &l : zeynepDays)
        zeynepSlip << l + X25;
    QTest::newRow("payslip, rounded net")
        << int(Payroll) << PAYSLIP_TITLE << qint64(1005) << PAY_S << PAY_E
        << zeynepSlip +
               QStringList{RULE,
                           "               |       |       |034:00 |032:00 |008:00 |000:00 "
                           "|002:00 |000:00 |000:00 |000:00",
                           RULE,
                           "Çalışılan gün sayısı.....:04  Hafta tatili gün sayısı....:01",
                           "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
                           "Devamsız gün sayısı......:00"} +
               payslipLines({.maas = "2.400,00",
                             .d = "80,00",
                             .r1 = "30,00",
                             .normal = "2.240,00",
                             .avans = "70,00",
                             .ekodeme = "3,40",
                             .fm1 = "60,00",
                             .hakedis = "2.235,00"});
    // 60 - 70 + 3.40: a negative net is not rounded.
    QStringList zeynepVoucher{zeynep, RULE, VHEAD + " ", RULE};
    // mid(56) keeps everything from the BORC cell onward, because these lines have no tail yet; X7
    // is added after it.
    for (const QString &l : zeynepDays)
        zeynepVoucher << l.left(32) + "       |       |       |" + l.mid(56) + X7;
    // ZEYNEP has no missing time, so nothing is deducted and the voucher net is 60 − 70 + 3.40 =
    // −6.60.
    QTest::newRow("voucher, negative net not rounded")
        << int(Payroll) << VOUCHER_TITLE << qint64(1005) << PAY_S << PAY_E
        << zeynepVoucher +
               QStringList{RULE,
                           "               |       |       |       |       |       |000:00 "
                           "|002:00 |000:00 |000:00 |",
                           RULE} +
               voucherLines(
                   {.maas = "2.400,00", .r1 = "30,00", .fm1 = "60,00", .hakedis = "-6,60"});

    // A one-day period on a holiday, for a name shorter than 10 characters:
    // the name field is the name and 20 blanks. The extra payment of the
    // day is paid.
    QTest::newRow("voucher, holiday start, short name")
        << int(Payroll) << VOUCHER_TITLE << qint64(1001) << PAY_E << PAY_E
        << QStringList{"AD SOYAD:ALİ KAYA" + sp(21) + "KART NUMARASI:1001" + sp(6) +
                           "SİCİL NUMARASI:501" + sp(7),
                       RULE,
                       VHEAD,
                       RULE,
                       "08.03.2026 Paz |       |       |       |       |       |       |       |  "
                       "     |       |" +
                           X7,
                       RULE,
                       "               |       |       |       |       |       |000:00 |000:00 "
                       "|000:00 |000:00 |",
                       RULE} +
               voucherLines(
                   {.maas = "3.000,00", .r1 = "30,00", .r2 = "40,00", .hakedis = "100,00"});
}

void tst_payslip::blocks()
{
    QFETCH(int, folder);
    QFETCH(QString, title);
    QFETCH(qint64, card);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, lines);
    use(Folder(folder));
    const ReportOutcome out = runReport(cardCriteria(title, card, from, to), {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    // The payslip title stages into KISISELBORDRO and any other title here into MESAIPUSULASI; the
    // template bears the same name.
    const QString table =
        title == PAYSLIP_TITLE ? QStringLiteral("KISISELBORDRO") : QStringLiteral("MESAIPUSULASI");
    QCOMPARE(out.view->table, table);
    QCOMPARE(out.view->templateName, table);
    const QStringList rows = tableRows(table, {"SATIR"});
    QCOMPARE(rows.size(), 1);
    // The staged text must equal slip(lines); compareBlocks is given CR as the line separator.
    compareBlocks(rows[0], slip(lines), QStringLiteral("\r"));

    // The viewer shows the block as a text block, broken at each CR.
    const ReportData shown = loadReport(*out.view);
    QCOMPARE(shown.lines.size(), 1);
    QCOMPARE(shown.textColumn, 0);
    QCOMPARE(textBlockLines(shown.lines[0].cells.value(0)), lines + QStringList{sp(32)});
}

void tst_payslip::onePersonOneRow()
{
    // The payroll week: BURAK (no profile) and VELİ (a profile) are hired
    // after it and get no row, each one progress step; the others one block
    // each, in the selection's order, every line ended by CR alone.
    use(Payroll);
    for (const QString &title : {PAYSLIP_TITLE, VOUCHER_TITLE}) {
        for (int run = 0; run < 2; ++run) { // a second run replaces the rows
            int steps = 0;
            Progress p;
            p.step = [&steps](int value, const QString &) { steps = qMax(steps, value); };
            ReportCriteria c = cardCriteria(title, 0, PAY_S, PAY_E);
            QCOMPARE(runReport(c, p).kind, ReportOutcome::Shown);
            // The three persons with blocks take seven steps each, and BURAK and VELİ take one
            // each: 3 × 7 + 2 = 23.
            QCOMPARE(steps, 3 * 7 + 2);
            const QString table = title == PAYSLIP_TITLE ? QStringLiteral("KISISELBORDRO")
                                                         : QStringLiteral("MESAIPUSULASI");
            const QStringList rows = tableRows(table, {"SATIR"});
            QCOMPARE(rows.size(), 3);
            const QStringList names{"ALİ KAYA", "AYŞE DEMİR", "ZEYNEP ÖZ"};
            for (int i = 0; i < 3; ++i) {
                // Rows come in selection order, ALİ, AYŞE, ZEYNEP, and each ends with the
                // signature's İmza line and the closing sp(32).
                QVERIFY(rows[i].startsWith("AD SOYAD:" + names[i] + " "));
                QVERIFY(rows[i].endsWith("İmza\r" + sp(32)));
                QVERIFY(!rows[i].contains(QLatin1Char('\n')));
            }
            // Without a profile only the salary shows.
            QVERIFY(rows[1].contains("Maaş              :       5.000,00\r"));
            QVERIFY(rows[1].contains("Hakediş...........:           0,00\r"));
        }
    }
}

void tst_payslip::thousandHourTotals()
{
    // The voucher's totals of a thousand hours and more move the later bars.
    PeriodTotals t;
    // zeroAll comes first so that unset totals print 000:00. The values are minutes, and
    // rebuildTexts turns them into the texts the line is built from.
    t.zeroAll();
    // 60 gives 001:00, 60000 gives 1000:00 and 740707 gives 12345:07; each extra hour digit pushes
    // the later bars one more place right.
    t[DONEMBORC] = 60;
    t[DONEMFM1] = 1000 * 60;
    t[DONEMFM2] = 12345 * 60 + 7;
    t.rebuildTexts();
    QCOMPARE(slipTotalsLine(SlipKind::Voucher, t),
             QStringLiteral("               |       |       |       |       |       |001:00 "
                            "|1000:00 |12345:07 |000:00 |"));
}

void tst_payslip::amounts_data()
{
    // Units are ten-thousandths: 12345678900 is 1234567.89, 66667 is 6.6667 rounded half up to
    // 6,67, and 10000050 is 1000.005, which becomes 1.000,01.
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("cell");
    QTest::newRow("zero") << qint64(0) << "           0,00";
    QTest::newRow("grouped") << qint64(12345678900) << "   1.234.567,89";
    QTest::newRow("half a cent up") << qint64(66667) << "           6,67";
    QTest::newRow("a decimal half cent") << qint64(10000050) << "       1.000,01";
    QTest::newRow("a decimal half cent below") << qint64(12629850) << "       1.262,99";
    // −50 is −0.005, which rounds away from zero to −0,01; −49 is −0.0049, which prints 0,00
    // without a sign.
    QTest::newRow("half a cent away from zero") << qint64(-50) << "          -0,01";
    QTest::newRow("below half a cent") << qint64(-49) << "           0,00";
    // −1000000 is −100.00. In the next row, 10^16 units are 10^12, "1.000.000.000.000,00", twenty
    // characters; keeping the last 15 leaves ".000.000.000,00".
    QTest::newRow("negative") << qint64(-1000000) << "        -100,00";
    // Longer than 15 characters: the last 15 are kept.
    QTest::newRow("too long") << qint64(10000000000000000) << ".000.000.000,00";
}

void tst_payslip::amounts()
{
    QFETCH(qint64, units);
    QFETCH(QString, cell);
    QCOMPARE(slipAmount(Currency::fromUnits(units)), cell);
    // The double path must print the same cells, even though decimal halves such as 0.005 have no
    // exact binary value.
    QCOMPARE(slipAmount(Currency::fromUnits(units).toDouble()), cell);
}

// An overtime hour rate is the hourly wage times the factor at four decimals,
// rounded to cents on its decimal value when printed; a rate from the
// profile's amounts per hour prints the same way.
void tst_payslip::rateLines_data()
{
    QTest::addColumn<int>("byRate");
    QTest::addColumn<double>("perHour");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("line");
    QTest::newRow("631.4925 x 2") << 1 << 0.0 << "1262.9850"
                                  << "       1.262,99";
    QTest::newRow("amount per hour") << 0 << 1262.985 << "1262.9850"
                                     << "       1.262,99";
}

void tst_payslip::rateLines()
{
    QFETCH(int, byRate);
    QFETCH(double, perHour);
    QFETCH(QString, rate);
    QFETCH(QString, line);
    ProfileRecord p;
    // ORANKULLAN 1 takes the rate from the hourly wage and FMKATSAYI, and 0 takes it from FMTUTAR;
    // both rows must give 1262.9850.
    p.ORANKULLAN = byRate;
    // A coefficient of 100 doubles the wage: 631.4925 × 2 = 1262.985, kept as 1262.9850 and
    // printed as 1.262,99.
    p.FMKATSAYI = {100, 100, 100};
    p.FMTUTAR = {perHour, perHour, perHour};
    PayslipPay pay;
    // 6314925 units are an hourly wage of 631.4925.
    pay.R = overtimeHourRates(p, Currency::fromUnits(6314925));
    QCOMPARE(pay.R[0].text(), rate);
    const QStringList lines = payslipPayLines(pay);
    QVERIFY(lines.contains(QStringLiteral("FM1 Saat Ücreti   :") + line));
    VoucherPay v;
    // The voucher takes only the first two rates, and its FM2 line prints the same 1.262,99.
    v.R = {pay.R[0], pay.R[1]};
    QVERIFY(voucherPayLines(v).contains(QStringLiteral("FM2 Saat Ücreti   :") + line));
}

PDKS_GUILESS_TEST_MAIN(tst_payslip)
#include "tst_payslip.moc"
