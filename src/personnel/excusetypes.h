#pragma once

// Excuse and leave types (MCT): read, check, write, mark deleted.

#include "common/keys.h"
#include "common/refusal.h"

#include <optional>

namespace pdks {

struct ExcuseType
{
    qint64 dosyaNo = 0; // DOSYANO; 0 for a type not yet stored
    QString mcAdi;
    bool ucretliMi = false;            // paid
    bool saatlikMi = false;            // hourly; otherwise whole days
    int ucretliSure = 0;               // minutes a paid whole day counts
    int ucretsizSure = 0;              // minutes an unpaid whole day counts
    int ucretliGun = 0;                // stored and shown only
    int ucretsizGun = 0;               // stored and shown only
    bool tatillerDahil = false;        // HAFTASONUSURESIDAHILEDILSINMI
    bool sureGunlukPuantajdan = false; // SUREGUNLUKPUANTAJDANMIHESAPLANSIN
    bool calismayiDikkateAl = false;
};

namespace ExcuseTypes {

QList<KeyedRow> list(Database &db);
std::optional<ExcuseType> read(Database &db, qint64 dosyaNo);
// The checks of every save, in order: a name; a paid type whose day counts
// its own duration needs that duration.
std::optional<Refusal<QString>> check(const ExcuseType &t);
// Writes every field (a new row when dosyaNo is 0) and returns the key;
// throws UserError when a check refuses the type.
qint64 write(Database &db, const ExcuseType &t);
// Marks the type deleted unless a live excuse entry uses it.
std::optional<Refusal<>> markDeleted(Database &db, qint64 dosyaNo);

// The same on PDKS.MDB, for the definition windows.
QList<KeyedRow> list();
std::optional<ExcuseType> read(qint64 dosyaNo);
qint64 write(const ExcuseType &t);
std::optional<Refusal<>> markDeleted(qint64 dosyaNo);
} // namespace ExcuseTypes
} // namespace pdks
