/*
 * Maps a PERSONELT row to Person and back through one table that pairs column names with member
 * pointers. columns() drives both directions. writtenColumns and writtenValues walk it in the same
 * order, so names and values line up. fromRecord reads each listed column present in the record
 * and converts it by the member's type. The remaining functions turn fields into the text of the
 * window's boxes and back, and ask whether a person passes a list filter.
 */
#include "personnel/person.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "personnel/personrow.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <cmath>
#include <variant>

namespace pdks {

namespace {

using Member = std::variant<QString Person::*, qint64 Person::*, QDate Person::*, double Person::*>;

// One PERSONELT column and the Person member it fills; the variant records which of the four
// member types that member has.
struct Column
{
    QString name;
    Member member;
};

const QList<Column> &columns()
{
    // Built once, on the first call. The order here is the column order that writtenColumns and
    // writtenValues share. DOSYANO, SONISLEMTARIHI and SILINDIMI are not in this list, so they are
    // never written through it.
    static const QList<Column> c{
        {QStringLiteral("ADSOYAD"), &Person::adSoyad},
        {QStringLiteral("KARTNO"), &Person::kartNo},
        {QStringLiteral("SICILNO"), &Person::sicilNo},
        {QStringLiteral("DEPARTMAN"), &Person::departman},
        {QStringLiteral("TERMINAL"), &Person::terminal},
        {QStringLiteral("ISEGIRISTARIHI"), &Person::iseGirisTarihi},
        {QStringLiteral("ISTENCIKISTARIHI"), &Person::istenCikisTarihi},
        {QStringLiteral("GRUP"), &Person::grup},
        {QStringLiteral("MAASTANIMI"), &Person::maasTanimi},
        {QStringLiteral("RESIMDOSYASI"), &Person::resimDosyasi},
        {QStringLiteral("SSK"), &Person::ssk},
        {QStringLiteral("ADRES"), &Person::adres},
        {QStringLiteral("ILCE"), &Person::ilce},
        {QStringLiteral("IL"), &Person::il},
        {QStringLiteral("POSTAKODU"), &Person::postaKodu},
        {QStringLiteral("TELEFON"), &Person::telefon},
        {QStringLiteral("CEPTELEFONU"), &Person::cepTelefonu},
        {QStringLiteral("CINSIYET"), &Person::cinsiyet},
        {QStringLiteral("MAAS"), &Person::maas},
        {QStringLiteral("SERINO"), &Person::seriNo},
        {QStringLiteral("KIMLIKNO"), &Person::kimlikNo},
        {QStringLiteral("BABA"), &Person::baba},
        {QStringLiteral("ANA"), &Person::ana},
        {QStringLiteral("DOGUMYERI"), &Person::dogumYeri},
        {QStringLiteral("DOGUMTARIHI"), &Person::dogumTarihi},
        {QStringLiteral("MEDENIHALI"), &Person::medeniHali},
        {QStringLiteral("DINI"), &Person::dini},
        {QStringLiteral("KANGRUBU"), &Person::kanGrubu},
        {QStringLiteral("KIMLIKIL"), &Person::kimlikIl},
        {QStringLiteral("KIMLIKILCE"), &Person::kimlikIlce},
        {QStringLiteral("MAHALLE"), &Person::mahalle},
        {QStringLiteral("CILTNO"), &Person::ciltNo},
        {QStringLiteral("ASIRANO"), &Person::aSiraNo},
        {QStringLiteral("SIRANO"), &Person::siraNo},
        {QStringLiteral("VYER"), &Person::vYer},
        {QStringLiteral("VNEDENI"), &Person::vNedeni},
        {QStringLiteral("KAYITNO"), &Person::kayitNo},
        {QStringLiteral("VTARIHI"), &Person::vTarihi},
        {QStringLiteral("ONCEKISOYADI"), &Person::oncekiSoyadi},
    };
    return c;
}

// Numbers are stored as doubles (card numbers reach 12 digits).
qint64 wholeNumber(const QVariant &v)
{
    // A null reads as 0. Other values are rounded to the nearest integer, so a stored 41.9999
    // becomes 42.
    return v.isNull() ? 0 : qint64(std::llround(v.toDouble()));
}

} // namespace

namespace personrow {

QStringList writtenColumns()
{
    QStringList out;
    for (const Column &c : columns())
        out << c.name;
    return out;
}

QVariantList writtenValues(const Person &p)
{
    QVariantList out;
    for (const Column &c : columns()) {
        // The visit picks its branch at compile time, by the type of the member.
        std::visit(
            [&](auto m) {
                using T = std::remove_cvref_t<decltype(p.*m)>;
                // A null string is written as an empty string and an invalid date as a null value;
                // numbers are written as they are.
                if constexpr (std::is_same_v<T, QString>)
                    out << QVariant((p.*m).isNull() ? QStringLiteral("") : p.*m);
                else if constexpr (std::is_same_v<T, QDate>)
                    out << ((p.*m).isValid() ? QVariant(isoDate(p.*m)) : QVariant());
                else
                    out << QVariant(p.*m);
            },
            c.member);
    }
    return out;
}

Person fromRecord(const QSqlRecord &r)
{
    Person p;
    p.dosyaNo = wholeNumber(r.value(QStringLiteral("DOSYANO")));
    for (const Column &c : columns()) {
        // A column missing from the record is skipped and its member keeps the Person default, so
        // a narrower select still yields a Person.
        const int i = r.indexOf(c.name);
        if (i < 0)
            continue;
        const QVariant v = r.value(i);
        std::visit(
            [&](auto m) {
                using T = std::remove_cvref_t<decltype(p.*m)>;
                // The reverse of writing. Null text reads as a null string, dates go through
                // dateFromIso, the double member is read as it is, and every qint64 member goes
                // through wholeNumber.
                if constexpr (std::is_same_v<T, QString>)
                    p.*m = v.isNull() ? QString() : v.toString();
                else if constexpr (std::is_same_v<T, QDate>)
                    p.*m = dateFromIso(v);
                else if constexpr (std::is_same_v<T, double>)
                    p.*m = v.toDouble();
                else
                    p.*m = wholeNumber(v);
            },
            c.member);
    }
    p.sonIslemTarihi = dateFromIso(r.value(QStringLiteral("SONISLEMTARIHI")));
    // Surrounding blanks are trimmed before the value is compared with DELETED_MARK.
    p.silindi = r.value(QStringLiteral("SILINDIMI")).toString().trimmed() == DELETED_MARK;
    return p;
}

} // namespace personrow

std::optional<Person> readPerson(Database &db, qint64 dosyaNo)
{
    // SELECT * brings every listed column, plus SONISLEMTARIHI and SILINDIMI. Rows marked deleted
    // are returned as well.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM PERSONELT WHERE DOSYANO=?"), {dosyaNo});
    if (!nextRow(q))
        return std::nullopt;
    return personrow::fromRecord(q.record());
}

bool personListed(Database &db, qint64 dosyaNo, PersonFilter filter)
{
    // The filter's list query is wrapped as a subquery and narrowed to the key and to live rows;
    // any count above zero means the person is listed.
    return db.scalar(QStringLiteral("SELECT count(*) FROM (%1) WHERE DOSYANO=? AND %2")
                         .arg(personListSql(filter), LIVE),
                     {dosyaNo})
               .toInt() > 0;
}

QString showCardNumber(qint64 n)
{
    // The width of 12 matches the 12 blanks of the number box.
    return padNumber(n, 12);
}

qint64 boxNumber(const QString &text)
{
    // The value from readNumber is rounded to the nearest whole number.
    return qint64(std::llround(readNumber(text)));
}

BoxDate readBoxDate(const QString &text)
{
    BoxDate r;
    // Blank text and the untouched mask both mean no date and are still ok. Anything else is ok
    // only when typedDate gives a valid day.
    if (text.trimmed().isEmpty() || text == EMPTY_DATE_BOX) {
        r.ok = true;
        return r;
    }
    r.date = typedDate(text);
    r.ok = r.date.isValid();
    return r;
}

QString showBoxDate(const QDate &d)
{
    // An invalid date shows as the empty mask, which readBoxDate reads back as no date.
    return d.isValid() ? showDate(d) : EMPTY_DATE_BOX;
}

QString showSalary(double amount)
{
    // Two decimals are printed, then trailing zeros and a dangling point are removed. For example,
    // 1500.50 shows as "1500.5" and 1500.00 shows as "1500".
    return QString::number(amount, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

double readSalary(const QString &text)
{
    // The same reader as boxNumber, but without the rounding.
    return readNumber(text);
}

bool personListed(qint64 dosyaNo, PersonFilter filter)
{
    // Opens PDKS_MDB for this one check.
    Database db = openDb(PDKS_MDB);
    return personListed(db, dosyaNo, filter);
}

} // namespace pdks
