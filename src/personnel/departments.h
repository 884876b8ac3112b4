#pragma once

// Departments (DEPARTMANT): read, check, write, mark deleted.

#include "common/keys.h"
#include "common/refusal.h"

#include <optional>

namespace pdks {

struct Department
{
    qint64 no = 0; // DEPARTMANNO; 0 for a department not yet stored
    QString adi;   // DEPARTMANADI
    QString aciklama;
};

namespace Departments {

QList<KeyedRow> list(Database &db);
std::optional<Department> read(Database &db, qint64 no);
// The check of every save: a name that is not the empty text.
std::optional<Refusal<QString>> check(const Department &d);
// Writes the department (a new row when no is 0) and returns its key; throws
// UserError when the check refuses it.
qint64 write(Database &db, const Department &d);
// Marks the department deleted unless a live person belongs to it.
std::optional<Refusal<>> markDeleted(Database &db, qint64 no);

// The same on PDKS.MDB, for the definition windows.
QList<KeyedRow> list();
std::optional<Department> read(qint64 no);
qint64 write(const Department &d);
std::optional<Refusal<>> markDeleted(qint64 no);
} // namespace Departments
} // namespace pdks
