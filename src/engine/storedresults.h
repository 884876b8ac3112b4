#pragma once

// Stored results: computed person-days in HESAPLANMISBILGILERT, one row per
// person and day under the day results' names, and the person's stamp
// PERSONELT.SONISLEMTARIHI, the last day whose stored results are complete.

#include "common/progress.h"
#include "engine/engine_run.h"
#include "platform/database.h"

#include <QDate>
#include <memory>
#include <optional>

namespace pdks {

struct PUANTAJSONUCU;

// What HESAPLANMISBILGILERIGUNCELLE does with a range (its KAYITEKLE).
enum KayitEkle : int {
    RECOMPUTE = 0, // recomputes the days that already have a row
    ADD_ROWS = 1,  // adds a row holding only the person and the day, for every day
    STORE = 2,     // computes every day and stores it: the day's row, or a new one
};

// The columns of a stored day in the order they are written, and a day's values.
QStringList storedColumns();
QVariantList storedValues(qint64 person, const QDate &day, const PUANTAJSONUCU &r);

// One run of the stored-results routine: the databases opened once, the
// working copies built for the run's range (the group calendar around it, the
// punches of each person read for the person's range), the statements
// prepared once and every row written in one transaction, committed by
// commit(). A person that fails rolls back alone.
class StoredResultsRun
{
public:
    // The range all persons' days of the run fall in. Throws DbError.
    StoredResultsRun(const QDate &first, const QDate &last);
    ~StoredResultsRun();
    StoredResultsRun(const StoredResultsRun &) = delete;
    StoredResultsRun &operator=(const StoredResultsRun &) = delete;

    // The person's days from ILKGUN to SONGUN (both included) by KAYITEKLE;
    // any other mode does nothing. Throws DbError (the person's rows are then
    // rolled back).
    void HESAPLANMISBILGILERIGUNCELLE(qint64 PERSONELDOSYANO, const QDate &ILKGUN,
                                      const QDate &SONGUN, int KAYITEKLE);
    void commit();

private:
    void updatePerson(qint64 person, const QDate &first, const QDate &last, int mode);
    void stamp(qint64 person, const QDate &lastComputed);

    struct Statements;
    Database m_pdks, m_gecici, m_kisisel;
    std::unique_ptr<EngineRun> m_run;
    std::unique_ptr<Statements> m_st;
    QDate m_first, m_last;
    bool m_open = false;
};

// One person's days for storePersons; an invalid first day: nothing to do.
struct PersonDays
{
    qint64 person = 0;
    QDate first, last;
};

// The routine over many persons in one run (one transaction): one progress
// step per person, under the given text, whether or not the person had days
// to do. A failing person is skipped; the first failure is returned and the
// others are stored.
std::optional<DbError> storePersons(const QList<PersonDays> &persons, int KAYITEKLE,
                                    const Progress &progress, const QString &stepText = {});

namespace HESAP {

// The routine on its own: one person and range in a run of its own.
void HESAPLANMISBILGILERIGUNCELLE(qint64 PERSONELDOSYANO, const QDate &ILKGUN, const QDate &SONGUN,
                                  int KAYITEKLE);

} // namespace HESAP

} // namespace pdks
