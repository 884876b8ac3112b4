/*
 * Builds the nine ledger list routines. In each run, begin() opens the name lookup, formats the
 * period dates, reads the ledger data for the whole period in a single call and opens a row writer
 * with the six head columns plus the list's own columns; person() then writes rows from that data
 * without reading again. The totals routine writes one row for each person whose total is not 0,
 * and the detailed advance routine writes one row for each advance. registerLedgerListRoutines
 * files each routine under its criteria-window title.
 */
#include "payroll_reports/ledgerlists.h"

#include "common/util.h"
#include "payroll/money.h"
#include "reports/reportfmt.h"

namespace pdks {

namespace {

// Every list goes person by person with no listed rows, and its template has the same name as its
// table.
ReportShape listShape(const QString &table, ReportShape::Employment employment)
{
    ReportShape s;
    s.table = table;
    s.templateName = table;
    s.course = ReportShape::PerPerson;
    s.employment = employment;
    s.listed = ReportShape::NoListedRows;
    return s;
}

// The person's fields every list row begins with, after the period's dates.
QVariantList personHead(const QVariant &start, const QVariant &end, PersonNames &names,
                        const SelectedPerson &p)
{
    // These six values must stay in the order of headColumns(), since the writer matches values to
    // columns by position.
    return {start,
            end,
            p.ADSOYAD,
            storedText(names.department(p.DEPARTMAN)),
            reportDate(p.ISEGIRISTARIHI),
            storedText(storedNumberText(p.value(QStringLiteral("KARTNO"))))};
}

// The column names of personHead's six values, in the same order.
QStringList headColumns()
{
    return {
        QStringLiteral("BASLAMATARIHI"), QStringLiteral("BITISTARIHI"), QStringLiteral("AD"),
        QStringLiteral("DEPARTMAN"),     QStringLiteral("ISEGIRIS"),    QStringLiteral("KARTNO")};
}

} // namespace

const LedgerListDef &ledgerListDef(Ledger l)
{
    static const QString AVANS = QStringLiteral("AVANSTOPLAMI");
    static const QString EKODEME = QStringLiteral("EKODEMETOPLAMI");
    // Rows follow the Ledger order, because ledgerListDef indexes by int(l); advances and
    // deductions fill AVANSTOPLAMI, and the payment ledgers fill EKODEMETOPLAMI.
    static const LedgerListDef defs[] = {
        {QStringLiteral("Avans Listesi"), QStringLiteral("AVANSLISTESI"), AVANS},
        {QStringLiteral("Ek Ödeme Listesi"), QStringLiteral("EKODEMELISTESI"), EKODEME},
        {QStringLiteral("Diğer Ek Ödeme 1 Listesi"), QStringLiteral("DIGEREKODEME1"), EKODEME},
        {QStringLiteral("Diğer Ek Ödeme 2 Listesi"), QStringLiteral("DIGEREKODEME2"), EKODEME},
        {QStringLiteral("Diğer Ek Ödeme 3 Listesi"), QStringLiteral("DIGEREKODEME3"), EKODEME},
        {QStringLiteral("Diğer Kesinti 1 Raporu"), QStringLiteral("DIGERKESINTI1"), AVANS},
        {QStringLiteral("Diğer Kesinti 2 Raporu"), QStringLiteral("DIGERKESINTI2"), AVANS},
        {QStringLiteral("Diğer Kesinti 3 Raporu"), QStringLiteral("DIGERKESINTI3"), AVANS},
    };
    return defs[int(l)];
}

// --- the eight totals lists

ReportShape LedgerListRoutine::shape(const ReportCriteria &) const
{
    return listShape(ledgerListDef(m_ledger).table, ReportShape::SkipBefore);
}

void LedgerListRoutine::begin(ReportRun &run)
{
    const ReportCriteria &c = run.criteria();
    m_names.open(run.pdks());
    m_start = reportDate(c.start);
    m_end = reportDate(c.end);
    // A missing other-payment or other-deduction ledger is created empty.
    m_totals = ledgerSumsByPerson(run.pdks(), m_ledger, c.start, c.end);
    // Columns: the six head columns, then the ledger's total field.
    m_writer = &run.writer(headColumns() << ledgerListDef(m_ledger).totalField);
}

void LedgerListRoutine::person(ReportRun &, const SelectedPerson &p)
{
    // A person missing from the hash gets a default Currency, so having no rows and having a zero
    // total both leave the person off the list.
    const Currency total = m_totals.value(p.DOSYANO);
    if (total.units == 0)
        return;
    m_writer->add(personHead(m_start, m_end, m_names, p) << total.toDouble());
}

// --- the detailed advance list

ReportShape DETAYLIAVANSLISTESIRAPORU::shape(const ReportCriteria &) const
{
    return listShape(QStringLiteral("AVANSLISTESIDETAYLI"), ReportShape::NoTest);
}

void DETAYLIAVANSLISTESIRAPORU::begin(ReportRun &run)
{
    const ReportCriteria &c = run.criteria();
    m_names.open(run.pdks());
    m_start = reportDate(c.start);
    m_end = reportDate(c.end);
    // The advance ledger only, with the period's rows grouped by person.
    m_rows = ledgerRowsByPerson(run.pdks(), Ledger::Avans, c.start, c.end);
    m_writer =
        &run.writer(headColumns() << QStringLiteral("KESILECEGITARIH") << QStringLiteral("NOT")
                                  << QStringLiteral("AVANSTOPLAMI"));
}

void DETAYLIAVANSLISTESIRAPORU::person(ReportRun &, const SelectedPerson &p)
{
    const auto it = m_rows.constFind(p.DOSYANO);
    // A person with no advance in the period gets no row; a stored advance of 0 is still written.
    if (it == m_rows.cend())
        return;
    const QVariantList head = personHead(m_start, m_end, m_names, p);
    for (const LedgerRow &r : *it)
        m_writer->add(QVariantList(head) << reportDate(r.date) << r.NOT << r.TUTAR.toDouble());
}

void registerLedgerListRoutines()
{
    auto &reg = RoutineRegistry::instance();
    reg.add(ledgerListDef(Ledger::Avans).title, makeRoutine<AVANSLISTESIRAPORU>);
    reg.add(ledgerListDef(Ledger::EkOdeme).title, makeRoutine<EKODEMELISTESIRAPORU>);
    reg.add(ledgerListDef(Ledger::DigerEkOdeme1).title, makeRoutine<DIGEREKODEME1RAPORU>);
    reg.add(ledgerListDef(Ledger::DigerEkOdeme2).title, makeRoutine<DIGEREKODEME2RAPORU>);
    reg.add(ledgerListDef(Ledger::DigerEkOdeme3).title, makeRoutine<DIGEREKODEME3RAPORU>);
    reg.add(ledgerListDef(Ledger::DigerKesinti1).title, makeRoutine<DIGERKESINTI1RAPORU>);
    reg.add(ledgerListDef(Ledger::DigerKesinti2).title, makeRoutine<DIGERKESINTI2RAPORU>);
    reg.add(ledgerListDef(Ledger::DigerKesinti3).title, makeRoutine<DIGERKESINTI3RAPORU>);
    // The detailed list is filed under its own title, after the eight totals lists.
    reg.add(DETAILED_ADVANCE_TITLE, makeRoutine<DETAYLIAVANSLISTESIRAPORU>);
}

} // namespace pdks
