/*
 * Registers the shift tables of PDKS.MDB: VARDIYAT, built up field by field in a fixed column
 * order; GRUPT, indexed on group code and date; and GECICIT, a table with one field.
 */
#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addShiftTables(Schema &s)
{
    // The fields are appended in column order, so the order of the statements below is the table's
    // layout.
    QList<FieldDef> v{fLong(QStringLiteral("DOSYANO")), fText(QStringLiteral("VARDIYAADI"), 20)};
    for (const char *n : {"BASLAMA", "BITIS", "GIRISTOLERANS", "CIKISTOLERANS"})
        v << fLong(QString::fromLatin1(n));
    // Each overtime start is followed by its end: FM1BASLAMA, FM1BITIS, FM2BASLAMA, and so on.
    for (int i = 1; i <= 4; ++i)
        v << fLong(QStringLiteral("FM%1BASLAMA").arg(i))
          << fLong(QStringLiteral("FM%1BITIS").arg(i));
    v << fLong(QStringLiteral("FMGECISSURESI"));
    for (int i = 1; i <= 3; ++i)
        v << fLong(QStringLiteral("ARA%1BASLAMA").arg(i))
          << fLong(QStringLiteral("ARA%1BITIS").arg(i));
    for (const char *n :
         {"GUNLUKPUANTAJ", "GUNDONUMU", "FMGECISSURESIGIRIS", "ONCEMESAIDOLACAK", "GUNUZATMA"})
        v << fLong(QString::fromLatin1(n));
    for (int i = 1; i <= 4; ++i)
        v << fLong(QStringLiteral("FM%1TIPI").arg(i));
    v << fLong(QStringLiteral("HANGIFMDENDUSULECEK")) << fLong(QStringLiteral("TATILMI"))
      << fText(QStringLiteral("OTOMATIKMI"), 1);
    // All eight OTOSAAT fields come before the eight OTOVARDIYA fields; they are not interleaved.
    for (int i = 1; i <= 8; ++i)
        v << fLong(QStringLiteral("OTOSAAT%1").arg(i));
    for (int i = 1; i <= 8; ++i)
        v << fLong(QStringLiteral("OTOVARDIYA%1").arg(i));
    // The deletion-mark field is the last of VARDIYAT's 52 columns.
    v << fLong(QStringLiteral("YUVARLAMANOKTA")) << fLong(QStringLiteral("YUVARLANACAKDEGER"))
      << fDeleted();
    s.add(PDKS_MDB, {QStringLiteral("VARDIYAT"), v, {}, {}});

    // The group calendar: one row per group and day.
    s.add(PDKS_MDB, {QStringLiteral("GRUPT"),
                     {fLong(QStringLiteral("GRUPKODU")), fText(QStringLiteral("GRUPADI"), 50),
                      fDate(QStringLiteral("TARIH")), fLong(QStringLiteral("VARDIYA")),
                      fText(QStringLiteral("VARDIYAADI"), 255), fDeleted()},
                     {},
                     {{QStringLiteral("GRUPKODU"), QStringLiteral("TARIH")}}});
    s.add(PDKS_MDB,
          {QStringLiteral("GECICIT"), {fLong(QStringLiteral("GRUBUNSONDOSYANOSU"))}, {}, {}});
}

} // namespace pdks
