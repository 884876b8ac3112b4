/*
 * Describes the engine's tables. PDKS_MDB gets the excuse entries and the stored per-day results.
 * GECICI_MDB gets the working copies of clock movements (GECICIHAREKETT, indexed on card and time)
 * and of group shifts. KISISELTAKVIM_MDB gets the personal shift calendar, which holds the person
 * as a Double PERSONELDOSYANO and is indexed on person and date. The day-result field list is
 * built in code from loops and name lists, so its field order follows them.
 */
#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

// Each entry gives the table name, its fields, an empty third part and the groups of fields
// indexed together.
void addEngineTables(Schema &s)
{
    // Excuses entered against persons.
    s.add(PDKS_MDB,
          {QStringLiteral("MCISLEMT"),
           {fLong(QStringLiteral("DOSYANO")), fLong(QStringLiteral("PERSONELDOSYANO")),
            fLong(QStringLiteral("MCKODU")), fText(QStringLiteral("MCADI"), 30),
            fDate(QStringLiteral("BASLAMATARIHI")), fLong(QStringLiteral("BASLAMASAAT")),
            fDate(QStringLiteral("BITISTARIHI")), fLong(QStringLiteral("BITISSAAT")), fDeleted()},
           {},
           {{QStringLiteral("PERSONELDOSYANO")}}});

    // Stored day results, one row per person and day.
    QList<FieldDef> h{
        fLong(QStringLiteral("VT_DOSYANO")),       fDate(QStringLiteral("VT_TARIH")),
        fText(QStringLiteral("VT_SICILNO")),       fText(QStringLiteral("VT_KARTNO")),
        fText(QStringLiteral("VT_ISEGIRIS")),      fLong(QStringLiteral("VT_DEPARTMANKODU")),
        fText(QStringLiteral("VT_DEPARTMANADI")),  fInt(QStringLiteral("VT_GRUPKODU")),
        fText(QStringLiteral("VT_GRUPADI")),       fDouble(QStringLiteral("VT_VARDIYAKODU")),
        fText(QStringLiteral("VT_VARDIYAADI"), 30)};
    // Five in-and-out pairs alternate, from VT_GIRIS1, VT_CIKIS1 through VT_GIRIS5, VT_CIKIS5: ten
    // text fields.
    for (int i = 1; i <= 5; ++i)
        h << fText(QStringLiteral("VT_GIRIS%1").arg(i))
          << fText(QStringLiteral("VT_CIKIS%1").arg(i));
    // Overtime, normal, total and excuse values are text fields of the default size 50.
    for (const char *n : {"VT_FM1", "VT_FM2", "VT_FM3", "VT_NORMAL", "VT_TOPLAM", "VT_MAZERET"})
        h << fText(QString::fromLatin1(n));
    // These three break the run of text fields: one Integer and two Date fields.
    h << fInt(QStringLiteral("VT_MAZERETDOSYANO")) << fDate(QStringLiteral("VT_GECKALMA"))
      << fDate(QStringLiteral("VT_ERKENCIKMA"));
    // The debt, day count and excuse time values are also text of size 50.
    for (const char *n :
         {"VT_BORC", "VT_CALISILANGUN", "VT_HTGUN", "VT_UCRETLIMCGUN", "VT_UCRETSIZMCGUN",
          "VT_UCRETLIMCSURE", "VT_UCRETSIZMCSURE", "VT_MAZERETLIIKENCALISILANSURE",
          "VT_MAZERETLIIKENUCRETLICALISMA", "VT_MAZERETLIIKENUCRETSIZCALISMA", "VT_VHT"})
        h << fText(QString::fromLatin1(n));
    // These close the list, 42 fields in all.
    h << fInt(QStringLiteral("VT_TATILMI")) << fDate(QStringLiteral("VT_STDBASLAMA"));
    // The index is on person and date together, in line with one row per person and day.
    s.add(PDKS_MDB, {QStringLiteral("HESAPLANMISBILGILERT"),
                     h,
                     {},
                     {{QStringLiteral("VT_DOSYANO"), QStringLiteral("VT_TARIH")}}});

    // Working copies of one run.
    s.add(GECICI_MDB, {QStringLiteral("GECICIHAREKETT"),
                       {fLong(QStringLiteral("DOSYANO")), fDate(QStringLiteral("TARIH")),
                        fDate(QStringLiteral("SAAT")), fDouble(QStringLiteral("KART")), fDeleted()},
                       {},
                       {{QStringLiteral("KART"), QStringLiteral("SAAT")}}});
    // Group shifts are indexed on group and date. The shift name here takes up to 255 characters.
    s.add(GECICI_MDB, {QStringLiteral("GECICIGRUPT"),
                       {fLong(QStringLiteral("GRUPKODU")), fText(QStringLiteral("GRUPADI"), 50),
                        fDate(QStringLiteral("TARIH")), fLong(QStringLiteral("VARDIYA")),
                        fText(QStringLiteral("VARDIYAADI"), 255), fDeleted()},
                       {},
                       {{QStringLiteral("GRUPKODU"), QStringLiteral("TARIH")}}});

    // A person's own shift for a day.
    s.add(KISISELTAKVIM_MDB,
          {QStringLiteral("KISISELTAKVIMT"),
           {fInt(QStringLiteral("VARDIYA")), fDate(QStringLiteral("TARIH")),
            fText(QStringLiteral("GRUPADI"), 50), fLong(QStringLiteral("GRUPKODU")), fDeleted(),
            fText(QStringLiteral("VARDIYAADI"), 160), fDouble(QStringLiteral("PERSONELDOSYANO"))},
           {},
           {{QStringLiteral("PERSONELDOSYANO"), QStringLiteral("TARIH")}}});
}

} // namespace pdks
