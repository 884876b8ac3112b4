#pragma once

// Terminal definitions (TERMINALT): the terminals whose punches come in
// through their makers' programs and files. Read, check, write, mark deleted.

#include "common/keys.h"
#include "common/refusal.h"

#include <QStringList>
#include <optional>

namespace pdks {

struct Terminal
{
    qint64 key = 0; // TERMINALDOSYANO; 0 for one not yet stored
    QString adi;    // TERMINALADI, at most 30 characters, required
    QString no;     // TERMINALNO, at most 10 characters
    QString yol;    // ILETISIMDOSYAYOLU, at most 255 characters
    QString model;  // TERMINALMODELI, one of MODELS
};

namespace Terminals {

inline constexpr int NAME_LENGTH = 30;
inline constexpr int NUMBER_LENGTH = 10;
inline constexpr int FOLDER_LENGTH = 255;

// The models in the order the window offers them; stored and compared exactly.
extern const QStringList MODELS;
// The folder a new terminal of the model starts with; empty for most models.
QString presetFolder(const QString &model);

// The live terminals in table order.
QList<KeyedRow> list(Database &db);
std::optional<Terminal> read(Database &db, qint64 key);
// The box a refusal points to.
enum class TerminalField { Name };

// The check of every save: a name that is not the empty text.
std::optional<Refusal<TerminalField>> check(const Terminal &t);
// Writes the terminal (a new row when its key is 0) and returns its key;
// throws UserError when the check refuses it.
qint64 write(Database &db, const Terminal &t);
// Marks the terminal deleted unless a live person punches on it.
std::optional<Refusal<>> markDeleted(Database &db, qint64 key);

// The same on PDKS.MDB, for the terminal windows.
QList<KeyedRow> list();
std::optional<Terminal> read(qint64 key);
qint64 write(const Terminal &t);
std::optional<Refusal<>> markDeleted(qint64 key);

} // namespace Terminals
} // namespace pdks
