// The customer payslip ("Ilsa Maaş Raporu") on a data folder of its own: the
// whole block of one person to the character, and the overtime rewrite of
// two-punch days across days and persons.

#include "slipexpect.h"
#include "support/builders_payrollreports.h"
#include "support/builders_reports.h"
#include "support/testenv.h"

#include "payroll_reports/routines.h"

#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

namespace {

// Monday to Wednesday; the shift runs 08:00-18:00 with overtime of type 1
// from 18:00 to 04:00 and its day turning at 05:00.
const QDate MON(2026, 3, 2), TUE(2026, 3, 3), WED(2026, 3, 4);
const QString TITLE = QStringLiteral("Ilsa Maaş Raporu");

// Persons in name order, so each one's run follows the one before.
//   AHMET ÇAKIR  100 then 50 minutes over, 30 minutes late on Tuesday, absent on
//                Wednesday, an advance of 100
//   BEKİR DAL    50 minutes over: the fraction AHMET carries is not his
//   CEMAL EREN   60 minutes over
//   DURSUN FIRAT 6 hours over, out at 00:05: the exit stays at 00:00
//   ERKAN GÜL    four punches on Monday, 2 minutes over on Tuesday: unchanged
void buildFolder()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    insertShift(pdks,
                ShiftSpec(1, "08:00", "18:00").window(1, "18:00", "04:00", 1).dayTurn("05:00"));
    insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), QDate(2026, 1, 20),
                   QDate(2026, 3, 31), 1);
    ProfileRecord p;
    p.MAASTANIMIADI = QStringLiteral("ILSA");
    p.AYLIKPUANTAJ = 150; // not used: the customer's month is 225 hours
    p.HESAPDONEMIGUNSAYISI = 30;
    p.FMKATSAYI = {50, 100, 200};
    p.ORANKULLAN = 1;
    const qint64 profile = saveProfile(pdks, p);

    const char *names[] = {"AHMET ÇAKIR", "BEKİR DAL", "CEMAL EREN", "DURSUN FIRAT", "ERKAN GÜL"};
    for (int i = 1; i <= 5; ++i)
        addPayPerson(pdks,
                     {.dosyaNo = i,
                      .adSoyad = QString::fromUtf8(names[i - 1]),
                      .kartNo = 2000 + i,
                      .sicilNo = 600 + i,
                      .maasTanimi = profile,
                      .iseGiris = QDate(2020, 1, 1)},
                     4500);
    punchDay(pdks, 2001, MON, "08:00", "19:40");
    punchDay(pdks, 2001, TUE, "08:30", "18:50");
    addLedgerRow(pdks, Ledger::Avans, 1, 100, MON);
    punchDay(pdks, 2002, MON, "08:00", "18:50");
    punchDay(pdks, 2003, MON, "08:00", "19:00");
    insertPunch(pdks, 2004, at(MON, "08:00"));
    insertPunch(pdks, 2004, at(MON, "00:05", 1));
    punchDay(pdks, 2005, MON, "08:00", "12:00");
    punchDay(pdks, 2005, MON, "13:00", "19:00");
    punchDay(pdks, 2005, TUE, "08:00", "18:02");
}

ReportCriteria period()
{
    ReportCriteria c;
    c.title = TITLE;
    c.start = MON;
    c.end = WED;
    return c;
}

// The blocks of the run, in row order.
QStringList blocks()
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT SATIR FROM KISISELBORDRO ORDER BY rowid"));
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// The exit and the overtime of type 1 of each day line with punches
// ("19:23 01:23"), and the totals line's overtime of type 1, of one block.
QStringList exitsAndOvertime(const QString &block)
{
    QStringList out;
    for (const QString &line : block.split(QLatin1Char('\r'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        if (line.startsWith(QLatin1String("0")) && cells.size() > 7 &&
            cells[1].contains(QLatin1Char(':')))
            out << cells[2].trimmed() + QLatin1Char(' ') + cells[7].trimmed();
        else if (line.startsWith(QLatin1String("               |       |")))
            out << QStringLiteral("total ") + cells[7].trimmed();
    }
    return out;
}

} // namespace

class tst_customerpayslip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerPayrollRoutines();
        m_built = std::make_unique<DataDir>();
        buildFolder();
    }
    void init() { QVERIFY(copyFolder(*m_built, m_dir)); }
    void cleanup() { m_dir.reset(); }

    // AHMET's block as the layout lays it out, character by character: the
    // rewritten exits and overtime, the engine's total work, the lowered
    // period total (123.67 minutes shown as 002:04) and the pay lines with
    // the hourly wage of 4,500 / 225.
    void wholeBlock()
    {
        const ReportOutcome out = runReport(period(), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QVERIFY(out.view);
        QCOMPARE(out.view->table, QStringLiteral("KISISELBORDRO"));
        QCOMPARE(out.view->templateName, QStringLiteral("KISISELBORDRO"));
        QCOMPARE(out.rows, 5);

        const QString noExcuse = sp(25);
        const QStringList expected =
            QStringList{
                "AD SOYAD:AHMET ÇAKIR                     KART NUMARASI:2001           SİCİL "
                "NUMARASI:601            ",
                RULE,
                HEAD + " ",
                RULE,
                "02.03.2026 Pzt | 08:00 | 19:23 | 11:40 | 10:00 |       |       | 01:23 |       |  "
                "    "
                " |" +
                    noExcuse,
                "03.03.2026 Sal | 08:30 | 18:41 | 10:20 | 09:30 |       | 00:30 | 00:41 |       |  "
                "    "
                " |" +
                    noExcuse,
                "04.03.2026 Çar | Devamsız      |       |       |       |       |       |       |  "
                "    "
                " |" +
                    noExcuse,
                RULE,
                "               |       |       |022:00 |019:30 |000:00 |000:30 |002:04 |000:00 "
                "|000:00 "
                "|000:00",
                RULE,
                "Çalışılan gün sayısı.....:02  Hafta tatili gün sayısı....:00",
                "Ücretli MC gün sayısı....:00  Ücretsiz MC gün sayısı.....:00",
                "Devamsız gün sayısı......:01",
            } +
            payslipLines({.maas = "4.500,00",
                          .d = "150,00",
                          .h = "20,00",
                          .r1 = "30,00",
                          .r2 = "40,00",
                          .r3 = "60,00",
                          .normal = "4.340,00",
                          .devamsiz = "150,00",
                          .eksik = "10,00",
                          .avans = "100,00",
                          .fm1 = "61,83",
                          .hakedis = "4.301,83"}) +
            QStringList{sp(32)};
        const QString block = blocks().value(0);
        QCOMPARE(block.split(QLatin1Char('\r')), expected);
        QVERIFY(!block.contains(QLatin1Char('\n')));
        QCOMPARE(block, expected.join(QLatin1Char('\r')));
    }

    // Each person's exits and overtime of type 1, day by day, and the period
    // total, from one run of all five in name order.
    void rewrittenDays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("expected");
        // 100 minutes: 83 (exit 17 earlier), 0.333 carried; then 50.333: 41
        // (exit 9 earlier), the total lowered by 9.333 to 123.667.
        QTest::newRow("carried fraction")
            << 0 << QStringList{"19:23 01:23", "18:41 00:41", "total 002:04"};
        // The next person starts from 0: 50 gives 41, not the 42 of 50.944.
        QTest::newRow("fraction restarts for the next person")
            << 1 << QStringList{"18:41 00:41", "total 000:41"};
        QTest::newRow("60 minutes") << 2 << QStringList{"18:50 00:50", "total 000:50"};
        // 360 minutes give 300: 60 minutes off an exit at 00:05.
        QTest::newRow("exit stays at midnight") << 3 << QStringList{"00:00 05:00", "total 005:00"};
        // Four punches, and two punches with 2 minutes over: as computed.
        QTest::newRow("unchanged")
            << 4 << QStringList{"12:00 01:00", "18:02 00:02", "total 001:02"};
    }
    void rewrittenDays()
    {
        QFETCH(int, row);
        QFETCH(QStringList, expected);
        QCOMPARE(runReport(period(), {}).kind, ReportOutcome::Shown);
        QCOMPARE(exitsAndOvertime(blocks().value(row)), expected);
    }

    // A stored report rounding with a point and a step of 0 rounds nothing:
    // the lowered totals keep their fractions (AHMET's 123.67 minutes stay
    // 002:04 and 61,83), and every block is the one printed with no rounding.
    void storedRoundingWithoutStepRoundsNothing()
    {
        QCOMPARE(runReport(period(), {}).kind, ReportOutcome::Shown);
        const QStringList unrounded = blocks();
        openDb(PDKS_MDB).execute(
            QStringLiteral("UPDATE RAPORAYARLARIT SET YUVARLAMANOKTA=5, YUVARLANACAKDEGER=0"));
        QCOMPARE(runReport(period(), {}).kind, ReportOutcome::Shown);
        QCOMPARE(exitsAndOvertime(blocks().value(0)).last(), QStringLiteral("total 002:04"));
        QCOMPARE(blocks(), unrounded);
    }

private:
    std::unique_ptr<DataDir> m_built, m_dir;
};

PDKS_GUILESS_TEST_MAIN(tst_customerpayslip)
#include "tst_customerpayslip.moc"
