/*
 * Gathers once per run what the pay takes besides the engine's totals. The constructor sums the
 * period's ledgers by person up front. Profiles are read on first request and cached by key,
 * misses included.
 */
#include "payroll_reports/sources.h"

#include "payroll/ledgers.h"

namespace pdks {

PaySources::PaySources(Database &pdks, const PayPeriod &period, LedgerSet ledgers)
    : m_pdks(pdks)
{
    // With NoLedgers every hash stays empty, so ledgers() gives the empty sums for everyone.
    if (ledgers == NoLedgers)
        return;
    m_avans = ledgerSumsByPerson(pdks, Ledger::Avans, period.S, period.E);
    m_ekodeme = ledgerSumsByPerson(pdks, Ledger::EkOdeme, period.S, period.E);
    if (ledgers == WithOtherDeductions) {
        const Ledger kesinti[3] = {Ledger::DigerKesinti1, Ledger::DigerKesinti2,
                                   Ledger::DigerKesinti3};
        for (int i = 0; i < 3; ++i)
            m_kesinti[i] = ledgerSumsByPerson(pdks, kesinti[i], period.S, period.E);
    }
}

const ProfileRecord *PaySources::profile(qint64 MAASTANIMI)
{
    if (MAASTANIMI == 0)
        return nullptr;
    auto it = m_profiles.find(MAASTANIMI);
    if (it == m_profiles.end())
        it = m_profiles.emplace(MAASTANIMI, readProfile(m_pdks, MAASTANIMI)).first;
    return it->second ? &*it->second : nullptr;
}

PayLedgers PaySources::ledgers(qint64 DOSYANO) const
{
    PayLedgers l;
    l.AVANS = m_avans.value(DOSYANO);
    l.EKODEME = m_ekodeme.value(DOSYANO);
    for (int i = 0; i < 3; ++i)
        l.DIGERKESINTI[i] = m_kesinti[i].value(DOSYANO);
    return l;
}

PayPerson payPerson(const SelectedPerson &p)
{
    return {p.value(QStringLiteral("MAAS")).toDouble(), p.ISEGIRISTARIHI, p.ISTENCIKISTARIHI};
}

const ProfileRecord *PaySources::profileOf(const SelectedPerson &p)
{
    return profile(p.value(QStringLiteral("MAASTANIMI")).toLongLong());
}

} // namespace pdks
