#pragma once

// The serial line to the directly driven terminals (ILETISIMPARAMETRELERIT,
// at most one row; every reader takes the first): port, line settings, the
// family on the line, the pacing delay and the terminal range.

#include "common/refusal.h"
#include "common/util.h"
#include "platform/database.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace pdks {

inline const QString MODEL_TR510 = QStringLiteral("Promag TR-510");
inline const QString MODEL_USTR = QStringLiteral("USTR");

struct LineParameters
{
    int COMPORT = 1;
    qint64 HIZ = 19200;
    int DATABITS = 8;
    QString PARITY = QStringLiteral("E");
    double STOPBITS = 1;
    QString MODEL = MODEL_TR510;
    qint64 YAVASLATMA = 100; // milliseconds
    qint64 ILKTERMINALNUMARASI = 0;
    qint64 SONTERMINALNUMARASI = 0; // 0: a single terminal

    // "19200,E,8,1": speed, parity, data bits, stop bits.
    QString settingsText() const;
    // The terminal numbers the dialogue addresses in turn; a last number of 0
    // is the single terminal, addressed as 0.
    QList<int> terminals() const;
};

namespace LineChoices {
// The values the window's lists stand for, position by position.
inline const QList<int> PORTS = {1, 2, 3, 4};
inline const QList<qint64> SPEEDS = {110, 300, 1200, 2400, 4800, 9600, 19200, 38400, 57600};
inline const QList<int> DATABITS = {4, 5, 6, 7, 8};
inline const QStringList PARITIES = {QStringLiteral("N"), QStringLiteral("E")};
inline const QList<double> STOPBITS = {1, 1.5, 2};
inline const QStringList MODELS = {MODEL_TR510, MODEL_USTR};
} // namespace LineChoices

inline constexpr qint64 MAX_DELAY = 65535;       // the pacing timer's longest interval
inline constexpr qint64 MAX_TERMINAL_NO = 32767; // a 16-bit field

// The message of a delay above MAX_DELAY (no icon, no title of its own).
UserMessage delayTooLongMessage();

// Adds the two terminal-number fields to a table made before they existed
// and sets them to 0 in its row.
void ILETISIMTABLOSUNAALANEKLE(Database &db);
// The first row; none when the table is empty. An older table is upgraded first.
std::optional<LineParameters> readLineParameters(Database &db);
// What a refusal of the line parameters points to.
enum class LineField { Choices, Delay, TerminalNumbers };

// The checks at saving: speed and the other choices among their values, a
// delay of 1 to 65535, terminal numbers of 0 to 32767, a last terminal number
// not below the first unless it is 0.
std::optional<Refusal<LineField>> checkLineParameters(const LineParameters &p);
// The terminal range alone: numbers of 0 to 32767, a last number not below
// the first unless it is 0. The dialogues check a stored row with it.
std::optional<Refusal<LineField>> checkTerminalRange(const LineParameters &p);
// Writes the first row, adding it when the table is empty; throws UserError
// when the check refuses the values.
void writeLineParameters(Database &db, const LineParameters &p);

// The same two on PDKS.MDB, for the parameters window.
std::optional<LineParameters> readLineParameters();
void writeLineParameters(const LineParameters &p);

} // namespace pdks
