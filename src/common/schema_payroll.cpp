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
}

} // namespace pdks
