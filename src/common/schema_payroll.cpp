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
    for (int i = 1; i <= 3; ++i)
        m << fDouble(QStringLiteral("FM%1KATSAYI").arg(i));
    for (int i = 1; i <= 3; ++i)
        m << fMoney(QStringLiteral("FM%1TUTAR").arg(i));
    m << fInt(QStringLiteral("ORANKULLAN")) << fDouble(QStringLiteral("BULUNMAMAKATSAYISI"))
      << fLong(QStringLiteral("MAZERETKESINTISI")) << fDouble(QStringLiteral("KESILECEKGUN"))
      << fDouble(QStringLiteral("YUVARLANACAKDEGER")) << fDouble(QStringLiteral("YUVARLAMANOKTA"));
    for (int i = 1; i <= 18; ++i)
        m << (i <= 7 ? fLong(QStringLiteral("CEZA%1").arg(i))
                     : fInt(QStringLiteral("CEZA%1").arg(i)));
    for (int i = 1; i <= 18; ++i)
        m << (i <= 7 ? fLong(QStringLiteral("CEZAKES%1").arg(i))
                     : fInt(QStringLiteral("CEZAKES%1").arg(i)));
    m << fSingle(QStringLiteral("GECKALMAKATSAYI")) << fSingle(QStringLiteral("ERKENCIKMAKATSAYI"))
      << fInt(QStringLiteral("ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL"))
      << fInt(QStringLiteral("ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL")) << fDeleted();
    s.add(PDKS_MDB, {QStringLiteral("MAASTANIMLARIT"), m, {}, {}});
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
    QList<Added> first{{QStringLiteral("ORANKULLAN"), 1}}; // old profiles pay by percentage
    for (int i = 1; i <= 3; ++i)
        first.append({QStringLiteral("FM%1TUTAR").arg(i), 0});
    QList<Added> second;
    for (int i = 8; i <= 18; ++i)
        second.append({QStringLiteral("CEZA%1").arg(i), 0});
    for (int i = 8; i <= 18; ++i)
        second.append({QStringLiteral("CEZAKES%1").arg(i), 0});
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
    const TableDef *def = Schema::instance().table(PDKS_MDB, table);
    for (const QList<Added> &group : upgradeGroups()) {
        const QStringList have = db.fields(table);
        QList<Added> missing;
        for (const Added &a : group)
            if (!have.contains(a.field, Qt::CaseInsensitive))
                missing.append(a);
        if (missing.isEmpty())
            continue;
        QStringList sets;
        QVariantList values;
        Transaction t(db);
        for (const Added &a : missing) {
            db.addField(table, *def->field(a.field));
            sets << a.field + QStringLiteral("=?");
            values << a.value;
        }
        db.execute(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QLatin1Char(','))),
                   values);
        t.commit();
    }
}

} // namespace pdks
