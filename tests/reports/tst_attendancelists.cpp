/*
 * Tests the report titles against a fixture that init rebuilds in a fresh DataDir before every
 * slot. runReport, called through runTitle, writes each report's rows into a table of RAPOR_MDB;
 * tableRows and columnsOf read them back, and the expected strings show fields joined with '|'.
 * Helpers change person fields in PDKS_MDB or write MALIYET.INI, and those changes must come
 * before the report runs. Some slots call fixedWidth, ageBand, ageInYear, ExceptionList::qualifies
 * and parseTurkishNumber directly to pin their edge cases.
 */
#include "support/builders_engine.h"
#include "support/builders_reports.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/tables.h"
#include "reports/cost.h"
#include "reports/exceptionlists.h"
#include "reports/reportdata.h"
#include "reports/reportrun.h"
#include "reports/routines.h"
#include "reports/workforce.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace pdks;
using namespace pdks::test;

namespace {

using F = ReportFixture;

// LIMIT 0 returns no rows, but the record still carries the column names in the table's order.
// This lets the expected rows be compared column by column. Each call opens its own connection to
// RAPOR_MDB.
QStringList columnsOf(const QString &table)
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
    QStringList out;
    for (int i = 0; i < q.record().count(); ++i)
        out << q.record().fieldName(i);
    return out;
}

// Passes a default Progress; costCancelWritesNothing is the only slot that supplies step and
// cancelled callbacks.
ReportOutcome runTitle(const ReportCriteria &c)
{
    return runReport(c, {});
}

// The field name is spliced into the SQL with arg, while the value and key are bound. Every caller
// in this file passes a fixed column name.
void setPerson(int key, const QString &field, const QVariant &value)
{
    Database pdks = openDb(PDKS_MDB);
    pdks.execute(QStringLiteral("UPDATE PERSONELT SET %1 = ? WHERE DOSYANO = ?").arg(field),
                 {value, key});
}

// WriteOnly truncates the file. The QFile's destructor closes it, and so flushes the bytes, before
// the caller runs the report.
void writeCostIni(const QByteArray &bytes)
{
    QFile f(dataPath(QStringLiteral("MALIYET.INI")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The first two columns of the exception-list rows, the period's start and end, followed by the
// separator before the third column.
const QString P = QStringLiteral("2026-03-02|2026-03-08|");

// GÖKHAN TAŞ (key 7, card 1007, registration 507, department 1) in group 3,
// whose calendar gives the shift "MESAİLİ" (with a lunch break 12:00-13:00)
// every day around the week.
void addOvertimePerson(Database &pdks, ShiftSpec shift)
{
    // The calendar runs from 45 days before the fixture's Monday to 15 days after its Sunday, so
    // every day of the report week has the shift.
    insertShift(pdks, shift.name(QStringLiteral("MESAİLİ")).brk(1, "12:00", "13:00"));
    insertCalendar(pdks, QStringLiteral("GRUPT"), 3, QStringLiteral("MESAİ"),
                   F::MONDAY.addDays(-45), F::SUNDAY.addDays(15), 3, QStringLiteral("MESAİLİ"));
    // The PersonSpec fields not set here keep their defaults.
    PersonSpec g;
    g.dosyaNo = 7;
    g.adSoyad = QStringLiteral("GÖKHAN TAŞ");
    g.kartNo = 1007;
    g.sicilNo = 507;
    g.grup = 3;
    g.departman = 1;
    insertPerson(pdks, g);
}

} // namespace

class tst_attendancelists : public QObject
{
    Q_OBJECT
private slots:
    // Routines are registered once for all slots, unlike the fixture, which init rebuilds each
    // time.
    void initTestCase() { registerAttendanceRoutines(); }
    // A new DataDir and a fresh fixture per slot, so the person edits and ini files of one slot do
    // not reach the next; cleanup destroys the DataDir.
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        buildReportFixture();
    }
    void cleanup() { m_dir.reset(); }

    void personnelList();
    void personnelListPeriodBeforeHire();
    void salaryList();
    void bloodGroupList_data();
    void bloodGroupList();
    void bloodGroupChart();
    void bloodGroupChartNobodyEmployed();
    void emptyNumbersPrintEmpty_data();
    void emptyNumbersPrintEmpty();
    void emptyTextsAreStoredEmpty_data();
    void emptyTextsAreStoredEmpty();
    void exceptionLists_data();
    void exceptionLists();
    void excuseListOfOneType();
    void exceptionListsOutsideEmployment();
    void overtimeListAndMeals();
    void negativeOvertimeListsNoDayAndAddsNoMeal();
    void onlyValuesAboveZeroList_data();
    void onlyValuesAboveZeroList();
    void costWorkedExample();
    void costCreatesTheIni();
    void costUnreadableLine();
    void costCancelWritesNothing();
    void bySex();
    void byAge();
    void byAgeEdges();
    void distributionEmploymentTest();

private:
    std::unique_ptr<DataDir> m_dir;
};

// A listed person with no hire date prints an empty date. Two closing rows follow the data: one
// all empty, then one whose last field holds the count after a space.
void tst_attendancelists::personnelList()
{
    const ReportOutcome out = runTitle(weekCriteria(QStringLiteral("Personel Listesi")));
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QCOMPARE(out.view->table, QStringLiteral("PERSONELLISTESI"));
    QCOMPARE(out.view->templateName, QStringLiteral("PERLIST"));
    // DERYA left before the week, EMRE is deleted; a person without dates is listed.
    QCOMPARE(tableRows(QStringLiteral("PERSONELLISTESI"), columnsOf("PERSONELLISTESI")),
             (QStringList{
                 "AHMET YILMAZ|ÜRETİM|MERKEZ|01.01.2020|1001|501|",
                 "BERNA ÇELİK|İDARİ İŞLER|MERKEZ||1002|502|",
                 "CEMİL ŞAHİN|ÜRETİM|ŞANTİYE|04.03.2026|1003|503|",
                 "FATMA İNCE|ÜRETİM|MERKEZ||1006|506|",
                 "||||||",
                 "|||||| 4 Personel listelendi.",
             }));
    QCOMPARE(columnsOf("PERSONELLISTESI"),
             (QStringList{"AD", "DEPARTMAN", "GRUP", "ISEGIRIS", "KARTNO", "SICILNO",
                          "LISTELENENPERSONELSAYISI"}));
}

// Ending the period before one person's hire drops that person and lowers the count from 4 to 3.
// With group 1 marked deleted in GRUPT, the GRUP column is empty for all three.
void tst_attendancelists::personnelListPeriodBeforeHire()
{
    ReportCriteria c = weekCriteria(QStringLiteral("Personel Listesi"));
    c.start = QDate(2026, 3, 2);
    c.end = QDate(2026, 3, 3); // before CEMİL's hire date
    {
        // A group without calendar rows gives an empty group name.
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("UPDATE GRUPT SET SILINDIMI = '1' WHERE GRUPKODU = 1"));
    }
    runTitle(c);
    QCOMPARE(
        tableRows(QStringLiteral("PERSONELLISTESI"), {"AD", "GRUP", "LISTELENENPERSONELSAYISI"}),
        (QStringList{"AHMET YILMAZ||", "BERNA ÇELİK||", "FATMA İNCE||", "||",
                     "|| 3 Personel listelendi."}));
}

// Salaries print with a decimal comma (750,5), dates print as dd.MM.yyyy, and a missing date or
// insurance number prints empty.
void tst_attendancelists::salaryList()
{
    const ReportOutcome out = runTitle(weekCriteria(QStringLiteral("Personel Maaş Listesi")));
    QCOMPARE(out.view->templateName, QStringLiteral("PERSONELMAASLISTESI"));
    QCOMPARE(columnsOf("PERSONELMAASLISTESI"),
             (QStringList{"AD", "KARTNO", "SSK", "DEPARTMAN", "DOGUMTARIHI", "ISEGIRISTARIHI",
                          "MAAS", "LISTELENENPERSONELSAYISI"}));
    QCOMPARE(tableRows(QStringLiteral("PERSONELMAASLISTESI"), columnsOf("PERSONELMAASLISTESI")),
             (QStringList{
                 "AHMET YILMAZ|1001|11111111111|ÜRETİM|10.05.1980|01.01.2020|600|",
                 "BERNA ÇELİK|1002||İDARİ İŞLER|31.12.1995||900|",
                 "CEMİL ŞAHİN|1003|33333333333|ÜRETİM||04.03.2026|750,5|",
                 "FATMA İNCE|1006||ÜRETİM|||450|",
                 "|||||||",
                 "||||||| 4 Personel listelendi.",
             }));
}

// Unlike the personnel list, only one closing row follows the data: the one carrying the count. A
// group with nobody in it yields that row alone, with 0.
void tst_attendancelists::bloodGroupList_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("rows");
    // "(Yok)" (CEMİL) and an empty group (FATMA) are never listed.
    QTest::newRow("all groups") << QString()
                                << QStringList{"AHMET YILMAZ|ÜRETİM|A Rh+|1001|501||",
                                               "BERNA ÇELİK|İDARİ İŞLER|B Rh-|1002|502||",
                                               "|||||| 2 Personel listelendi."};
    QTest::newRow("B Rh-") << QStringLiteral("B Rh-")
                           << QStringList{"BERNA ÇELİK|İDARİ İŞLER|B Rh-|1002|502||",
                                          "|||||| 1 Personel listelendi."};
    QTest::newRow("0 Rh+ (EMRE deleted)")
        << QStringLiteral("0 Rh+") << QStringList{"|||||| 0 Personel listelendi."};
}

// The list form sets no chart fields; bloodGroupChart checks the chart form.
void tst_attendancelists::bloodGroupList()
{
    QFETCH(QString, group);
    QFETCH(QStringList, rows);
    ReportCriteria c = weekCriteria(QStringLiteral("Kan Grubu Listesi"));
    c.bloodGroup = group;
    const ReportOutcome out = runTitle(c);
    QCOMPARE(out.view->templateName, QStringLiteral("KANGRUBULISTESI"));
    QVERIFY(out.view->chartLabel.isEmpty());
    QCOMPARE(tableRows(QStringLiteral("KANGRUBULISTESI"),
                       {"AD", "DEPARTMAN", "KANGRUBU", "KARTNO", "SICILNO", "TOPLAMKISI",
                        "LISTELENENPERSONELSAYISI"}),
             rows);
}

// The chart form switches to the KANGRUBUGRAFIK template and writes nine rows in a fixed order,
// with AD empty and no closing count row. The bloodGroup filter set here is not applied to the
// counts.
void tst_attendancelists::bloodGroupChart()
{
    ReportCriteria c = weekCriteria(QStringLiteral("Kan Grubu Listesi"));
    c.chart = true;
    c.bloodGroup = QStringLiteral("B Rh-"); // the chart counts every group
    const ReportOutcome out = runTitle(c);
    QCOMPARE(out.view->templateName, QStringLiteral("KANGRUBUGRAFIK"));
    QCOMPARE(out.view->chartLabel, QStringLiteral("KANGRUBU"));
    QCOMPARE(out.view->chartValue, QStringLiteral("TOPLAMKISI"));
    QCOMPARE(tableRows(QStringLiteral("KANGRUBULISTESI"),
                       {"AD", "KANGRUBU", "TOPLAMKISI", "LISTELENENPERSONELSAYISI"}),
             (QStringList{"|A Rh+|1|", "|A Rh-|0|", "|B Rh+|0|", "|B Rh-|1|", "|AB Rh+|0|",
                          "|AB Rh-|0|", "|0 Rh+|0|", "|0 Rh-|0|", "|TANIMSIZ|1|"}));
}

// Both persons in the card range are outside employment over the chosen month, so all nine counts
// are 0, yet every row is still written.
void tst_attendancelists::bloodGroupChartNobodyEmployed()
{
    ReportCriteria c = weekCriteria(QStringLiteral("Kan Grubu Listesi"));
    c.chart = true;
    c.kartFrom = 1003; // CEMİL (hired 2026) and DERYA (hired 2019)
    c.kartTo = 1004;
    c.start = QDate(2018, 1, 1);
    c.end = QDate(2018, 1, 31);
    runTitle(c);
    const QStringList rows = tableRows(QStringLiteral("KANGRUBULISTESI"), {"TOPLAMKISI"});
    QCOMPARE(rows, QStringList(9, QStringLiteral("0")));
}

// Each of three titles runs twice, with the card and registration numbers of F::AHMET stored once
// as Null and once as empty text. Either way the number columns must print empty.
void tst_attendancelists::emptyNumbersPrintEmpty_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariant>("stored"); // AHMET's card and registration numbers
    QTest::addColumn<QString>("row");
    const QVariant null, empty(QStringLiteral(""));
    // The loop over the two forms adds a row per title; the form's name is appended so each data
    // row has its own name.
    for (const auto &[form, value] : {std::pair{"Null", null}, std::pair{"empty text", empty}}) {
        const QByteArray f(form);
        QTest::newRow("personnel list, " + f)
            << "Personel Listesi"
            << "PERSONELLISTESI" << QStringList{"AD", "KARTNO", "SICILNO"} << value
            << "AHMET YILMAZ||";
        QTest::newRow("salary list, " + f)
            << "Personel Maaş Listesi"
            << "PERSONELMAASLISTESI" << QStringList{"AD", "KARTNO"} << value << "AHMET YILMAZ|";
        QTest::newRow("blood groups, " + f)
            << "Kan Grubu Listesi"
            << "KANGRUBULISTESI" << QStringList{"AD", "KARTNO", "SICILNO"} << value
            << "AHMET YILMAZ||";
    }
}

// Filtering on the name keeps the one person's row, apart from the others and from the closing
// rows.
void tst_attendancelists::emptyNumbersPrintEmpty()
{
    QFETCH(QString, title);
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(QVariant, stored);
    QFETCH(QString, row);
    setPerson(F::AHMET, QStringLiteral("KARTNO"), stored);
    setPerson(F::AHMET, QStringLiteral("SICILNO"), stored);
    QCOMPARE(runTitle(weekCriteria(title)).kind, ReportOutcome::Shown);
    QCOMPARE(tableRows(table, fields).filter(QStringLiteral("AHMET")), QStringList{row});
}

// name is a column that is non-empty on every person row; field is the column checked; empty is
// how many person rows must hold empty text in field.
void tst_attendancelists::emptyTextsAreStoredEmpty_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("name");  // the field that tells a person's row
    QTest::addColumn<QString>("field"); // written empty on some rows
    QTest::addColumn<int>("empty");
    QTest::newRow("no excuse") << "Gelenler Raporu"
                               << "GELENLER"
                               << "ADSOYAD"
                               << "MC" << 8;
    QTest::newRow("no excuse of the late") << "Geç Kalanlar Raporu"
                                           << "GECKALANLAR"
                                           << "ADSOYAD"
                                           << "MAZERETADI" << 1;
    QTest::newRow("no hire date") << "Personel Listesi"
                                  << "PERSONELLISTESI"
                                  << "AD"
                                  << "ISEGIRIS" << 2;
    // BERNA's number is empty, FATMA's Null.
    QTest::newRow("no insurance number") << "Personel Maaş Listesi"
                                         << "PERSONELMAASLISTESI"
                                         << "AD"
                                         << "SSK" << 2;
}

void tst_attendancelists::emptyTextsAreStoredEmpty()
{
    QFETCH(QString, title);
    QFETCH(QString, table);
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(int, empty);
    runTitle(weekCriteria(title));
    Database rapor = openDb(RAPOR_MDB);
    // Table and column names are spliced with arg because they are identifiers. "%2 <> ''" is not
    // true for a Null name, so closing rows with a Null name fall outside the count.
    const QString rows =
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 <> '' AND %3 ").arg(table, name, field);
    // No person row may hold Null in the field; the rows that have no value must hold '' instead,
    // empty of them.
    QCOMPARE(rapor.scalar(rows + QStringLiteral("IS NULL")).toInt(), 0);
    QCOMPARE(rapor.scalar(rows + QStringLiteral("= ''")).toInt(), empty);
    // The first closing row holds the empty text too; the fields it leaves are Null.
    if (table != QStringLiteral("GELENLER")) {
        // GELENLER has no closing rows, as its expected rows in exceptionLists show, so this check
        // is skipped for it.
        QCOMPARE(rapor
                     .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = '' AND %3 IS NULL")
                                 .arg(table, LISTED_FIELD, name))
                     .toInt(),
                 1);
    }
}

// Each row lists every column in the order columnsOf returns, because exceptionLists compares
// against all columns.
void tst_attendancelists::exceptionLists_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows"); // every column, in the table's order

    // FATMA's first punch is at midnight: "00:00". The holiday work of AHMET on
    // Saturday is in no list; nor are CEMİL's days before his hire date.
    QTest::newRow("Gelenler")
        << "Gelenler Raporu"
        << "GELENLER"
        << QStringList{P + "02.03.2026 Pzt|AHMET YILMAZ|1001|501|07:55||ÜRETİM|",
                       P + "03.03.2026 Sal|AHMET YILMAZ|1001|501|07:58||ÜRETİM|",
                       P + "04.03.2026 Çar|AHMET YILMAZ|1001|501|07:59||ÜRETİM|",
                       P + "06.03.2026 Cum|AHMET YILMAZ|1001|501|08:10||ÜRETİM|",
                       P + "05.03.2026 Per|BERNA ÇELİK|1002|502|10:00|SAATLİK İZİN|İDARİ İŞLER|",
                       P + "04.03.2026 Çar|CEMİL ŞAHİN|1003|503|08:00||ÜRETİM|",
                       P + "05.03.2026 Per|CEMİL ŞAHİN|1003|503|08:00||ÜRETİM|",
                       P + "06.03.2026 Cum|CEMİL ŞAHİN|1003|503|08:00||ÜRETİM|",
                       P + "02.03.2026 Pzt|FATMA İNCE|1006|506|00:00||ÜRETİM|"};
    // BERNA's leave days are excused; CEMİL's first two days lie before his hire.
    QTest::newRow("Gelmeyenler") << "Gelmeyenler Raporu"
                                 << "GELMEYENLER"
                                 << QStringList{
                                        P + "05.03.2026 Per|AHMET YILMAZ|1001|501|ÜRETİM|",
                                        P + "06.03.2026 Cum|BERNA ÇELİK|1002|502|İDARİ İŞLER|",
                                        P + "03.03.2026 Sal|FATMA İNCE|1006|506|ÜRETİM|",
                                        P + "04.03.2026 Çar|FATMA İNCE|1006|506|ÜRETİM|",
                                        P + "05.03.2026 Per|FATMA İNCE|1006|506|ÜRETİM|",
                                        P + "06.03.2026 Cum|FATMA İNCE|1006|506|ÜRETİM|",
                                        "|||||||",
                                        "||||||| 6 Personel listelendi."};
    // The lateness is the arrival minus the shift start: 08:10 − 08:00 = 00:10.
    QTest::newRow("Geç Kalanlar")
        << "Geç Kalanlar Raporu"
        << "GECKALANLAR"
        << QStringList{P + "06.03.2026 Cum|AHMET YILMAZ|1001|501|00:10|08:00|08:10|ÜRETİM||||",
                       "|||||||||||||", "||||||||||||| 1 Personel listelendi."};
    // Early leaving is the shift end minus the exit: 17:00 − 12:00 = 05:00, and 17:00 − 16:00 =
    // 01:00.
    QTest::newRow("Erken Çıkanlar")
        << "Erken Çıkanlar Raporu"
        << "ERKENCIKANLAR"
        << QStringList{P + "04.03.2026 Çar|AHMET YILMAZ|1001|501|05:00|17:00|12:00|ÜRETİM|",
                       P + "02.03.2026 Pzt|FATMA İNCE|1006|506|01:00|17:00|16:00|ÜRETİM|",
                       "||||||||||", "|||||||||| 2 Personel listelendi."};
    // No overtime in the week: the closing rows alone, with 0.
    QTest::newRow("Fazla Mesai") << "Fazla Mesai Yapanlar Raporu"
                                 << "FMESAI"
                                 << QStringList{"||||||||||", "|||||||||| 0 Personel listelendi."};
    // The closing count matches the number of data rows, not of people: four rows of one person
    // give 4, and the absence list's six rows of three people give 6.
    QTest::newRow("Mazeret (Hepsi)")
        << "Mazeret Raporu"
        << "MAZERET"
        << QStringList{P + "02.03.2026 Pzt|BERNA ÇELİK|502||YILLIK İZİN|İDARİ İŞLER|00:00|00:00|",
                       P + "03.03.2026 Sal|BERNA ÇELİK|502||YILLIK İZİN|İDARİ İŞLER|00:00|00:00|",
                       P + "04.03.2026 Çar|BERNA ÇELİK|502||YILLIK İZİN|İDARİ İŞLER|00:00|00:00|",
                       P + "05.03.2026 Per|BERNA ÇELİK|502||SAATLİK İZİN|İDARİ İŞLER|08:00|10:00|",
                       "||||||||||",
                       "|||||||||| 4 Personel listelendi."};
    // Three punches give a row; FATMA's ten do not.
    QTest::newRow("Eksik Kart")
        << "Eksik Kart Basanlar Raporu"
        << "EKSIKKART"
        << QStringList{P + "AHMET YILMAZ|ÜRETİM|501|1001|04.03.2026 Çar|Tarihinde  3 defa kart "
                           "okutmuş.|",
                       "||||||||", "|||||||| 1 Personel listelendi."};
}

// Rows are compared one by one up to the shorter list, so a mismatch names the first differing
// row; the counts are compared after that.
void tst_attendancelists::exceptionLists()
{
    QFETCH(QString, title);
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    const ReportOutcome out = runTitle(weekCriteria(title));
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QCOMPARE(out.view->table, table);
    QCOMPARE(out.view->templateName, table);
    const QStringList got = tableRows(table, columnsOf(table));
    for (int i = 0; i < qMin(got.size(), rows.size()); ++i)
        QCOMPARE(got[i], rows[i]);
    QCOMPARE(got.size(), rows.size());
}

// Setting excuse to 2 keeps only rows of that type: the three days of the other type drop out, and
// the count becomes 1.
void tst_attendancelists::excuseListOfOneType()
{
    ReportCriteria c = weekCriteria(QStringLiteral("Mazeret Raporu"));
    c.excuse = 2; // SAATLİK İZİN
    runTitle(c);
    QCOMPARE(tableRows(QStringLiteral("MAZERET"),
                       {"TARIH", "AD", "MAZERET", "DEPARTMAN", "LISTELENENPERSONELSAYISI"}),
             (QStringList{"05.03.2026 Per|BERNA ÇELİK|SAATLİK İZİN|İDARİ İŞLER|", "||||",
                          "|||| 1 Personel listelendi."}));
}

// fixedWidth cuts a 45-character name to its first 40 characters and pads "1006" with spaces to
// 15. With F::FATMA's hire date moved into the period, she is absent only from that date on, and
// her earlier punches no longer put her among the arrivals.
void tst_attendancelists::exceptionListsOutsideEmployment()
{
    // A hire date in the middle of the period; a long name, padded and cut in FMESAI.
    const QString longName = QStringLiteral("FATMA İNCE KARAKAYA YILDIRIMOĞLU ÖZTÜRKMEN AB"); // 45
    // The length is checked so that the cut to 40 is really exercised.
    QCOMPARE(longName.size(), 45);
    QCOMPARE(fixedWidth(longName, 40), longName.left(40));
    QCOMPARE(fixedWidth(QStringLiteral("1006"), 15), QStringLiteral("1006           "));
    setPerson(F::FATMA, QStringLiteral("ADSOYAD"), longName);
    setPerson(F::FATMA, QStringLiteral("ISEGIRISTARIHI"), QStringLiteral("2026-03-05"));
    runTitle(weekCriteria(QStringLiteral("Gelmeyenler Raporu")));
    QCOMPARE(tableRows(QStringLiteral("GELMEYENLER"), {"TARIH", "ADSOYAD"}).filter(longName),
             (QStringList{"05.03.2026 Per|" + longName, "06.03.2026 Cum|" + longName}));
    // Her ten punches on Monday are outside her employment now: she is no one's.
    runTitle(weekCriteria(QStringLiteral("Gelenler Raporu")));
    QVERIFY(tableRows(QStringLiteral("GELENLER"), {"ADSOYAD"}).filter(longName).isEmpty());
}

// A person of a shift with overtime windows: an hour of type 1 after the
// shift on Monday, half an hour of type 2 before it on Tuesday, none on Wednesday.
void tst_attendancelists::overtimeListAndMeals()
{
    {
        Database pdks = openDb(PDKS_MDB);
        Transaction t(pdks);
        // Shift 08:00–17:00, with window 1 (17:00–20:00, type 1) and window 2 (06:00–08:00, type
        // 2). Punching 08:00–18:00 gives one hour of type 1; 07:30–17:00 gives half an hour of
        // type 2; 08:00–17:00 gives none.
        addOvertimePerson(pdks, ShiftSpec(3, "08:00", "17:00")
                                    .window(1, "17:00", "20:00", 1)
                                    .window(2, "06:00", "08:00", 2)
                                    .thresholds(15, 30));
        pdks.execute(
            QStringLiteral("UPDATE PERSONELT SET MAAS = 300, SSK = '7' WHERE DOSYANO = 7"));
        for (const auto &[day, in, out] :
             {std::tuple{0, "08:00", "18:00"}, std::tuple{1, "07:30", "17:00"},
              std::tuple{2, "08:00", "17:00"}}) {
            insertPunch(pdks, 1007, at(F::MONDAY.addDays(day), in));
            insertPunch(pdks, 1007, at(F::MONDAY.addDays(day), out));
        }
        t.commit();
    }
    ReportCriteria c = weekCriteria(QStringLiteral("Fazla Mesai Yapanlar Raporu"));
    // Limits the report to card 1007, the person added above.
    c.kartFrom = c.kartTo = 1007;
    runTitle(c);
    const QString name = fixedWidth(QStringLiteral("GÖKHAN TAŞ"), 40);
    // The name is padded to 40 characters and the registration and card numbers to 15. The day
    // with no overtime is not listed.
    QCOMPARE(tableRows(QStringLiteral("FMESAI"), columnsOf("FMESAI")),
             (QStringList{P + "02.03.2026 Pzt|" + name +
                              "|507            |1007           |01:00|00:00|00:00|ÜRETİM|",
                          P + "03.03.2026 Sal|" + name +
                              "|507            |1007           |00:00|00:30|00:00|ÜRETİM|",
                          "||||||||||", "|||||||||| 2 Personel listelendi."}));

    // The meal is doubled on Monday only (type 2 alone does not double it).
    writeCostIni("10\r\n1,5\r\n");
    c.title = QStringLiteral("Maliyet Raporu");
    runTitle(c);
    // Three present days at MAAS 300: labour 3 × 300/30 = 30. Meal 3 × 10 = 30, plus 10 for the
    // doubled day, = 40. Insurance 3 × 1,5 = 4.5 (SSK is '7'). Total 30 + 40 + 4.5 = 74.5.
    QCOMPARE(tableRows(QStringLiteral("MALIYET"),
                       {"TOPLAMGELENPERSONEL", "TOPLAMCALISANMALIYETI", "TOPLAMYEMEKMALIYETI",
                        "TOPLAMSIGORTAMALIYETI", "TOPLAMMALIYET"}),
             QStringList{"3|30|40|4.5|74.5"});
}

void tst_attendancelists::negativeOvertimeListsNoDayAndAddsNoMeal()
{
    // Window 1 opens at 16:00, the credit after the shift is 30 minutes. On
    // Monday a second entry at 17:20 costs the credit 80 minutes: type 1
    // overtime of -00:49. On Tuesday an hour of it.
    {
        Database pdks = openDb(PDKS_MDB);
        Transaction t(pdks);
        addOvertimePerson(
            pdks, ShiftSpec(3, "08:00", "17:00").window(1, "16:00", "20:00", 1).thresholds(0, 30));
        // Four punches on the one day; the second entry, at 17:20, cuts into the credit after the
        // shift.
        for (const char *time : {"08:00", "12:00", "17:20", "17:31"})
            insertPunch(pdks, 1007, at(F::MONDAY, time));
        insertPunch(pdks, 1007, at(F::MONDAY.addDays(1), "08:00"));
        insertPunch(pdks, 1007, at(F::MONDAY.addDays(1), "18:00"));
        t.commit();
    }
    ReportCriteria c = weekCriteria(QStringLiteral("Puantaj Raporu"));
    c.kartFrom = c.kartTo = 1007;
    runTitle(c);
    // PUANTAJ holds its report as one text block in SATIR. textBlockLines splits it into lines,
    // and filtering on the day's label must leave exactly one line.
    const QStringList monday =
        textBlockLines(tableRows(QStringLiteral("PUANTAJ"), {"SATIR"}).value(0))
            .filter(QStringLiteral("02.03.2026 Pzt"));
    QCOMPARE(monday.size(), 1);
    QVERIFY2(monday[0].contains(QStringLiteral("| 04:00 | -00:49 |")), qPrintable(monday[0]));

    c.title = QStringLiteral("Fazla Mesai Yapanlar Raporu");
    runTitle(c);
    // The negative type-1 value leaves the first day out, so only the following day is listed.
    QCOMPARE(tableRows(QStringLiteral("FMESAI"), {"TARIH", "FM1", LISTED_FIELD}),
             (QStringList{"03.03.2026 Sal|01:00|", "||", "|| 1 Personel listelendi."}));

    // Two present days; the meal is doubled on Tuesday alone.
    writeCostIni("10\r\n0\r\n");
    c.title = QStringLiteral("Maliyet Raporu");
    runTitle(c);
    // Two present days: meals 2 × 10 = 20, plus 10 for the day with positive type-1 overtime, =
    // 30.
    QCOMPARE(tableRows(QStringLiteral("MALIYET"), {"TOPLAMGELENPERSONEL", "TOPLAMYEMEKMALIYETI"}),
             QStringList{"2|30"});
}

// For each kind, negative minutes, negative seconds and zero do not qualify, while one minute
// does.
void tst_attendancelists::onlyValuesAboveZeroList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("listed");
    const auto rows = [](const char *name, ExceptionList::Kind k) {
        const QByteArray n(name);
        QTest::newRow(n + " -00:17") << int(k) << qint64(-17 * 60) << false;
        QTest::newRow(n + " -00:00:30") << int(k) << qint64(-30) << false;
        QTest::newRow(n + " 0") << int(k) << qint64(0) << false;
        QTest::newRow(n + " 00:01") << int(k) << qint64(60) << true;
    };
    rows("late", ExceptionList::GecKalanlar);
    rows("early", ExceptionList::ErkenCikanlar);
    rows("FM1", ExceptionList::FazlaMesai);
    // Lateness and early leaving count their seconds; overtime its minutes ("00:00").
    QTest::newRow("late 00:00:30") << int(ExceptionList::GecKalanlar) << qint64(30) << true;
    // Overtime is counted in whole minutes, so 30 seconds shows as 00:00 and does not qualify,
    // whereas 30 seconds of lateness does.
    QTest::newRow("FM1 00:00:30") << int(ExceptionList::FazlaMesai) << qint64(30) << false;
}

void tst_attendancelists::onlyValuesAboveZeroList()
{
    QFETCH(int, kind);
    QFETCH(qint64, seconds);
    QFETCH(bool, listed);
    // A bare PUANTAJSONUCU marked computed with two movements; the conditional expression chooses
    // which member receives the seconds.
    const ExceptionList list{ExceptionList::Kind(kind)};
    PUANTAJSONUCU r;
    r.computed = true;
    r.VT_HAREKETSAYISI = 2;
    (kind == ExceptionList::GecKalanlar     ? r.gecKalma
     : kind == ExceptionList::ErkenCikanlar ? r.erkenCikma
                                            : r.fm1) = seconds;
    QCOMPARE(list.qualifies(r), listed);
    // After the swap the value sits in fm3, and fm1 takes the value fm3 had before.
    if (kind == ExceptionList::FazlaMesai) {
        // The same on the other two types.
        std::swap(r.fm1, r.fm3);
        QCOMPARE(list.qualifies(r), listed);
    }
}

// The first line of MALIYET.INI is the meal price per present day and the second the insurance
// cost per day. Both use a decimal comma.
void tst_attendancelists::costWorkedExample()
{
    writeCostIni("12,50\r\n3,75\r\n");
    const ReportOutcome out = runTitle(weekCriteria(QStringLiteral("Maliyet Raporu")));
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QVERIFY(!out.message);
    QCOMPARE(out.view->templateName, QStringLiteral("MALIYET"));
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT * FROM MALIYET"));
    QVERIFY(q.next());
    // Present days: AHMET Mon, Tue, Wed, Fri (his Saturday is a holiday), BERNA
    // Thu, CEMİL Wed-Fri, FATMA Mon: 9. DERYA's punches lie after her leave.
    // Labour: 4 x 600/30 + 1 x 900/30 + 3 x 750,50/30 + 1 x 450/30
    //       = 80 + 30 + 75,05 + 15 = 200,05.
    // Meal: 9 x 12,50 = 112,50 (no overtime of type 1 in the week).
    // Insurance: AHMET's 4 and CEMİL's 3 days (BERNA's number is empty,
    // FATMA's Null) = 7 x 3,75 = 26,25. Total 338,80.
    auto kurus = [&](const char *field) { return qRound64(q.value(field).toDouble() * 100); };
    QCOMPARE(q.value("BASLAMATARIHI").toString(), QStringLiteral("2026-03-02"));
    QCOMPARE(q.value("BITISTARIHI").toString(), QStringLiteral("2026-03-08"));
    QCOMPARE(q.value("TARIH").toString(), QStringLiteral("08.03.2026 Paz"));
    QCOMPARE(q.value("TOPLAMGELENPERSONEL").toDouble(), 9.0);
    // kurus multiplies by 100 and rounds to an integer, so a double holding 200,05 compares
    // exactly as 20005.
    QCOMPARE(kurus("TOPLAMCALISANMALIYETI"), 20005);
    QCOMPARE(kurus("TOPLAMYEMEKMALIYETI"), 11250);
    QCOMPARE(kurus("TOPLAMSIGORTAMALIYETI"), 2625);
    QCOMPARE(kurus("TOPLAMMALIYET"), 33880);
    QVERIFY(!q.next());
}

// When MALIYET.INI is missing, the report creates it with two lines of 0 ending in CR LF and uses
// 0 for both costs. The file is created even when no card matches and the outcome is NoRecords.
void tst_attendancelists::costCreatesTheIni()
{
    const QString ini = dataPath(QStringLiteral("MALIYET.INI"));
    QVERIFY(!QFile::exists(ini));
    runTitle(weekCriteria(QStringLiteral("Maliyet Raporu")));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("0\r\n0\r\n"));
    QCOMPARE(tableRows(QStringLiteral("MALIYET"), {"TOPLAMYEMEKMALIYETI", "TOPLAMSIGORTAMALIYETI"}),
             QStringList{"0|0"});

    // Also when nobody is selected.
    f.close();
    // The file is closed above before it is removed for the second run.
    QVERIFY(QFile::remove(ini));
    ReportCriteria c = weekCriteria(QStringLiteral("Maliyet Raporu"));
    c.kartFrom = c.kartTo = 9999;
    QCOMPARE(runTitle(c).kind, ReportOutcome::NoRecords);
    QVERIFY(QFile::exists(ini));
}

// Given a first line with no number and no second line, the report is still shown. It carries a
// Warning naming MALIYET.INI, takes both costs as 0, and still counts the nine present days.
void tst_attendancelists::costUnreadableLine()
{
    writeCostIni("on iki\r\n"); // no number, no second line
    const ReportOutcome out = runTitle(weekCriteria(QStringLiteral("Maliyet Raporu")));
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QVERIFY(out.message);
    QCOMPARE(out.message->icon, UserMessage::Warning);
    QVERIFY(out.message->text.contains(QStringLiteral("MALIYET.INI")));
    QCOMPARE(tableRows(QStringLiteral("MALIYET"),
                       {"TOPLAMGELENPERSONEL", "TOPLAMYEMEKMALIYETI", "TOPLAMSIGORTAMALIYETI"}),
             QStringList{"9|0|0"});
    double v = 0;
    // A dot groups thousands and a comma marks decimals: "1.234,5" reads as 1234.5.
    QVERIFY(parseTurkishNumber(QStringLiteral("1.234,5"), &v));
    QCOMPARE(v, 1234.5);
}

// step counts the calls, and cancelled turns true from the tenth call on. The run must report
// Cancelled and leave MALIYET without rows.
void tst_attendancelists::costCancelWritesNothing()
{
    int steps = 0;
    Progress p;
    p.step = [&](int, const QString &) { ++steps; };
    p.cancelled = [&] { return steps >= 10; };
    const ReportOutcome out = runReport(weekCriteria(QStringLiteral("Maliyet Raporu")), p);
    QCOMPARE(out.kind, ReportOutcome::Cancelled);
    QCOMPARE(tableRows(QStringLiteral("MALIYET"), {"TARIH"}), QStringList());
}

// Only two rows are written; as the expected rows show, there is no separate row for an unrecorded
// sex.
void tst_attendancelists::bySex()
{
    const ReportOutcome out =
        runTitle(weekCriteria(QStringLiteral("Cinsiyete Göre Çalışanların Dağılımı")));
    QCOMPARE(out.view->templateName, QStringLiteral("CINSIYETEGORECALISANLAR"));
    // AHMET; BERNA, FATMA and CEMİL (no sex recorded). DERYA is outside the week.
    QCOMPARE(tableRows(QStringLiteral("CINSIYETEGORECALISANLAR"), {"CINSIYET", "SAYI"}),
             (QStringList{"Erkek|1", "Bayan|3"}));
}

// Twelve rows: eleven age bands, then TANIMSIZ at index 11. Ages come from the current year, so
// the expected counts are built with ageBand at run time rather than written out.
void tst_attendancelists::byAge()
{
    runTitle(weekCriteria(QStringLiteral("Yaşlarına Göre Çalışanların Dağılımı")));
    const int year = QDate::currentDate().year();
    QList<int> expected(12, 0);
    expected[ageBand(year - 1980)] += 1; // AHMET
    expected[ageBand(year - 1995)] += 1; // BERNA
    // Index 11 is TANIMSIZ: a Null birth date and an empty one are both counted there.
    expected[11] = 2;                    // CEMİL (Null) and FATMA (the empty mask)
    QStringList rows;
    const QStringList bands = ageBands();
    for (int i = 0; i < 12; ++i)
        rows << bands[i] + QLatin1Char('|') + QString::number(expected[i]);
    QCOMPARE(tableRows(QStringLiteral("YASDAGILIMI"), {"YASGRUBU", "TOPLAM"}), rows);
    QCOMPARE(bands.first(), QStringLiteral("0-15"));
    QCOMPARE(bands[10], QStringLiteral("61-üzeri"));
}

// Band 0 covers ages 1–15; bands 1 to 9 are five years each (16–20 up to 56–60); band 10 covers
// 61–200. Ages 0 and above 200 give -1.
void tst_attendancelists::byAgeEdges()
{
    QCOMPARE(ageBand(0), -1);
    QCOMPARE(ageBand(1), 0);
    QCOMPARE(ageBand(15), 0);
    QCOMPARE(ageBand(16), 1);
    QCOMPARE(ageBand(20), 1);
    QCOMPARE(ageBand(21), 2);
    QCOMPARE(ageBand(60), 9);
    QCOMPARE(ageBand(61), 10);
    QCOMPARE(ageBand(200), 10);
    QCOMPARE(ageBand(201), -1);
    // ageInYear counts calendar years only: a birth on the last day of one year gives age 1 in the
    // next.
    QCOMPARE(ageInYear(QStringLiteral("2000-12-31"), 2001), std::optional<int>(1));

    // The four birth dates give ages 0, 70, 201 and 16. Only 70 (band 10) and 16 (band 1) are
    // counted; -1 is not added to TANIMSIZ.
    const int year = QDate::currentDate().year();
    setPerson(F::AHMET, QStringLiteral("DOGUMTARIHI"), QStringLiteral("%1-12-31").arg(year));
    setPerson(F::BERNA, QStringLiteral("DOGUMTARIHI"), QStringLiteral("%1-01-01").arg(year - 70));
    setPerson(F::CEMIL, QStringLiteral("DOGUMTARIHI"), QStringLiteral("%1-06-01").arg(year - 201));
    setPerson(F::FATMA, QStringLiteral("DOGUMTARIHI"), QStringLiteral("%1-06-01").arg(year - 16));
    runTitle(weekCriteria(QStringLiteral("Yaşlarına Göre Çalışanların Dağılımı")));
    // Age 0 and age 201 count nowhere; "TANIMSIZ" is still written, with 0.
    QCOMPARE(tableRows(QStringLiteral("YASDAGILIMI"), {"YASGRUBU", "TOPLAM"}),
             (QStringList{"0-15|0", "16-20|1", "21-25|0", "26-30|0", "31-35|0", "36-40|0",
                          "41-45|0", "46-50|0", "51-55|0", "56-60|0", "61-üzeri|1", "TANIMSIZ|0"}));
}

// A person counts when employed on any day of the period: a leave inside the period still counts,
// while a hire the day after the period ends does not.
void tst_attendancelists::distributionEmploymentTest()
{
    // DERYA left during the period: counted; CEMİL hired the day after its end: not.
    ReportCriteria c = weekCriteria(QStringLiteral("Cinsiyete Göre Çalışanların Dağılımı"));
    c.start = QDate(2026, 2, 20);
    c.end = QDate(2026, 3, 3);
    setPerson(F::CEMIL, QStringLiteral("ISEGIRISTARIHI"), QStringLiteral("2026-03-04"));
    runTitle(c);
    QCOMPARE(tableRows(QStringLiteral("CINSIYETEGORECALISANLAR"), {"CINSIYET", "SAYI"}),
             (QStringList{"Erkek|1", "Bayan|3"})); // AHMET; BERNA, DERYA, FATMA
}

PDKS_GUILESS_TEST_MAIN(tst_attendancelists)
#include "tst_attendancelists.moc"
