/*
 * Departments of DEPARTMANT, all handled through one shared RecordStore. Each operation has a form
 * that takes a Database and a form that opens the store's own file first. read fetches three
 * columns of the key's row, and check refuses an empty name. write runs check before it hands the
 * two editable columns to the store, so no path through this file stores a nameless department.
 */
#include "personnel/departments.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "personnel/records.h"

namespace pdks::Departments {

namespace {
// The store gets the table, its key column and its name column, plus the personnelUse of the
// DEPARTMAN column. Every function below goes through this one object.
const RecordStore STORE{PDKS_MDB,
                        QStringLiteral("DEPARTMANT"),
                        QStringLiteral("DEPARTMANNO"),
                        QStringLiteral("DEPARTMANADI"),
                        {personnelUse(QStringLiteral("DEPARTMAN"))}};
} // namespace

QList<KeyedRow> list(Database &db)
{
    return STORE.list(db);
}

std::optional<Department> read(Database &db, qint64 no)
{
    const auto r = STORE.row(db, no, QStringLiteral("DEPARTMANNO,DEPARTMANADI,ACIKLAMA"));
    if (!r)
        return std::nullopt;
    // Values are read back by position, in the order the select list names them: key, name,
    // description.
    return Department{r->value(0).toLongLong(), r->value(1).toString(), r->value(2).toString()};
}

std::optional<Refusal<QString>> check(const Department &d)
{
    // A name of blanks only is a name.
    if (d.adi.isEmpty())
        return Refusal<QString>{{QStringLiteral("Departman adını boş geçemezsiniz."),
                                 QStringLiteral("Uyarı"), UserMessage::Critical},
                                QStringLiteral("DEPARTMANADI")};
    return std::nullopt;
}

qint64 write(Database &db, const Department &d)
{
    // The refusal also carries the field name for the window, but write throws only its message. A
    // caller that wants the field must call check itself.
    if (auto refusal = check(d))
        throw UserError(refusal->message);
    // Only the name and the description are written; the key decides between adding a row and
    // rewriting one.
    return STORE.write(db, d.no, {QStringLiteral("DEPARTMANADI"), QStringLiteral("ACIKLAMA")},
                       {d.adi, d.aciklama});
}

std::optional<Refusal<>> markDeleted(Database &db, qint64 no)
{
    return STORE.markDeleted(db, no);
}

QList<KeyedRow> list()
{
    return STORE.list();
}

std::optional<Department> read(qint64 no)
{
    // The database lives only for the length of this call.
    Database db = STORE.open();
    return read(db, no);
}

qint64 write(const Department &d)
{
    Database db = STORE.open();
    return write(db, d);
}

std::optional<Refusal<>> markDeleted(qint64 no)
{
    return STORE.markDeleted(no);
}

} // namespace pdks::Departments
