#pragma once

// A person's working day as the daily view shows it: the punches of the day's
// window, the shift in force, its day-turn time, and normal and total work
// counted minute by minute. It reads the punches and the group calendar
// directly (not the engine's working copies) and the personal calendar first.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace pdks {

class Database;
class ShiftCache;
struct Shift;

// One punch of the day: the row it lives in (the row's own identity, so a
// correction or a deletion never touches another punch of the same minute).
struct DayPunch
{
    qint64 rowId = 0;
    QDateTime moment;
};

struct DailyResult
{
    QDate day;
    bool hasShift = false; // the personal or the group calendar names a shift
    qint64 shiftCode = 0;
    QString shiftName;
    int dayTurn = 0; // minutes after midnight
    QDateTime opens, closes;
    QList<DayPunch> punches; // in time order, at most 100
    int normalMinutes = 0;
    int totalMinutes = 0;
};

inline const QString NO_PERSON_TEXT = QStringLiteral("PERSONEL SEÇİLMEDEN HESAPLAMA YAPILAMAZ");
inline const QString NO_SHIFT_TEXT =
    QStringLiteral("Bu gün için tanımlı bir vardiya bulunamadı. Çalışma süreleri hesaplanmadı.");
inline const QString PERSON_GONE_TEXT =
    QStringLiteral("Gösterilen personel silinmiş. Lütfen başka bir personel seçiniz.");

// The person's row exists and is not marked deleted.
bool personIsLive(Database &pdks, qint64 person);

// Computes day D of the person (GUNLUKHESAP without the window). The punches
// listed are those of the engine's window of D; a day without a shift counts
// nothing.
DailyResult computeDailyView(Database &pdks, Database *kisisel, const ShiftCache &shifts,
                             qint64 person, qint64 card, const QDate &day);

// Normal and total work of the punch pairs under a shift (the view's walk).
void countWork(const QList<DayPunch> &punches, const Shift &shift, const QDate &day,
               int *normalMinutes, int *totalMinutes);

// The list line of a punch: date and time, the date alone at exactly midnight.
QString punchLine(const QDateTime &moment);

// Punch changes; each acts on one row.
qint64 addPunch(Database &pdks, qint64 card, const QDate &day, int minutes);
// The punch keeps its calendar day; only the time changes (seconds cleared).
void correctPunch(Database &pdks, qint64 rowId, int minutes);
void deletePunch(Database &pdks, qint64 rowId);

// The personal shift choice: writes (or rewrites) the person's row for the
// day in KISISELTAKVIM.MDB, creating the file when it is missing. The name is
// stored as the list shows it, padded to 30 characters.
void choosePersonalShift(qint64 person, const QDate &day, qint64 shift, const QString &shiftName);

// The same on the data files, for the daily view. The day is computed with
// KISISELTAKVIM.MDB when it exists and the shift definitions read once.
bool personIsLive(qint64 person);
DailyResult computeDailyView(qint64 person, qint64 card, const QDate &day);
qint64 addPunch(qint64 card, const QDate &day, int minutes);
void correctPunch(qint64 rowId, int minutes);
void deletePunch(qint64 rowId);

} // namespace pdks
