#pragma once

// The ledger lists: for each selected person employed in the period, the
// period's total of one ledger (one row when it is not 0); and the detailed
// advance list, every advance of the period on a row of its own. They read
// the ledgers and the personnel file only, never the engine.

#include "payroll/ledgers.h"
#include "reports/personnellists.h"
#include "reports/reportrun.h"

namespace pdks {

struct LedgerListDef
{
    QString title;      // the criteria window's title
    QString table;      // RAPOR.MDB table, also the template's name
    QString totalField; // AVANSTOPLAMI or EKODEMETOPLAMI
};
const LedgerListDef &ledgerListDef(Ledger l);

class LedgerListRoutine : public ReportRoutine
{
public:
    explicit LedgerListRoutine(Ledger l)
        : m_ledger(l)
    {
    }
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;

private:
    Ledger m_ledger;
    PersonNames m_names;
    QVariant m_start, m_end;
    QHash<qint64, Currency> m_totals; // person -> the period's total
    RowWriter *m_writer = nullptr;
};

template <Ledger L> class LedgerListRoutineOf : public LedgerListRoutine
{
public:
    LedgerListRoutineOf()
        : LedgerListRoutine(L)
    {
    }
};

using AVANSLISTESIRAPORU = LedgerListRoutineOf<Ledger::Avans>;
using EKODEMELISTESIRAPORU = LedgerListRoutineOf<Ledger::EkOdeme>;
using DIGEREKODEME1RAPORU = LedgerListRoutineOf<Ledger::DigerEkOdeme1>;
using DIGEREKODEME2RAPORU = LedgerListRoutineOf<Ledger::DigerEkOdeme2>;
using DIGEREKODEME3RAPORU = LedgerListRoutineOf<Ledger::DigerEkOdeme3>;
using DIGERKESINTI1RAPORU = LedgerListRoutineOf<Ledger::DigerKesinti1>;
using DIGERKESINTI2RAPORU = LedgerListRoutineOf<Ledger::DigerKesinti2>;
using DIGERKESINTI3RAPORU = LedgerListRoutineOf<Ledger::DigerKesinti3>;

inline const QString DETAILED_ADVANCE_TITLE = QStringLiteral("Avans Listesi (Detaylı)");

// Every selected person is listed, employed in the period or not; an
// advance of 0 is listed too.
class DETAYLIAVANSLISTESIRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;

private:
    PersonNames m_names;
    QVariant m_start, m_end;
    QHash<qint64, QList<LedgerRow>> m_rows; // person -> the period's advances
    RowWriter *m_writer = nullptr;
};

// Registers the nine list routines with the routine registry.
void registerLedgerListRoutines();

} // namespace pdks
