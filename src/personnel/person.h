#pragma once

// A person of PERSONELT as the rest of the program reads it, and the forms in
// which the personnel file shows and takes its fields.

#include "common/keys.h"
#include "personnel/personsearch.h"
#include "platform/database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace pdks {

inline const QString PERSONELT = QStringLiteral("PERSONELT");

// What an untouched masked box reads.
inline const QString EMPTY_DATE_BOX = QStringLiteral("  .  .    ");
inline const QString EMPTY_PHONE_BOX = QStringLiteral("(   )-   -  -  ");
inline const QString EMPTY_NUMBER_BOX = QStringLiteral("            "); // 12 blanks

struct Person
{
    qint64 dosyaNo = 0;
    QString adSoyad;
    qint64 kartNo = 0; // 0 when the row holds none (a deleted person)
    qint64 sicilNo = 0;
    qint64 departman = 0; // 0 = "(Yok)"
    qint64 terminal = 0;
    QDate iseGirisTarihi; // invalid = none
    QDate istenCikisTarihi;
    qint64 grup = 0;
    qint64 maasTanimi = 0;
    QString resimDosyasi;
    QString ssk, adres, ilce, il, postaKodu;
    QString telefon;
    QString cepTelefonu; // a null string on rows written before the field existed
    QString cinsiyet;
    double maas = 0;
    QString seriNo, kimlikNo, baba, ana, dogumYeri;
    QDate dogumTarihi;
    QString medeniHali, dini, kanGrubu;
    QString kimlikIl, kimlikIlce, mahalle, ciltNo, aSiraNo, siraNo, vYer, vNedeni, kayitNo;
    QDate vTarihi;
    QString oncekiSoyadi;
    QDate sonIslemTarihi; // written only by the stored-results run
    bool silindi = false;
};

// The row of the key, marked deleted or not; nothing when there is none.
std::optional<Person> readPerson(Database &db, qint64 dosyaNo);

// Whether the person lists of the filter show the person (not marked deleted
// and passing the filter).
bool personListed(Database &db, qint64 dosyaNo, PersonFilter filter);
// The same on PDKS.MDB.
bool personListed(qint64 dosyaNo, PersonFilter filter);

// Card and registration numbers: at least 12 digits, zero-padded.
QString showCardNumber(qint64 n);
// The number of a 12-position box: blanks skipped, 0 when it holds no digits.
qint64 boxNumber(const QString &text);

// A date box: the empty mask (or nothing) is no date, else read as typedDate
// reads a masked date box.
struct BoxDate
{
    bool ok = false; // empty, or a real day of the years a date may take
    QDate date;      // invalid when the box is empty
};
BoxDate readBoxDate(const QString &text);
QString showBoxDate(const QDate &d); // the empty mask for an invalid date

// The salary as the window shows it: '.' before the decimals, no grouping,
// so that loading and saving a person never changes it.
QString showSalary(double amount);
double readSalary(const QString &text);

} // namespace pdks
