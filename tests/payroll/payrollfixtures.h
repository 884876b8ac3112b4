#pragma once

// Small builders the payroll tests share: persons with the fields the
// selection and the bulk advance read, ledger rows, a data folder with PDKS.MDB.

#include "common/dbfiles.h"
#include "common/tables.h"
#include "payroll/ledgers.h"
#include "support/testenv.h"

#include <QDate>

namespace pdks::test {

struct Payee
{
    qint64 sicil = 0;
    qint64 kart = 0;
    qint64 departman = 0;
    qint64 grup = 0;
    QVariant maas; // Null: not entered
    bool deleted = false;
};

inline qint64 addPayee(Database &db, const Payee &p)
{
    const qint64 key =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(DOSYANO),0)+1 FROM PERSONELT")).toLongLong();
    db.execute(
        QStringLiteral("INSERT INTO PERSONELT (DOSYANO,ADSOYAD,SICILNO,KARTNO,DEPARTMAN,GRUP,"
                       "MAAS,SILINDIMI) VALUES (?,?,?,?,?,?,?,?)"),
        {key, QStringLiteral("KİŞİ %1").arg(key), p.sicil, p.kart ? QVariant(p.kart) : QVariant(),
         p.departman, p.grup, p.maas, p.deleted ? QVariant(QStringLiteral("1")) : QVariant()});
    return key;
}

inline qint64 addLedgerRow(Database &db, Ledger l, qint64 person, double amount, const QDate &date,
                           const QString &note = {}, bool deleted = false)
{
    LedgerRow r;
    r.TUTAR = Currency::round(amount);
    r.date = date;
    r.PERSONELDOSYANO = person;
    r.NOT = note;
    const qint64 key = saveLedgerRow(db, l, r);
    if (deleted)
        deleteLedgerRow(db, l, key);
    return key;
}

} // namespace pdks::test
