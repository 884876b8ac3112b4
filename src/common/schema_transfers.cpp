#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addTransferTables(Schema &s)
{
    // RAPOR.MDB: the Link Güneş import's columns, one row per person; the
    // Tiger transfer empties it too.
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
    for (const char *c : cols) {
        const QString n = QString::fromLatin1(c);
        if (n.startsWith(QLatin1String("dt")))
            linkGunes.fields << fDate(n);
        else
            linkGunes.fields << fText(n, 255);
    }
    s.add(RAPOR_MDB, linkGunes);
}

} // namespace pdks
