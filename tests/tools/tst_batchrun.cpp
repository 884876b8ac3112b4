#include "support/builders_engine.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "engine/personalcalendar.h"
#include "tools/batchrun.h"
#include "tools/toolsettings.h"

#include <QDateTime>
#include <QFile>
#include <QSqlQuery>

using namespace pdks;
using namespace pdks::test;

namespace {

const QDate D{2026, 3, 4};

// Shift 1 turns the day at 06:00, shift 2 at 08:00, shift 3 is marked
// deleted; group 1 works shift 1 every day; person 1 (card 1001) punches at
// 09:00 and 17:00 on D, D+1 and D+2. Range 07:00-20:00 for both tools.
struct Folder
{
    DataDir dir;
    Folder()
    {
        createMissingDatabases();
        Database pdks = openDb(PDKS_MDB);
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00").dayTurn("06:00"));
        insertShift(pdks, ShiftSpec(2, "10:00", "19:00").dayTurn("08:00").name("GECE"));
        insertPerson(pdks, PersonSpec{});
        insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), D.addDays(-10),
                       D.addDays(10), 1);
        for (int i = 0; i < 3; ++i) {
            insertPunch(pdks, 1001, at(D, "09:00", i));
            insertPunch(pdks, 1001, at(D, "17:00", i));
        }
        QVERIFY(writeToolSettings(CLOSING_SETTINGS_FILE, "07:00", "20:00"));
        QVERIFY(writeToolSettings(SHIFT_CHANGE_SETTINGS_FILE, "07:00", "20:00", 2));
    }
    static ReportCriteria criteria(int days = 1)
    {
        ReportCriteria c;
        c.start = D;
        c.end = D.addDays(days - 1);
        return c;
    }
    static QStringList punchesAfter(const QDate &day)
    {
        Database pdks = openDb(PDKS_MDB);
        QSqlQuery q = pdks.exec(QStringLiteral("SELECT TARIH, SAAT, SILINDIMI FROM HAREKETT WHERE "
                                               "SAAT>=? ORDER BY DOSYANO"),
                                {day.toString(Qt::ISODate)});
        QStringList out;
        while (q.next())
            out << q.value(1).toString().left(16) + (q.value(2).toString() == "1" ? " x" : "");
        return out;
    }
    // "TARIH | SAAT" of the punches at the given time of day, in key order.
    static QStringList datedPunchesAt(const QString &time)
    {
        Database pdks = openDb(PDKS_MDB);
        QSqlQuery q = pdks.exec(QStringLiteral("SELECT substr(TARIH,1,10), SAAT FROM HAREKETT "
                                               "WHERE substr(SAAT,12,5)=? ORDER BY DOSYANO"),
                                {time});
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + " | " + q.value(1).toString();
        return out;
    }
    static QStringList calendarRows()
    {
        Database k = openPersonalCalendar();
        QSqlQuery q = k.exec(QStringLiteral("SELECT substr(TARIH,1,10), VARDIYA, VARDIYAADI FROM "
                                            "KISISELTAKVIMT ORDER BY TARIH"));
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + "|" + q.value(1).toString() + "|" +
                       q.value(2).toString();
        return out;
    }
};

Progress cancelAfter(int polls, int *seen)
{
    Progress p;
    p.cancelled = [polls, seen] { return ++*seen > polls; };
    return p;
}

} // namespace

class tst_batchrun : public QObject
{
    Q_OBJECT

private slots:
    void closingPunchAddedOnce_data();
    void closingPunchAddedOnce();
    void closingPunchIsDatedTheDayItCloses();
    void missingSettingsRunWithTheDefaultsAndWarn_data();
    void missingSettingsRunWithTheDefaultsAndWarn();
    void settingsSavedDuringTheRunApplyFromTheNextDay();
    void shiftChangeWritesAndReplacesTheRow();
    void shiftChangeWithoutLiveShiftDoesNothing_data();
    void shiftChangeWithoutLiveShiftDoesNothing();
    void removedCalendarGivesNoShift_data();
    void removedCalendarGivesNoShift();
    void cancelDuringFirstPersonKeepsWhatWasDone();
    void refusedAndEmptySelection();
};

// The closing punch beside what already lies at its moment: it is added once,
// a rerun adds nothing, and only a live punch at the moment stands in for it.
void tst_batchrun::closingPunchAddedOnce_data()
{
    QTest::addColumn<int>("existing"); // 0 none, 1 live as a terminal writes it, 2 marked deleted
    QTest::addColumn<int>("acted");
    QTest::addColumn<QStringList>("punches");
    QTest::newRow("nothing there") << 0 << 1 << QStringList{"2026-03-05 06:00"};
    QTest::newRow("terminal punch at the moment") << 1 << 0 << QStringList{"2026-03-05 06:00"};
    QTest::newRow("deleted row at the moment")
        << 2 << 1 << QStringList{"2026-03-05 06:00 x", "2026-03-05 06:00"};
}

void tst_batchrun::closingPunchAddedOnce()
{
    QFETCH(int, existing);
    QFETCH(int, acted);
    QFETCH(QStringList, punches);
    Folder f;
    if (existing != 0) {
        Database pdks = openDb(PDKS_MDB);
        insertPunch(pdks, 1001, at(D, "06:00", 1), existing == 2); // TARIH D+1
    }
    BatchOutcome o = runBatchTool(BatchTool::Closing, Folder::criteria(), {});
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, acted);
    QCOMPARE(Folder::punchesAfter(D.addDays(1)).filter("06:00"), punches);
    // The staging table is emptied and the punch keeps the next day's moment.
    o = runBatchTool(BatchTool::Closing, Folder::criteria(), {});
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, 0);
    QCOMPARE(Folder::punchesAfter(D.addDays(1)).filter("06:00"), punches);
}

void tst_batchrun::closingPunchIsDatedTheDayItCloses()
{
    // Each punch lies on the next calendar day but belongs to the working day it closes.
    Folder f;
    const BatchOutcome o = runBatchTool(BatchTool::Closing, Folder::criteria(3), {});
    QCOMPARE(o.acted, 3);
    QCOMPARE(Folder::datedPunchesAt("06:00"),
             (QStringList{"2026-03-04 | 2026-03-05 06:00:00", "2026-03-05 | 2026-03-06 06:00:00",
                          "2026-03-06 | 2026-03-07 06:00:00"}));
}

void tst_batchrun::missingSettingsRunWithTheDefaultsAndWarn_data()
{
    QTest::addColumn<BatchTool>("tool");
    QTest::addColumn<QString>("file");
    QTest::newRow("24-hour closing") << BatchTool::Closing << CLOSING_SETTINGS_FILE;
    QTest::newRow("shift change") << BatchTool::ShiftChange << SHIFT_CHANGE_SETTINGS_FILE;
}

void tst_batchrun::missingSettingsRunWithTheDefaultsAndWarn()
{
    QFETCH(BatchTool, tool);
    QFETCH(QString, file);
    Folder f;
    QFile::remove(f.dir.file(file));
    const ToolSettingsRead r = readToolSettings(file, tool == BatchTool::ShiftChange);
    QVERIFY(!r.found);
    // The defaults (00:00 - 00:00, no shift) act on no day; the run says why.
    const BatchOutcome o = runBatchTool(tool, Folder::criteria(3), {});
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, 0);
    QVERIFY(o.warning);
    QCOMPARE(o.warning->text, r.warning);
    QCOMPARE(Folder::punchesAfter(D.addDays(1)).filter("06:00").size(), 0);
    if (tool == BatchTool::ShiftChange)
        QCOMPARE(Folder::calendarRows(), QStringList{});

    // A file that is there gives no warning.
    QVERIFY(writeToolSettings(file, "07:00", "20:00", 2));
    QVERIFY(!runBatchTool(tool, Folder::criteria(3), {}).warning);
}

void tst_batchrun::settingsSavedDuringTheRunApplyFromTheNextDay()
{
    Folder f;
    // Saved long before the run with a range that counts nothing, then saved
    // again (same size) before the second day.
    const QString path = f.dir.file(CLOSING_SETTINGS_FILE);
    QVERIFY(writeToolSettings(CLOSING_SETTINGS_FILE, "00:00", "00:00"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    int polls = 0;
    Progress p;
    p.cancelled = [&polls] {
        if (++polls == 2)
            writeToolSettings(CLOSING_SETTINGS_FILE, "07:00", "20:00");
        return false;
    };
    const BatchOutcome o = runBatchTool(BatchTool::Closing, Folder::criteria(3), p);
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, 2);
    QCOMPARE(Folder::datedPunchesAt("06:00"),
             (QStringList{"2026-03-05 | 2026-03-06 06:00:00", "2026-03-06 | 2026-03-07 06:00:00"}));
}

void tst_batchrun::shiftChangeWritesAndReplacesTheRow()
{
    Folder f;
    {
        Database k = KISISELTAKVIMVTOLUSTUR();
        setPersonalShift(k, 1, D.addDays(1), 1, QStringLiteral("GÜNDÜZ"));
    }
    const BatchOutcome o = runBatchTool(BatchTool::ShiftChange, Folder::criteria(2), {});
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, 2);
    QCOMPARE(Folder::calendarRows(), (QStringList{"2026-03-04|2| ", "2026-03-05|2| "}));
    // No punch is added by this tool.
    QCOMPARE(Folder::punchesAfter(D.addDays(1)).filter("06:00").size(), 0);
}

void tst_batchrun::shiftChangeWithoutLiveShiftDoesNothing_data()
{
    QTest::addColumn<qint64>("code");
    QTest::newRow("none chosen") << qint64(0);
    QTest::newRow("no such shift") << qint64(77);
    QTest::newRow("marked deleted") << qint64(3);
}

void tst_batchrun::shiftChangeWithoutLiveShiftDoesNothing()
{
    QFETCH(qint64, code);
    Folder f;
    {
        Database pdks = openDb(PDKS_MDB);
        insertShift(pdks, ShiftSpec(3, "08:00", "17:00"));
        pdks.execute(QStringLiteral("UPDATE VARDIYAT SET SILINDIMI='1' WHERE DOSYANO=3"));
    }
    QVERIFY(writeToolSettings(SHIFT_CHANGE_SETTINGS_FILE, "07:00", "20:00", code));
    const BatchOutcome o = runBatchTool(BatchTool::ShiftChange, Folder::criteria(2), {});
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, 0);
    QCOMPARE(Folder::calendarRows(), QStringList{});
}

// A run computes from the calendar as it stands: once every GRUPT row is
// removed, no day has a shift and a rerun does nothing, though the previous
// run's calendar copy still held the days.
void tst_batchrun::removedCalendarGivesNoShift_data()
{
    QTest::addColumn<BatchTool>("tool");
    QTest::newRow("24-hour closing") << BatchTool::Closing;
    QTest::newRow("shift change") << BatchTool::ShiftChange;
}

void tst_batchrun::removedCalendarGivesNoShift()
{
    QFETCH(BatchTool, tool);
    Folder f;
    BatchOutcome o = runBatchTool(tool, Folder::criteria(3), {});
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, 3);
    {
        // What the run did is undone, and the group calendar removed.
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("DELETE FROM HAREKETT WHERE substr(SAAT,12,5)='06:00'"));
        pdks.execute(QStringLiteral("DELETE FROM GRUPT"));
        if (tool == BatchTool::ShiftChange)
            openPersonalCalendar().execute(QStringLiteral("DELETE FROM KISISELTAKVIMT"));
    }
    o = runBatchTool(tool, Folder::criteria(3), {});
    QCOMPARE(o.kind, BatchOutcome::Done);
    QCOMPARE(o.acted, 0);
    QCOMPARE(Folder::datedPunchesAt("06:00"), QStringList{});
    if (tool == BatchTool::ShiftChange)
        QCOMPARE(Folder::calendarRows(), QStringList{});
}

void tst_batchrun::cancelDuringFirstPersonKeepsWhatWasDone()
{
    Folder f;
    int seen = 0;
    // "Vazgeç" after the first day: the first day's act stays, the next day is not done.
    BatchOutcome o = runBatchTool(BatchTool::Closing, Folder::criteria(3), cancelAfter(1, &seen));
    QCOMPARE(o.kind, BatchOutcome::Cancelled);
    QCOMPARE(o.days, 1);
    QCOMPARE(o.acted, 1);
    QCOMPARE(Folder::punchesAfter(D.addDays(1)).filter("06:00"), QStringList{"2026-03-05 06:00"});
    QCOMPARE(Folder::punchesAfter(D.addDays(2)).filter("06:00"), QStringList{});

    seen = 0;
    o = runBatchTool(BatchTool::ShiftChange, Folder::criteria(3), cancelAfter(1, &seen));
    QCOMPARE(o.kind, BatchOutcome::Cancelled);
    QCOMPARE(Folder::calendarRows(), QStringList{"2026-03-04|2| "});
}

void tst_batchrun::refusedAndEmptySelection()
{
    Folder f;
    ReportCriteria c = Folder::criteria();
    c.end = D.addDays(-1);
    BatchOutcome o = runBatchTool(BatchTool::Closing, c, {});
    QCOMPARE(o.kind, BatchOutcome::Refused);
    QCOMPARE(o.field, CriteriaField::StartDate);

    c = Folder::criteria();
    c.kartFrom = 5000;
    c.kartTo = 6000;
    o = runBatchTool(BatchTool::Closing, c, {});
    QCOMPARE(o.kind, BatchOutcome::NoRecords);
    QCOMPARE(o.message->text, QStringLiteral("Aradığınız kriterlerde kayıt bulunamadı"));
}

PDKS_GUILESS_TEST_MAIN(tst_batchrun)
#include "tst_batchrun.moc"
