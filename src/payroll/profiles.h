#pragma once

// Salary and timesheet profiles (MAASTANIMLARIT): what the pay computations
// need besides a person's own salary. The profile window is their only writer.

#include "common/keys.h"
#include "common/refusal.h"
#include "common/util.h"
#include "platform/database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace pdks {

struct ProfileRecord
{
    qint64 DOSYANO = 0;
    QString MAASTANIMIADI;
    double AYLIKPUANTAJ = 0;
    double GUNLUKPUANTAJ = 0;
    int HESAPDONEMIGUNSAYISI = 30;
    std::array<double, 3> FMKATSAYI{}; // FM1KATSAYI .. FM3KATSAYI, percent
    std::array<double, 3> FMTUTAR{};   // FM1TUTAR .. FM3TUTAR, per hour
    int ORANKULLAN = 1;
    double BULUNMAMAKATSAYISI = 1;
    int MAZERETKESINTISI = 1;
    double KESILECEKGUN = 0;
    double YUVARLANACAKDEGER = 0;
    double YUVARLAMANOKTA = 0;
    std::array<int, 18> CEZA{};    // minutes
    std::array<int, 18> CEZAKES{}; // minutes
    double GECKALMAKATSAYI = 1;
    double ERKENCIKMAKATSAYI = 1;
    int ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL = 0;
    int ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = 0;
};

// The two in-place upgrades of an older table, each a no-op once its fields
// exist (opening PDKS.MDB runs them already; the window asks again).
void TABLOYAYENIALANLARIEKLE05122004(Database &db);
void TABLOYAYENIALANLARIEKLE(Database &db);

// The live profiles for a list: key and name.
QList<KeyedRow> profileRows(Database &db);
// A profile by its key alone (a profile marked deleted still serves its persons).
std::optional<ProfileRecord> readProfile(Database &db, qint64 key);
// Adds the profile (DOSYANO 0: key = highest key plus one) or rewrites the
// row of its key; answers the key. MAZERETKESINTISI is always stored as 1.
qint64 saveProfile(Database &db, const ProfileRecord &p);
void deleteProfile(Database &db, qint64 key);

// The same on PDKS.MDB, for the profile window (opening it brings an older
// table up to date).
QList<KeyedRow> profileRows();
std::optional<ProfileRecord> readProfile(qint64 key);
qint64 saveProfile(const ProfileRecord &p);
void deleteProfile(qint64 key);

// The fields handed to the database as typed, read in the Turkish number
// format ("1,5"; a point is taken too). A text that is no number, or a
// period-day count that is not a whole number of the field's range, is
// refused with a message naming the field.
struct TypedNumbers
{
    QString periodDays;
    QString lateCoefficient;
    QString earlyCoefficient;
};
enum class TypedField { PeriodDays, LateCoefficient, EarlyCoefficient };
std::optional<Refusal<TypedField>> readTypedNumbers(const TypedNumbers &in, ProfileRecord *out);
// How the window shows those fields back: in the Turkish number format.
QString typedNumberText(double value);

} // namespace pdks
