/*
 * Gives each report column a heading, a width and a kind, and turns a stored value into its shown
 * text. ENTRIES is loaded once into a hash keyed "TABLE.FIELD" in upper case. columnStyle tries
 * the table's own key, then the shared key with an empty table, then falls back to the field name
 * as heading with width 0 and Text. columnText uses the field's stored type together with the
 * style's kind to choose between a date, a number and the plain text.
 */
#include "reports/reportcolumns.h"

#include "common/timefmt.h"

#include <QHash>

namespace pdks {

namespace {

using K = ColumnStyle::Kind;

// One line of the style table: a field's heading, width and kind, for one table or, with an empty
// table, for every table.
struct Entry
{
    const char *table; // "" for every table that has the field
    const char *field;
    // styles reads table and field as Latin-1 and the heading as UTF-8, so only headings may hold
    // non-ASCII letters.
    const char *heading;
    // columnStyle gives width 0 to a field found neither under its table nor as shared.
    int width;
    // The kind decides whether columnText parses the value as a number and how it prints it.
    K kind;
};

// Fields shared by many tables come first with no table; a table's own
// meaning of a field follows with its name.
const Entry ENTRIES[] = {
    // The person and the day.
    {"", "TARIH", "Tarih", 10, K::Text},
    {"", "ADSOYAD", "Adı Soyadı", 18, K::Text},
    {"", "AD", "Adı Soyadı", 18, K::Text},
    {"", "DEPARTMAN", "Departman", 12, K::Text},
    {"", "GRUP", "Grup", 10, K::Text},
    {"", "KARTNO", "Kart No", 7, K::Text},
    {"", "SICILNO", "Sicil No", 8, K::Text},
    {"", "SICIL", "Sicil No", 8, K::Text},
    {"", "SSK", "SSK No", 11, K::Text},
    {"", "ISEGIRIS", "İşe Giriş", 10, K::Text},
    {"", "ISEGIRISTARIHI", "İşe Giriş Tarihi", 10, K::Text},
    {"", "DOGUMTARIHI", "Doğum Tarihi", 10, K::Text},
    {"", "KANGRUBU", "Kan Grubu", 8, K::Text},
    {"", "CINSIYET", "Cinsiyet", 8, K::Text},
    {"", "YASGRUBU", "Yaş Grubu", 10, K::Text},
    {"", "VARDIYA", "Vardiya", 12, K::Text},
    {"", "ACIKLAMA", "Açıklama", 9, K::Text},
    {"", "MC", "Mazeret", 10, K::Text},
    {"", "MAZERET", "Mazeret", 10, K::Text},
    {"", "MAZERETADI", "Mazeret", 10, K::Text},
    {"", "NOT", "Not", 12, K::Text},
    {"", "KESILECEGITARIH", "Kesileceği Tarih", 10, K::Text},
    // Times of the day and of the period.
    {"", "GIRIS", "Giriş", 5, K::Time},
    {"", "CIKIS", "Çıkış", 5, K::Time},
    {"", "TOPLAM", "Toplam", 6, K::Time},
    {"", "NORMAL", "Normal", 6, K::Time},
    {"", "VHT", "Tatil", 6, K::Time},
    {"", "BORC", "Borç", 6, K::Time},
    {"", "FM1", "Fazla Mesai 1", 6, K::Time},
    {"", "FM2", "Fazla Mesai 2", 6, K::Time},
    {"", "FM3", "Fazla Mesai 3", 6, K::Time},
    {"", "GECKALMA", "Geç Kalma", 6, K::Time},
    {"", "ERKENCIKMA", "Erken Çıkma", 6, K::Time},
    {"", "GECKALMASURESI", "Geç Kalma Süresi", 5, K::Time},
    {"", "ERKENCIKMASURESI", "Erken Çıkma Süresi", 5, K::Time},
    {"", "STDBASLAMA", "Vardiya Başlangıcı", 5, K::Time},
    {"", "STDBITIS", "Vardiya Bitişi", 5, K::Time},
    {"", "MAZERETBASLAMA", "Mazeret Başlangıcı", 5, K::Time},
    {"", "MAZERETBITIS", "Mazeret Bitişi", 5, K::Time},
    {"", "UCRETLIMCSURE", "Ücretli Mazeret Süresi", 6, K::Time},
    {"", "UCRETSIZMCSURE", "Ücretsiz Mazeret Süresi", 6, K::Time},
    {"", "MCULI", "Mazerette Ücretli Çalışma", 6, K::Time},
    {"", "MCUSZ", "Mazerette Ücretsiz Çalışma", 6, K::Time},
    {"", "NORMALSURE", "Normal Süre", 6, K::Time},
    {"", "UCRETLIIZINSURE", "Ücretli İzin Süresi", 6, K::Time},
    {"", "UCRETSIZIZINSURE", "Ücretsiz İzin Süresi", 6, K::Time},
    {"", "BORCSURE", "Borç Süresi", 6, K::Time},
    {"", "BORCSAAT", "Borç Saati", 6, K::Time},
    {"", "FM1SAAT", "Fazla Mesai 1 Saati", 6, K::Time},
    {"", "FM2SAAT", "Fazla Mesai 2 Saati", 6, K::Time},
    {"", "FM3SAAT", "Fazla Mesai 3 Saati", 6, K::Time},
    // Counts.
    {"", "UCRETLIMCGUN", "Ücretli Mazeret Günü", 4, K::Count},
    {"", "UCRETSIZMCGUN", "Ücretsiz Mazeret Günü", 4, K::Count},
    {"", "CALISILANGUN", "Çalışılan Gün", 4, K::Count},
    {"", "DEVAMSIZGUN", "Devamsız Gün", 4, K::Count},
    {"", "HTGUN", "Hafta Tatili Günü", 4, K::Count},
    {"", "UCRETLIIZINGUN", "Ücretli İzin Günü", 4, K::Count},
    {"", "UCRETSIZIZINGUN", "Ücretsiz İzin Günü", 4, K::Count},
    {"", "UCRETLIGUNSAYISI", "Ücretli Gün", 4, K::Count},
    {"", "UCRETLIGUNTOPLAMI", "Ücretli Gün", 4, K::Count},
    {"", "HAREKETSAYISI", "Hareket Sayısı", 4, K::Count},
    {"", "TOPLAMKISI", "Kişi Sayısı", 4, K::Count},
    {"", "SAYI", "Sayı", 4, K::Count},
    {"", "GENELMEVCUT", "Genel Mevcut", 4, K::Count},
    {"", "HAZIRMEVCUT", "Hazır Mevcut", 4, K::Count},
    {"", "IZINLIUCRETLI", "Ücretli İzinli", 4, K::Count},
    {"", "IZINLIUCRETSIZ", "Ücretsiz İzinli", 4, K::Count},
    {"", "DEVAMSIZ", "Devamsız", 4, K::Count},
    {"", "GELMEYEN", "Gelmeyen", 4, K::Count},
    {"", "TOPLAMGELENPERSONEL", "Gelen Personel", 4, K::Count},
    {"", "MESAIBOLU2", "Fazla Mesai / 2 (Saat)", 6, K::Count},
    // Amounts.
    {"", "MAAS", "Maaş", 10, K::Amount},
    {"", "AVANS", "Avans", 10, K::Amount},
    {"", "EKODEME", "Ek Ödeme", 10, K::Amount},
    {"", "HAKEDIS", "Hakediş", 10, K::Amount},
    {"", "BORCTUTAR", "Borç Tutarı", 10, K::Amount},
    {"", "NORMALTUTAR", "Normal Tutar", 10, K::Amount},
    {"", "FM1TUTAR", "Fazla Mesai 1 Tutarı", 10, K::Amount},
    {"", "FM2TUTAR", "Fazla Mesai 2 Tutarı", 10, K::Amount},
    {"", "FM3TUTAR", "Fazla Mesai 3 Tutarı", 10, K::Amount},
    {"", "UCRETLIIZINTUTAR", "Ücretli İzin Tutarı", 10, K::Amount},
    {"", "UCRETSIZIZINTUTAR", "Ücretsiz İzin Tutarı", 10, K::Amount},
    {"", "DEVAMSIZGUNTUTAR", "Devamsız Gün Tutarı", 10, K::Amount},
    {"", "ODENECEKMESAITUTARI", "Ödenecek Mesai Tutarı", 10, K::Amount},
    {"", "DIGERKESINTI1", "Diğer Kesinti 1", 10, K::Amount},
    {"", "DIGERKESINTI2", "Diğer Kesinti 2", 10, K::Amount},
    {"", "DIGERKESINTI3", "Diğer Kesinti 3", 10, K::Amount},
    {"", "TOPLAMKAZANC", "Toplam Kazanç", 10, K::Amount},
    {"", "TOPLAMKESINTI", "Toplam Kesinti", 10, K::Amount},
    {"", "AVANSTOPLAMI", "Avans Toplamı", 10, K::Amount},
    {"", "EKODEMETOPLAMI", "Ek Ödeme Toplamı", 10, K::Amount},
    {"", "TOPLAMCALISANMALIYETI", "Çalışan Maliyeti", 10, K::Amount},
    {"", "TOPLAMYEMEKMALIYETI", "Yemek Maliyeti", 10, K::Amount},
    {"", "TOPLAMSIGORTAMALIYETI", "Sigorta Maliyeti", 10, K::Amount},
    {"", "TOPLAMMALIYET", "Toplam Maliyet", 10, K::Amount},
    // A table's own meaning of a shared name.
    {"YASDAGILIMI", "TOPLAM", "Toplam", 4, K::Count},
    {"DIGERKESINTI1", "AVANSTOPLAMI", "Kesinti Toplamı", 10, K::Amount},
    {"DIGERKESINTI2", "AVANSTOPLAMI", "Kesinti Toplamı", 10, K::Amount},
    {"DIGERKESINTI3", "AVANSTOPLAMI", "Kesinti Toplamı", 10, K::Amount},
    {"KANGRUBULISTESI", "TOPLAMKISI", "Kişi Sayısı", 4, K::Count},
    // The Link Güneş import's columns: days, hours and dates of one person.
    {"LINKGUNES", "dPersonelid", "Sicil No", 8, K::Text},
    {"LINKGUNES", "hSiraNo", "Sıra No", 3, K::Count},
    {"LINKGUNES", "hAyKodu", "Ay", 2, K::Count},
    {"LINKGUNES", "hYil", "Yıl", 4, K::Count},
    {"LINKGUNES", "dtBasTar", "Başlangıç Tarihi", 10, K::Text},
    {"LINKGUNES", "dtBitTar", "Bitiş Tarihi", 10, K::Text},
    {"LINKGUNES", "hSskGun", "SSK Gün", 3, K::Count},
    {"LINKGUNES", "dcSskSaat", "SSK Saat", 4, K::Time},
    {"LINKGUNES", "hSskGunIzn", "SSK İzin Gün", 3, K::Count},
    {"LINKGUNES", "dcSskSaatIzn", "SSK İzin Saat", 4, K::Time},
    {"LINKGUNES", "hFiilGun", "Fiili Gün", 3, K::Count},
    {"LINKGUNES", "dcFiilSaat", "Fiili Saat", 4, K::Time},
    {"LINKGUNES", "hHafTGun", "Hafta Tatili Gün", 3, K::Count},
    {"LINKGUNES", "dcHafTSaat", "Hafta Tatili Saat", 4, K::Time},
    {"LINKGUNES", "hResTGun", "Resmi Tatil Gün", 3, K::Count},
    {"LINKGUNES", "dcResTSaat", "Resmi Tatil Saat", 4, K::Time},
    {"LINKGUNES", "hYilIzinGun", "Yıllık İzin Gün", 3, K::Count},
    {"LINKGUNES", "dcYilIzinSaat", "Yıllık İzin Saat", 4, K::Time},
    {"LINKGUNES", "hUcrIzinGun", "Ücretli İzin Gün", 3, K::Count},
    {"LINKGUNES", "dcUcrIzinSaat", "Ücretli İzin Saat", 4, K::Time},
    {"LINKGUNES", "hUcrsizIzinGun", "Ücretsiz İzin Gün", 3, K::Count},
    {"LINKGUNES", "dcUcrsizIzinSaat", "Ücretsiz İzin Saat", 4, K::Time},
    {"LINKGUNES", "hMazIzinGun", "Mazeret İzni Gün", 3, K::Count},
    {"LINKGUNES", "dcMazIzinSaat", "Mazeret İzni Saat", 4, K::Time},
    {"LINKGUNES", "hHasIzinGun", "Hastalık İzni Gün", 3, K::Count},
    {"LINKGUNES", "dcHasIzinSaat", "Hastalık İzni Saat", 4, K::Time},
    {"LINKGUNES", "hDevamsizGun", "Devamsız Gün", 3, K::Count},
    {"LINKGUNES", "dcDevamsizSaat", "Devamsız Saat", 4, K::Time},
    {"LINKGUNES", "hFazMesGun1", "Fazla Mesai 1 Gün", 3, K::Count},
    {"LINKGUNES", "dcFazMesSaat1", "Fazla Mesai 1 Saat", 4, K::Time},
    {"LINKGUNES", "hFazMesGun2", "Fazla Mesai 2 Gün", 3, K::Count},
    {"LINKGUNES", "dcFazMesSaat2", "Fazla Mesai 2 Saat", 4, K::Time},
    {"LINKGUNES", "hFazMesGun3", "Fazla Mesai 3 Gün", 3, K::Count},
    {"LINKGUNES", "dcFazMesSaat3", "Fazla Mesai 3 Saat", 4, K::Time},
    {"LINKGUNES", "hFazMesGun4", "Fazla Mesai 4 Gün", 3, K::Count},
    {"LINKGUNES", "dcFazMesSaat4", "Fazla Mesai 4 Saat", 4, K::Time},
    {"LINKGUNES", "hFazMesGun5", "Fazla Mesai 5 Gün", 3, K::Count},
    {"LINKGUNES", "dcFazMesSaat5", "Fazla Mesai 5 Saat", 4, K::Time},
    {"LINKGUNES", "hTatMesGun", "Tatil Mesaisi Gün", 3, K::Count},
    {"LINKGUNES", "dcTatMesSaat", "Tatil Mesaisi Saat", 4, K::Time},
    {"LINKGUNES", "hGecMesGun", "Gece Mesaisi Gün", 3, K::Count},
    {"LINKGUNES", "dcGecMesSaat", "Gece Mesaisi Saat", 4, K::Time},
    {"LINKGUNES", "hGecVrdGun", "Gece Vardiyası Gün", 3, K::Count},
    {"LINKGUNES", "dcGecVrdSaat", "Gece Vardiyası Saat", 4, K::Time},
    {"LINKGUNES", "sEksikGunNeden", "Eksik Gün Nedeni", 3, K::Count},
    {"LINKGUNES", "hRaporGun", "Rapor Gün", 3, K::Count},
    {"LINKGUNES", "dcRaporSaat", "Rapor Saat", 4, K::Time},
    // The ETA6 transfer's rows.
    {"ETA6", "FAZLAMESAI1", "Fazla Mesai 1", 6, K::Time},
    {"ETA6", "FAZLAMESAI2", "Fazla Mesai 2", 6, K::Time},
};

QString key(const QString &table, const QString &field)
{
    // Upper-casing both parts makes the lookup ignore case: ("linkgunes", "dPersonelid") finds the
    // LINKGUNES entry. A shared entry's key starts with the dot, as in ".TOPLAM".
    return table.toUpper() + QLatin1Char('.') + field.toUpper();
}

const QHash<QString, ColumnStyle> &styles()
{
    // The hash is built on the first call and kept from then on. If a key appeared twice in
    // ENTRIES, insert would keep the later line.
    static const QHash<QString, ColumnStyle> map = [] {
        QHash<QString, ColumnStyle> m;
        for (const Entry &e : ENTRIES)
            m.insert(key(QString::fromLatin1(e.table), QString::fromLatin1(e.field)),
                     {QString::fromUtf8(e.heading), e.width, e.kind});
        return m;
    }();
    return map;
}

double numberOf(const QVariant &v, bool *ok)
{
    // Values that are not strings convert directly. A string must be non-blank after trimming and
    // pass parseAmount, so "  " is not a number.
    if (v.typeId() != QMetaType::QString)
        return v.toDouble(ok);
    double d = 0;
    *ok = !v.toString().trimmed().isEmpty() && parseAmount(v.toString(), &d);
    return d;
}

} // namespace

ColumnStyle columnStyle(const QString &table, const QString &field, FieldType type)
{
    const QHash<QString, ColumnStyle> &m = styles();
    // Example: ("YASDAGILIMI", "TOPLAM") finds that table's Count entry of width 4. ("TOPLAM",
    // "TOPLAM") has no own entry and falls back to ".TOPLAM", a Time of width 6.
    ColumnStyle s = m.value(key(table, field), m.value(key({}, field), {field, 0, K::Text}));
    // A currency field is always shown as an amount, whatever kind its entry gives.
    if (type == FieldType::Currency)
        s.kind = K::Amount;
    return s;
}

QString columnText(const QVariant &value, FieldType type, ColumnStyle::Kind kind)
{
    // A null value is empty for every type.
    if (value.isNull())
        return {};
    // A readable date is shown in the system's format, and anything else is shown as stored.
    if (type == FieldType::Date) {
        const QDate d = dateFromIso(value);
        return d.isValid() ? showDate(d) : value.toString();
    }
    // Text and memo fields keep their stored text unless the kind is Amount.
    const bool stored = type == FieldType::Text || type == FieldType::Memo;
    // Example: a Count value of 2024.0 gives "2024" and 3.5 goes to formatAmount; an unparsable
    // value is returned as its own text.
    if (kind == K::Amount || (kind == K::Count && !stored)) {
        bool ok = false;
        const double d = numberOf(value, &ok);
        if (!ok)
            return value.toString();
        if (kind == K::Count && d == double(qint64(d)))
            return QString::number(qint64(d)); // a year or a card count needs no grouping
        return formatAmount(d);
    }
    // Other numeric fields, whatever their kind: whole values lose their decimals, others go
    // through formatAmount. Booleans and text fall through to toString.
    if (!stored && type != FieldType::Boolean) {
        const double d = value.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return formatAmount(d);
    }
    return value.toString();
}

} // namespace pdks
