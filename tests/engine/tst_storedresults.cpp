/*
 * Tests HESAP::HESAPLANMISBILGILERIGUNCELLE, which writes a person's day results into
 * HESAPLANMISBILGILERT for a date range under a mode. STORE computes and writes a row for each
 * day, ADD_ROWS adds empty rows, and RECOMPUTE fills only days that already have rows; the
 * person's SONISLEMTARIHI stamp follows the latest computed day and never moves back. Each test
 * builds a fresh Fixture and adds punches, excuse entries or calendar changes through the support
 * builders. It then runs the routine and reads columns back through Fixture::stored, rows and
 * stamp. The rebuilt calendar copy in GECICI_MDB and the error raised for a damaged punch table
 * are checked as well.
 */
#include "support/builders_engine.h"
#include "support/failingdb.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "engine/excuseentry.h"
#include "engine/storedresults.h"

#include <QSqlRecord>

using namespace pdks;
using namespace pdks::test;

namespace {

const QDate D(2026, 12, 14); // a Monday

// Person 1 (card 1001) of group 1 on GUNDUZ 08:00-17:00 with a break 12:00-13:00.
struct Fixture
{
    DataDir dir;
    Fixture()
    {
        Database pdks = openOrCreateDb(PDKS_MDB);
        // The daily time of GUNDUZ is 9 hours less the 1-hour break, so 8 hours, which is the
        // VT_NORMAL and paid excuse figure below.
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00").name("GUNDUZ").brk(1, "12:00", "13:00"));
        // GECE is used only by the stale calendar copy in buildsItsOwnCalendarCopy.
        insertShift(pdks, ShiftSpec(2, "22:00", "06:00").name("GECE"));
        insertPerson(pdks, PersonSpec{});
        // Group 1's calendar covers D-30..D+30 with GUNDUZ, so each tested day has a shift until
        // the calendar is deleted.
        insertCalendar(pdks, "GRUPT", 1, "A", D.addDays(-30), D.addDays(30), 1, "GUNDUZ");
    }
    Database db() { return openDb(PDKS_MDB); }
    // A stored column of the person's first row of a day.
    QVariant stored(const QDate &day, const QString &column)
    {
        Database pdks = db();
        // ORDER BY rowid reads the earliest row of the day when ADD_ROWS made two; a day without a
        // row comes back null, as recomputesOnlyDaysWithARow relies on.
        return pdks.scalar(
            QStringLiteral("SELECT %1 FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = 1 "
                           "AND VT_TARIH = ? ORDER BY rowid LIMIT 1")
                .arg(column),
            {isoDate(day)});
    }
    int rows(const QString &where = QStringLiteral("1=1"))
    {
        Database pdks = db();
        // The condition is pasted into the SQL as it is; the default 1=1 counts every row.
        return pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT WHERE " + where).toInt();
    }
    QDate stamp()
    {
        Database pdks = db();
        // A stamp that was never set comes back as an invalid QDate.
        return dateFromIso(pdks.scalar("SELECT SONISLEMTARIHI FROM PERSONELT WHERE DOSYANO = 1"));
    }
};

} // namespace

class tst_storedresults : public QObject
{
    Q_OBJECT

private slots:
    void storesTheDayResults();
    void recomputesOnlyDaysWithARow();
    void aDayThatLostPunchesKeepsNoneOfThem();
    void buildsItsOwnCalendarCopy();
    void excusesChangeTheStoredDays();
    void damagedPunchesKeepTheirError();
};

void tst_storedresults::storesTheDayResults()
{
    Fixture f;
    {
        Database pdks = f.db();
        insertPunch(pdks, 1001, at(D, "08:00"));
        insertPunch(pdks, 1001, at(D, "17:00"));
    }
    // STORE over D-1..D writes one row for each day, including D-1, which has no punches.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D.addDays(-1), D, STORE);
    QCOMPARE(f.rows(), 2);
    // 08:00-17:00 is 9 hours; the 12:00-13:00 break leaves 8.
    QCOMPARE(f.stored(D, "VT_NORMAL").toString(), QStringLiteral("08:00:00"));
    // Punch times are stored as dd.MM.yyyy hh:mm:ss text; with one pair, the second entry stays
    // empty.
    QCOMPARE(f.stored(D, "VT_GIRIS1").toString(), QStringLiteral("14.12.2026 08:00:00"));
    QCOMPARE(f.stored(D, "VT_CIKIS1").toString(), QStringLiteral("14.12.2026 17:00:00"));
    QVERIFY(f.stored(D, "VT_GIRIS2").isNull());
    QCOMPARE(f.stored(D, "VT_KARTNO").toString(), QStringLiteral("1001"));
    QCOMPARE(f.stored(D, "VT_VARDIYAKODU").toInt(), 1);
    QCOMPARE(f.stored(D, "VT_VARDIYAADI").toString(), QStringLiteral("GUNDUZ"));
    QCOMPARE(f.stored(D, "VT_GRUPADI").toString(), QStringLiteral("A"));
    QCOMPARE(f.stored(D, "VT_CALISILANGUN").toString(), QStringLiteral("1"));
    // D-1 gets a row with zero worked days rather than no row at all.
    QCOMPARE(f.stored(D.addDays(-1), "VT_CALISILANGUN").toString(), QStringLiteral("0"));
    QCOMPARE(f.stored(D, "VT_GECKALMA").toString(), QStringLiteral("00:00:00"));
    QCOMPARE(f.stored(D, "VT_STDBASLAMA").toString(), QStringLiteral("2026-12-15 08:00:00"));
    // The stamp is the last day of the stored range.
    QCOMPARE(f.stamp(), D);

    // Storing again rewrites the day's row, it does not add one.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, STORE);
    QCOMPARE(f.rows(), 2);
    // A mode the routine does not know does nothing.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D.addDays(1), D.addDays(2), 5);
    QCOMPARE(f.rows(), 2);
    // Mode 5 also leaves the stamp at D, even though its range lies later.
    QCOMPARE(f.stamp(), D);
}

void tst_storedresults::recomputesOnlyDaysWithARow()
{
    Fixture f;
    // ADD_ROWS writes empty rows: one on D-2, two on D and none on D-1.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D.addDays(-2), D.addDays(-2), ADD_ROWS);
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, ADD_ROWS);
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, ADD_ROWS); // a second row of the same day
    QCOMPARE(f.rows(), 3);
    QVERIFY(!f.stamp().isValid()); // empty rows are no stored results

    // RECOMPUTE over D-3..D touches only days that already have rows and adds none.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D.addDays(-3), D, RECOMPUTE);
    QCOMPARE(f.rows(), 3);
    QCOMPARE(f.rows("VT_NORMAL IS NOT NULL"), 2); // the first row of each of the two days
    // D-1 still has no row, so the query finds nothing.
    QVERIFY(f.stored(D.addDays(-1), "VT_NORMAL").isNull());
    // The stamp moves to D, the last day that was computed.
    QCOMPARE(f.stamp(), D);

    // The stamp never moves backwards.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D.addDays(-2), D.addDays(-2), RECOMPUTE);
    // Recomputing the earlier day D-2 leaves the stamp at D.
    QCOMPARE(f.stamp(), D);
    // A range without rows changes nothing.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D.addDays(5), D.addDays(9), RECOMPUTE);
    QCOMPARE(f.rows(), 3);
    QCOMPARE(f.stamp(), D);
}

void tst_storedresults::aDayThatLostPunchesKeepsNoneOfThem()
{
    Fixture f;
    {
        Database pdks = f.db();
        // Six punches make three pairs: 08:00-10:00, 10:30-12:00 and 13:00-17:00.
        for (const char *t : {"08:00", "10:00", "10:30", "12:00", "13:00", "17:00"})
            insertPunch(pdks, 1001, at(D, t));
    }
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, STORE);
    QCOMPARE(f.stored(D, "VT_CIKIS3").toString(), QStringLiteral("14.12.2026 17:00:00"));
    {
        Database pdks = f.db();
        // The strict bounds mark 10:30, 12:00 and 13:00 deleted, leaving 08:00, 10:00 and 17:00.
        pdks.execute("UPDATE HAREKETT SET SILINDIMI = '1' WHERE SAAT > '2026-12-14 10:00:00' AND "
                     "SAAT < '2026-12-14 17:00:00'");
    }
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, RECOMPUTE);
    // The remaining punches pair as 08:00-10:00 plus a lone 17:00 entry.
    QCOMPARE(f.stored(D, "VT_CIKIS1").toString(), QStringLiteral("14.12.2026 10:00:00"));
    QCOMPARE(f.stored(D, "VT_GIRIS2").toString(), QStringLiteral("14.12.2026 17:00:00"));
    QVERIFY(f.stored(D, "VT_CIKIS2").isNull());
    // The third pair from the first run is cleared, not kept from the old row.
    QVERIFY(f.stored(D, "VT_CIKIS3").isNull());
}

void tst_storedresults::buildsItsOwnCalendarCopy()
{
    Fixture f;
    {
        // What an earlier report left in the copy: the night shift on D.
        Database gecici = openOrCreateDb(GECICI_MDB);
        // Shift 2 on D in the copy would give the night shift if the copy were read as found.
        insertCalendar(gecici, "GECICIGRUPT", 1, "A", D, D, 2, "GECE");
    }
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, STORE);
    // The day still gets GUNDUZ, because the copy is rebuilt from GRUPT before it is read.
    QCOMPARE(f.stored(D, "VT_VARDIYAKODU").toInt(), 1);
    Database gecici = openDb(GECICI_MDB);
    // After the run, the copy holds shift 1 on D, taken from GRUPT.
    QCOMPARE(gecici.scalar("SELECT VARDIYA FROM GECICIGRUPT WHERE TARIH = ?", {isoDate(D)}).toInt(),
             1);

    // The group's calendar removed: the copy keeps none of it, and the day has no shift.
    f.db().execute(QStringLiteral("DELETE FROM GRUPT"));
    // With GRUPT emptied, the rebuilt copy is empty and D's shift code drops to 0.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, RECOMPUTE);
    QCOMPARE(gecici.scalar("SELECT count(*) FROM GECICIGRUPT").toInt(), 0);
    QCOMPARE(f.stored(D, "VT_VARDIYAKODU").toInt(), 0);
}

void tst_storedresults::excusesChangeTheStoredDays()
{
    Fixture f;
    {
        Database pdks = f.db();
        insertExcuseType(pdks, {1, "RAPOR"}); // paid, whole days, the shift's daily time
        ExcuseTypeSpec hourly;
        hourly.dosyaNo = 2;
        hourly.name = "IZIN";
        hourly.hourly = true;
        insertExcuseType(pdks, hourly);
        insertPunch(pdks, 1001, at(D.addDays(1), "11:00"));
        insertPunch(pdks, 1001, at(D.addDays(1), "17:00"));
    }
    // Before any excuse, D has no punches, so it has no paid or holiday day and no normal time; on
    // D+1 the 11:00 entry is 3 hours after the 08:00 start.
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D.addDays(1), STORE);
    QCOMPARE(f.stored(D, "VT_HTGUN").toString(), QStringLiteral("0"));
    QCOMPARE(f.stored(D, "VT_UCRETLIMCGUN").toString(), QStringLiteral("0"));
    QCOMPARE(f.stored(D, "VT_NORMAL").toString(), QStringLiteral("00:00:00"));
    const QString lateBefore = f.stored(D.addDays(1), "VT_GECKALMA").toString();
    QCOMPARE(lateBefore, QStringLiteral("03:00:00"));

    // Entered as excuse entry stores them: a report on D, leave from 08:00 to 11:00 on D+1.
    {
        Database pdks = f.db();
        // Stores a whole-day RAPOR on D with no times, then an hourly IZIN from 08:00 to 11:00 on
        // D+1.
        saveExcuse(pdks, 0, 1, {"14.12.2026", "", "14.12.2026", "", 1, "RAPOR"});
        saveExcuse(pdks, 0, 1, {"15.12.2026", "08:00", "15.12.2026", "11:00", 2, "IZIN"});
    }
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D.addDays(1), RECOMPUTE);
    QCOMPARE(f.stored(D, "VT_MAZERET").toString(), QStringLiteral("RAPOR"));
    QCOMPARE(f.stored(D, "VT_UCRETLIMCGUN").toString(), QStringLiteral("1"));
    // A paid whole day counts the shift's daily time, 8 hours, both as paid excuse time and as
    // normal time, while worked days stay 0.
    QCOMPARE(f.stored(D, "VT_UCRETLIMCSURE").toString(), QStringLiteral("08:00:00"));
    QCOMPARE(f.stored(D, "VT_NORMAL").toString(), QStringLiteral("08:00:00"));
    QCOMPARE(f.stored(D, "VT_CALISILANGUN").toString(), QStringLiteral("0"));
    QCOMPARE(f.stored(D.addDays(1), "VT_MAZERET").toString(), QStringLiteral("IZIN"));
    // The 08:00-11:00 leave covers the late start, so lateness becomes 0 and the 3 hours count as
    // paid excuse time.
    QCOMPARE(f.stored(D.addDays(1), "VT_GECKALMA").toString(), QStringLiteral("00:00:00"));
    QCOMPARE(f.stored(D.addDays(1), "VT_UCRETLIMCSURE").toString(), QStringLiteral("03:00:00"));

    // A deleted entry no longer counts.
    {
        Database pdks = f.db();
        // Deleting entry 1, the RAPOR on D, and recomputing D clears both the paid day and the
        // excuse name.
        deleteExcuse(pdks, 1);
    }
    HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, RECOMPUTE);
    QCOMPARE(f.stored(D, "VT_UCRETLIMCGUN").toString(), QStringLiteral("0"));
    QVERIFY(f.stored(D, "VT_MAZERET").isNull());
}

// A storage failure while the person's punches are read comes out with its
// own number and text, and nothing of the person is stored.
void tst_storedresults::damagedPunchesKeepTheirError()
{
    Fixture f;
    // damageTable spoils the HAREKETT table in the PDKS file, so reading the person's punches
    // fails.
    damageTable(f.dir.file(PDKS_MDB), QStringLiteral("HAREKETT"));
    int number = 0;
    QString text;
    try {
        // The call must throw DbError; if it does not, number stays 0 and the first compare fails.
        HESAP::HESAPLANMISBILGILERIGUNCELLE(1, D, D, STORE);
    } catch (const DbError &e) {
        number = e.number();
        text = e.description();
    }
    QCOMPARE(number, int(ErrNotADatabase));
    // On a mismatch, the whole description is printed with the failure.
    QVERIFY2(text.startsWith(QStringLiteral("PDKS.MDB veritabanı bozuk")), qPrintable(text));
    QCOMPARE(f.rows(), 0);
}

PDKS_GUILESS_TEST_MAIN(tst_storedresults)
#include "tst_storedresults.moc"
