#pragma once

// Excuse entries of a person (MCISLEMT): an excuse or leave type over a range
// from a start date and time to an end date and time. The engine reads them
// when it computes a day.

#include "common/keys.h"
#include "common/refusal.h"
#include "common/util.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace pdks {

class Database;

struct ExcuseRecord
{
    qint64 DOSYANO = 0;
    qint64 PERSONELDOSYANO = 0;
    qint64 MCKODU = 0;
    QString MCADI;
    QDate BASLAMATARIHI;
    int BASLAMASAAT = 0; // minutes after midnight
    QDate BITISTARIHI;
    int BITISSAAT = 0;
};

// The entry as typed: the four boxes' texts and the chosen type.
struct ExcuseInput
{
    QString startDate; // "DD.MM.YYYY", blanks for untyped digits
    QString startTime; // "HH:MM", blanks count as 0
    QString endDate;
    QString endTime;
    qint64 typeKey = 0; // 0: no type chosen
    QString typeName;
};

// Which button saves: "Çıkış" words its date messages differently.
enum class ExcuseSaveVia { Apply, Leave };

// The box a refusal points to.
enum class ExcuseField { StartDate, StartTime, EndDate, EndTime, Type };

// A time box's text in minutes (blank digits count as 0); -1 when the hour is
// above 23 or the minute above 59.
int excuseMinutes(const QString &box);

// The checks of a save, in order; nothing when the entry may be written.
std::optional<Refusal<ExcuseField>> checkExcuse(const ExcuseInput &in, ExcuseSaveVia via);

// The person's live entries in table order.
QList<ExcuseRecord> excuseEntries(Database &pdks, qint64 person);
// One live entry by key.
std::optional<ExcuseRecord> excuseEntry(Database &pdks, qint64 key);
// The list line of an entry: start date, start time, end date, end time, the
// type name as stored (30 characters) and the key, five blanks between.
QString excuseLine(const ExcuseRecord &e);
// The stored type name: the name padded with blanks to 30 characters.
QString excuseTypeText(const QString &name);

// Writes a checked entry for the person: key 0 adds a row (the new key is
// returned), any other key edits that row.
qint64 saveExcuse(Database &pdks, qint64 key, qint64 person, const ExcuseInput &in);
// Marks the entry deleted; the row stays.
void deleteExcuse(Database &pdks, qint64 key);

// The same on PDKS.MDB, for the entry window.
// The person's list lines with the entries' keys (none for person 0).
QList<KeyedRow> excuseLines(qint64 person);
std::optional<ExcuseRecord> excuseEntry(qint64 key);
qint64 saveExcuse(qint64 key, qint64 person, const ExcuseInput &in);
void deleteExcuse(qint64 key);

} // namespace pdks
