/*
 * Produces the Link Güneş rows: one LINKGUNES row per person, with no output file. The column list
 * comes from the schema's definition of the table, and each value is matched to its column by
 * name. So a column that the code does not fill gets 0, and a figure whose column is missing is
 * dropped. begin opens the writer with those columns, and personEnd adds each row from the totals
 * and the criteria dates.
 */
#include "transfers/linkgunes.h"

#include "common/schema.h"
#include "common/tables.h"
#include "reports/reportfmt.h"
#include "transfers/transfer.h"

#include <QHash>
#include <cmath>

namespace pdks {

namespace {

// Serves both as the table that is written and as the report's template name.
const QString TABLE = QStringLiteral("LINKGUNES");

} // namespace

QStringList linkGunesColumns()
{
    // Built on the first call and kept for the process; if the schema has no such table, the list
    // is empty and every row is empty.
    static const QStringList names = [] {
        QStringList n;
        if (const TableDef *t = Schema::instance().table(RAPOR_MDB, TABLE))
            for (const FieldDef &f : t->fields)
                n << f.name;
        return n;
    }();
    return names;
}

QVariantList linkGunesRow(const PUANTAJSONUCU &r, const QDate &start, const QDate &end)
{
    const PeriodTotals &t = r.totals;
    // Converts total minutes to hours and formats them with the given pattern; for example, 90
    // minutes gives 1.5 before formatting.
    const auto hours = [&t](Donem d, const char16_t *pattern) {
        return formatFigure(t[d] / 60.0, pattern);
    };
    // Rounds to whole days, so 2.4 absent days counts as 2 and 1.5 unpaid days counts as 2.
    const auto days = [&t](Donem d) { return qint64(std::llround(t[d])); };
    // Whole absent days lower the worked days counted from a fixed 30; the
    // missing time goes in hours, and the absent-day column stays 0.
    const QHash<QString, QVariant> figures{
        {QStringLiteral("dPersonelid"), r.VT_SICILNO},
        {QStringLiteral("hSiraNo"), 1},
        {QStringLiteral("hAyKodu"), start.month()},
        {QStringLiteral("hYil"), start.year()},
        {QStringLiteral("dtBasTar"), reportDate(start)},
        {QStringLiteral("dtBitTar"), reportDate(end)},
        {QStringLiteral("hSskGun"), 30},
        {QStringLiteral("hFiilGun"), 30 - days(DONEMDEVAMSIZGUN) - days(DONEMUCRETSIZMCGUN)},
        {QStringLiteral("hUcrIzinGun"), t.metin(DONEMUCRETLIMCGUN)},
        {QStringLiteral("dcUcrIzinSaat"), hours(DONEMUCRETLIMCSURE, u"###.#0")},
        {QStringLiteral("hUcrsizIzinGun"), t.metin(DONEMUCRETSIZMCGUN)},
        {QStringLiteral("dcUcrsizIzinSaat"), hours(DONEMUCRETSIZMCSURE, u"###.#0")},
        {QStringLiteral("dcDevamsizSaat"), hours(DONEMBORC, u"####.0")},
        {QStringLiteral("dcFazMesSaat1"), hours(DONEMFM1, u"####0.0")},
        {QStringLiteral("dcFazMesSaat2"), hours(DONEMFM2, u"###.#0")},
        {QStringLiteral("dcFazMesSaat3"), hours(DONEMFM3, u"###.#0")},
    };
    // Follows the schema's column order, not the order of the hash.
    QVariantList row;
    for (const QString &c : linkGunesColumns())
        row << figures.value(c, 0);
    return row;
}

ReportShape LINKGUNESAKTARIM::shape(const ReportCriteria &) const
{
    // The same table is written and shown.
    return perPersonTotalsShape(TABLE, TABLE);
}

void LINKGUNESAKTARIM::begin(ReportRun &run)
{
    // The writer's columns are the schema's, in the same order as linkGunesRow's values.
    m_rows = &run.writer(linkGunesColumns());
}

void LINKGUNESAKTARIM::personEnd(ReportRun &run, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    // Both dates come from the run's criteria, so the year and month come from the period start.
    m_rows->add(linkGunesRow(r, run.criteria().start, run.criteria().end));
}

} // namespace pdks
