/*
 * Checks the period reports by running each through runReport or runRoutine on the report
 * fixture's week and reading back the rows written to its result table. The reports covered are
 * the totals, the detailed totals, the overtime totals, the head counts by department and by
 * shift, and the annual leave book. Each test gets a fresh data directory and fixture in init, and
 * tests that need more data write it to the databases before running. netOvertime and
 * leaveBookLines are also checked on their own through data-driven rows. Progress callbacks handed
 * to runReport observe the maximum, each step and its status text, and can cancel a head count
 * part way.
 */
#include "support/builders_engine.h"
#include "support/builders_reports.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "personnel/annualleave.h"
#include "reports/headcounts.h"
#include "reports/leavebook.h"
#include "reports/overtimetotals.h"
#include "reports/reportrun.h"
#include "reports/routines.h"
#include "reports/selection.h"

using namespace pdks;
using namespace pdks::test;

namespace {

using F = ReportFixture;

// These are the columns shared by the three total tables, in the order the expected row strings
// join them with "|". The overtime test inserts MESAIBOLU2 into a copy of this list.
const QStringList TOTAL_FIELDS{
    "BASLAMATARIHI", "BITISTARIHI",   "AD",           "SICILNO",       "KARTNO",
    "GRUP",          "NORMAL",        "TOPLAM",       "VHT",           "BORC",
    "FM1",           "FM2",           "FM3",          "UCRETLIMCSURE", "UCRETSIZMCSURE",
    "UCRETLIMCGUN",  "UCRETSIZMCGUN", "CALISILANGUN", "DEVAMSIZGUN",   "HTGUN"};

// Persons added for the head counts: one without a department on a paid and
// an unpaid whole-day excuse, one who came on a day of whole-day leave.
enum Extra : int { ILKER = 9, JALE = 10 };

void addHeadCountPersons()
{
    Database pdks = openDb(PDKS_MDB);
    // Every insert below runs inside one transaction, and the reports see none of it until the
    // commit at the end.
    Transaction t(pdks);
    // Excuse type 4 is added as unpaid, so İLKER can hold type 1 and type 4 on the same day.
    insertExcuseType(pdks, {.dosyaNo = 4, .name = QStringLiteral("ÜCRETSİZ İZİN"), .paid = false});
    // Department 0 leaves İLKER without a department, and the head count files him under
    // "Tanımsız". JALE's department 1 is the one whose Monday counts rise from 3|2 to 4|3 in
    // headCountExcusesCountOnce.
    for (const auto &[key, name, dept] : {std::tuple{int(ILKER), QStringLiteral("İLKER SOY"), 0},
                                          std::tuple{int(JALE), QStringLiteral("JALE TUNA"), 1}}) {
        PersonSpec s;
        s.dosyaNo = key;
        s.adSoyad = name;
        s.kartNo = F::card(key);
        s.sicilNo = F::sicil(key);
        s.grup = 1;
        s.departman = dept;
        insertPerson(pdks, s);
    }
    // All three excuses cover Monday only. JALE's punches at 08:00 and 17:00 on that same Monday
    // are what make her count as present rather than on leave.
    insertExcuse(pdks, ILKER, 1, F::MONDAY, 0, F::MONDAY, 0);
    insertExcuse(pdks, ILKER, 4, F::MONDAY, 0, F::MONDAY, 0);
    insertExcuse(pdks, JALE, 1, F::MONDAY, 0, F::MONDAY, 0);
    insertPunch(pdks, F::card(JALE), at(F::MONDAY, "08:00"));
    insertPunch(pdks, F::card(JALE), at(F::MONDAY, "17:00"));
    t.commit();
}

} // namespace

class tst_periodreports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerAttendanceRoutines(); }
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        buildReportFixture();
    }
    void cleanup() { m_dir.reset(); }

    void totals();
    void detailedTotals();
    void netting_data();
    void netting();
    void overtimeTotals();
    void headCountByDepartment();
    void headCountExcusesCountOnce();
    void headCountByShift();
    void headCountPasses_data();
    void headCountPasses();
    void headCountCancel_data();
    void headCountCancel();
    void leaveBookLines_data();
    void leaveBookLines();
    void leaveBookRun();

private:
    std::unique_ptr<DataDir> m_dir;
};

void tst_periodreports::totals()
{
    // A default Progress is passed, so no callbacks run.
    const ReportOutcome out = runReport(weekCriteria(QStringLiteral("Toplam Raporu")), {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QCOMPARE(out.view->table, QStringLiteral("TOPLAM"));
    // One row per person computed, no listed-person rows; CEMİL (hired on
    // Wednesday) gets his row; the group is the one of the last day.
    const QStringList expected{
        "2026-03-02|2026-03-08|AHMET YILMAZ|501|1001|MERKEZ|027:50|027:50|015:00|004:10|000:00|000:"
        "00|000:00|000:00|000:00|0|0|4|1|2",
        "2026-03-02|2026-03-08|BERNA ÇELİK|502|1002|MERKEZ|032:00|032:00|015:00|000:00|000:00|000:"
        "00|000:00|026:00|000:00|3|0|1|1|2",
        "2026-03-02|2026-03-08|CEMİL ŞAHİN|503|1003|ŞANTİYE|024:00|024:00|015:00|000:00|000:00|000:"
        "00|000:00|000:00|000:00|0|0|3|0|2",
        "2026-03-02|2026-03-08|FATMA İNCE|506|1006|MERKEZ|004:00|004:00|015:00|004:00|000:00|000:"
        "00|000:00|000:00|000:00|0|0|1|4|2",
    };
    // Only AHMET, BERNA, CEMİL and FATMA have rows; DERYA and EMRE from the fixture get none in
    // this table.
    QCOMPARE(tableRows(QStringLiteral("TOPLAM"), TOTAL_FIELDS), expected);
}

void tst_periodreports::detailedTotals()
{
    const ReportOutcome out =
        runReport(weekCriteria(QStringLiteral("Toplam Raporu (Detaylı)")), {});
    QCOMPARE(out.view->table, QStringLiteral("TOPLAMDETAYLI"));
    // The detailed report fills its own table, and its extra columns are read apart from the
    // shared ones.
    const QStringList more =
        tableRows(QStringLiteral("TOPLAMDETAYLI"),
                  {"AD", "GECKALMA", "ERKENCIKMA", "MCULI", "MCUSZ", "DEPARTMAN"});
    QCOMPARE(more, (QStringList{"AHMET YILMAZ|000:10|005:00|000:00|000:00|ÜRETİM",
                                "BERNA ÇELİK|000:00|000:00|000:00|000:00|İDARİ İŞLER",
                                "CEMİL ŞAHİN|000:00|000:00|000:00|000:00|ÜRETİM",
                                "FATMA İNCE|000:00|001:00|000:00|000:00|ÜRETİM"}));
    // The shared fields are those of the plain report.
    runReport(weekCriteria(QStringLiteral("Toplam Raporu")), {});
    // TOPLAMDETAYLI is read after the plain run has filled TOPLAM, so running one report must not
    // clear the other's table.
    QCOMPARE(tableRows(QStringLiteral("TOPLAMDETAYLI"), TOTAL_FIELDS),
             tableRows(QStringLiteral("TOPLAM"), TOTAL_FIELDS));
}

void tst_periodreports::netting_data()
{
    QTest::addColumn<double>("borc");
    QTest::addColumn<QList<double>>("fm");
    QTest::addColumn<QList<double>>("percents"); // empty: no profile
    QTest::addColumn<QString>("borcText");
    QTest::addColumn<double>("mesaiBolu2");
    // Worked case: the weighted overtime is 120 × 1.5 + 60 × 2 = 300 minutes, which covers the 90
    // missing minutes. The expected 1.75 equals the 210 minutes left over as hours (3.5), halved.
    QTest::newRow("weighted overtime covers the missing time")
        << 90.0 << QList<double>{120, 60, 0} << QList<double>{50, 100, 0} << "000:00" << 1.75;
    // Here 400 − 300 leaves 100 minutes (001:40), and no overtime is left over for the last
    // column.
    QTest::newRow("missing time beyond the overtime")
        << 400.0 << QList<double>{120, 60, 0} << QList<double>{50, 100, 0} << "001:40" << 0.0;
    QTest::newRow("equal") << 300.0 << QList<double>{120, 60, 0} << QList<double>{50, 100, 0}
                           << "000:00" << 0.0;
    // Without a profile, the 210 minutes of overtime offset nothing, and the 125 missing minutes
    // stay as 002:05.
    QTest::newRow("no profile") << 125.0 << QList<double>{120, 60, 30} << QList<double>{}
                                << "002:05" << 0.0;
    // 107 - 38 x 1.25 = 59.5 minutes: whole minutes first, so one hour.
    QTest::newRow("minutes rounded before the split")
        << 107.0 << QList<double>{38, 0, 0} << QList<double>{25, 0, 0} << "001:00" << 0.0;
    // 60000 minutes is 1000 hours, so the hour part must be able to run past three digits.
    QTest::newRow("a thousand hours")
        << 60000.0 << QList<double>{0, 0, 0} << QList<double>{50, 50, 50} << "1000:00" << 0.0;
}

void tst_periodreports::netting()
{
    QFETCH(double, borc);
    QFETCH(QList<double>, fm);
    QFETCH(QList<double>, percents);
    QFETCH(QString, borcText);
    QFETCH(double, mesaiBolu2);
    std::optional<std::array<double, 3>> p;
    // An empty percent list means no profile: p stays empty rather than holding zeros.
    if (!percents.isEmpty())
        p = std::array<double, 3>{percents[0], percents[1], percents[2]};
    const OvertimeNetting n = netOvertime(borc, {fm[0], fm[1], fm[2]}, p);
    QCOMPARE(n.borcText, borcText);
    QCOMPARE(n.mesaiBolu2, mesaiBolu2);
}

void tst_periodreports::overtimeTotals()
{
    // AHMET on a profile of 50 %: he has no overtime, so his missing time stays.
    {
        Database pdks = openDb(PDKS_MDB);
        insertProfile(pdks, {.dosyaNo = 1});
        // The profile's first overtime factor is set to 50, and AHMET is linked to the profile
        // through MAASTANIMI 1.
        pdks.execute(QStringLiteral("UPDATE MAASTANIMLARIT SET FM1KATSAYI = 50"));
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET MAASTANIMI = 1 WHERE DOSYANO = ?"),
                     {F::AHMET});
    }
    const ReportOutcome out =
        runReport(weekCriteria(QStringLiteral("Fazla Mesai Toplam Raporu")), {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QCOMPARE(out.view->table, QStringLiteral("FMTOPLAM"));
    QStringList fields = TOTAL_FIELDS;
    // MESAIBOLU2 sits right after BORC in the expected strings, so it is inserted into the copy at
    // that place.
    fields.insert(fields.indexOf(QStringLiteral("BORC")) + 1, QStringLiteral("MESAIBOLU2"));
    // UCRETSIZMCGUN: the unpaid excuse days and the absences with the sign place.
    const QStringList expected{
        "2026-03-02|2026-03-08|AHMET YILMAZ|501|1001|MERKEZ|027:50|027:50|015:00|004:10|0|000:00|"
        "000:00|000:00|000:00|000:00|0| 1|4|1|2",
        "2026-03-02|2026-03-08|BERNA ÇELİK|502|1002|MERKEZ|032:00|032:00|015:00|000:00|0|000:00|"
        "000:00|000:00|026:00|000:00|3| 1|1|1|2",
        "2026-03-02|2026-03-08|CEMİL ŞAHİN|503|1003|ŞANTİYE|024:00|024:00|015:00|000:00|0|000:00|"
        "000:00|000:00|000:00|000:00|0| 0|3|0|2",
        "2026-03-02|2026-03-08|FATMA İNCE|506|1006|MERKEZ|004:00|004:00|015:00|004:00|0|000:00|"
        "000:00|000:00|000:00|000:00|0| 4|1|4|2",
    };
    // Apart from MESAIBOLU2, only UCRETSIZMCGUN differs from the plain totals. There are no unpaid
    // excuse days, so it equals the absences: 4 for FATMA, 1 for AHMET and BERNA, and 0 for CEMİL.
    QCOMPARE(tableRows(QStringLiteral("FMTOPLAM"), fields), expected);
}

void tst_periodreports::headCountByDepartment()
{
    // Monday of the week: AHMET and FATMA came; CEMİL (hired on Wednesday) is
    // absent; BERNA is on paid leave; DERYA (gone) and EMRE (deleted) count nowhere.
    const ReportOutcome out = runReport(weekCriteria(QStringLiteral("Mevcut Raporu")), {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QCOMPARE(out.view->table, QStringLiteral("MEVCUT"));
    const QStringList fields{"BASLAMATARIHI", "DEPARTMAN",      "GENELMEVCUT", "HAZIRMEVCUT",
                             "IZINLIUCRETLI", "IZINLIUCRETSIZ", "DEVAMSIZ"};
    // Within each row GENELMEVCUT is the sum of the other counts. ÜRETİM gives 3 = 2 present + 1
    // absent, and İDARİ İŞLER gives 1 = 0 present + 1 on paid leave.
    QCOMPARE(tableRows(QStringLiteral("MEVCUT"), fields),
             (QStringList{"2026-03-02|İDARİ İŞLER|1|0|1|0|0", "2026-03-02|ÜRETİM|3|2|0|0|1"}));
    // A later start: the Friday, BERNA absent, CEMİL present.
    ReportCriteria c = weekCriteria(QStringLiteral("Mevcut Raporu"));
    // Four days after Monday is the Friday of the fixture week, which becomes the BASLAMATARIHI of
    // each row.
    c.start = F::MONDAY.addDays(4);
    runReport(c, {});
    QCOMPARE(tableRows(QStringLiteral("MEVCUT"), fields),
             (QStringList{"2026-03-06|İDARİ İŞLER|1|0|0|0|1", "2026-03-06|ÜRETİM|3|2|0|0|1"}));
}

void tst_periodreports::headCountExcusesCountOnce()
{
    addHeadCountPersons();
    runReport(weekCriteria(QStringLiteral("Mevcut Raporu")), {});
    // JALE came on her leave day: present, not on leave. İLKER has no
    // department and both a paid and an unpaid whole-day excuse: paid, once.
    const QStringList fields{"DEPARTMAN",     "GENELMEVCUT",    "HAZIRMEVCUT",
                             "IZINLIUCRETLI", "IZINLIUCRETSIZ", "DEVAMSIZ"};
    // Compared with the plain Monday run, ÜRETİM grows from 3|2 to 4|3 through JALE alone.
    // "Tanımsız" holds İLKER as one general count and one paid leave, with the unpaid column still
    // 0.
    QCOMPARE(tableRows(QStringLiteral("MEVCUT"), fields),
             (QStringList{"İDARİ İŞLER|1|0|1|0|0", "ÜRETİM|4|3|0|0|1", "Tanımsız|1|0|1|0|0"}));
}

void tst_periodreports::headCountByShift()
{
    const QStringList fields{"BASLAMATARIHI", "VARDIYA", "GENELMEVCUT", "HAZIRMEVCUT", "GELMEYEN"};
    const ReportOutcome out =
        runReport(weekCriteria(QStringLiteral("Vardiya Bazında Mevcut Raporu")), {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    // Monday: CEMİL is not yet employed and DERYA is gone: shift code 0, nowhere.
    // BERNA on leave did not come.
    QCOMPARE(tableRows(QStringLiteral("VARDIYABAZINDAMEVCUT"), fields),
             QStringList{"2026-03-02|GÜNDÜZ|3|2|1"});
    // Saturday: the holiday shift; AHMET came.
    ReportCriteria c = weekCriteria(QStringLiteral("Vardiya Bazında Mevcut Raporu"));
    // Five days after Monday is the Saturday of the fixture week.
    c.start = F::MONDAY.addDays(5);
    runReport(c, {});
    QCOMPARE(tableRows(QStringLiteral("VARDIYABAZINDAMEVCUT"), fields),
             QStringList{"2026-03-07|HAFTA TATİLİ|4|1|3"});
    // A personal shift for the day decides the group.
    {
        Database kisisel = openOrCreateDb(KISISELTAKVIM_MDB);
        // AHMET's personal calendar day for that Saturday moves him out of the holiday group in
        // the next run, so 4|1|3 splits into GÜNDÜZ 1|1|0 and HAFTA TATİLİ 3|0|3.
        insertPersonalDay(kisisel, F::AHMET, c.start, 1);
    }
    runReport(c, {});
    QCOMPARE(tableRows(QStringLiteral("VARDIYABAZINDAMEVCUT"), fields),
             (QStringList{"2026-03-07|GÜNDÜZ|1|1|0", "2026-03-07|HAFTA TATİLİ|3|0|3"}));
}

void tst_periodreports::headCountPasses_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("passes"); // progress maximum: persons x passes
    QTest::addColumn<QStringList>("statuses");
    // The department report makes three passes but only two statuses are expected, because its
    // third pass adds no new status text.
    QTest::newRow("departments")
        << QStringLiteral("Mevcut Raporu") << 3
        << QStringList{QStringLiteral("İDARİ İŞLER adlı departman için mevcutlar bulunuyor..."),
                       QStringLiteral("ÜRETİM adlı departman için mevcutlar bulunuyor...")};
    QTest::newRow("shifts")
        << QStringLiteral("Vardiya Bazında Mevcut Raporu") << 2
        << QStringList{QStringLiteral("GÜNDÜZ adlı vardiya için mevcutlar bulunuyor..."),
                       QStringLiteral("HAFTA TATİLİ adlı vardiya için mevcutlar bulunuyor...")};
}

// Each department (then "Tanımsız") or each shift is a pass over every
// selected person, named in the status line while it runs.
void tst_periodreports::headCountPasses()
{
    QFETCH(QString, title);
    QFETCH(int, passes);
    QFETCH(QStringList, statuses);
    const ReportCriteria c = weekCriteria(title);
    Database pdks = openDb(PDKS_MDB);
    // n is the number of persons the selection picks for these criteria, which is the count each
    // pass walks.
    const int n = int(PERSONELSEC(pdks, c).size());
    // The value -1 stays if begin is never called, and the maximum comparison then fails.
    int maximum = -1;
    int last = 0;
    bool rising = true;
    QStringList seen;
    Progress p;
    p.begin = [&](int max, const QString &) { maximum = max; };
    // Steps must never go backwards or past the announced maximum. A status is kept only when it
    // differs from the previous one, so repeated texts within a pass count once.
    p.step = [&](int value, const QString &text) {
        rising = rising && value >= last && value <= maximum;
        last = value;
        if (!text.isEmpty() && (seen.isEmpty() || seen.last() != text))
            seen << text;
    };
    QCOMPARE(runReport(c, p).kind, ReportOutcome::Shown);
    QCOMPARE(maximum, n * passes);
    QVERIFY(rising);
    QCOMPARE(seen, statuses);
}

void tst_periodreports::headCountCancel_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancelAt"); // the status of the pass cancelled at its start
    QTest::addColumn<QStringList>("rows");
    // With İLKER and JALE added, cancelling at ÜRETİM keeps İDARİ İŞLER's finished row only, and
    // cancelling at the first department keeps nothing. Cancelling at the holiday shift keeps
    // GÜNDÜZ at 5|3|2, against 3|2|1 without the extra persons.
    QTest::newRow("second department")
        << QStringLiteral("Mevcut Raporu")
        << QStringLiteral("ÜRETİM adlı departman için mevcutlar bulunuyor...")
        << QStringList{"2026-03-02|İDARİ İŞLER|1|0|1|0|0"};
    QTest::newRow("first department")
        << QStringLiteral("Mevcut Raporu")
        << QStringLiteral("İDARİ İŞLER adlı departman için mevcutlar bulunuyor...")
        << QStringList{};
    QTest::newRow("second shift") << QStringLiteral("Vardiya Bazında Mevcut Raporu")
                                  << QStringLiteral(
                                         "HAFTA TATİLİ adlı vardiya için mevcutlar bulunuyor...")
                                  << QStringList{"2026-03-02|GÜNDÜZ|5|3|2"};
}

// A cancel keeps the rows of the groups already walked; the group being
// walked, and "Tanımsız" after the departments, get none.
void tst_periodreports::headCountCancel()
{
    QFETCH(QString, title);
    QFETCH(QString, cancelAt);
    QFETCH(QStringList, rows);
    addHeadCountPersons(); // İLKER would make a "Tanımsız" row
    bool cancel = false;
    Progress p;
    // The flag is set on the first step showing the chosen status and stays set, so cancelled()
    // returns true from then on.
    p.step = [&](int, const QString &text) { cancel = cancel || text == cancelAt; };
    p.cancelled = [&] { return cancel; };
    const ReportOutcome out = runReport(weekCriteria(title), p);
    QCOMPARE(out.kind, ReportOutcome::Cancelled);
    QVERIFY(out.view); // what was written is shown
    const QString table = out.view->table;
    // The table named by the outcome decides which column list applies.
    const QStringList fields =
        table == QStringLiteral("MEVCUT")
            ? QStringList{"BASLAMATARIHI", "DEPARTMAN",      "GENELMEVCUT", "HAZIRMEVCUT",
                          "IZINLIUCRETLI", "IZINLIUCRETSIZ", "DEVAMSIZ"}
            : QStringList{"BASLAMATARIHI", "VARDIYA", "GENELMEVCUT", "HAZIRMEVCUT", "GELMEYEN"};
    QCOMPARE(tableRows(table, fields), rows);
}

void tst_periodreports::leaveBookLines_data()
{
    QTest::addColumn<QDate>("hired");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("years");  // the year lines
    QTest::addColumn<QString>("totalsLine"); // the totals
    const QList<LeaveEntry> none;
    // Worked case: hired 10 May 2022 with today on 1 March 2026 gives one line per year from 2023
    // to 2026, and 4 × 14 = 56 days. The 2026 line is present although that year's anniversary is
    // still to come.
    QTest::newRow("no entries: every year up to this one")
        << QDate(2022, 5, 10) << QDate(2026, 3, 1)
        << QStringList{" 2023|    14    |         | 14 |", " 2024|    14    |         | 14 |",
                       " 2025|    14    |         | 14 |", " 2026|    14    |         | 14 |"}
        << "Toplam Hakedilen Gün: 56 Toplam kullanılan izin: 0 Bakiye İzin: 56";
    QTest::newRow("hired this year") << QDate(2026, 1, 5) << QDate(2026, 3, 1) << QStringList{}
                                     << "Toplam Hakedilen Gün: 0 Toplam kullanılan izin: 0 Bakiye "
                                        "İzin: 0";
    // A hire on 20 December 2025 already yields the 2026 line, while a hire in January 2026 yields
    // none.
    QTest::newRow("hired in December of last year")
        << QDate(2025, 12, 20) << QDate(2026, 3, 1)
        << QStringList{" 2026|    14    |         | 14 |"}
        << "Toplam Hakedilen Gün: 14 Toplam kullanılan izin: 0 Bakiye İzin: 14";
    // Worked case: 2009 to 2012 give 14 days each and 2013 to 2023 give 20, so 4 × 14 + 11 × 20 =
    // 56 + 220 = 276. The lines stop at 2023 although today is in 2026.
    QTest::newRow("sixteen years: fifteen lines")
        << QDate(2008, 1, 1) << QDate(2026, 3, 1)
        << QStringList{" 2009|    14    |         | 14 |", " 2010|    14    |         | 14 |",
                       " 2011|    14    |         | 14 |", " 2012|    14    |         | 14 |",
                       " 2013|    20    |         | 20 |", " 2014|    20    |         | 20 |",
                       " 2015|    20    |         | 20 |", " 2016|    20    |         | 20 |",
                       " 2017|    20    |         | 20 |", " 2018|    20    |         | 20 |",
                       " 2019|    20    |         | 20 |", " 2020|    20    |         | 20 |",
                       " 2021|    20    |         | 20 |", " 2022|    20    |         | 20 |",
                       " 2023|    20    |         | 20 |"}
        << "Toplam Hakedilen Gün: 276 Toplam kullanılan izin: 0 Bakiye İzin: 276";
    // An invalid date yields no year lines and nothing after the hire-date label.
    QTest::newRow("no hire date") << QDate() << QDate(2026, 3, 1) << QStringList{}
                                  << "Toplam Hakedilen Gün: 0 Toplam kullanılan izin: 0 Bakiye "
                                     "İzin: 0";
}

void tst_periodreports::leaveBookLines()
{
    QFETCH(QDate, hired);
    QFETCH(QDate, today);
    QFETCH(QStringList, years);
    QFETCH(QString, totalsLine);
    // The 70-dash rule frames the header, the year lines and the totals line.
    const QString rule(70, QLatin1Char('-'));
    const QStringList lines =
        pdks::leaveBookLines(QStringLiteral("AHMET YILMAZ"), 501, hired, {}, today);
    QStringList expected{"Adı Soyadı:AHMET YILMAZ Sicil No: 501",
                         "İşe giriş tarihi:" + (hired.isValid()
                                                    ? hired.toString(QStringLiteral("dd.MM.yyyy"))
                                                    : QString()),
                         rule};
    expected << years << rule << totalsLine << rule;
    QCOMPARE(lines, expected);
}

void tst_periodreports::leaveBookRun()
{
    // AHMET (hired 1 January 2020) took leave in several years of service.
    {
        Database leave = openOrCreateDb(YILLIKIZIN_MDB);
        // Each entry ends the given number of days after its first day. add returns saveLeave's
        // result, which deleteLeave takes to remove that entry again.
        auto add = [&](const QDate &first, int days) {
            return saveLeave(leave, 0, F::AHMET, first, first.addDays(days), days);
        };
        add(QDate(2020, 6, 1), 3);                     // before the first anniversary: nowhere
        add(QDate(2021, 6, 1), 5);                     // window 1 (2021)
        add(QDate(2021, 8, 1), 4);                     // window 1
        deleteLeave(leave, add(QDate(2022, 5, 2), 7)); // deleted: never counted
        add(QDate(2023, 7, 10), 14);                   // window 3
        add(QDate(2024, 12, 31), 10);                  // the first day of window 5 (2025)
        add(QDate(2026, 2, 2), 23);                    // window 6 (2026): three days over
    }
    ReportCriteria c = weekCriteria(QStringLiteral("Yıllık İzin Defteri"));
    // The card range is narrowed to AHMET's card alone.
    c.kartFrom = c.kartTo = F::card(F::AHMET);
    // The book gets its own today, 10 March 2026, so the year lines end at 2026.
    YILLIKIZINDEFTERIRAPORU book(QDate(2026, 3, 10));
    const ReportOutcome out = runRoutine(book, c, {});
    QCOMPARE(out.kind, ReportOutcome::Shown);
    QCOMPARE(out.view->table, QStringLiteral("YILLIKIZINDEFTERI"));
    const QString rule(70, QLatin1Char('-'));
    // Worked case: 2021 uses 5 + 4 = 9 of 14 days, leaving 05, and 2025 is the first year that
    // earns 20. The totals are 4 × 14 + 2 × 20 = 96 earned and 9 + 14 + 10 + 23 = 56 used, leaving
    // 40. The 2020 leave and the 7 deleted days are in neither total.
    QCOMPARE(
        tableRows(QStringLiteral("YILLIKIZINDEFTERI"), {"SATIR"}),
        (QStringList{"Adı Soyadı:AHMET YILMAZ Sicil No: 501", "İşe giriş tarihi:01.01.2020", rule,
                     " 2021|    14    |   09   |05 |", " 2022|    14    |         | 14 |",
                     " 2023|    14    |   14   |00 |", " 2024|    14    |         | 14 |",
                     " 2025|    20    |   10   |10 |", " 2026|    20    |   23   |-03 |", rule,
                     "Toplam Hakedilen Gün: 96 Toplam kullanılan izin: 56 Bakiye İzin: 40", rule}));

    // The whole selection: the person who left is listed, the deleted one is
    // not; BERNA without a hire date gets an empty date and zero totals.
    runRoutine(book, weekCriteria(QStringLiteral("Yıllık İzin Defteri")), {});
    const QStringList all = tableRows(QStringLiteral("YILLIKIZINDEFTERI"), {"SATIR"});
    QStringList heads;
    for (const QString &l : all)
        if (l.startsWith(QStringLiteral("Adı Soyadı:")))
            heads << l;
    QCOMPARE(
        heads,
        (QStringList{"Adı Soyadı:AHMET YILMAZ Sicil No: 501",
                     "Adı Soyadı:BERNA ÇELİK Sicil No: 502", "Adı Soyadı:CEMİL ŞAHİN Sicil No: 503",
                     "Adı Soyadı:DERYA ÖZ Sicil No: 504", "Adı Soyadı:FATMA İNCE Sicil No: 506"}));
    // BERNA's block is six lines because, with no year lines, the two rules stand next to each
    // other.
    const int berna = all.indexOf(QStringLiteral("Adı Soyadı:BERNA ÇELİK Sicil No: 502"));
    QCOMPARE(
        all.mid(berna, 6),
        (QStringList{"Adı Soyadı:BERNA ÇELİK Sicil No: 502", "İşe giriş tarihi:", rule, rule,
                     "Toplam Hakedilen Gün: 0 Toplam kullanılan izin: 0 Bakiye İzin: 0", rule}));
}

PDKS_GUILESS_TEST_MAIN(tst_periodreports)
#include "tst_periodreports.moc"
