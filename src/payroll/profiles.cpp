/*
 * Maps salary profiles between ProfileRecord and the MAASTANIMLARIT table through one RecordStore,
 * which lists, reads, writes and marks rows. Writes send the field list from fieldValues. Reads
 * fetch the row, and when a later-generation field is missing they upgrade the table and read
 * again. Integer fields are rounded from the stored doubles. The typed-number helpers parse and
 * show the three fields the window takes as free text, in the Turkish format with a fallback to a
 * point.
 */
#include "payroll/profiles.h"

#include "common/dbfiles.h"
#include "common/recordstore.h"
#include "common/schema.h"
#include "common/tables.h"
#include "common/timefmt.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace pdks {

namespace {

// Every function here goes through this store, keyed by DOSYANO, with MAASTANIMIADI as the name
// that lists show.
const RecordStore STORE{PDKS_MDB, QStringLiteral("MAASTANIMLARIT"), QStringLiteral("DOSYANO"),
                        QStringLiteral("MAASTANIMIADI")};

// Every stored field but SILINDIMI, in the table's order, with its value.
QList<QPair<QString, QVariant>> fieldValues(const ProfileRecord &p)
{
    // Names and values are paired here, so saveProfile's column list and bound values cannot fall
    // out of step.
    QList<QPair<QString, QVariant>> v{
        {QStringLiteral("MAASTANIMIADI"), p.MAASTANIMIADI},
        {QStringLiteral("AYLIKPUANTAJ"), p.AYLIKPUANTAJ},
        {QStringLiteral("GUNLUKPUANTAJ"), p.GUNLUKPUANTAJ},
        {QStringLiteral("HESAPDONEMIGUNSAYISI"), p.HESAPDONEMIGUNSAYISI}};
    for (int i = 0; i < 3; ++i)
        v.append({QStringLiteral("FM%1KATSAYI").arg(i + 1), p.FMKATSAYI[i]});
    for (int i = 0; i < 3; ++i)
        v.append({QStringLiteral("FM%1TUTAR").arg(i + 1), p.FMTUTAR[i]});
    v.append({QStringLiteral("ORANKULLAN"), p.ORANKULLAN});
    v.append({QStringLiteral("BULUNMAMAKATSAYISI"), p.BULUNMAMAKATSAYISI});
    v.append({QStringLiteral("MAZERETKESINTISI"), 1});
    v.append({QStringLiteral("KESILECEKGUN"), p.KESILECEKGUN});
    v.append({QStringLiteral("YUVARLANACAKDEGER"), p.YUVARLANACAKDEGER});
    v.append({QStringLiteral("YUVARLAMANOKTA"), p.YUVARLAMANOKTA});
    for (int i = 0; i < 18; ++i)
        v.append({QStringLiteral("CEZA%1").arg(i + 1), p.CEZA[i]});
    for (int i = 0; i < 18; ++i)
        v.append({QStringLiteral("CEZAKES%1").arg(i + 1), p.CEZAKES[i]});
    v.append({QStringLiteral("GECKALMAKATSAYI"), p.GECKALMAKATSAYI});
    v.append({QStringLiteral("ERKENCIKMAKATSAYI"), p.ERKENCIKMAKATSAYI});
    v.append({QStringLiteral("ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL"),
              p.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL});
    v.append({QStringLiteral("ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL"),
              p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL});
    return v;
}

double num(const QSqlRecord &r, const QString &f)
{
    return r.value(f).toDouble();
}

int whole(const QSqlRecord &r, const QString &f)
{
    // Rounds the stored double to the nearest integer, halves away from zero, so 2.5 reads as 3. A
    // Null gives 0.
    return int(std::llround(r.value(f).toDouble()));
}

// A number in the Turkish format, or with a point; no group separators.
std::optional<double> typedNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The Turkish locale reads a comma as the decimal sign. With group separators refused, "1.5"
    // fails here and is then read by the C locale as 1.5.
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::RejectGroupSeparator);
    double v = tr.toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    // An empty text, a text neither format accepts, or an infinite value gives no number.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

void TABLOYAYENIALANLARIEKLE05122004(Database &db)
{
    // Both names run the same upgrade routine.
    upgradeProfileTable(db);
}

void TABLOYAYENIALANLARIEKLE(Database &db)
{
    upgradeProfileTable(db);
}

QList<KeyedRow> profileRows(Database &db)
{
    return STORE.list(db);
}

std::optional<ProfileRecord> readProfile(Database &db, qint64 key)
{
    std::optional<QSqlRecord> r = STORE.row(db, key);
    if (!r)
        return std::nullopt;
    // A field of the later generation missing: upgrade and read again.
    if (r->indexOf(QStringLiteral("ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL")) < 0 ||
        r->indexOf(QStringLiteral("ORANKULLAN")) < 0) {
        // Only when a field is missing is the table upgraded. The row is fetched again so the
        // record holds the new fields.
        TABLOYAYENIALANLARIEKLE(db);
        r = STORE.row(db, key);
        if (!r)
            return std::nullopt;
    }
    // Fields are read by name, so the column order in the table does not matter here.
    ProfileRecord p;
    p.DOSYANO = r->value(QStringLiteral("DOSYANO")).toLongLong();
    p.MAASTANIMIADI = r->value(QStringLiteral("MAASTANIMIADI")).toString();
    p.AYLIKPUANTAJ = num(*r, QStringLiteral("AYLIKPUANTAJ"));
    p.GUNLUKPUANTAJ = num(*r, QStringLiteral("GUNLUKPUANTAJ"));
    p.HESAPDONEMIGUNSAYISI = whole(*r, QStringLiteral("HESAPDONEMIGUNSAYISI"));
    for (int i = 0; i < 3; ++i) {
        p.FMKATSAYI[i] = num(*r, QStringLiteral("FM%1KATSAYI").arg(i + 1));
        p.FMTUTAR[i] = num(*r, QStringLiteral("FM%1TUTAR").arg(i + 1));
    }
    p.ORANKULLAN = whole(*r, QStringLiteral("ORANKULLAN"));
    p.BULUNMAMAKATSAYISI = num(*r, QStringLiteral("BULUNMAMAKATSAYISI"));
    p.MAZERETKESINTISI = whole(*r, QStringLiteral("MAZERETKESINTISI"));
    p.KESILECEKGUN = num(*r, QStringLiteral("KESILECEKGUN"));
    p.YUVARLANACAKDEGER = num(*r, QStringLiteral("YUVARLANACAKDEGER"));
    p.YUVARLAMANOKTA = num(*r, QStringLiteral("YUVARLAMANOKTA"));
    for (int i = 0; i < 18; ++i) {
        p.CEZA[i] = whole(*r, QStringLiteral("CEZA%1").arg(i + 1));
        p.CEZAKES[i] = whole(*r, QStringLiteral("CEZAKES%1").arg(i + 1));
    }
    p.GECKALMAKATSAYI = num(*r, QStringLiteral("GECKALMAKATSAYI"));
    p.ERKENCIKMAKATSAYI = num(*r, QStringLiteral("ERKENCIKMAKATSAYI"));
    p.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL =
        whole(*r, QStringLiteral("ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL"));
    p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL =
        whole(*r, QStringLiteral("ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL"));
    return p;
}

qint64 saveProfile(Database &db, const ProfileRecord &p)
{
    // Split into parallel name and value lists, in fieldValues' order, for the store's write.
    const QList<QPair<QString, QVariant>> fv = fieldValues(p);
    QStringList names;
    QVariantList values;
    for (const auto &[name, value] : fv) {
        names << name;
        values << value;
    }
    return STORE.write(db, p.DOSYANO, names, values);
}

void deleteProfile(Database &db, qint64 key)
{
    STORE.markDeleted(db, key);
}

QList<KeyedRow> profileRows()
{
    return STORE.list();
}

std::optional<ProfileRecord> readProfile(qint64 key)
{
    Database pdks = STORE.open();
    return readProfile(pdks, key);
}

qint64 saveProfile(const ProfileRecord &p)
{
    Database pdks = STORE.open();
    return saveProfile(pdks, p);
}

void deleteProfile(qint64 key)
{
    STORE.markDeleted(key);
}

std::optional<Refusal<TypedField>> readTypedNumbers(const TypedNumbers &in, ProfileRecord *out)
{
    const QString title = QStringLiteral("Uyarı");
    const std::optional<double> days = typedNumber(in.periodDays);
    // The day count must be a whole number within -32768..32767: "30" passes, while "30,5" or
    // "40000" is refused.
    if (!days || *days != std::floor(*days) || *days < -32768 || *days > 32767)
        return Refusal<TypedField>{
            {QStringLiteral("Hesap dönemi gün sayısı tam bir sayı olmalıdır."), title,
             UserMessage::Critical},
            TypedField::PeriodDays};
    // Checks stop at the first failing field, in the order days, late, early.
    const std::optional<double> late = typedNumber(in.lateCoefficient);
    if (!late)
        return Refusal<TypedField>{
            {QStringLiteral("Geç kalmalarda kullanılacak katsayı bir sayı olmalıdır."), title,
             UserMessage::Critical},
            TypedField::LateCoefficient};
    const std::optional<double> early = typedNumber(in.earlyCoefficient);
    if (!early)
        return Refusal<TypedField>{
            {QStringLiteral("Erken çıkmalarda kullanılacak katsayı bir sayı olmalıdır."), title,
             UserMessage::Critical},
            TypedField::EarlyCoefficient};
    // out is written only after all three texts are accepted, so a refused entry leaves the record
    // as it was.
    out->HESAPDONEMIGUNSAYISI = int(*days);
    out->GECKALMAKATSAYI = *late;
    out->ERKENCIKMAKATSAYI = *early;
    return std::nullopt;
}

QString typedNumberText(double value)
{
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    // Seven significant digits with a decimal comma: 1.5 shows as "1,5" and 30 as "30".
    return tr.toString(value, 'g', 7);
}

} // namespace pdks
