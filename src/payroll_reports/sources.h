#pragma once

// What the payroll reports read besides the engine's period totals, read once
// per run: the salary profiles by key and the period's ledger sums of every
// person (a missing other-deduction ledger is created empty, never an error).

#include "payroll/profiles.h"
#include "payroll_reports/pay.h"
#include "platform/database.h"
#include "reports/selection.h"

#include <QHash>
#include <optional>
#include <unordered_map>

namespace pdks {

// What the pay takes of a person's record: the salary and the employment dates.
PayPerson payPerson(const SelectedPerson &p);

class PaySources
{
public:
    enum LedgerSet { AdvancesAndExtras, WithOtherDeductions, NoLedgers };
    // Throws DbError.
    PaySources(Database &pdks, const PayPeriod &period, LedgerSet ledgers);

    // The profile a person's MAASTANIMI names, a profile marked deleted
    // included; nullptr for 0 or a key that names no row. Read once per key.
    const ProfileRecord *profile(qint64 MAASTANIMI);
    // The profile the person's record names.
    const ProfileRecord *profileOf(const SelectedPerson &p);
    // The person's ledger sums of the period (0 where there are no rows).
    PayLedgers ledgers(qint64 DOSYANO) const;

private:
    Database &m_pdks;
    std::unordered_map<qint64, std::optional<ProfileRecord>> m_profiles; // stable addresses
    QHash<qint64, Currency> m_avans, m_ekodeme;
    std::array<QHash<qint64, Currency>, 3> m_kesinti;
};

} // namespace pdks
