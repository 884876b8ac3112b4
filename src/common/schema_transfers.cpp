#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

namespace {

// RAPOR.MDB: the Promaks line and its fields as text, one row per person,
// read by the Promaks report.
void addPromaksTable(Schema &s)
{
    TableDef t{QStringLiteral("PROMAKSBORDRO"), {}, {}, {}};
    t.fields << fText(QStringLiteral("SATIR"), 255);
    const char *const cols[] = {"dPersonelid",  "hSiraNo",        "hAyKodu",       "hYil",
                                "dtBasTar",     "dtBitTar",       "hSskGun",       "dcSskSaat",
                                "hFiilGun",     "dcFiilSaat",     "hHafTGun",      "dcHafTSaat",
                                "hYilIzinGun",  "dcYilIzinSaat",  "hUcrIzinGun",   "dcUcrIzinSaat",
                                "hDevamsizGun", "dcDevamsizSaat", "dcFazMesSaat1", "dcFazMesSaat2",
                                "dcFazMesSaat3"};
    for (const char *c : cols) {
        const QString n = QString::fromLatin1(c);
        if (n.startsWith(QLatin1String("dt")))
            t.fields << fDate(n);
        else if (n == QLatin1String("hSiraNo"))
            t.fields << fLong(n);
        else
            t.fields << fText(n, 255);
    }
    s.add(RAPOR_MDB, t);
}

} // namespace

void addTransferTables(Schema &s)
{
    addPromaksTable(s);

    // RAPOR.MDB: the Link Güneş import's columns, one row per person; the
    // Tiger transfer empties it too. Dates in the "dt" columns, the figures
    // the run writes as text in text columns, every other figure a number.
    TableDef linkGunes{QStringLiteral("LINKGUNES"), {}, {}, {}};
    const char *const cols[] = {
        "dPersonelid",    "hSiraNo",          "hAyKodu",        "hYil",          "dtBasTar",
        "dtBitTar",       "hSskGun",          "dcSskSaat",      "hSskGunIzn",    "dcSskSaatIzn",
        "hFiilGun",       "dcFiilSaat",       "hHafTGun",       "dcHafTSaat",    "hResTGun",
        "dcResTSaat",     "hYilIzinGun",      "dcYilIzinSaat",  "hUcrIzinGun",   "dcUcrIzinSaat",
        "hUcrsizIzinGun", "dcUcrsizIzinSaat", "hMazIzinGun",    "dcMazIzinSaat", "hHasIzinGun",
        "dcHasIzinSaat",  "hDevamsizGun",     "dcDevamsizSaat", "hFazMesGun1",   "dcFazMesSaat1",
        "hFazMesGun2",    "dcFazMesSaat2",    "hFazMesGun3",    "dcFazMesSaat3", "hFazMesGun4",
        "dcFazMesSaat4",  "hFazMesGun5",      "dcFazMesSaat5",  "hTatMesGun",    "dcTatMesSaat",
        "hGecMesGun",     "dcGecMesSaat",     "hGecVrdGun",     "dcGecVrdSaat",  "sEksikGunNeden",
        "hRaporGun",      "dcRaporSaat"};
    const QStringList texts{QStringLiteral("dPersonelid"),      QStringLiteral("hUcrIzinGun"),
                            QStringLiteral("dcUcrIzinSaat"),    QStringLiteral("hUcrsizIzinGun"),
                            QStringLiteral("dcUcrsizIzinSaat"), QStringLiteral("dcDevamsizSaat"),
                            QStringLiteral("dcFazMesSaat1"),    QStringLiteral("dcFazMesSaat2"),
                            QStringLiteral("dcFazMesSaat3")};
    for (const char *c : cols) {
        const QString n = QString::fromLatin1(c);
        if (n.startsWith(QLatin1String("dt")))
            linkGunes.fields << fDate(n);
        else if (texts.contains(n))
            linkGunes.fields << fText(n, 255);
        else
            linkGunes.fields << fLong(n);
    }
    s.add(RAPOR_MDB, linkGunes);

    // RAPOR.MDB: the ETA6 transfer's key and first two overtime texts per person.
    s.add(RAPOR_MDB,
          {QStringLiteral("ETA6"),
           {fText(QStringLiteral("SICILNO"), 255), fText(QStringLiteral("FAZLAMESAI1"), 255),
            fText(QStringLiteral("FAZLAMESAI2"), 255)},
           {},
           {}});
}

} // namespace pdks
