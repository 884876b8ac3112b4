/*
 * Describes the payroll tables: the salary profile table in PDKS_MDB and the report staging tables
 * in RAPOR_MDB. It also registers the in-place upgrade that completes an older profile table.
 * Every report table starts with the period's start and end dates, followed by fields built from
 * short name lists as 255-character text or currency. upgradeProfileTable adds each missing group
 * of fields and fills every existing row with each field's default in one transaction per group.
 */
#include "common/schema.h"
#include "common/tables.h"

namespace pdks {

void addPayrollTables(Schema &s)
{
    // Salary and timesheet profiles.
    QList<FieldDef> m{fLong(QStringLiteral("DOSYANO")), fText(QStringLiteral("MAASTANIMIADI"), 255),
                      fDouble(QStringLiteral("AYLIKPUANTAJ")),
                      fDouble(QStringLiteral("GUNLUKPUANTAJ")),
                      fInt(QStringLiteral("HESAPDONEMIGUNSAYISI"))};
    // FM1KATSAYI to FM3KATSAYI are Double, followed by FM1TUTAR to FM3TUTAR as Currency.
    for (int i = 1; i <= 3; ++i)
        m << fDouble(QStringLiteral("FM%1KATSAYI").arg(i));
    for (int i = 1; i <= 3; ++i)
        m << fMoney(QStringLiteral("FM%1TUTAR").arg(i));
    m << fInt(QStringLiteral("ORANKULLAN")) << fDouble(QStringLiteral("BULUNMAMAKATSAYISI"))
      << fLong(QStringLiteral("MAZERETKESINTISI")) << fDouble(QStringLiteral("KESILECEKGUN"))
      << fDouble(QStringLiteral("YUVARLANACAKDEGER")) << fDouble(QStringLiteral("YUVARLAMANOKTA"));
    // CEZA1 to CEZA7 are Long and CEZA8 to CEZA18 are Integer, and CEZAKES follows the same split.
    // The Integer ones are those the second upgrade group adds.
    for (int i = 1; i <= 18; ++i)
        m << (i <= 7 ? fLong(QStringLiteral("CEZA%1").arg(i))
                     : fInt(QStringLiteral("CEZA%1").arg(i)));
    for (int i = 1; i <= 18; ++i)
        m << (i <= 7 ? fLong(QStringLiteral("CEZAKES%1").arg(i))
                     : fInt(QStringLiteral("CEZAKES%1").arg(i)));
    // SILINDIMI closes the list, after the two flags that the second upgrade group also adds.
    m << fSingle(QStringLiteral("GECKALMAKATSAYI")) << fSingle(QStringLiteral("ERKENCIKMAKATSAYI"))
      << fInt(QStringLiteral("ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL"))
      << fInt(QStringLiteral("ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL")) << fDeleted();
    // The table has no index and no initial row. A new file gets the whole table, and an older one
    // is completed by upgradeProfileTable.
    s.add(PDKS_MDB, {QStringLiteral("MAASTANIMLARIT"), m, {}, {}});

    // RAPOR.MDB: the payroll reports' staging tables, emptied and refilled by their runs.
    auto table = [&s](const char *name, const QList<FieldDef> &fields) {
        // Every report row carries its period first, then the table's own fields.
        QList<FieldDef> f{fDate(QStringLiteral("BASLAMATARIHI")),
                          fDate(QStringLiteral("BITISTARIHI"))};
        s.add(RAPOR_MDB, {QString::fromLatin1(name), f + fields, {}, {}});
    };
    // texts and money turn names into 255-character Text or Currency fields, keeping their order.
    auto texts = [](std::initializer_list<const char *> names) {
        QList<FieldDef> f;
        for (const char *n : names)
            f << fText(QString::fromLatin1(n), 255);
        return f;
    };
    auto money = [](std::initializer_list<const char *> names) {
        QList<FieldDef> f;
        for (const char *n : names)
            f << fMoney(QString::fromLatin1(n));
        return f;
    };
    // AD, DEPARTMAN and SICIL are text and MAAS is Double. Most tables below start with these
    // after the dates.
    const QList<FieldDef> who = texts({"AD", "DEPARTMAN", "SICIL"})
                                << fDouble(QStringLiteral("MAAS"));
    // For example, BORDRO gets 2 dates, 4 person fields and 8 currency fields: 14 fields.
    table("BORDRO",
          who + money({"NORMAL", "FM1", "FM2", "FM3", "AVANS", "EKODEME", "BORC", "HAKEDIS"}));
    // Unlike BORDRO, UCRETLIGUNTOPLAMI comes last as Single.
    table("BORDRO_2", who + money({"BORCTUTAR", "AVANS", "EKODEME", "HAKEDIS"})
                          << fSingle(QStringLiteral("UCRETLIGUNTOPLAMI")));
    // Hours are text of size 255, amounts are Currency, and CALISILANGUN is the one Double among
    // them.
    table(
        "BORDRODETAYLI",
        who + texts({"NORMALSURE"}) + QList<FieldDef>{fDouble(QStringLiteral("CALISILANGUN"))} +
            texts({"UCRETLIIZINSURE", "UCRETLIIZINGUN", "UCRETSIZIZINSURE", "UCRETSIZIZINGUN",
                   "DEVAMSIZGUN", "BORCSURE", "FM1", "FM2", "FM3"}) +
            money({"FM1TUTAR", "FM2TUTAR", "FM3TUTAR", "EKODEME", "AVANS", "HAKEDIS", "NORMALTUTAR",
                   "UCRETLIIZINTUTAR", "UCRETSIZIZINTUTAR", "DEVAMSIZGUNTUTAR", "BORCTUTAR"}));
    const QList<FieldDef> overtime =
        who + texts({"FM1SAAT", "FM2SAAT", "FM3SAAT"}) +
        money({"FM1TUTAR", "FM2TUTAR", "FM3TUTAR", "ODENECEKMESAITUTARI"});
    // The two overtime tables share one field list.
    table("FMRAPORU", overtime);
    table("FMRAPORU_ZARF", overtime);
    // The hour columns come last here, after the amounts.
    table("DERUBORDRO",
          who + money({"NORMAL"}) + QList<FieldDef>{fDouble(QStringLiteral("UCRETLIGUNSAYISI"))} +
              money({"FM1", "FM2", "AVANS", "DIGERKESINTI1", "DIGERKESINTI2", "DIGERKESINTI3",
                     "EKODEME", "BORC", "TOPLAMKAZANC", "TOPLAMKESINTI", "HAKEDIS"}) +
              texts({"FM1SAAT", "FM2SAAT", "BORCSAAT"}));
    // Ledger lists: the person and the period total of the ledger.
    const QList<FieldDef> ledger = texts({"AD", "DEPARTMAN"})
                                   << fDate(QStringLiteral("ISEGIRIS"))
                                   << fText(QStringLiteral("KARTNO"), 255);
    // Four tables with the same fields, each totalled in AVANSTOPLAMI. The next loop does the same
    // with EKODEMETOPLAMI.
    for (const char *name : {"AVANSLISTESI", "DIGERKESINTI1", "DIGERKESINTI2", "DIGERKESINTI3"})
        table(name, ledger + money({"AVANSTOPLAMI"}));
    for (const char *name : {"EKODEMELISTESI", "DIGEREKODEME1", "DIGEREKODEME2", "DIGEREKODEME3"})
        table(name, ledger + money({"EKODEMETOPLAMI"}));
    // The detailed list puts a date and a 255-character note between the person fields and the
    // total.
    table("AVANSLISTESIDETAYLI", ledger +
                                     QList<FieldDef>{fDate(QStringLiteral("KESILECEGITARIH")),
                                                     fText(QStringLiteral("NOT"), 255)} +
                                     money({"AVANSTOPLAMI"}));
    // Text payslips: one block per person.
    for (const char *name : {"KISISELBORDRO", "MESAIPUSULASI"})
        s.add(RAPOR_MDB, {QString::fromLatin1(name), {fMemo(QStringLiteral("SATIR"))}, {}, {}});
    // The upgrade is only stored here. runUpgrades calls it later with an open database, by which
    // time the schema it reads is complete.
    s.addUpgrade(PDKS_MDB, upgradeProfileTable);
}

namespace {

// A field the upgrades add, with the value every existing row gets.
struct Added
{
    QString field;
    QVariant value;
};

// The two generations of fields an older profile table may lack, in the
// order they are added. Each field is added and filled only when missing, so
// a group found partly present is completed without touching what it had.
QList<QList<Added>> upgradeGroups()
{
    // Every existing row gets ORANKULLAN 1 and FM1TUTAR to FM3TUTAR 0.
    QList<Added> first{{QStringLiteral("ORANKULLAN"), 1}}; // old profiles pay by percentage
    for (int i = 1; i <= 3; ++i)
        first.append({QStringLiteral("FM%1TUTAR").arg(i), 0});
    QList<Added> second;
    // CEZA8 to CEZA18 and then CEZAKES8 to CEZAKES18 make 22 fields, all filled with 0.
    for (int i = 8; i <= 18; ++i)
        second.append({QStringLiteral("CEZA%1").arg(i), 0});
    for (int i = 8; i <= 18; ++i)
        second.append({QStringLiteral("CEZAKES%1").arg(i), 0});
    // A 30-day period and factors of 1 for late arrival and early leave. The two flags that follow
    // start at 0.
    second.append({QStringLiteral("HESAPDONEMIGUNSAYISI"), 30});
    second.append({QStringLiteral("GECKALMAKATSAYI"), 1});
    second.append({QStringLiteral("ERKENCIKMAKATSAYI"), 1});
    second.append({QStringLiteral("ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL"), 0});
    second.append({QStringLiteral("ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL"), 0});
    return {first, second};
}

} // namespace

void upgradeProfileTable(Database &db)
{
    const QString table = QStringLiteral("MAASTANIMLARIT");
    if (!db.hasTable(table))
        return; // a new table is created whole
    // Each added field takes its type from the schema's description, so every name in
    // upgradeGroups must be a field of MAASTANIMLARIT there.
    const TableDef *def = Schema::instance().table(PDKS_MDB, table);
    for (const QList<Added> &group : upgradeGroups()) {
        // Fields are reread for each group, so the second group sees what the first one added.
        const QStringList have = db.fields(table);
        QList<Added> missing;
        for (const Added &a : group)
            if (!have.contains(a.field, Qt::CaseInsensitive))
                missing.append(a);
        if (missing.isEmpty())
            continue;
        QStringList sets;
        QVariantList values;
        // One transaction per group commits the new columns together with their values.
        Transaction t(db);
        for (const Added &a : missing) {
            db.addField(table, *def->field(a.field));
            sets << a.field + QStringLiteral("=?");
            values << a.value;
        }
        // There is no WHERE, so every row, marked deleted or not, gets the value. For example, a
        // table lacking only GECKALMAKATSAYI gets "UPDATE MAASTANIMLARIT SET GECKALMAKATSAYI=?"
        // bound to 1.
        db.execute(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QLatin1Char(','))),
                   values);
        t.commit();
    }
}

} // namespace pdks
