/*
 * Registers the report tables with a Schema: one settings table in PDKS.MDB, seeded with a single
 * row, and the staging tables of RAPOR.MDB. Most staging tables are built by the local staging()
 * helper, which sets a fixed column order: the two period dates when dated, then the 255-character
 * text fields, then the extra fields in `more`, then the listed-person text field when listed. The
 * two head-count tables are written out by hand because they carry only a start date. Every
 * TableDef here leaves its last two parts empty.
 */
#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

namespace {

// A staging table of RAPOR.MDB: the two period dates first when `dated`,
// then text fields, then the listed-person field when `listed`.
TableDef staging(const char *name, bool dated, const QStringList &texts, bool listed,
                 const QList<FieldDef> &more = {})
{
    // Only the field list is filled below; the other parts stay empty.
    TableDef t{QString::fromLatin1(name), {}, {}, {}};
    // Dated tables always start with BASLAMATARIHI and BITISTARIHI, in that order.
    if (dated)
        t.fields << fDate(QStringLiteral("BASLAMATARIHI")) << fDate(QStringLiteral("BITISTARIHI"));
    // The list order is the column order, and every entry becomes a 255-character text field.
    for (const QString &f : texts)
        t.fields << fText(f, 255);
    // The extra fields go between the texts and the listed-person field. For example,
    // KANGRUBULISTESI ends SICILNO, TOPLAMKISI, LISTELENENPERSONELSAYISI.
    t.fields << more;
    if (listed)
        t.fields << fText(QStringLiteral("LISTELENENPERSONELSAYISI"), 255);
    return t;
}

} // namespace

void addReportTables(Schema &s)
{
    // Rounding of the period totals: exactly one row, edited and never added.
    s.add(PDKS_MDB, {QStringLiteral("RAPORAYARLARIT"),
                     {fDouble(QStringLiteral("YUVARLAMANOKTA")),
                      fDouble(QStringLiteral("YUVARLANACAKDEGER"))},
                     {},
                     {}});
    // The seeded values follow field order: YUVARLAMANOKTA, then YUVARLANACAKDEGER.
    s.addInitialRow(PDKS_MDB, QStringLiteral("RAPORAYARLARIT"), {0, 0});

    // RAPOR.MDB: one staging table per report, emptied and refilled by its run.
    const bool D = true, L = true;
    // The resulting table has 14 fields: 2 dates, 11 texts and the listed-person field.
    s.add(RAPOR_MDB, staging("GIRISCIKIS", D,
                             {"TARIH", "ADSOYAD", "DEPARTMAN", "KARTNO", "SICILNO", "GIRIS",
                              "CIKIS", "TOPLAM", "NORMAL", "MC", "ACIKLAMA"},
                             L));
    // Personnel lists.
    s.add(RAPOR_MDB, staging("PERSONELLISTESI", false,
                             {"AD", "DEPARTMAN", "GRUP", "ISEGIRIS", "KARTNO", "SICILNO"}, L));
    // Every column, dates and the salary included, is kept as text here.
    s.add(RAPOR_MDB,
          staging("PERSONELMAASLISTESI", false,
                  {"AD", "KARTNO", "SSK", "DEPARTMAN", "DOGUMTARIHI", "ISEGIRISTARIHI", "MAAS"},
                  L));
    // TOPLAMKISI is the only number column, passed through `more` so it sits before the
    // listed-person field.
    s.add(RAPOR_MDB,
          staging("KANGRUBULISTESI", false, {"AD", "DEPARTMAN", "KANGRUBU", "KARTNO", "SICILNO"}, L,
                  {fDouble(QStringLiteral("TOPLAMKISI"))}));
    // Daily exception lists.
    s.add(RAPOR_MDB,
          staging("GELENLER", D,
                  {"TARIH", "ADSOYAD", "KARTNO", "SICILNO", "GIRIS", "MC", "DEPARTMAN"}, L));
    // This is the same layout as GELENLER without GIRIS and MC.
    s.add(RAPOR_MDB,
          staging("GELMEYENLER", D, {"TARIH", "ADSOYAD", "KARTNO", "SICILNO", "DEPARTMAN"}, L));
    // The lateness length and the excuse times are kept as text, like every other column here.
    s.add(RAPOR_MDB,
          staging("GECKALANLAR", D,
                  {"TARIH", "ADSOYAD", "KARTNO", "SICILNO", "GECKALMASURESI", "STDBASLAMA", "GIRIS",
                   "DEPARTMAN", "MAZERETADI", "MAZERETBASLAMA", "MAZERETBITIS"},
                  L));
    s.add(RAPOR_MDB, staging("ERKENCIKANLAR", D,
                             {"TARIH", "ADSOYAD", "KARTNO", "SICILNO", "ERKENCIKMASURESI",
                              "STDBITIS", "CIKIS", "DEPARTMAN"},
                             L));
    s.add(RAPOR_MDB,
          staging("FMESAI", D,
                  {"TARIH", "ADSOYAD", "SICILNO", "KARTNO", "FM1", "FM2", "FM3", "DEPARTMAN"}, L));
    s.add(RAPOR_MDB, staging("MAZERET", D,
                             {"TARIH", "AD", "SICILNO", "ISEGIRIS", "MAZERET", "DEPARTMAN",
                              "MAZERETBASLAMA", "MAZERETBITIS"},
                             L));
    s.add(RAPOR_MDB,
          staging("EKSIKKART", D,
                  {"AD", "DEPARTMAN", "SICILNO", "KARTNO", "TARIH", "HAREKETSAYISI"}, L));
    // Cost report: one row of totals.
    s.add(RAPOR_MDB, staging("MALIYET", D, {"TARIH"}, false,
                             {fDouble(QStringLiteral("TOPLAMGELENPERSONEL")),
                              fDouble(QStringLiteral("TOPLAMCALISANMALIYETI")),
                              fDouble(QStringLiteral("TOPLAMYEMEKMALIYETI")),
                              fDouble(QStringLiteral("TOPLAMSIGORTAMALIYETI")),
                              fDouble(QStringLiteral("TOPLAMMALIYET"))}));
    // Workforce distribution: count rows.
    s.add(RAPOR_MDB, staging("CINSIYETEGORECALISANLAR", false, {"CINSIYET"}, false,
                             {fDouble(QStringLiteral("SAYI"))}));
    // The table has no dates and no listed-person field: a group text column and one number
    // column.
    s.add(RAPOR_MDB,
          staging("YASDAGILIMI", false, {"YASGRUBU"}, false, {fDouble(QStringLiteral("TOPLAM"))}));
    // Timesheets: one text block per person (the transfers reuse PUANTAJ).
    s.add(RAPOR_MDB, staging("PUANTAJ", D, {}, false, {fMemo(QStringLiteral("SATIR"))}));
    // The layout matches PUANTAJ: the two dates and one memo line.
    s.add(RAPOR_MDB, staging("DETAYLIPUANTAJ", D, {}, false, {fMemo(QStringLiteral("SATIR"))}));
    // Period totals.
    const QStringList totals{
        "AD",           "SICILNO",       "KARTNO",         "GRUP",         "NORMAL",
        "TOPLAM",       "VHT",           "BORC",           "FM1",          "FM2",
        "FM3",          "UCRETLIMCSURE", "UCRETSIZMCSURE", "UCRETLIMCGUN", "UCRETSIZMCGUN",
        "CALISILANGUN", "DEVAMSIZGUN",   "HTGUN"};
    // The table has 20 fields: 2 dates and the 18 shared totals, with no listed-person field.
    s.add(RAPOR_MDB, staging("TOPLAM", D, totals, false));
    // The shared totals plus five more texts give 23 text columns, or 25 fields with the dates.
    s.add(RAPOR_MDB,
          staging("TOPLAMDETAYLI", D,
                  totals + QStringList{"GECKALMA", "ERKENCIKMA", "MCULI", "MCUSZ", "DEPARTMAN"},
                  false));
    // This is TOPLAM's layout with one number column, MESAIBOLU2, added at the end.
    s.add(RAPOR_MDB,
          staging("FMTOPLAM", D, totals, false, {fDouble(QStringLiteral("MESAIBOLU2"))}));
    // Head counts of one day.
    const QList<FieldDef> counts{fDouble(QStringLiteral("GENELMEVCUT")),
                                 fDouble(QStringLiteral("HAZIRMEVCUT"))};
    // The table is built by hand because it has a start date but no end date. Its 7 fields are the
    // date, DEPARTMAN, the two shared counts and three number columns.
    s.add(RAPOR_MDB,
          {QStringLiteral("MEVCUT"),
           QList<FieldDef>{fDate(QStringLiteral("BASLAMATARIHI")),
                           fText(QStringLiteral("DEPARTMAN"), 255)}
               << counts << fDouble(QStringLiteral("IZINLIUCRETLI"))
               << fDouble(QStringLiteral("IZINLIUCRETSIZ")) << fDouble(QStringLiteral("DEVAMSIZ")),
           {},
           {}});
    // The table has 5 fields: the start date, VARDIYA, the shared counts and GELMEYEN.
    s.add(RAPOR_MDB, {QStringLiteral("VARDIYABAZINDAMEVCUT"),
                      QList<FieldDef>{fDate(QStringLiteral("BASLAMATARIHI")),
                                      fText(QStringLiteral("VARDIYA"), 255)}
                          << counts << fDouble(QStringLiteral("GELMEYEN")),
                      {},
                      {}});
    // The annual leave book: one row per text line.
    s.add(RAPOR_MDB,
          staging("YILLIKIZINDEFTERI", false, {}, false, {fMemo(QStringLiteral("SATIR"))}));
}

} // namespace pdks
