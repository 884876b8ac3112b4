#pragma once

// The logic of the start-up road: short date, terminal model, the splash's
// reading of the opening options and its messages.

#include "common/programname.h"
#include "common/refusal.h"
#include "common/tables.h"
#include "common/util.h"
#include "platform/database.h"

#include <exception>
#include <optional>

namespace pdks {

inline const QString SHORT_DATE_FORMAT = QStringLiteral("dd.MM.yyyy");
inline const QString MODEL_PROMAG = QStringLiteral("Promag TR-510");
inline const QString MODEL_USTR = QStringLiteral("USTR");

// Sets our short date format to "dd.MM.yyyy" when it differs; true when it changed.
bool ensureShortDateFormat();

// MODEL of the first ILETISIMPARAMETRELERIT row; nullopt when the table has no row.
std::optional<QString> storedTerminalModel(Database &pdksDb);
// The same on PDKS.MDB.
std::optional<QString> storedTerminalModel();

// The splash's load: reads the opening options into the program-wide values
// and adds CEPTELEFONU to PERSONELT when the table has rows but not the field.
// Throws DbError.
void splashLoad();

// "Bilinmeyen bir hata oluştu.Hata kodu: ..." of the start form.
UserMessage startErrorMessage(const DbError &e);
// "Bilinmeyen bir hata oluştu.Hata numarası: ..." of the splash, after which the program ends.
UserMessage splashErrorMessage(const DbError &e);
// A database the start needs (PDKS.MDB unless named) that is missing or cannot
// be read or made: the program cannot start.
UserMessage mainDatabaseMessage(const DbError &e, const QString &file = PDKS_MDB);
// An exception the start did not foresee (`what` its text, empty when it has
// none): the program cannot go on. A DbError keeps the start form's message.
UserMessage unexpectedStartMessage(const QString &what);
UserMessage unexpectedStartMessage(const std::exception_ptr &failure);

// Takes the data folder for this program until it ends. The refusal when
// another program already runs on it or the folder cannot be written; the
// program then ends without touching anything.
std::optional<Refusal<>> lockDataFolder();
// Gives the folder back (the program's end; tests).
void unlockDataFolder();

// Checks every database file of the data folder (PRAGMA quick_check). The
// refusal naming the first damaged one; the program then ends without
// writing into it.
std::optional<Refusal<>> checkDatabases();

} // namespace pdks
