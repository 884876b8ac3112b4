/*
 * Helpers for transfer tests. FolderCopies builds a data folder once, and fresh copies it into a
 * test's folder. Other helpers give criteria for one registration number and read RAPOR.MDB tables
 * as maps or counts. buildMonthFolder fills a calendar from January 2008 to March 2009, six
 * persons, and punches and excuses around April 2008. workDays and setPersonDates are the punch
 * and date helpers it and the tests use.
 */
#include "builders_transfers.h"

#include "support/builders_engine.h"

#include "common/tables.h"
#include "common/timefmt.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace pdks::test {

void FolderCopies::build(void (*fill)())
{
    // A new DataDir replaces m_built before fill runs. fill takes no arguments.
    m_built = std::make_unique<DataDir>();
    fill();
}

void FolderCopies::fresh()
{
    // fresh dereferences m_built, so build must have run first. A failed copy fails the test
    // through QVERIFY.
    QVERIFY(copyFolder(*m_built, m_dir));
}

QByteArray sp(int n)
{
    // n spaces, so sp(3) is "   ".
    return QByteArray(n, ' ');
}

ReportCriteria transferCriteria(const QString &title, const QDate &start, const QDate &end,
                                double sicil)
{
    ReportCriteria c;
    c.title = title;
    c.start = start;
    c.end = end;
    // From and to are the same number, so the criteria select only that one registration number.
    c.sicilFrom = c.sicilTo = sicil;
    return c;
}

QList<QVariantMap> raporRows(const QString &table)
{
    Database rapor = openDb(RAPOR_MDB);
    // The table name is quoted and pasted into the SQL. Each map is keyed by column name, and
    // QVariantMap keeps its keys sorted, not in column order.
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    QList<QVariantMap> rows;
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.record().count(); ++i)
            row.insert(q.record().fieldName(i), q.value(i));
        rows << row;
    }
    return rows;
}

int raporCount(const QString &table)
{
    Database rapor = openDb(RAPOR_MDB);
    QSqlQuery q = rapor.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    // COUNT(*) yields exactly one row, which next() moves to.
    q.next();
    return q.value(0).toInt();
}

void workDays(Database &pdks, qint64 card, const QDate &from, const QDate &to,
              const QList<QDate> &off)
{
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        // Sundays and the days listed in off get no punches.
        if (d.dayOfWeek() == Qt::Sunday || off.contains(d))
            continue;
        insertPunch(pdks, card, at(d, "08:00"));
        // Card 1002 leaves at 17:00 and every other card at 16:00.
        insertPunch(pdks, card, at(d, card == 1002 ? "17:00" : "16:00"));
    }
}

void setPersonDates(Database &pdks, qint64 dosyaNo, const QDate &hired, const QDate &left)
{
    // An invalid date is written as Null. A valid one is written as ISO text through isoDate.
    pdks.execute(QStringLiteral("UPDATE PERSONELT SET ISEGIRISTARIHI=?, ISTENCIKISTARIHI=? "
                                "WHERE DOSYANO=?"),
                 {hired.isValid() ? QVariant(isoDate(hired)) : QVariant(),
                  left.isValid() ? QVariant(isoDate(left)) : QVariant(), dosyaNo});
}

void buildMonthFolder()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    Transaction t(pdks);
    insertShift(pdks,
                ShiftSpec(1, "08:00", "16:00").tolerance(5, 10).window(1, "16:00", "20:00", 1));
    insertShift(pdks, ShiftSpec(2, "08:00", "16:00").holiday("08:00"));
    // One calendar row is written per day. Sundays take holiday shift 2 and every other day takes
    // shift 1.
    for (QDate d(2008, 1, 1); d <= QDate(2009, 3, 31); d = d.addDays(1))
        insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), d, d,
                       d.dayOfWeek() == Qt::Sunday ? 2 : 1);
    insertExcuseType(pdks, {.dosyaNo = 1, .name = QStringLiteral("RAPOR")});
    // Type 1 is paid by default and type 2 is marked unpaid.
    insertExcuseType(pdks, {.dosyaNo = 2, .name = QStringLiteral("UCRETSIZ"), .paid = false});

    const QDate long_ago(2000, 1, 1);
    struct P
    {
        qint64 no;
        const char *name;
        qint64 sicil;
        const char *ssk;
        QDate hired, left;
    };
    // Each card is 1000 plus the person number. HASAN's hire date is in 2099, VELİ leaves on 31
    // March 2008, and ZEYNEP's SSK is empty text.
    const P persons[] = {
        {1, "ALİ KAYA", 123, "12345", long_ago, {}},
        {2, "AYŞE DEMİR", 502, "123456789", long_ago, {}},
        {3, "BURAK SON", 503, "33333", QDate(2008, 5, 1), {}},
        {4, "VELİ UZUN", 504, "44444", long_ago, QDate(2008, 3, 31)},
        {5, "ZEYNEP ÖZ", 505, "", QDate(2008, 4, 16), {}},
        {9, "HASAN BOŞ", 900, "99999", QDate(2099, 1, 1), {}},
    };
    for (const P &p : persons) {
        insertPerson(pdks, {.dosyaNo = p.no,
                            .adSoyad = QString::fromUtf8(p.name),
                            .kartNo = 1000 + p.no,
                            .sicilNo = p.sicil,
                            .iseGiris = p.hired,
                            .istenCikis = p.left});
        // SSK is set by a separate UPDATE after insertPerson. The empty text is stored as given,
        // not as Null.
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET SSK=? WHERE DOSYANO=?"),
                     {QString::fromUtf8(p.ssk), p.no});
    }

    const QDate a10(2008, 4, 10), a14(2008, 4, 14), a21(2008, 4, 21), a25(2008, 4, 25);
    // ALİ (card 1001) works 15-31 March 2008, except 20 March.
    workDays(pdks, 1001, QDate(2008, 3, 15), QDate(2008, 3, 31), {QDate(2008, 3, 20)});
    workDays(pdks, 1001, APRIL_S, APRIL_E, {APRIL_S.addDays(1), a10, a14, a21, a25});
    // The day after APRIL_S, skipped by workDays above, gets its own pair with a later exit at
    // 18:30.
    insertPunch(pdks, 1001, at(APRIL_S.addDays(1), "08:00"));
    insertPunch(pdks, 1001, at(APRIL_S.addDays(1), "18:30"));
    // ALİ's days off are handled differently: 14 and 21 April get unpaid whole-day excuses, 25
    // April a paid one, and 10 April has neither punches nor an excuse.
    insertExcuse(pdks, 1, 2, a14, 0, a14, 0);
    insertExcuse(pdks, 1, 2, a21, 0, a21, 0);
    insertExcuse(pdks, 1, 1, a25, 0, a25, 0);
    // AYŞE works every non-Sunday of April with the 17:00 exit.
    workDays(pdks, 1002, APRIL_S, APRIL_E);
    // ZEYNEP's punches start on her hire date, 16 April. BURAK, VELİ and HASAN get none.
    workDays(pdks, 1005, QDate(2008, 4, 16), APRIL_E);
    t.commit();
}

} // namespace pdks::test
