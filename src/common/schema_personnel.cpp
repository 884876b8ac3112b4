/*
 * Describes the personnel tables: persons, departments and excuse types in PDKS_MDB, and the
 * annual leave settings and leave taken in YILLIKIZIN_MDB. The person table is the one whose
 * fields carry options: a unique card number and a mobile phone field marked lazy. It is also the
 * one table here with an index. All tables except the leave settings table end with SILINDIMI for
 * soft deletion.
 */
#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addPersonnelTables(Schema &s)
{
    // KARTNO is a Double, like SICILNO, so card numbers are held as numbers, not text.
    FieldDef kartNo = fDouble(QStringLiteral("KARTNO"));
    kartNo.unique = true; // Null on deleted persons, so the card is free again
    FieldDef cep = fText(QStringLiteral("CEPTELEFONU"), 50);
    cep.lazy = true; // added at start-up only when the table has rows
    // The field order matters wherever rows are given by position. addMissingRows pairs an initial
    // row's values with the first fields in this order.
    s.add(PDKS_MDB, {QStringLiteral("PERSONELT"),
                     {fLong(QStringLiteral("DOSYANO")),
                      fText(QStringLiteral("ADSOYAD"), 50),
                      kartNo,
                      fDouble(QStringLiteral("SICILNO")),
                      fLong(QStringLiteral("DEPARTMAN")),
                      fLong(QStringLiteral("TERMINAL")),
                      fDate(QStringLiteral("ISEGIRISTARIHI")),
                      fDate(QStringLiteral("ISTENCIKISTARIHI")),
                      fLong(QStringLiteral("GRUP")),
                      fLong(QStringLiteral("MAASTANIMI")),
                      fText(QStringLiteral("RESIMDOSYASI"), 255),
                      fText(QStringLiteral("SSK"), 25),
                      fText(QStringLiteral("ADRES"), 255),
                      fText(QStringLiteral("ILCE"), 50),
                      fText(QStringLiteral("IL"), 50),
                      fText(QStringLiteral("POSTAKODU"), 10),
                      fText(QStringLiteral("TELEFON"), 15),
                      cep,
                      fText(QStringLiteral("CINSIYET"), 10),
                      fMoney(QStringLiteral("MAAS")),
                      fText(QStringLiteral("SERINO"), 50),
                      fText(QStringLiteral("KIMLIKNO"), 50),
                      fText(QStringLiteral("BABA"), 25),
                      fText(QStringLiteral("ANA"), 25),
                      fText(QStringLiteral("DOGUMYERI"), 25),
                      fDate(QStringLiteral("DOGUMTARIHI")),
                      fText(QStringLiteral("MEDENIHALI"), 10),
                      fText(QStringLiteral("DINI"), 25),
                      fText(QStringLiteral("KANGRUBU"), 10),
                      fText(QStringLiteral("KIMLIKIL"), 25),
                      fText(QStringLiteral("KIMLIKILCE"), 25),
                      fText(QStringLiteral("MAHALLE"), 25),
                      fText(QStringLiteral("CILTNO"), 50),
                      fText(QStringLiteral("ASIRANO"), 50),
                      fText(QStringLiteral("SIRANO"), 50),
                      fText(QStringLiteral("VYER"), 25),
                      fText(QStringLiteral("VNEDENI"), 25),
                      fText(QStringLiteral("KAYITNO"), 50),
                      fDate(QStringLiteral("VTARIHI")),
                      fText(QStringLiteral("ONCEKISOYADI"), 25),
                      fDate(QStringLiteral("SONISLEMTARIHI")),
                      fDeleted()},
                     {},
                     // Runs read a person by key once a person; an older
                     // file gets the index when it is opened.
                     {{QStringLiteral("DOSYANO")}}});
    // Departments are keyed by DEPARTMANNO, not DOSYANO, so a RecordStore over this table must set
    // keyField. Departments carry a 255-character description.
    s.add(PDKS_MDB,
          {QStringLiteral("DEPARTMANT"),
           {fLong(QStringLiteral("DEPARTMANNO")), fText(QStringLiteral("DEPARTMANADI"), 25),
            fText(QStringLiteral("ACIKLAMA"), 255), fDeleted()},
           {}});
    // Excuse types: MCADI is 20 characters here, while MCISLEMT keeps a 30-character MCADI. The
    // remaining options are Integer fields.
    s.add(PDKS_MDB, {QStringLiteral("MCT"),
                     {fLong(QStringLiteral("DOSYANO")), fText(QStringLiteral("MCADI"), 20),
                      fInt(QStringLiteral("UCRETLIMI")), fInt(QStringLiteral("SAATLIKMI")),
                      fInt(QStringLiteral("UCRETLIHESAPLANACAKSURE")),
                      fInt(QStringLiteral("UCRETSIZHESAPLANACAKSURE")),
                      fInt(QStringLiteral("UCRETLIHESAPLANACAKGUN")),
                      fInt(QStringLiteral("UCRETSIZHESAPLANACAKGUN")),
                      fInt(QStringLiteral("HAFTASONUSURESIDAHILEDILSINMI")),
                      fInt(QStringLiteral("SUREGUNLUKPUANTAJDANMIHESAPLANSIN")),
                      fInt(QStringLiteral("CALISMAYIDIKKATEAL")), fDeleted()},
                     {}});

    // Annual leave: the one settings row (a missing row reads as the
    // defaults and is added at the first save) and the leave taken.
    QList<FieldDef> tanim;
    // Ten pairs of worked years and leave days: CALISILANYIL1 to 10, then HAKEDILENGUN1 to 10, all
    // Integer.
    for (int i = 1; i <= 10; ++i)
        tanim << fInt(QStringLiteral("CALISILANYIL%1").arg(i));
    for (int i = 1; i <= 10; ++i)
        tanim << fInt(QStringLiteral("HAKEDILENGUN%1").arg(i));
    // Four Boolean switches follow. The table has no key field and no SILINDIMI.
    for (const char *n : {"CUMARTESIDAHILMI", "PAZARDAHILMI", "RESMITATILDAHILMI", "DEVIRVARMI"})
        tanim << fBool(QString::fromLatin1(n));
    // No initial row is registered, so addMissingRows adds nothing to this table.
    s.add(YILLIKIZIN_MDB, {QStringLiteral("YILLIKIZINTANIM"), tanim, {}, {}});
    // Leave taken is keyed by DOSYANO and holds the person's key, the dates and the day count.
    // There is no index on PERSONELDOSYANO, unlike MCISLEMT.
    s.add(YILLIKIZIN_MDB,
          {QStringLiteral("YILLIKIZINISLEM"),
           {fLong(QStringLiteral("DOSYANO")), fLong(QStringLiteral("PERSONELDOSYANO")),
            fDate(QStringLiteral("BASLAMATARIHI")), fDate(QStringLiteral("BITISTARIHI")),
            fInt(QStringLiteral("GUN")), fDeleted()},
           {},
           {}});
}

} // namespace pdks
