/*
 * Prepares and writes a bulk advance. checkFixedAmount and confirmationText serve the window
 * before a run, advanceCents works out each person's amount, and runBulkAdvance inserts one AVANST
 * row for each person who gets an amount. Amounts travel as integer cents and are turned into
 * money values only when written or shown. The run makes sure the ledger table exists, then
 * numbers the rows from newKey upward inside one transaction that is committed after the last
 * person. bulkAdvanceLists gives the department and group choices.
 */
#include "payroll/bulkadvance.h"

#include "common/dbfiles.h"
#include "common/keys.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "payroll/ledgers.h"
#include "payroll/money.h"
#include "personnel/personchoices.h"

#include <algorithm>

namespace pdks {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The box takes digits and one point only: its text is read as an exact
// decimal; anything else by the leading-number rule.
qint64 fixedCents(const BulkAdvance &a)
{
    // When parseCents rejects the text, the number read by readNumber is converted to cents
    // instead.
    return parseCents(a.fixedText).value_or(toCents(readNumber(a.fixedText)));
}

} // namespace

std::optional<Refusal<>> checkFixedAmount(const BulkAdvance &a)
{
    // Percentage mode is never refused here, and fixed mode is refused only when the amount comes
    // to 0 cents.
    if (a.percentMode || fixedCents(a) != 0)
        return std::nullopt;
    return Refusal<>{{QStringLiteral("Avans hanesini şu an 0 görünüyor.") + CRLF +
                          QStringLiteral("Avans girip işlemi tekrar başlatınız."),
                      QStringLiteral("Avans girilmemiş"), UserMessage::Warning}};
}

QString confirmationText(const BulkAdvance &a, int count)
{
    const QString head =
        QStringLiteral("Verdiğiniz aralıkta %1 personel bulundu.").arg(count) + CRLF;
    const QString tail =
        CRLF + CRLF + QStringLiteral("İşlemi başlatmak istediğinizden emin misiniz?");
    if (a.percentMode)
        return head + QStringLiteral("Maaşlarının %") + a.percentText + QStringLiteral(" tutarı ") +
               showDate(a.date) + QStringLiteral(" tarihinde kesilmek üzere") + CRLF +
               QStringLiteral("avans olarak işlenecektir.") + tail;
    // The amount shown is the same fixedCents value the run writes, so the question and the rows
    // agree.
    return head + formatAmount(fromCents(fixedCents(a))) + QStringLiteral(" avans ") +
           showDate(a.date) + QStringLiteral(" tarihinde kesilmek üzere") + CRLF +
           QStringLiteral("işlenecektir.") + tail;
}

std::optional<qint64> advanceCents(const BulkAdvance &a, const QVariant &maas)
{
    if (!a.percentMode)
        return fixedCents(a);
    // Only an empty or zero salary is skipped: 0.0001 still gets its row.
    const Currency salary = Currency::fromStored(maas);
    if (salary.units == 0)
        return std::nullopt;
    // The percentage text goes through readNumber, so its leading number is what counts; for
    // example, a salary of 1000 with "50" gives half the salary in cents.
    return percentInCents(salary, readNumber(a.percentText));
}

int runBulkAdvance(Database &db, const BulkAdvance &a, const QList<AdvancePerson> &persons,
                   const Progress &progress)
{
    // The table has to exist before the INSERT below is prepared against it.
    ensureLedgerTable(db, Ledger::Avans);
    progress.start(int(persons.size()), QString());
    Transaction t(db);
    // Keys go up by one only for rows actually written, so skipped persons leave no gaps in the
    // numbering.
    qint64 key = newKey(db, ledgerDef(Ledger::Avans).table);
    QSqlQuery insert = db.prepare(
        QStringLiteral("INSERT INTO AVANST (DOSYANO,TUTAR,KESILECEGITARIH,PERSONELDOSYANO,\"NOT\") "
                       "VALUES (?,?,?,?,?)"));
    const QString date = isoDate(a.date);
    int written = 0, ordinal = 0;
    for (const AdvancePerson &p : persons) {
        if (const std::optional<qint64> cents = advanceCents(a, p.MAAS)) {
            // No note: the empty text, never NULL, as "Avans İşleme" stores it.
            Database::run(insert, {key++, fromCents(*cents), date, p.DOSYANO, QStringLiteral("")});
            ++written;
        }
        // Every person moves the progress on, written or skipped, so it always ends at
        // persons.size().
        progress.advance(++ordinal);
    }
    t.commit();
    // This may be less than the number of persons when some have no salary in percentage mode.
    return written;
}

int runBulkAdvance(const BulkAdvance &a, const QList<AdvancePerson> &persons,
                   const Progress &progress)
{
    Database db = openDb(PDKS_MDB);
    return runBulkAdvance(db, a, persons, progress);
}

BulkAdvanceLists bulkAdvanceLists()
{
    BulkAdvanceLists out;
    Database pdks = openDb(PDKS_MDB);
    out.departments = readKeyedRows(
        pdks,
        QStringLiteral("SELECT DEPARTMANNO,DEPARTMANADI,SILINDIMI FROM DEPARTMANT ORDER BY rowid"));
    out.groups = liveGroups(pdks);
    // Only the groups are put in key order. The departments stay in rowid order, with their
    // SILINDIMI column read along with them.
    std::stable_sort(out.groups.begin(), out.groups.end(),
                     [](const KeyedRow &a, const KeyedRow &b) { return a.key < b.key; });
    return out;
}

} // namespace pdks
