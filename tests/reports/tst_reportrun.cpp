/*
 * Tests that drive report runs without any window. Each case makes a fresh DataDir, builds the
 * report fixture, runs a routine through runRoutine or runReport with a ReportCriteria, then
 * checks the returned ReportOutcome and the rows left in the report database. Two local
 * ReportRoutine subclasses supply the per-person and totals courses by overriding the hooks the
 * run calls: shape, begin, person, day, personEnd, cancelled and end. Progress callbacks count
 * steps and set the static cancel flag, which the cancel tests expect the run to clear again. Many
 * cases first make a successful run, snapshot its table, then break the data or the database, and
 * check that the snapshot is still what the table holds.
 */
#include "support/builders_engine.h"
#include "support/builders_reports.h"
#include "support/failingdb.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/progress.h"
#include "common/schema.h"
#include "common/tables.h"
#include "reports/catalog.h"
#include "reports/giriscikis.h"
#include "reports/reportrun.h"
#include "reports/routines.h"
#include "reports/selection.h"

#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

namespace {

using F = ReportFixture;

// Columns read back from GIRISCIKIS, in the order tableRows joins them with '|'. Every expected
// string in girisCikisRows depends on this order: the two period bounds first and the
// listed-person text last. Adding or moving a field changes every expected row.
const QStringList GC_FIELDS{"BASLAMATARIHI", "BITISTARIHI",
                            "TARIH",         "ADSOYAD",
                            "DEPARTMAN",     "KARTNO",
                            "SICILNO",       "GIRIS",
                            "CIKIS",         "TOPLAM",
                            "NORMAL",        "MC",
                            "ACIKLAMA",      "LISTELENENPERSONELSAYISI"};

// Makes a new GIRISCIKISRAPORU on each call, so no routine state carries from one run into the
// next. The default empty Progress gives a run with no callbacks and no way to cancel.
ReportOutcome runGirisCikis(const ReportCriteria &c, const Progress &p = {})
{
    GIRISCIKISRAPORU routine;
    return runRoutine(routine, c, p);
}

// Reduces the selected persons to their DOSYANO keys in the order PERSONELSEC returned them. The
// selection test therefore checks both who is chosen and the sort order.
QList<qint64> keys(const QList<SelectedPerson> &persons)
{
    QList<qint64> out;
    for (const SelectedPerson &p : persons)
        out << p.DOSYANO;
    return out;
}

// Routines of the other courses, as the later reports plug in.

// A personnel list: one row per person, counted by rows.
struct PersonList : ReportRoutine
{
    // Declares a per-person course counted by rows, writing into PERSONELLISTESI with template
    // PERLIST. perPersonCourse checks that this template name comes back in the outcome's view.
    ReportShape shape(const ReportCriteria &) const override
    {
        ReportShape s;
        s.table = QStringLiteral("PERSONELLISTESI");
        s.templateName = QStringLiteral("PERLIST");
        s.course = ReportShape::PerPerson;
        s.count = ReportShape::Rows;
        return s;
    }
    // Keeps a pointer to the writer the run hands out for the two columns. person() adds every row
    // through it, so begin must run before any person; the pointer is only used inside the run
    // that gave it.
    void begin(ReportRun &run) override { rows = &run.writer({"AD", "KARTNO"}); }
    void person(ReportRun &run, const SelectedPerson &p) override
    {
        // The card number goes through qint64 before formatting, so the text carries no fractional
        // part and reads as in the expected rows ("1001").
        rows->add({p.ADSOYAD, QString::number(qint64(p.KARTNO))});
        // With withEngine set, only the criteria start day is computed for the person. Summing
        // VT_HAREKETSAYISI over everyone gives the 2 + 10 that perPersonCourse expects.
        if (withEngine) { // a per-person report may still compute a day
            PUANTAJSONUCU r;
            run.engine().person(p.DOSYANO).compute(run.criteria().start, r);
            punchesOnMonday += r.VT_HAREKETSAYISI;
        }
    }
    // The warning set here is what perPersonCancel reads back as out.message. It shows the
    // cancelled hook runs and its message reaches the outcome.
    void cancelled(ReportRun &run) override
    {
        run.setMessage({QStringLiteral("İşlem iptal edildi."), QString(), UserMessage::Warning});
    }
    RowWriter *rows = nullptr;
    bool withEngine = false;
    int punchesOnMonday = 0;
};

// A payroll-like routine: the period totals of each person, tested for
// employment after the days; a transfer-like end without a report.
struct Totals : ReportRoutine
{
    // SkipAfterDays lets person() and day() run for every selected person, even one outside the
    // period, while personEnd is left out for that person. totalsAfterTheDays proves this: 5
    // starts and 5 × 7 days, but 4 totals. zeroTotalsPerPerson restarts the period totals for each
    // person. NoListedRows keeps the run from writing the listed-person rows.
    ReportShape shape(const ReportCriteria &) const override
    {
        ReportShape s;
        s.employment = ReportShape::SkipAfterDays;
        s.zeroTotalsPerPerson = true;
        s.listed = ReportShape::NoListedRows;
        return s;
    }
    void person(ReportRun &, const SelectedPerson &) override { ++started; }
    void day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &) override { ++days; }
    // Stores the period's worked-day total under the person's name. QMap keeps its keys sorted, so
    // the test compares them as a name-ordered list.
    void personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r) override
    {
        worked[p.ADSOYAD] = r.totals[DONEMCALISILANGUN];
    }
    // Ends like a transfer: an information message and a request to close the criteria window,
    // both checked through the outcome. No view is produced.
    void end(ReportRun &run) override
    {
        run.setMessage({QStringLiteral("Aktarım dosyası oluşturuldu."),
                        QStringLiteral("Aktarım Tamamlandı."), UserMessage::Information});
        run.setCloseCriteriaWindow(true);
    }
    // Counters that totalsAfterTheDays reads after the run. They start at zero because every test
    // makes a new Totals object.
    int started = 0, days = 0;
    QMap<QString, double> worked;
};

} // namespace

// QtTest runs these slots in declaration order, and each foo_data slot feeds its rows to foo. Each
// test builds its own DataDir, so no slot relies on files left by another.
class tst_reportrun : public QObject
{
    Q_OBJECT

private slots:
    // Registers the routines once before any slot. runReport can then find a routine by report
    // title, as keyZeroEndsEveryRun and damagedPunchesEndTheRun rely on.
    void initTestCase() { registerAttendanceRoutines(); }

    void girisCikisRows();
    void oneDayListsEveryPerson();
    void selection_data();
    void selection();
    void employmentTest_data();
    void employmentTest();
    void checks_data();
    void checks();
    void progressPerPersonDay();
    void perPersonCourse();
    void perPersonKeyZero();
    void keyZeroEndsEveryRun_data();
    void keyZeroEndsEveryRun();
    void perPersonCancel();
    void totalsAfterTheDays();
    void cancelDuringThirdPerson();
    void twoRunsShareNoRows();
    void nobodySelected();
    void deletedDepartmentOrGroup();
    void calendarCopyStartsEmpty();
    void errorMidRunKeepsTheTable();
    void lockedReportDatabase();
    void damagedPunchesEndTheRun_data();
    void damagedPunchesEndTheRun();
    void titlesWithoutRoutine();
    void runLeavesTheCurrentPerson();
    void reportDatabaseFromTheSchema();
    void titleTable();
};

// Full GIRISCIKIS output for the fixture week. A second or later punch pair goes on a continuation
// row with only GIRIS and CIKIS filled. Days before a hire date carry three-space texts. A blank
// row and the listed-person count row close the table.
void tst_reportrun::girisCikisRows()
{
    DataDir dir;
    buildReportFixture();
    const ReportOutcome out = runGirisCikis(weekCriteria());
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QVERIFY(out.view);
    QCOMPARE(out.view->table, QStringLiteral("GIRISCIKIS"));
    QCOMPARE(out.view->templateName, QStringLiteral("GIRCIK"));
    QCOMPARE(out.persons, 4); // DERYA is outside the week, EMRE deleted
    // Fields: the period, TARIH, ADSOYAD, DEPARTMAN, KARTNO, SICILNO, GIRIS, CIKIS,
    // TOPLAM, NORMAL, MC, ACIKLAMA, LISTELENENPERSONELSAYISI.
    const QStringList expected{
        // AHMET: a pair; two pairs; three punches; an absence; late; holiday work; a holiday.
        "2026-03-02|2026-03-08|02.03.2026 Pzt|AHMET "
        "YILMAZ|ÜRETİM|1001|501|07:55|17:05|08:00|08:00|||",
        "2026-03-02|2026-03-08|03.03.2026 Sal|AHMET "
        "YILMAZ|ÜRETİM|1001|501|07:58|12:01|08:00|08:00|||",
        "|||||||12:59|17:02|||||",
        "2026-03-02|2026-03-08|04.03.2026 Çar|AHMET "
        "YILMAZ|ÜRETİM|1001|501|07:59|12:00|04:00|04:00|||",
        "|||||||13:00||||||",
        "2026-03-02|2026-03-08|05.03.2026 Per|AHMET YILMAZ|ÜRETİM|1001|501||||||Devamsız|",
        "2026-03-02|2026-03-08|06.03.2026 Cum|AHMET "
        "YILMAZ|ÜRETİM|1001|501|08:10|17:00|07:50|07:50|||",
        "2026-03-02|2026-03-08|07.03.2026 Cmt|AHMET "
        "YILMAZ|ÜRETİM|1001|501|09:00|12:00|00:00|00:00|||",
        "2026-03-02|2026-03-08|08.03.2026 Paz|AHMET YILMAZ|ÜRETİM|1001|501||||||Tatil|",
        // BERNA: whole-day leave, a day with an hourly excuse, an absence, the weekend.
        "2026-03-02|2026-03-08|02.03.2026 Pzt|BERNA ÇELİK|İDARİ İŞLER|1002|502|||||YILLIK İZİN||",
        "2026-03-02|2026-03-08|03.03.2026 Sal|BERNA ÇELİK|İDARİ İŞLER|1002|502|||||YILLIK İZİN||",
        "2026-03-02|2026-03-08|04.03.2026 Çar|BERNA ÇELİK|İDARİ İŞLER|1002|502|||||YILLIK İZİN||",
        "2026-03-02|2026-03-08|05.03.2026 Per|BERNA ÇELİK|İDARİ "
        "İŞLER|1002|502|10:00|17:00|08:00|08:00|SAATLİK İZİN||",
        "2026-03-02|2026-03-08|06.03.2026 Cum|BERNA ÇELİK|İDARİ İŞLER|1002|502||||||Devamsız|",
        "2026-03-02|2026-03-08|07.03.2026 Cmt|BERNA ÇELİK|İDARİ İŞLER|1002|502||||||Tatil|",
        "2026-03-02|2026-03-08|08.03.2026 Paz|BERNA ÇELİK|İDARİ İŞLER|1002|502||||||Tatil|",
        // CEMİL: the two days before his hire date carry the three blanks.
        "2026-03-02|2026-03-08|02.03.2026 Pzt|CEMİL ŞAHİN|ÜRETİM|1003|503|   ||00:00|00:00|   ||",
        "2026-03-02|2026-03-08|03.03.2026 Sal|CEMİL ŞAHİN|ÜRETİM|1003|503|   ||00:00|00:00|   ||",
        "2026-03-02|2026-03-08|04.03.2026 Çar|CEMİL "
        "ŞAHİN|ÜRETİM|1003|503|08:00|17:00|08:00|08:00|||",
        "2026-03-02|2026-03-08|05.03.2026 Per|CEMİL "
        "ŞAHİN|ÜRETİM|1003|503|08:00|17:00|08:00|08:00|||",
        "2026-03-02|2026-03-08|06.03.2026 Cum|CEMİL "
        "ŞAHİN|ÜRETİM|1003|503|08:00|17:00|08:00|08:00|||",
        "2026-03-02|2026-03-08|07.03.2026 Cmt|CEMİL ŞAHİN|ÜRETİM|1003|503||||||Tatil|",
        "2026-03-02|2026-03-08|08.03.2026 Paz|CEMİL ŞAHİN|ÜRETİM|1003|503||||||Tatil|",
        // FATMA: ten punches in five rows; a punch at 00:00 shows empty.
        "2026-03-02|2026-03-08|02.03.2026 Pzt|FATMA İNCE|ÜRETİM|1006|506||07:00|04:00|04:00|||",
        "|||||||08:00|09:00|||||",
        "|||||||10:00|11:00|||||",
        "|||||||13:00|14:00|||||",
        "|||||||15:00|16:00|||||",
        "2026-03-02|2026-03-08|03.03.2026 Sal|FATMA İNCE|ÜRETİM|1006|506||||||Devamsız|",
        "2026-03-02|2026-03-08|04.03.2026 Çar|FATMA İNCE|ÜRETİM|1006|506||||||Devamsız|",
        "2026-03-02|2026-03-08|05.03.2026 Per|FATMA İNCE|ÜRETİM|1006|506||||||Devamsız|",
        "2026-03-02|2026-03-08|06.03.2026 Cum|FATMA İNCE|ÜRETİM|1006|506||||||Devamsız|",
        "2026-03-02|2026-03-08|07.03.2026 Cmt|FATMA İNCE|ÜRETİM|1006|506||||||Tatil|",
        "2026-03-02|2026-03-08|08.03.2026 Paz|FATMA İNCE|ÜRETİM|1006|506||||||Tatil|",
        "|||||||||||||",
        // The listed-person rows.
        "||||||||||||| 4 Personel listelendi.",
    };
    // Rows come back in table order, which is the order the routine wrote them: by person name,
    // then by day.
    const QStringList rows = tableRows(QStringLiteral("GIRISCIKIS"), GC_FIELDS);
    // Compares row by row up to the shorter list before comparing sizes. A wrong row then fails at
    // its own index instead of as a bare count mismatch.
    for (int i = 0; i < qMin(rows.size(), expected.size()); ++i)
        QCOMPARE(rows[i], expected[i]);
    QCOMPARE(rows.size(), expected.size());
    // out.rows counts every row written, separator and count rows included: 9 + 7 + 7 + 11 person
    // rows + 2 = 36.
    QCOMPARE(out.rows, int(expected.size()));
}

// A one-day period still lists every person employed on that day. Each gets one row here, because
// no one has a second punch pair on that Friday.
void tst_reportrun::oneDayListsEveryPerson()
{
    DataDir dir;
    buildReportFixture();
    ReportCriteria c = weekCriteria();
    // F::MONDAY plus four days is the Friday, and both ends are set to it.
    c.start = c.end = F::MONDAY.addDays(4); // Friday: AHMET, BERNA, CEMIL, FATMA employed
    const ReportOutcome out = runGirisCikis(c);
    const QStringList listed =
        tableRows(QStringLiteral("GIRISCIKIS"), {"ADSOYAD", "LISTELENENPERSONELSAYISI"});
    // The last two rows are the empty separator (two empty fields joined as "|") and the count
    // text. Four person rows plus these two gives the six that out.rows reports.
    QCOMPARE(listed.mid(listed.size() - 2), (QStringList{"|", "| 4 Personel listelendi."}));
    QCOMPARE(listed.size(), 4 + 2);
    QCOMPARE(out.rows, 6);
}

// Zero in a range bound, department or group means "not given". The rows pin down precedence:
// registration range over department, department over group, group over card range. A range with
// only an end runs from 0 to that end.
void tst_reportrun::selection_data()
{
    QTest::addColumn<double>("sicilFrom");
    QTest::addColumn<double>("sicilTo");
    QTest::addColumn<double>("kartFrom");
    QTest::addColumn<double>("kartTo");
    QTest::addColumn<qint64>("department");
    QTest::addColumn<qint64>("group");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QList<qint64>>("expected");

    using L = QList<qint64>;
    // Name order is the default for most rows, so the expected keys follow the persons' names.
    const int name = int(SortOrder::AdSoyad);
    QTest::newRow("everyone, by name")
        << 0.0 << 0.0 << 0.0 << 0.0 << qint64(0) << qint64(0) << name << L{1, 2, 3, 4, 6};
    // Department 1 is given but ignored: keys 2 and 3 come back although key 2 is in the other
    // department.
    QTest::newRow("registration range wins over department")
        << 502.0 << 503.0 << 0.0 << 0.0 << qint64(1) << qint64(0) << name << L{2, 3};
    // Department 2 yields keys 2 and 4; the group given alongside it has no effect.
    QTest::newRow("department wins over group")
        << 0.0 << 0.0 << 0.0 << 0.0 << qint64(2) << qint64(1) << name << L{2, 4};
    // Group 2 yields keys 3 and 4; the card range 1001–1001, which alone would pick key 1, is
    // ignored.
    QTest::newRow("group wins over card range")
        << 0.0 << 0.0 << 1001.0 << 1001.0 << qint64(0) << qint64(2) << name << L{3, 4};
    QTest::newRow("card range of one")
        << 0.0 << 0.0 << 1003.0 << 1003.0 << qint64(0) << qint64(0) << name << L{3};
    // From 0 to card 1002 selects cards 1001 and 1002, that is keys 1 and 2.
    QTest::newRow("half-open card range is 0 to its end")
        << 0.0 << 0.0 << 0.0 << 1002.0 << qint64(0) << qint64(0) << name << L{1, 2};
    // Registration 0 to 503 gives keys 1–3 although department 2 is also given, the same
    // precedence as above.
    QTest::newRow("half-open registration range is 0 to its end")
        << 0.0 << 503.0 << 0.0 << 0.0 << qint64(2) << qint64(0) << name << L{1, 2, 3};
    // The range 505–506 returns only key 6: the deleted person's key 5 is left out even inside the
    // range.
    QTest::newRow("deleted never, even in range")
        << 505.0 << 506.0 << 0.0 << 0.0 << qint64(0) << qint64(0) << name << L{6};
    QTest::newRow("by card number") << 0.0 << 0.0 << 0.0 << 0.0 << qint64(0) << qint64(0)
                                    << int(SortOrder::KartNo) << L{1, 2, 3, 4, 6};
    // Department order first, then name within it: keys 1, 3 and 6 of department 1 come before
    // keys 2 and 4.
    QTest::newRow("department then name") << 0.0 << 0.0 << 0.0 << 0.0 << qint64(0) << qint64(0)
                                          << int(SortOrder::DepartmanAdSoyad) << L{1, 3, 6, 2, 4};
    QTest::newRow("department then registration")
        << 0.0 << 0.0 << 0.0 << 0.0 << qint64(0) << qint64(0) << int(SortOrder::DepartmanSicilNo)
        << L{1, 3, 6, 2, 4};
    // No registration number lies in 900–950, so the list is empty rather than an error.
    QTest::newRow("nobody in the range")
        << 900.0 << 950.0 << 0.0 << 0.0 << qint64(0) << qint64(0) << name << L{};
}

// Calls PERSONELSEC on PDKS_MDB directly with no run, so only the selection and sort rules are
// under test, not routines or report tables.
void tst_reportrun::selection()
{
    QFETCH(double, sicilFrom);
    QFETCH(double, sicilTo);
    QFETCH(double, kartFrom);
    QFETCH(double, kartTo);
    QFETCH(qint64, department);
    QFETCH(qint64, group);
    QFETCH(int, sort);
    QFETCH(QList<qint64>, expected);
    DataDir dir;
    buildReportFixture();
    ReportCriteria c = weekCriteria();
    c.sicilFrom = sicilFrom;
    c.sicilTo = sicilTo;
    c.kartFrom = kartFrom;
    c.kartTo = kartTo;
    c.department = department;
    c.group = group;
    c.sort = SortOrder(sort);
    Database pdks = openDb(PDKS_MDB);
    QCOMPARE(keys(PERSONELSEC(pdks, c)), expected);
}

// Boundaries of the employment test against the fixture week. Being hired on the last day or
// leaving on the first day still counts as inside. One day beyond either end counts as outside.
// Null dates set no bound.
void tst_reportrun::employmentTest_data()
{
    QTest::addColumn<QDate>("hired");
    QTest::addColumn<QDate>("left");
    QTest::addColumn<bool>("outside");
    const QDate first = F::MONDAY, last = F::SUNDAY;
    QTest::newRow("no dates") << QDate() << QDate() << false;
    QTest::newRow("hired on the last day") << last << QDate() << false;
    QTest::newRow("hired after the last day") << last.addDays(1) << QDate() << true;
    QTest::newRow("left on the first day") << QDate() << first << false;
    QTest::newRow("left the day before") << QDate() << first.addDays(-1) << true;
}

// Only the hire and leave dates are set on an otherwise default SelectedPerson; outsidePeriod
// reads nothing else that matters here.
void tst_reportrun::employmentTest()
{
    QFETCH(QDate, hired);
    QFETCH(QDate, left);
    QFETCH(bool, outside);
    SelectedPerson p;
    p.ISEGIRISTARIHI = hired;
    p.ISTENCIKISTARIHI = left;
    QCOMPARE(outsidePeriod(p, F::MONDAY, F::SUNDAY), outside);
}

// endShift is added to an end date that starts equal to the start, so -1 puts the end before the
// start. sicilTo 0 with sicilFrom 20 is refused like a reversed range: an empty end is not read as
// open here. The last row has field -1, meaning no refusal is expected.
void tst_reportrun::checks_data()
{
    QTest::addColumn<int>("endShift");
    QTest::addColumn<double>("sicilFrom");
    QTest::addColumn<double>("sicilTo");
    QTest::addColumn<double>("kartFrom");
    QTest::addColumn<double>("kartTo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("field");
    QTest::newRow("end before start")
        << -1 << 0.0 << 0.0 << 0.0 << 0.0 << "Başlangıç tarihi bitiş tarihinden büyük olamaz."
        << "Tarihi kontrol ediniz..." << int(CriteriaField::StartDate);
    QTest::newRow("registration reversed")
        << 0 << 20.0 << 10.0 << 0.0 << 0.0
        << "Başlangıç sicil numarası bitiş sicil numarasından büyük olamaz."
        << "Sicili kontrol ediniz..." << int(CriteriaField::SicilStart);
    QTest::newRow("registration end empty")
        << 0 << 20.0 << 0.0 << 0.0 << 0.0
        << "Başlangıç sicil numarası bitiş sicil numarasından büyük olamaz."
        << "Sicili kontrol ediniz..." << int(CriteriaField::SicilStart);
    QTest::newRow("card reversed")
        << 0 << 0.0 << 0.0 << 9.0 << 5.0
        << "Başlangıç kart numarası bitiş kart numarasından büyük olamaz."
        << "Kart numarasını kontrol ediniz..." << int(CriteriaField::KartStart);
    // Empty starts with given ends pass the checks; field -1 marks the row as a non-refusal.
    QTest::newRow("one day, empty starts pass") << 0 << 0.0 << 10.0 << 0.0 << 5.0 << ""
                                                << "" << -1;
}

// A successful run first leaves rows in GIRISCIKIS. The refused run must then return Refused, a
// critical message and the field to focus, and leave those rows exactly as they were.
void tst_reportrun::checks()
{
    QFETCH(int, endShift);
    QFETCH(double, sicilFrom);
    QFETCH(double, sicilTo);
    QFETCH(double, kartFrom);
    QFETCH(double, kartTo);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, field);
    DataDir dir;
    buildReportFixture();
    // A table of an earlier run: a refused run never touches it.
    QVERIFY(runGirisCikis(weekCriteria()).kind == ReportOutcome::Shown);
    const QStringList before = tableRows(QStringLiteral("GIRISCIKIS"), GC_FIELDS);
    ReportCriteria c = weekCriteria();
    // Start and end are both set to the Monday first; only the end is then shifted by endShift.
    c.start = c.end = F::MONDAY;
    c.end = c.end.addDays(endShift);
    c.sicilFrom = sicilFrom;
    c.sicilTo = sicilTo;
    c.kartFrom = kartFrom;
    c.kartTo = kartTo;
    const ReportOutcome out = runReport(c, {});
    // For the passing row either outcome is accepted. Only the absence of a refusal is under test,
    // and whether anyone falls in the small ranges does not matter.
    if (field < 0) {
        QVERIFY(out.kind == ReportOutcome::Shown || out.kind == ReportOutcome::NoRecords);
        return;
    }
    QCOMPARE(out.kind, ReportOutcome::Refused);
    QCOMPARE(out.message->text, text);
    QCOMPARE(out.message->title, title);
    QCOMPARE(out.message->icon, UserMessage::Critical);
    // The outcome names the criteria field the window should focus, compared here as the enum's
    // int value.
    QCOMPARE(int(*out.field), field);
    QCOMPARE(tableRows(QStringLiteral("GIRISCIKIS"), GC_FIELDS), before);
}

// begin receives the planned maximum of selected persons × days: 5 × 7 = 35. Every step must be
// exactly one more than the last. The final value of 29 is 4 × 7 for the employed persons plus one
// step for the person outside the week, whose days are skipped. steps equal to last shows no value
// was skipped or repeated.
void tst_reportrun::progressPerPersonDay()
{
    DataDir dir;
    buildReportFixture();
    int maximum = 0, last = 0, steps = 0;
    Progress p;
    p.begin = [&](int m, const QString &) { maximum = m; };
    p.step = [&](int v, const QString &) {
        QCOMPARE(v, last + 1);
        last = v;
        ++steps;
    };
    runGirisCikis(weekCriteria(), p);
    QCOMPARE(maximum, 5 * 7);  // five selected persons, seven days
    QCOMPARE(last, 4 * 7 + 1); // DERYA, outside the week, takes one step and no days
    QCOMPARE(steps, last);
}

// With the engine on, the per-person routine still computes a day. The table holds one row per
// employed person in name order, then the separator and count rows that the run adds under
// LISTED_FIELD. A shown run carries no message.
void tst_reportrun::perPersonCourse()
{
    DataDir dir;
    buildReportFixture();
    PersonList list;
    list.withEngine = true;
    const ReportOutcome out = runRoutine(list, weekCriteria(), {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QVERIFY(!out.message);
    QCOMPARE(out.view->templateName, QStringLiteral("PERLIST"));
    QCOMPARE(list.punchesOnMonday, 2 + 10); // AHMET's pair, FATMA's ten
    QCOMPARE(tableRows(QStringLiteral("PERSONELLISTESI"), {"AD", "KARTNO", LISTED_FIELD}),
             (QStringList{"AHMET YILMAZ|1001|", "BERNA ÇELİK|1002|", "CEMİL ŞAHİN|1003|",
                          "FATMA İNCE|1006|", "||", "|| 4 Personel listelendi."}));
}

// After one good run, key 3's DOSYANO is set to 0 in its own block, so that handle's lifetime ends
// before the next run opens the file. The run then ends Done with no view and the engine's
// message. The earlier PERSONELLISTESI rows stay as they were.
void tst_reportrun::perPersonKeyZero()
{
    DataDir dir;
    buildReportFixture();
    PersonList list;
    QCOMPARE(runRoutine(list, weekCriteria(), {}).kind, ReportOutcome::Shown);
    const QStringList before = tableRows(QStringLiteral("PERSONELLISTESI"), {"AD"});
    {
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET DOSYANO=0 WHERE DOSYANO=3"));
    }
    const ReportOutcome out = runRoutine(list, weekCriteria(), {});
    QCOMPARE(out.kind, ReportOutcome::Done);
    QVERIFY(!out.view);
    QCOMPARE(out.message->text, QStringLiteral("PERSONEL SEÇİLMEDEN HESAPLAMA YAPILAMAZ"));
    QCOMPARE(out.message->title, QString());
    QCOMPARE(tableRows(QStringLiteral("PERSONELLISTESI"), {"AD"}), before);
}

// Each report title is paired with the table its registered routine fills. The test can then count
// that table's rows before and after.
void tst_reportrun::keyZeroEndsEveryRun_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("table");
    QTest::newRow("entry and exit") << "Giriş Çıkış Raporu"
                                    << "GIRISCIKIS";
    QTest::newRow("absentees") << "Gelmeyenler Raporu"
                               << "GELMEYENLER";
    QTest::newRow("overtime") << "Fazla Mesai Yapanlar Raporu"
                              << "FMESAI";
    QTest::newRow("timesheet") << "Puantaj Raporu"
                               << "PUANTAJ";
    QTest::newRow("cost") << "Maliyet Raporu"
                          << "MALIYET";
    QTest::newRow("personnel list") << "Personel Listesi"
                                    << "PERSONELLISTESI";
    QTest::newRow("leave book") << "Yıllık İzin Defteri"
                                << "YILLIKIZINDEFTERI";
}

void tst_reportrun::keyZeroEndsEveryRun()
{
    // A person row whose key is 0 (CEMİL, third by name): the engine's message
    // ends the run, which keeps nothing it wrote.
    QFETCH(QString, title);
    QFETCH(QString, table);
    DataDir dir;
    buildReportFixture();
    // The first run must write rows, and before > 0 checks it. Otherwise an unchanged count would
    // prove nothing about keeping the old table.
    QCOMPARE(runReport(weekCriteria(title), {}).kind, ReportOutcome::Shown);
    const int before =
        openDb(RAPOR_MDB).scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    QVERIFY(before > 0);
    {
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET DOSYANO=0 WHERE DOSYANO=3"));
    }
    const ReportOutcome out = runReport(weekCriteria(title), {});
    QCOMPARE(out.kind, ReportOutcome::Done);
    QVERIFY(!out.view);
    QCOMPARE(out.message->text, QStringLiteral("PERSONEL SEÇİLMEDEN HESAPLAMA YAPILAMAZ"));
    QCOMPARE(out.message->title, QString());
    QCOMPARE(openDb(RAPOR_MDB).scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(),
             before);
}

// The step callback requests a cancel when value 2 arrives, that is when the second person starts.
// cancelled is wired to the shared flag. Only the first person's row is kept, and the flag must be
// clear again after the run.
void tst_reportrun::perPersonCancel()
{
    DataDir dir;
    buildReportFixture();
    Progress p;
    p.step = [](int v, const QString &) {
        if (v == 2)
            Progress::cancel();
    };
    p.cancelled = Progress::cancelRequested;
    PersonList list;
    const ReportOutcome out = runRoutine(list, weekCriteria(), p);
    QCOMPARE(out.kind, ReportOutcome::Cancelled);
    QCOMPARE(out.message->text, QStringLiteral("İşlem iptal edildi."));
    QCOMPARE(tableRows(QStringLiteral("PERSONELLISTESI"), {"AD"}), QStringList{"AHMET YILMAZ"});
    QVERIFY(!Progress::cancelRequested());
}

// Done with no view and a request to close the criteria window. started and days count all 5
// selected persons, but the outside person gets no personEnd. The totals restart per person: key
// 3, hired mid-week, ends with 3 worked days and key 6 with 1. Totals carried over would exceed
// those.
void tst_reportrun::totalsAfterTheDays()
{
    DataDir dir;
    buildReportFixture();
    Totals t;
    const ReportOutcome out = runRoutine(t, weekCriteria(), {});
    QCOMPARE(out.kind, ReportOutcome::Done);
    QVERIFY(!out.view);
    QVERIFY(out.closeCriteriaWindow);
    QCOMPARE(out.message->title, QStringLiteral("Aktarım Tamamlandı."));
    // Every selected person's days are computed; DERYA, outside the week, gets no row.
    QCOMPARE(t.started, 5);
    QCOMPARE(t.days, 5 * 7);
    QCOMPARE(t.worked.keys(),
             (QStringList{"AHMET YILMAZ", "BERNA ÇELİK", "CEMİL ŞAHİN", "FATMA İNCE"}));
    // The totals start again at each person.
    QCOMPARE(t.worked.value(QStringLiteral("CEMİL ŞAHİN")), 3.0);
    QCOMPARE(t.worked.value(QStringLiteral("FATMA İNCE")), 1.0);
}

// Step values run from 1 to 7 for the first person and 8 to 14 for the second. The third person's
// fourth day is therefore step 2 × 7 + 4 = 18. Cancelling there keeps the rows of that person's
// first three days and writes no count row. The view is still returned for what was written.
void tst_reportrun::cancelDuringThirdPerson()
{
    DataDir dir;
    buildReportFixture();
    // By name: AHMET, BERNA, CEMİL, (DERYA outside), FATMA; each person has 7 days.
    int steps = 0;
    Progress p;
    p.step = [&](int value, const QString &text) {
        steps = value;
        // Step text starts with the person's name, so both the name and the running value pick the
        // one step to cancel at.
        if (text.startsWith(QStringLiteral("CEMİL ŞAHİN")) && value == 2 * 7 + 4)
            Progress::cancel(); // "Vazgeç" on CEMİL's fourth day
    };
    p.cancelled = Progress::cancelRequested;
    const ReportOutcome out = runGirisCikis(weekCriteria(), p);
    QCOMPARE(out.kind, ReportOutcome::Cancelled);
    QVERIFY(out.view); // what was written is shown
    QVERIFY(!Progress::cancelRequested());
    QCOMPARE(steps, 2 * 7 + 4);

    const QStringList names =
        tableRows(QStringLiteral("GIRISCIKIS"), {"ADSOYAD", "TARIH", "LISTELENENPERSONELSAYISI"});
    // The whole week of the first two, CEMİL's first three days, nothing after.
    QStringList cemil;
    int ahmet = 0, berna = 0;
    for (const QString &r : names) {
        QVERIFY(!r.endsWith(QStringLiteral("listelendi.")));
        ahmet += r.startsWith(QStringLiteral("AHMET YILMAZ|"));
        berna += r.startsWith(QStringLiteral("BERNA ÇELİK|"));
        if (r.startsWith(QStringLiteral("CEMİL")))
            cemil << r.section(QLatin1Char('|'), 1, 1);
        QVERIFY(!r.startsWith(QStringLiteral("FATMA")));
    }
    QCOMPARE(ahmet, 7);
    QCOMPARE(berna, 7);
    QCOMPARE(cemil, (QStringList{"02.03.2026 Pzt", "03.03.2026 Sal", "04.03.2026 Çar"}));
}

// Each run empties GIRISCIKIS before writing. After a run for one person and then another, only
// the second person's rows remain.
void tst_reportrun::twoRunsShareNoRows()
{
    DataDir dir;
    buildReportFixture();
    ReportCriteria c = weekCriteria();
    // Equal registration bounds give a range of exactly one person.
    c.sicilFrom = c.sicilTo = F::sicil(F::AHMET);
    QCOMPARE(runGirisCikis(c).kind, ReportOutcome::Shown);
    c.sicilFrom = c.sicilTo = F::sicil(F::FATMA);
    QCOMPARE(runGirisCikis(c).kind, ReportOutcome::Shown);
    const QStringList rows = tableRows(QStringLiteral("GIRISCIKIS"), {"ADSOYAD", "KARTNO"});
    QVERIFY(!rows.isEmpty());
    for (const QString &r : rows)
        QVERIFY2(!r.startsWith(QStringLiteral("AHMET")), qPrintable(r));
    QCOMPARE(rows.first(), QStringLiteral("FATMA İNCE|1006"));
}

// No card lies in 9000–9999. The run ends NoRecords with a warning, and the table is left empty:
// the earlier run's rows are gone, unlike after a refused run.
void tst_reportrun::nobodySelected()
{
    DataDir dir;
    buildReportFixture();
    QCOMPARE(runGirisCikis(weekCriteria()).kind, ReportOutcome::Shown);
    ReportCriteria c = weekCriteria();
    c.kartFrom = 9000;
    c.kartTo = 9999;
    const ReportOutcome out = runReport(c, {});
    QCOMPARE(out.kind, ReportOutcome::NoRecords);
    QVERIFY(!out.view);
    QCOMPARE(out.message->text, QStringLiteral("Aradığınız kriterlerde kayıt bulunamadı"));
    QCOMPARE(out.message->title, QStringLiteral("Kayıt yok"));
    QCOMPARE(out.message->icon, UserMessage::Warning);
    QCOMPARE(tableRows(QStringLiteral("GIRISCIKIS"), {"ADSOYAD"}), QStringList());
}

// The criteria name a department or group that no longer exists or holds no one. Such a run
// selects nobody instead of falling back to everyone. which = 0 tests the department and 1 the
// group.
void tst_reportrun::deletedDepartmentOrGroup()
{
    DataDir dir;
    buildReportFixture();
    {
        // The window still lists department 2 and group 2, which are now gone
        // with their persons moved away.
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("UPDATE DEPARTMANT SET SILINDIMI='1' WHERE DEPARTMANNO=2"));
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET DEPARTMAN=1, GRUP=1"));
        pdks.execute(QStringLiteral("DELETE FROM GRUPT WHERE GRUPKODU=2"));
    }
    for (int which = 0; which < 2; ++which) {
        ReportCriteria c = weekCriteria();
        (which ? c.group : c.department) = 2;
        const ReportOutcome out = runReport(c, {});
        QCOMPARE(out.kind, ReportOutcome::NoRecords);
        QCOMPARE(out.message->text, QStringLiteral("Aradığınız kriterlerde kayıt bulunamadı"));
    }
}

// A first run fills GECICIGRUPT from GRUPT. Once GRUPT is emptied, the next run's copy must be
// empty too, not left over from before. With no calendar, no day is noted "Tatil". The gecici
// handle is opened once and read both times.
void tst_reportrun::calendarCopyStartsEmpty()
{
    DataDir dir;
    buildReportFixture();
    QCOMPARE(runGirisCikis(weekCriteria()).kind, ReportOutcome::Shown);
    Database gecici = openDb(GECICI_MDB);
    QVERIFY(gecici.scalar(QStringLiteral("SELECT count(*) FROM GECICIGRUPT")).toInt() > 0);
    {
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("DELETE FROM GRUPT"));
    }
    // A calendar removed since: the copy is empty, so every weekday is an absence.
    ReportCriteria c = weekCriteria();
    c.sicilFrom = c.sicilTo = F::sicil(F::FATMA);
    QCOMPARE(runGirisCikis(c).kind, ReportOutcome::Shown);
    QCOMPARE(gecici.scalar(QStringLiteral("SELECT count(*) FROM GECICIGRUPT")).toInt(), 0);
    const QStringList notes = tableRows(QStringLiteral("GIRISCIKIS"), {"ACIKLAMA"});
    QVERIFY(!notes.contains(QStringLiteral("Tatil")));
}

// An earlier run's rows are snapshotted, then writes to GIRISCIKIS are set to fail partway through
// the next run. The run ends Failed with code 3000, the BROKEN_WRITE text last and title "Hata".
// The table again holds exactly the snapshot, including the old rows the run had removed.
void tst_reportrun::errorMidRunKeepsTheTable()
{
    DataDir dir;
    buildReportFixture();
    QCOMPARE(runGirisCikis(weekCriteria()).kind, ReportOutcome::Shown);
    const QStringList before = tableRows(QStringLiteral("GIRISCIKIS"), GC_FIELDS);
    {
        // The earlier rows are removed, then the second new row fails.
        Database rapor = openDb(RAPOR_MDB);
        breakWrites(rapor, QStringLiteral("GIRISCIKIS"), int(before.size()) + 1);
    }
    const ReportOutcome out = runGirisCikis(weekCriteria());
    QCOMPARE(out.kind, ReportOutcome::Failed);
    QVERIFY(!out.view);
    QVERIFY(out.message->text.startsWith(QStringLiteral(
        "Veritabanı hatası nedeniyle işlem yarıda kesildi; bu çalıştırmanın hiçbir kaydı "
        "yazılmadı.\nHata kodu: 3000\n")));
    QVERIFY(out.message->text.endsWith(BROKEN_WRITE));
    QCOMPARE(out.message->title, QStringLiteral("Hata"));
    QCOMPARE(tableRows(QStringLiteral("GIRISCIKIS"), GC_FIELDS), before);
}

// A second handle holds an exclusive transaction on RAPOR_MDB for the whole run, so the run cannot
// write. The rollback right after releases the file. The run must fail with a database message and
// leave the earlier rows.
void tst_reportrun::lockedReportDatabase()
{
    DataDir dir;
    buildReportFixture();
    QCOMPARE(runGirisCikis(weekCriteria()).kind, ReportOutcome::Shown);
    const QStringList before = tableRows(QStringLiteral("GIRISCIKIS"), GC_FIELDS);
    Database holder = openDb(RAPOR_MDB);
    holder.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    const ReportOutcome out = runGirisCikis(weekCriteria());
    holder.execute(QStringLiteral("ROLLBACK"));
    QCOMPARE(out.kind, ReportOutcome::Failed);
    QVERIFY(out.message->text.startsWith(QStringLiteral("Veritabanı hatası")));
    QCOMPARE(tableRows(QStringLiteral("GIRISCIKIS"), GC_FIELDS), before);
}

// Two courses that read punches: per person and day, and head count. Both should report a damaged
// table the same way.
void tst_reportrun::damagedPunchesEndTheRun_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("per person and day") << QStringLiteral("Giriş Çıkış Raporu");
    QTest::newRow("head count") << QStringLiteral("Mevcut Raporu");
}

// A storage failure while a person's punches are read is told as what it is,
// with its own number, not as an unknown error.
void tst_reportrun::damagedPunchesEndTheRun()
{
    QFETCH(QString, title);
    DataDir dir;
    buildReportFixture();
    // Damages the HAREKETT table inside the PDKS file on disk. The message must carry code 3049
    // and name PDKS.MDB.
    damageTable(dir.file(PDKS_MDB), QStringLiteral("HAREKETT"));
    const ReportOutcome out = runReport(weekCriteria(title), {});
    QCOMPARE(out.kind, ReportOutcome::Failed);
    QVERIFY(!out.view);
    QVERIFY2(out.message->text.startsWith(
                 QStringLiteral("Veritabanı hatası nedeniyle işlem yarıda kesildi; bu "
                                "çalıştırmanın hiçbir kaydı yazılmadı.\nHata kodu: 3049\n"
                                "PDKS.MDB veritabanı bozuk ya da bir veritabanı değil.")),
             qPrintable(out.message->text));
}

// "Bordro" has no registered routine, so the run ends NotBuilt before the criteria are checked.
// The end date set before the start would otherwise have given Refused.
void tst_reportrun::titlesWithoutRoutine()
{
    DataDir dir;
    buildReportFixture();
    ReportCriteria c = weekCriteria(QStringLiteral("Bordro"));
    c.end = c.start.addDays(-1); // not even checked
    const ReportOutcome out = runReport(c, {});
    QCOMPARE(out.kind, ReportOutcome::NotBuilt);
    QVERIFY(out.message->text.contains(QStringLiteral("Bordro")));
    QVERIFY(out.message->text.contains(QStringLiteral("henüz")));
    QVERIFY(!out.view);
}

// A run must leave the current-person singleton as it found it. The reset to 0, 0 at the end keeps
// later slots from starting with a current person.
void tst_reportrun::runLeavesTheCurrentPerson()
{
    DataDir dir;
    buildReportFixture();
    CurrentPerson::instance().set(F::FATMA, F::card(F::FATMA));
    QCOMPARE(runGirisCikis(weekCriteria()).kind, ReportOutcome::Shown);
    QCOMPARE(SECILIPERSONEL(), qint64(F::FATMA));
    QCOMPARE(SECILIKARTNO(), F::card(F::FATMA));
    CurrentPerson::instance().set(0, 0);
}

// With RAPOR_MDB deleted, the run recreates it. Every table and field that Schema lists for that
// file must then exist.
void tst_reportrun::reportDatabaseFromTheSchema()
{
    DataDir dir;
    buildReportFixture();
    QFile::remove(dir.file(RAPOR_MDB));
    QCOMPARE(runGirisCikis(weekCriteria()).kind, ReportOutcome::Shown);
    Database rapor = openDb(RAPOR_MDB);
    for (const TableDef &t : Schema::instance().tables(RAPOR_MDB)) {
        QVERIFY2(rapor.hasTable(t.name), qPrintable(t.name));
        for (const FieldDef &f : t.fields)
            QVERIFY2(rapor.hasField(t.name, f.name), qPrintable(t.name + "." + f.name));
    }
}

// The title table has 49 entries numbered 1 to 49 in order with unique titles. Exactly those
// numbered 43 and above are transfers. findReportTitle matches exactly, case included. The entry
// and exit title has a registered routine.
void tst_reportrun::titleTable()
{
    const QList<ReportTitle> &t = reportTitles();
    QCOMPARE(t.size(), 49);
    QSet<QString> titles;
    for (int i = 0; i < t.size(); ++i) {
        QCOMPARE(t[i].no, i + 1);
        titles.insert(t[i].title);
        // For index i = 41 (number 42) transfer must be false; for i = 42 (number 43) it must be
        // true.
        QCOMPARE(t[i].transfer, i + 1 >= 43);
    }
    QCOMPARE(titles.size(), 49);
    QCOMPARE(findReportTitle(QStringLiteral("Mazeret Raporu"))->shows, int(ReportTitle::Excuse));
    QCOMPARE(findReportTitle(QStringLiteral("Kan Grubu Listesi"))->shows,
             int(ReportTitle::BloodGroup));
    QVERIFY(!findReportTitle(QStringLiteral("Giriş çıkış raporu"))); // exact comparison
    QVERIFY(RoutineRegistry::instance().has(QStringLiteral("Giriş Çıkış Raporu")));
}

PDKS_GUILESS_TEST_MAIN(tst_reportrun)
#include "tst_reportrun.moc"
