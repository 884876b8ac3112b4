#pragma once

// The transfers' data folder: a group calendar from January 2008 to March
// 2009 (Sundays weekly holidays), a whole-day paid and a whole-day unpaid
// excuse type, and these persons:
//
//   ALİ KAYA     registration 123, SSK 12345. April 2008: 22 days worked,
//                4 weekly holidays, 1 paid (25th) and 2 unpaid excuse days
//                (14th, 21st), absent on the 10th, 150 minutes of overtime 1
//                (2nd). March 2008: works from the 15th, absent on the 20th.
//   AYŞE DEMİR   registration 502, SSK of 9 characters; every working day of
//                April 2008 an hour over
//   BURAK SON    hired after April 2008
//   HASAN BOŞ    registration 900, no punches, hired in 2099 unless a test
//                sets his dates
//   VELİ UZUN    gone before April 2008
//   ZEYNEP ÖZ    no SSK, hired on 16 April 2008, works every working day

#include "support/builders_engine.h"
#include "support/testenv.h"
#include "transferfixture.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

namespace pdks::test {

inline const QDate APRIL_S(2008, 4, 1), APRIL_E(2008, 4, 30);

inline void workDays(Database &pdks, qint64 card, const QDate &from, const QDate &to,
                     const QList<QDate> &off = {})
{
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Sunday || off.contains(d))
            continue;
        insertPunch(pdks, card, at(d, "08:00"));
        insertPunch(pdks, card, at(d, card == 1002 ? "17:00" : "16:00"));
    }
}

inline void setPersonDates(Database &pdks, qint64 dosyaNo, const QDate &hired, const QDate &left)
{
    pdks.execute(QStringLiteral("UPDATE PERSONELT SET ISEGIRISTARIHI=?, ISTENCIKISTARIHI=? "
                                "WHERE DOSYANO=?"),
                 {hired.isValid() ? QVariant(isoDate(hired)) : QVariant(),
                  left.isValid() ? QVariant(isoDate(left)) : QVariant(), dosyaNo});
}

inline void buildMonthFolder()
{
    createMissingDatabases();
    Database pdks = openDb(PDKS_MDB);
    Transaction t(pdks);
    insertShift(pdks,
                ShiftSpec(1, "08:00", "16:00").tolerance(5, 10).window(1, "16:00", "20:00", 1));
    insertShift(pdks, ShiftSpec(2, "08:00", "16:00").holiday("08:00"));
    for (QDate d(2008, 1, 1); d <= QDate(2009, 3, 31); d = d.addDays(1))
        insertCalendar(pdks, QStringLiteral("GRUPT"), 1, QStringLiteral("A"), d, d,
                       d.dayOfWeek() == Qt::Sunday ? 2 : 1);
    insertExcuseType(pdks, {.dosyaNo = 1, .name = QStringLiteral("RAPOR")});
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
        pdks.execute(QStringLiteral("UPDATE PERSONELT SET SSK=? WHERE DOSYANO=?"),
                     {QString::fromUtf8(p.ssk), p.no});
    }

    const QDate a10(2008, 4, 10), a14(2008, 4, 14), a21(2008, 4, 21), a25(2008, 4, 25);
    workDays(pdks, 1001, QDate(2008, 3, 15), QDate(2008, 3, 31), {QDate(2008, 3, 20)});
    workDays(pdks, 1001, APRIL_S, APRIL_E, {APRIL_S.addDays(1), a10, a14, a21, a25});
    insertPunch(pdks, 1001, at(APRIL_S.addDays(1), "08:00"));
    insertPunch(pdks, 1001, at(APRIL_S.addDays(1), "18:30"));
    insertExcuse(pdks, 1, 2, a14, 0, a14, 0);
    insertExcuse(pdks, 1, 2, a21, 0, a21, 0);
    insertExcuse(pdks, 1, 1, a25, 0, a25, 0);
    workDays(pdks, 1002, APRIL_S, APRIL_E);
    workDays(pdks, 1005, QDate(2008, 4, 16), APRIL_E);
    t.commit();
}

} // namespace pdks::test
