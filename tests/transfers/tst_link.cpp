// The Link and Sentez transfers: their fields at their bounds, the days not
// employed by period length, and whole runs on the payroll data folder
// compared byte for byte with files written out from the layouts.

#include "support/builders_payrollreports.h"
#include "support/builders_transfers.h"
#include "support/failingdb.h"
#include "support/testenv.h"

#include "common/globals.h"
#include "common/paths.h"
#include "common/util.h"
#include "platform/textcodec.h"
#include "transfers/link.h"
#include "transfers/routines.h"
#include "transfers/sentez.h"

#include <QDir>
#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

namespace {

// Fourteen zero fields lie between the presence days and the missing time: eight three-digit day
// fields, then six hour fields, each followed by a comma.
const QByteArray ZERO_FIELDS =
    "000,000,000,000,000,000,000,000,000.0,000.0,000.0,000.0,000.0,000.0,";
// runReport picks the transfer by the criteria's title, so these titles decide which transfer a
// run performs.
const QString LINK = QStringLiteral("Link Aktarım");
const QString SENTEZ = QStringLiteral("Sentez Puantaj Aktarımı");

// An R42 record from its fields, in file order (overtime 2 before 1).
QByteArray r42(const QByteArray &sicil4, const QByteArray &presence, const QByteArray &borc,
               const QByteArray &fm2, const QByteArray &fm1, const QByteArray &fm3)
{
    // This gives 123 bytes when every figure fits: quoted fields of 3 and 5 blanks, then the
    // 4-digit registration padded with 4 blanks, then the figures. A record ends in "///" with no
    // line break.
    return "\"" + sp(3) + "\",\"" + sp(5) + "\",\"" + sicil4 + sp(4) + "\"," + presence + "," +
           ZERO_FIELDS + borc + "," + fm2 + "," + fm1 + "," + fm3 + "///";
}

QByteArray prn(const QByteArray &dept5, const QByteArray &sicil8, const QByteArray &figure)
{
    // This gives 29 bytes with a three-byte day figure and 31 with a five-byte hour figure, ending
    // in a double quote.
    return " 01" + sp(4) + dept5 + sp(3) + sicil8 + sp(2) + figure + "\"";
}

struct Figures
{
    // The six totals read by the Link and Sentez lines; totals() leaves every other total at zero.
    double absent = 0, unpaid = 0, borc = 0, fm1 = 0, fm2 = 0, fm3 = 0;
};

PeriodTotals totals(const Figures &f)
{
    PeriodTotals t;
    t.zeroAll();
    t[DONEMDEVAMSIZGUN] = f.absent;
    t[DONEMUCRETSIZMCGUN] = f.unpaid;
    t[DONEMBORC] = f.borc;
    t[DONEMFM1] = f.fm1;
    t[DONEMFM2] = f.fm2;
    t[DONEMFM3] = f.fm3;
    return t;
}

ReportCriteria week(const QString &title)
{
    // The PUANTAJ rows of a week run carry 2026-03-02 and 2026-03-08 (see weekRows).
    return transferCriteria(title, PAY_S, PAY_E);
}

QByteArray linkFile(const QString &name)
{
    return readFileBytes(QDir(linkExportFolder()).filePath(name)).value_or("<none>");
}

QList<QVariantList> puantajRows()
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(
        QStringLiteral("SELECT BASLAMATARIHI, BITISTARIHI, SATIR FROM PUANTAJ ORDER BY rowid"));
    QList<QVariantList> rows;
    while (q.next())
        rows << QVariantList{q.value(0).toString(), q.value(1).toString(), q.value(2).isNull()};
    return rows;
}

QList<QVariantList> weekRows(int n)
{
    // The rows a run over the whole week leaves, one per exported person.
    return QList<QVariantList>(n,
                               {QStringLiteral("2026-03-02"), QStringLiteral("2026-03-08"), true});
}

} // namespace

class tst_link : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTransferRoutines();
        m_folder.build([] {
            buildPayrollFolder();
            Database pdks = openDb(PDKS_MDB);
            pdks.execute(QStringLiteral("UPDATE DEPARTMANT SET ACIKLAMA=? WHERE DEPARTMANNO=1"),
                         {QStringLiteral("ÜRETİM BÖLÜMÜ")});
        });
        // Nothing set: the folder lies in the data folder.
        QCOMPARE(linkExportFolder(), m_folder.built().file(QStringLiteral("Z8Link")));
    }
    void init()
    {
        m_folder.fresh();
        // Each test sets the relative folder and creates it in its own copy; a missing folder ends
        // a Link run with a warning (see missingFolder).
        setLinkExportFolder(QStringLiteral("Z8Link"));
        QVERIFY(QDir(m_folder.dir().path()).mkdir(QStringLiteral("Z8Link")));
    }
    void cleanup() { m_folder.drop(); }

    void folderSetting()
    {
        setLinkExportFolder(QStringLiteral("aktarim\\link"));
        // A relative setting with backslashes is resolved under the data folder with forward
        // slashes.
        QCOMPARE(linkExportFolder(), m_folder.dir().file(QStringLiteral("aktarim/link")));
        setLinkExportFolder(QStringLiteral("/srv/link"));
        // An absolute setting is returned unchanged.
        QCOMPARE(linkExportFolder(), QStringLiteral("/srv/link"));
    }

    void hoursTenths_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("0") << 0.0 << QByteArray("000.0");
        // Minutes are rounded to whole minutes first, and the tenths of an hour are then cut, not
        // rounded. So 59 minutes give 000.9, and 89.6 becomes 90 minutes, giving 001.5.
        QTest::newRow("59") << 59.0 << QByteArray("000.9");
        QTest::newRow("90") << 90.0 << QByteArray("001.5");
        QTest::newRow("599") << 599.0 << QByteArray("009.9");
        QTest::newRow("600") << 600.0 << QByteArray("010.0");
        QTest::newRow("6000") << 6000.0 << QByteArray("100.0");
        QTest::newRow("59999") << 59999.0 << QByteArray("999.9");
        // Three integer digits overflow at 1000 hours, and the text grows to six bytes.
        QTest::newRow("60000 prints in full") << 60000.0 << QByteArray("1000.0");
        QTest::newRow("89.6 rounds to 90") << 89.6 << QByteArray("001.5");
        QTest::newRow("negative keeps its minus") << -90.0 << QByteArray("-001.5");
    }
    void hoursTenths()
    {
        QFETCH(double, minutes);
        QFETCH(QByteArray, text);
        QCOMPARE(pdks::hoursTenths(minutes), text);
    }

    void r42Record_data()
    {
        QTest::addColumn<qint64>("sicil");
        QTest::addColumn<double>("absent");
        QTest::addColumn<double>("unpaid");
        QTest::addColumn<int>("notEmployed");
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("fm1");
        QTest::addColumn<double>("fm2");
        QTest::addColumn<double>("fm3");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("wider");
        QTest::addColumn<QString>("shortened");

        // Presence is 30 − 2 absent = 28. The 5-digit registration keeps its last four digits
        // "2345" and is listed as shortened. 90 minutes of missing time give 001.5.
        QTest::newRow("worked example")
            << qint64(12345) << 2.0 << 0.0 << 0 << 90.0 << 600.0 << 0.0 << 0.0
            << r42("2345", "028", "001.5", "000.0", "010.0", "000.0") << QString()
            << QStringLiteral("sicil numarası");
        QTest::newRow("registration 123")
            << qint64(123) << 0.0 << 0.0 << 0 << 0.0 << 0.0 << 0.0 << 0.0
            << r42("0123", "030", "000.0", "000.0", "000.0", "000.0") << QString() << QString();
        // Presence is 30 − 0 − 3 unpaid − 9 not employed = 18. Overtime 2 (59 minutes → 000.9)
        // comes before overtime 1 (6000 → 100.0).
        QTest::newRow("overtime 2 before 1")
            << qint64(7) << 0.0 << 3.0 << 9 << 599.0 << 6000.0 << 59.0 << 59999.0
            << r42("0007", "018", "009.9", "000.9", "100.0", "999.9") << QString() << QString();
        QTest::newRow("30 days absent and unpaid")
            << qint64(7) << 20.0 << 10.0 << 0 << 0.0 << 0.0 << 0.0 << 0.0
            << r42("0007", "000", "000.0", "000.0", "000.0", "000.0") << QString() << QString();
        // 30 − 20 − 5 − 9 = −4 is held at 000 rather than printed with a minus.
        QTest::newRow("below zero with days not employed")
            << qint64(7) << 20.0 << 5.0 << 9 << 0.0 << 0.0 << 0.0 << 0.0
            << r42("0007", "000", "000.0", "000.0", "000.0", "000.0") << QString() << QString();
        QTest::newRow("1000 hours of overtime 3")
            << qint64(7) << 0.0 << 0.0 << 0 << 0.0 << 0.0 << 0.0 << 60000.0
            << r42("0007", "030", "000.0", "000.0", "000.0", "1000.0")
            << QStringLiteral("fazla mesai 3") << QString();
        // −45 minutes cut to −0.7 hours print as "-000.7", wider than the field.
        QTest::newRow("negative missing time")
            << qint64(7) << 0.0 << 0.0 << 0 << -45.0 << 0.0 << 0.0 << 0.0
            << r42("0007", "030", "-000.7", "000.0", "000.0", "000.0")
            << QStringLiteral("eksik süre") << QString();
    }
    void r42Record()
    {
        QFETCH(qint64, sicil);
        QFETCH(double, absent);
        QFETCH(double, unpaid);
        QFETCH(int, notEmployed);
        QFETCH(double, borc);
        QFETCH(double, fm1);
        QFETCH(double, fm2);
        QFETCH(double, fm3);
        QFETCH(QByteArray, record);
        QFETCH(QString, wider);
        QFETCH(QString, shortened);
        const PeriodTotals t = totals({absent, unpaid, borc, fm1, fm2, fm3});
        FieldNotes n;
        // The presence days come from linkPresenceDays and are then laid into the record with the
        // totals; notes about both collect in n.
        QCOMPARE(linkR42Record(sicil, linkPresenceDays(t, notEmployed), t, &n), record);
        if (wider.isEmpty())
            QCOMPARE(record.size(), 123);
        QCOMPARE(n.wider.join(QLatin1Char(',')), wider);
        QCOMPARE(n.shortened.join(QLatin1Char(',')), shortened);
    }

    // The absence line carries the absent days. The overtime line carries overtime 1 less the
    // missing time.
    void prnLines_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<qint64>("sicil");
        QTest::addColumn<double>("absent");
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("fm1");
        QTest::addColumn<QByteArray>("absence");
        QTest::addColumn<QByteArray>("overtime");
        QTest::addColumn<QString>("wider");

        // The department is cut to its first five characters and the registration zero-padded to
        // 8. The overtime is 600 − 90 = 510 minutes, cut to 008.5.
        QTest::newRow("worked example")
            << QStringLiteral("MERKEZ ŞUBE") << qint64(12345) << 2.0 << 90.0 << 600.0
            << prn("MERKE", "00012345", "002") << prn("MERKE", "00012345", "008.5") << QString();
        // Missing time above overtime gives 000.0, not a negative figure.
        QTest::newRow("missing time above overtime")
            << QStringLiteral("MERKEZ") << qint64(123) << 0.0 << 600.0 << 120.0
            << prn("MERKE", "00000123", "000") << prn("MERKE", "00000123", "000.0") << QString();
        QTest::newRow("three-letter department")
            << QStringLiteral("ABC") << qint64(1) << 12.0 << 0.0 << 599.0
            << prn("ABC  ", "00000001", "012") << prn("ABC  ", "00000001", "009.9") << QString();
        QTest::newRow("no department, 6000 minutes")
            << QString() << qint64(1) << 0.0 << 0.0 << 6000.0 << prn(sp(5), "00000001", "000")
            << prn(sp(5), "00000001", "100.0") << QString();
        // Each Turkish letter takes a single byte, so five letters fill the five-byte field.
        QTest::newRow("Turkish letters, one byte each")
            << QStringLiteral("ÜRETİM") << qint64(12345678) << 0.0 << 0.0 << 600.0
            << prn("\xDCRET\xDD", "12345678", "000") << prn("\xDCRET\xDD", "12345678", "010.0")
            << QString();
        // The net 60030 − 30 = 60000 minutes print as 1000.0 and are listed as wider.
        QTest::newRow("1000 hours net")
            << QStringLiteral("ABC") << qint64(1) << 0.0 << 30.0 << 60030.0
            << prn("ABC  ", "00000001", "000") << prn("ABC  ", "00000001", "1000.0")
            << QStringLiteral("net fazla mesai");
        // Nine digits are written in full in both lines, so the note appears twice.
        QTest::newRow("nine-digit registration")
            << QStringLiteral("ABC") << qint64(123456789) << 0.0 << 0.0 << 0.0
            << prn("ABC  ", "123456789", "000") << prn("ABC  ", "123456789", "000.0")
            << QStringLiteral("sicil numarası,sicil numarası");
    }
    void prnLines()
    {
        QFETCH(QString, department);
        QFETCH(qint64, sicil);
        QFETCH(double, absent);
        QFETCH(double, borc);
        QFETCH(double, fm1);
        QFETCH(QByteArray, absence);
        QFETCH(QByteArray, overtime);
        QFETCH(QString, wider);
        const PeriodTotals t = totals({absent, 0, borc, fm1, 0, 0});
        FieldNotes n;
        QCOMPARE(linkAbsenceLine(department, sicil, t, &n), absence);
        QCOMPARE(linkOvertimeLine(department, sicil, t, &n), overtime);
        QCOMPARE(n.wider.join(QLatin1Char(',')), wider);
        // The PRN lengths hold only when no figure was written wider.
        if (wider.isEmpty()) {
            QCOMPARE(absence.size(), 29);
            QCOMPARE(overtime.size(), 31);
        }
    }

    // Days not employed: the hire side less one in a 31-day period with its
    // flag (not when the leave date is inside too), the leave side from the
    // leave date's day of the month, less one in a 31-day period with its
    // flag; 28 and 30 days change nothing.
    void daysNotEmployed_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<QDate>("leave");
        QTest::addColumn<int>("hireFlag");
        QTest::addColumn<int>("leaveFlag");
        QTest::addColumn<int>("N");
        const QDate jan1(2026, 1, 1), jan31(2026, 1, 31), apr1(2026, 4, 1), apr30(2026, 4, 30),
            feb1(2026, 2, 1), feb28(2026, 2, 28);
        // Hire on the 11th leaves 10 days before it, one less with the flag in a 31-day period,
        // giving 9.
        QTest::newRow("hired 11th, 31 days, flag 1")
            << jan1 << jan31 << QDate(2026, 1, 11) << QDate() << 1 << 0 << 9;
        QTest::newRow("hired 11th, 31 days, flag 0")
            << jan1 << jan31 << QDate(2026, 1, 11) << QDate() << 0 << 0 << 10;
        QTest::newRow("hired 11th, 30 days, flag 1")
            << apr1 << apr30 << QDate(2026, 4, 11) << QDate() << 1 << 0 << 10;
        QTest::newRow("hired 11th, 30 days, flag 0")
            << apr1 << apr30 << QDate(2026, 4, 11) << QDate() << 0 << 0 << 10;
        QTest::newRow("hired 11th, 28 days, flag 1")
            << feb1 << feb28 << QDate(2026, 2, 11) << QDate() << 1 << 0 << 10;
        QTest::newRow("left 20th, 30 days, flag 1")
            << apr1 << apr30 << QDate() << QDate(2026, 4, 20) << 0 << 1 << 10;
        QTest::newRow("left 20th, 30 days, flag 0")
            << apr1 << apr30 << QDate() << QDate(2026, 4, 20) << 0 << 0 << 10;
        QTest::newRow("left 20th, 31 days, flag 1")
            << jan1 << jan31 << QDate() << QDate(2026, 1, 20) << 0 << 1 << 10;
        // Leaving on the 20th of a 31-day period leaves 31 − 20 = 11 days; the flag makes it 10.
        QTest::newRow("left 20th, 31 days, flag 0")
            << jan1 << jan31 << QDate() << QDate(2026, 1, 20) << 0 << 0 << 11;
        QTest::newRow("left 20th, 28 days, flag 1")
            << feb1 << feb28 << QDate() << QDate(2026, 2, 20) << 0 << 1 << 8;
        // The hire side gives 4 with no reduction, because the leave date is inside too. The leave
        // side gives 31 − 20 − 1 = 10, for 14 in all. February gives 4 + 8 = 12, and April 4 + 10
        // = 14.
        QTest::newRow("5th to 20th, 31 days, flags 1")
            << jan1 << jan31 << QDate(2026, 1, 5) << QDate(2026, 1, 20) << 1 << 1 << 14;
        QTest::newRow("5th to 20th, 28 days, flags 1")
            << feb1 << feb28 << QDate(2026, 2, 5) << QDate(2026, 2, 20) << 1 << 1 << 12;
        QTest::newRow("5th to 20th, 30 days, flags 1")
            << apr1 << apr30 << QDate(2026, 4, 5) << QDate(2026, 4, 20) << 1 << 1 << 14;
        QTest::newRow("employed all period")
            << jan1 << jan31 << QDate(2020, 1, 1) << QDate() << 1 << 1 << 0;
    }
    void daysNotEmployed()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, hire);
        QFETCH(QDate, leave);
        QFETCH(int, hireFlag);
        QFETCH(int, leaveFlag);
        QFETCH(int, N);
        ProfileRecord profile;
        profile.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL = hireFlag;
        profile.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = leaveFlag;
        // Only the hire and leave dates of the person record are set, and the rule for transfers
        // is used.
        QCOMPARE(pdks::daysNotEmployed({0, hire, leave}, {start, end}, profile, DaysRule::Transfer),
                 N);
    }

    void sentezLine_data()
    {
        QTest::addColumn<QVariant>("card"); // as stored
        QTest::addColumn<double>("absent");
        QTest::addColumn<double>("unpaid");
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("fm1");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shortened");
        // The card is right-aligned in ten bytes; days are 30 less absent days, with no padding.
        // The net 510 minutes print as whole hours, cut to 008.
        QTest::newRow("worked example") << QVariant(qint64(4711)) << 2.0 << 0.0 << 90.0 << 600.0
                                        << sp(6) + "4711 28 008" << QString();
        QTest::newRow("missing time above overtime")
            << QVariant(qint64(4711)) << 0.0 << 0.0 << 600.0 << 120.0 << sp(6) + "4711 30 000"
            << QString();
        QTest::newRow("30 absent")
            << QVariant(qint64(1)) << 30.0 << 0.0 << 0.0 << 0.0 << sp(9) + "1 0 000" << QString();
        // Days to pay may go below zero here, unlike the Link presence days.
        QTest::newRow("31 absent")
            << QVariant(qint64(1)) << 31.0 << 0.0 << 0.0 << 0.0 << sp(9) + "1 -1 000" << QString();
        QTest::newRow("unpaid days not subtracted")
            << QVariant(qint64(1)) << 5.0 << 3.0 << 0.0 << 0.0 << sp(9) + "1 25 000" << QString();
        // The net 119 minutes cut to 1 hour.
        QTest::newRow("119 net minutes")
            << QVariant(qint64(1)) << 0.0 << 0.0 << 1.0 << 120.0 << sp(9) + "1 30 001" << QString();
        QTest::newRow("599") << QVariant(qint64(1)) << 0.0 << 0.0 << 0.0 << 599.0
                             << sp(9) + "1 30 009" << QString();
        QTest::newRow("600") << QVariant(qint64(1)) << 0.0 << 0.0 << 0.0 << 600.0
                             << sp(9) + "1 30 010" << QString();
        QTest::newRow("6000") << QVariant(qint64(1)) << 0.0 << 0.0 << 0.0 << 6000.0
                              << sp(9) + "1 30 100" << QString();
        // 1000 hours grow to four digits with no shortening note.
        QTest::newRow("60000") << QVariant(qint64(1)) << 0.0 << 0.0 << 0.0 << 60000.0
                               << sp(9) + "1 30 1000" << QString();
        QTest::newRow("ten-digit card") << QVariant(qint64(1234567890)) << 0.0 << 0.0 << 0.0 << 0.0
                                        << QByteArray("1234567890 30 000") << QString();
        // Eleven digits keep the last ten, and the card is listed as shortened.
        QTest::newRow("eleven-digit card")
            << QVariant(qint64(12345678901)) << 0.0 << 0.0 << 0.0 << 0.0
            << QByteArray("2345678901 30 000") << QStringLiteral("kart numarası");
        // A null card and an empty text card both give ten blanks.
        QTest::newRow("no card") << QVariant() << 0.0 << 0.0 << 0.0 << 0.0 << sp(10) + " 30 000"
                                 << QString();
        QTest::newRow("empty card")
            << QVariant(QString()) << 0.0 << 0.0 << 0.0 << 0.0 << sp(10) + " 30 000" << QString();
    }
    void sentezLine()
    {
        QFETCH(QVariant, card);
        QFETCH(double, absent);
        QFETCH(double, unpaid);
        QFETCH(double, borc);
        QFETCH(double, fm1);
        QFETCH(QByteArray, line);
        QFETCH(QString, shortened);
        FieldNotes n;
        // The card goes through storedNumberText as the run would read it from the database.
        QCOMPARE(
            pdks::sentezLine(storedNumberText(card), totals({absent, unpaid, borc, fm1, 0, 0}), &n),
            line);
        QCOMPARE(n.shortened.join(QLatin1Char(',')), shortened);
    }

    void sentezFileName()
    {
        // The name is the two-digit month, then the four-digit year, then .TXT.
        QCOMPARE(pdks::sentezFileName(QDate(2026, 1, 15)), QStringLiteral("012026.TXT"));
        QCOMPARE(pdks::sentezFileName(QDate(2026, 3, 2)), QStringLiteral("032026.TXT"));
    }

    // A whole Link run. ALİ: one day absent, 20 minutes late, two hours
    // over; AYŞE (no profile, no department row) six hours over; BURAK (no
    // profile, hired after the period) exported with nothing; VELİ (profile,
    // hired after the period) left out; ZEYNEP (hired on the Wednesday, two
    // days not employed) two hours over.
    void linkRun()
    {
        const ReportOutcome out = runReport(week(LINK), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QVERIFY(!out.message);
        QVERIFY(!out.closeCriteriaWindow);
        QCOMPARE(out.view->table, QStringLiteral("PUANTAJ"));
        QCOMPARE(out.view->templateName, QStringLiteral("BESTANEBORDRO"));

        // Both R42 files get the same records. ALİ's 20 minutes late cut to 000.3, and ZEYNEP's
        // presence is 30 − 2 = 28.
        const QByteArray records = r42("0501", "029", "000.3", "000.0", "002.0", "000.0") +
                                   r42("0502", "030", "000.0", "000.0", "006.0", "000.0") +
                                   r42("0503", "030", "000.0", "000.0", "000.0", "000.0") +
                                   r42("0505", "028", "000.0", "000.0", "002.0", "000.0");
        QCOMPARE(linkFile(QStringLiteral("DEVAMSIZ.R42")), records);
        QCOMPARE(linkFile(QStringLiteral("MESAI.R42")), records);
        const QByteArray uretim = "\xDCRET\xDD";
        // AYŞE has no department row, so her department field is blank.
        QCOMPARE(linkFile(QStringLiteral("DEVAMSIZ.PRN")),
                 prn(uretim, "00000501", "001") + CRLF + prn(sp(5), "00000502", "000") + CRLF +
                     prn(uretim, "00000503", "000") + CRLF + prn(uretim, "00000505", "000") + CRLF);
        // ALİ's net overtime is 120 − 20 = 100 minutes, cut to 001.6. PRN lines end with CRLF,
        // unlike the R42 records.
        QCOMPARE(linkFile(QStringLiteral("MESAI.PRN")),
                 prn(uretim, "00000501", "001.6") + CRLF + prn(sp(5), "00000502", "006.0") + CRLF +
                     prn(uretim, "00000503", "000.0") + CRLF + prn(uretim, "00000505", "002.0") +
                     CRLF);
        QCOMPARE(puantajRows(), weekRows(4));
    }

    // The profile's hire-side flag reaches the run: ZEYNEP, hired on the 4th
    // of a 31-day March, is not employed 3 days, 2 with the flag; every
    // working day from the 9th (23) is absent.
    void linkRunHireFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QByteArray>("presence");
        QTest::newRow("flag 0") << 0 << QByteArray("004");
        // Presence is 30 − 23 absent − 3 not employed = 4, or 30 − 23 − 2 = 5 with the flag.
        QTest::newRow("flag 1") << 1 << QByteArray("005");
    }
    void linkRunHireFlag()
    {
        QFETCH(int, flag);
        QFETCH(QByteArray, presence);
        {
            Database pdks = openDb(PDKS_MDB);
            // Sets the hire-side flag of profile 2 only.
            pdks.execute(QStringLiteral("UPDATE MAASTANIMLARIT SET "
                                        "ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL=? WHERE DOSYANO=2"),
                         {flag});
        }
        ReportCriteria c = week(LINK);
        c.start = QDate(2026, 3, 1);
        c.end = QDate(2026, 3, 31);
        c.sicilFrom = c.sicilTo = 505;
        QCOMPARE(runReport(c, {}).kind, ReportOutcome::Shown);
        QCOMPARE(linkFile(QStringLiteral("DEVAMSIZ.R42")),
                 r42("0505", presence, "000.0", "000.0", "002.0", "000.0"));
        QCOMPARE(linkFile(QStringLiteral("DEVAMSIZ.PRN")),
                 prn("\xDCRET\xDD", "00000505", "023") + CRLF);
    }

    void sentezRun()
    {
        const ReportOutcome out = runReport(week(SENTEZ), {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QVERIFY(!out.message);
        QCOMPARE(out.view->templateName, QStringLiteral("BESTANEBORDRO"));
        // The days count only absent days: ZEYNEP's days before her hire stay in.
        QCOMPARE(readFileBytes(dataPath(QStringLiteral("032026.TXT"))).value_or("<none>"),
                 sp(6) + "1001 29 001" + CRLF + sp(6) + "1002 30 006" + CRLF + sp(6) +
                     "1003 30 000" + CRLF + sp(6) + "1005 30 002" + CRLF);
        QCOMPARE(puantajRows(), weekRows(4));
    }

    // Both transfers fill PUANTAJ and the last run decides it; neither
    // touches the Link Güneş table, and the Tiger run leaves PUANTAJ alone.
    void secondTransferLeavesStaging()
    {
        {
            Database rapor = openDb(RAPOR_MDB);
            rapor.execute(QStringLiteral("INSERT INTO LINKGUNES (dPersonelid) VALUES ('501')"));
        }
        QCOMPARE(runReport(week(LINK), {}).kind, ReportOutcome::Shown);
        QCOMPARE(puantajRows(), weekRows(4));

        ReportCriteria c = week(SENTEZ);
        // A Sentez run over 3 to 8 March for registrations 501 and 502 replaces the Link rows with
        // its own two.
        c.start = PAY_S.addDays(1);
        c.sicilFrom = 501;
        c.sicilTo = 502;
        QCOMPARE(runReport(c, {}).kind, ReportOutcome::Shown);
        const QList<QVariantList> sentezRows(
            2, {QStringLiteral("2026-03-03"), QStringLiteral("2026-03-08"), true});
        QCOMPARE(puantajRows(), sentezRows);

        // A Tiger settings file of 13 identical lines is written so the Tiger run can complete.
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("TIGER.INI")),
                                QByteArray("1,0,1\r\n").repeated(13)));
        QCOMPARE(runReport(week(QStringLiteral("Logo Tiger Aktarım")), {}).kind,
                 ReportOutcome::Done);
        QCOMPARE(puantajRows(), sentezRows);
        QCOMPARE(raporCount(QStringLiteral("LINKGUNES")), 0); // emptied by the Tiger run only
    }

    void linkLeavesLinkGunes()
    {
        {
            Database rapor = openDb(RAPOR_MDB);
            rapor.execute(QStringLiteral("INSERT INTO LINKGUNES (dPersonelid) VALUES ('501')"));
        }
        QCOMPARE(runReport(week(LINK), {}).kind, ReportOutcome::Shown);
        QCOMPARE(raporCount(QStringLiteral("LINKGUNES")), 1);
    }

    // A missing export folder is reported before any person is computed;
    // nothing is written and the staging table keeps its rows.
    void missingFolder()
    {
        {
            Database rapor = openDb(RAPOR_MDB);
            rapor.execute(QStringLiteral("INSERT INTO PUANTAJ (SATIR) VALUES ('earlier')"));
        }
        // The folder "yok" does not exist in the test's copy.
        setLinkExportFolder(QStringLiteral("yok"));
        int steps = 0;
        Progress p;
        // Every progress step is counted, to show the run stops before computing anyone.
        p.step = [&steps](int, const QString &) { ++steps; };
        const ReportOutcome out = runReport(week(LINK), p);
        QCOMPARE(out.kind, ReportOutcome::Done);
        QVERIFY(!out.view);
        QCOMPARE(out.message->title, QStringLiteral("Uyarı"));
        QVERIFY(out.message->text.startsWith(QStringLiteral("Link aktarım klasörü bulunamadı")));
        // The message carries the resolved path under the data folder, not the setting as typed.
        QVERIFY(out.message->text.contains(m_folder.dir().file(QStringLiteral("yok"))));
        QCOMPARE(steps, 0);
        QVERIFY(!QFileInfo::exists(m_folder.dir().file(QStringLiteral("yok"))));
        QCOMPARE(puantajRows().size(), 1);
    }

    // A disk that runs full part-way through the four files: none of them
    // changes, so the package is never new and old files mixed.
    void fullDiskChangesNoFile()
    {
        const QString folder = m_folder.dir().file(QStringLiteral("Z8Link"));
        // A 64k file system is mounted over the export folder so writing can run out of space.
        SmallDisk disk(folder, "size=64k");
        if (!disk.mounted())
            QSKIP("this process may not mount a file system");
        const QStringList names{"DEVAMSIZ.R42", "MESAI.R42", "DEVAMSIZ.PRN", "MESAI.PRN"};
        // The earlier package had no absence or overtime lines.
        QVERIFY(writeFileAtomic(QDir(folder).filePath(names[0]), "earlier"));
        QVERIFY(writeFileAtomic(QDir(folder).filePath(names[1]), "earlier"));
        // Room for one new file beside the earlier ones.
        disk.fill(4096);

        const ReportOutcome out = runReport(week(LINK), {});
        QVERIFY(out.message);
        QCOMPARE(out.message->icon, UserMessage::Critical);
        QVERIFY2(out.message->text.startsWith(QStringLiteral("Link aktarım dosyası yazılamadı:")),
                 qPrintable(out.message->text));
        QVERIFY2(out.message->text.contains(QStringLiteral("diskte yer kalmadı")),
                 qPrintable(out.message->text));
        QVERIFY(out.message->text.endsWith(QStringLiteral("Dosyaların hiçbiri değiştirilmedi.")));
        QCOMPARE(linkFile(names[0]), QByteArray("earlier"));
        QCOMPARE(linkFile(names[1]), QByteArray("earlier"));
        QCOMPARE(linkFile(names[2]), QByteArray("<none>"));
        QCOMPARE(linkFile(names[3]), QByteArray("<none>"));
        // Hidden files are listed too, so any temporary file left by the failed run would show up
        // here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{names[0], names[1], QStringLiteral("filler")}));

        // With room again all four are made.
        QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("filler"))));
        const ReportOutcome again = runReport(week(LINK), {});
        QVERIFY(!again.message);
        for (const QString &n : names)
            QVERIFY2(linkFile(n).startsWith(n.endsWith(".R42") ? "\"" : " 01"), qPrintable(n));
    }

    // Nobody selected: "Kayıt yok", and earlier exports are left untouched.
    void emptySelectionKeepsEarlierExports_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("Link") << LINK << QStringLiteral("Z8Link/MESAI.PRN");
        QTest::newRow("Sentez") << SENTEZ << QStringLiteral("032026.TXT");
    }
    void emptySelectionKeepsEarlierExports()
    {
        QFETCH(QString, title);
        QFETCH(QString, file);
        // The earlier file is written before the run; a run with nobody selected must not replace
        // it.
        QVERIFY(writeFileAtomic(m_folder.dir().file(file), "earlier"));
        ReportCriteria c = week(title);
        c.sicilFrom = 900;
        c.sicilTo = 901;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
        QCOMPARE(*readFileBytes(m_folder.dir().file(file)), QByteArray("earlier"));
    }

    // "Vazgeç" during the second person: the first person's record, lines
    // and row are kept, the report is shown and the message says so.
    void cancelKeepsFinishedPersons()
    {
        ReportOutcome out = runReport(week(LINK), cancelAt(7 + 3));
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        QVERIFY(out.view);
        QCOMPARE(out.message->title, QStringLiteral("Aktarım İptal Edildi"));
        QVERIFY(out.message->text.startsWith(QStringLiteral("Link aktarımı iptal edildi.")));
        QCOMPARE(linkFile(QStringLiteral("MESAI.R42")),
                 r42("0501", "029", "000.3", "000.0", "002.0", "000.0"));
        QCOMPARE(linkFile(QStringLiteral("DEVAMSIZ.PRN")),
                 prn("\xDCRET\xDD", "00000501", "001") + CRLF);
        QCOMPARE(puantajRows(), weekRows(1));

        // Sentez runs on the same copy after the Link cancel. Its single row replaces the one left
        // by Link.
        out = runReport(week(SENTEZ), cancelAt(7 + 3));
        QCOMPARE(out.kind, ReportOutcome::Cancelled);
        QVERIFY(out.message->text.startsWith(QStringLiteral("Sentez aktarımı iptal edildi.")));
        QCOMPARE(*readFileBytes(dataPath(QStringLiteral("032026.TXT"))),
                 sp(6) + "1001 29 001" + CRLF);
        QCOMPARE(puantajRows(), weekRows(1));
    }

    // A registration number too long for the PRN lines: those lines carry it
    // in full, pushing the rest right, the R42 record carries its last four
    // digits, and the end message names both.
    void figuresThatDoNotFit()
    {
        {
            Database pdks = openDb(PDKS_MDB);
            // AYŞE's registration grows to nine digits.
            pdks.execute(QStringLiteral("UPDATE PERSONELT SET SICILNO=123456789 WHERE DOSYANO=2"));
        }
        ReportCriteria c = week(LINK);
        c.sicilFrom = 502;
        // The upper bound is raised so she stays in the selection.
        c.sicilTo = 123456789;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::Shown);
        QCOMPARE(out.message->title, QStringLiteral("Aktarım"));
        QVERIFY(out.message->text.startsWith(QStringLiteral("Link aktarımı tamamlandı.")));
        QVERIFY(out.message->text.contains(
            QStringLiteral("AYŞE DEMİR (123456789): DEVAMSIZ.PRN sicil numarası")));
        QVERIFY(out.message->text.contains(
            QStringLiteral("AYŞE DEMİR (123456789): MESAI.PRN sicil numarası")));
        QVERIFY(out.message->text.contains(
            QStringLiteral("kısaltılarak yazılan değerler:\nAYŞE DEMİR (123456789): "
                           "DEVAMSIZ.R42, MESAI.R42 sicil numarası")));
        // The R42 record keeps the last four digits, padded with four blanks.
        QVERIFY(linkFile(QStringLiteral("MESAI.R42")).contains("\"6789    \""));
        QVERIFY(out.message->text.contains(
            QStringLiteral("alanından geniş yazılan değerler:\nAYŞE DEMİR (123456789): "
                           "DEVAMSIZ.PRN sicil numarası")));
        QVERIFY(linkFile(QStringLiteral("MESAI.PRN")).contains("   123456789  "));
        QVERIFY(linkFile(QStringLiteral("DEVAMSIZ.PRN")).contains("   123456789  "));
        // Nobody is left out: AYŞE, BURAK and ZEYNEP; VELİ is outside the period.
        QCOMPARE(linkFile(QStringLiteral("MESAI.PRN")).count(CRLF), 3);
        QCOMPARE(linkFile(QStringLiteral("DEVAMSIZ.PRN")).count(CRLF), 3);
        QCOMPARE(linkFile(QStringLiteral("MESAI.R42")).count("///"), 3);
    }

private:
    FolderCopies m_folder;
};

PDKS_GUILESS_TEST_MAIN(tst_link)
#include "tst_link.moc"
