/*
 * Tests the start-time computation ACILISTAPUANTAJHESAPLA. With the option off it only resets the
 * progress bar and creates no database. With the option on it steps through each person, computes
 * every day from the day after the stored SONISLEMTARIHI stamp up to yesterday into
 * HESAPLANMISBILGILERT, and moves the stamp to yesterday. Each test builds its own data folder,
 * and cleanup turns the global option off again.
 */
#include "support/builders_engine.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "frame/opening.h"

using namespace pdks;
using namespace pdks::test;

namespace {

// A fixed date keeps every day offset below reproducible.
const QDate T1(2026, 12, 14);

// What the main window's bar and status line were told.
struct Recorder
{
    QStringList calls;
    // Each begin or step call is recorded as text, so the tests can compare the exact order of
    // calls; a reset shows up as "begin 0 " with empty text.
    Progress progress()
    {
        Progress p;
        p.begin = [this](int max, const QString &text) {
            calls << QStringLiteral("begin %1 %2").arg(max).arg(text);
        };
        p.step = [this](int value, const QString &text) {
            calls << QStringLiteral("step %1 %2").arg(value).arg(text);
        };
        return p;
    }
};

// The card number is 1000 + key, so person 1 owns the punches made on card 1001. The stamp is set
// by a separate UPDATE, which lets a null QVariant leave the stamp empty.
void addPerson(Database &pdks, qint64 key, const QVariant &stamp, bool deleted = false)
{
    PersonSpec p;
    p.dosyaNo = key;
    p.kartNo = 1000 + key;
    p.deleted = deleted;
    insertPerson(pdks, p);
    pdks.execute("UPDATE PERSONELT SET SONISLEMTARIHI = ? WHERE DOSYANO = ?", {stamp, key});
}

} // namespace

class tst_opening : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { globals().ACILISTAOTOMATIKHESAPLA = 0; }
    void optionOffOnlyResets();
    void threeStartsNeitherRepeatNorSkipADay();
    void progressStepsOncePerPerson();
};

void tst_opening::optionOffOnlyResets()
{
    // With no database in the folder, the option check must return before anything is opened, or
    // PDKS_MDB would appear.
    DataDir dir; // no database at all: nothing may be opened
    globals().ACILISTAOTOMATIKHESAPLA = 0;
    Recorder rec;
    ACILISTAPUANTAJHESAPLA(rec.progress(), {}, T1);
    QCOMPARE(rec.calls, QStringList{"begin 0 "});
    QVERIFY(!QFile::exists(dir.file(PDKS_MDB)));
}

void tst_opening::threeStartsNeitherRepeatNorSkipADay()
{
    DataDir dir;
    {
        // The block closes the database before the computation opens it.
        Database pdks = openOrCreateDb(PDKS_MDB);
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00").name("GUNDUZ"));
        // The calendar spans T1-60 to T1+60, so every day either start computes has the GUNDUZ
        // shift.
        insertCalendar(pdks, "GRUPT", 1, "A", T1.addDays(-60), T1.addDays(60), 1, "GUNDUZ");
        addPerson(pdks, 1, isoDate(T1.addDays(-10)));       // ten days behind
        addPerson(pdks, 2, QVariant());                     // never stored
        addPerson(pdks, 3, isoDate(T1.addDays(-10)), true); // marked deleted
        addPerson(pdks, 4, isoDate(T1));                    // already ahead
        // Person 1 works 08:00 to 17:00 on T1-1, the day before the first start.
        insertPunch(pdks, 1001, at(T1.addDays(-1), "08:00"));
        insertPunch(pdks, 1001, at(T1.addDays(-1), "17:00"));
    }
    globals().ACILISTAOTOMATIKHESAPLA = 1;
    QList<UserMessage> told;
    const MessageSink tell = [&told](const UserMessage &m) { told << m; };

    // Start 1, then a start three days later, then one more the same day.
    ACILISTAPUANTAJHESAPLA({}, tell, T1);
    {
        Database pdks = openDb(PDKS_MDB);
        // A day stored at the first start, marked so a recomputation would show.
        pdks.execute("UPDATE HESAPLANMISBILGILERT SET VT_NORMAL = 'FIRST' WHERE VT_DOSYANO = 1");
    }
    const QDate T2 = T1.addDays(3);
    ACILISTAPUANTAJHESAPLA({}, tell, T2);
    // A second start on the same day finds every stamp at yesterday and adds no rows.
    ACILISTAPUANTAJHESAPLA({}, tell, T2);
    QVERIFY(told.isEmpty());

    Database pdks = openDb(PDKS_MDB);
    auto daysOf = [&](qint64 person) {
        QList<QDate> days;
        QSqlQuery q = pdks.exec("SELECT VT_TARIH FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = ? "
                                "ORDER BY VT_TARIH",
                                {person});
        while (q.next())
            days << dateFromIso(q.value(0));
        return days;
    };
    auto range = [](const QDate &from, const QDate &to) {
        QList<QDate> days;
        for (QDate d = from; d <= to; d = d.addDays(1))
            days << d;
        return days;
    };
    const QDate yesterday2 = T2.addDays(-1);
    // Every day once, from the day after the old stamp to yesterday: none twice, none missing.
    QCOMPARE(daysOf(1), range(T1.addDays(-9), yesterday2));
    // With no stamp, the first start computes only its yesterday, T1-1.
    QCOMPARE(daysOf(2), range(T1.addDays(-1), yesterday2));
    QVERIFY(daysOf(3).isEmpty());
    // A stamp of T1 is past the first start's yesterday (T1-1), so that start computes nothing;
    // the second start computes T1+1 to T1+2.
    QCOMPARE(daysOf(4), range(T1.addDays(1), yesterday2));
    // Days of the first start were not computed again.
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = 1 AND "
                         "VT_NORMAL = 'FIRST'")
                 .toInt(),
             9);
    // T1 was computed at the second start, so it lacks the FIRST mark; it has no punches, hence
    // 00:00:00.
    QCOMPARE(pdks.scalar("SELECT VT_NORMAL FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = 1 AND "
                         "VT_TARIH = ?",
                         {isoDate(T1)})
                 .toString(),
             QStringLiteral("00:00:00"));
    // Person 3 is left out because it is marked deleted.
    for (qint64 p : {1, 2, 4})
        QCOMPARE(
            dateFromIso(pdks.scalar("SELECT SONISLEMTARIHI FROM PERSONELT WHERE DOSYANO = ?", {p})),
            yesterday2);
    // Today is never computed.
    QCOMPARE(
        pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT WHERE VT_TARIH >= ?", {isoDate(T2)})
            .toInt(),
        0);
}

void tst_opening::progressStepsOncePerPerson()
{
    DataDir dir;
    {
        Database pdks = openOrCreateDb(PDKS_MDB);
        insertShift(pdks, ShiftSpec(1, "08:00", "17:00"));
        insertCalendar(pdks, "GRUPT", 1, "A", T1.addDays(-5), T1, 1, "GUNDUZ");
        addPerson(pdks, 1, isoDate(T1.addDays(-3)));
        // A stamp of T1-1 is already yesterday: nothing is computed, but the bar still advances.
        addPerson(pdks, 2, isoDate(T1.addDays(-1))); // up to date: skipped, still a step
        addPerson(pdks, 3, isoDate(T1.addDays(-2)));
    }
    globals().ACILISTAOTOMATIKHESAPLA = 1;
    Recorder rec;
    ACILISTAPUANTAJHESAPLA(rec.progress(), {}, T1);
    // The bar is told three persons, advances once per person in order, and is reset with an empty
    // text at the end.
    QCOMPARE(rec.calls, (QStringList{"begin 3 " + ACILIS_HESAP_METNI,
                                     "step 1 " + ACILIS_HESAP_METNI, "step 2 " + ACILIS_HESAP_METNI,
                                     "step 3 " + ACILIS_HESAP_METNI, "begin 0 "}));
    Database pdks = openDb(PDKS_MDB);
    // The day before yesterday as the stamp gives exactly one day: yesterday.
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = 3").toInt(),
             1);
    // A stamp of T1-3 gives two days, T1-2 and T1-1.
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = 1").toInt(),
             2);
    QCOMPARE(pdks.scalar("SELECT count(*) FROM HESAPLANMISBILGILERT WHERE VT_DOSYANO = 2").toInt(),
             0);
}

PDKS_GUILESS_TEST_MAIN(tst_opening)
#include "tst_opening.moc"
