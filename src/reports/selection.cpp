/*
 * Builds the run's person list from PERSONELT: only the live rows, narrowed by the criteria's
 * range condition with bound values, and sorted by the chosen order. Each row becomes a
 * SelectedPerson that carries its most used fields already converted, plus the whole record.
 * outsidePeriod is the employment test that runs apply to each of these persons.
 */
#include "reports/selection.h"

#include "common/tables.h"
#include "engine/moment.h"

#include <QSqlQuery>

namespace pdks {

namespace {

qint64 keyOf(const QVariant &v)
{
    // A null key becomes 0. A value stored as a floating number is truncated, so 12.9 gives 12.
    return v.isNull() ? 0 : qint64(v.toDouble());
}

QString orderBy(SortOrder s)
{
    switch (s) {
    case SortOrder::AdSoyad:
        return QStringLiteral("ADSOYAD COLLATE TR");
    case SortOrder::SicilNo:
        return QStringLiteral("SICILNO");
    case SortOrder::KartNo:
        return QStringLiteral("KARTNO");
    case SortOrder::DepartmanAdSoyad:
        return QStringLiteral("DEPARTMAN, ADSOYAD COLLATE TR");
    case SortOrder::DepartmanSicilNo:
        return QStringLiteral("DEPARTMAN, SICILNO");
    case SortOrder::DepartmanKartNo:
        return QStringLiteral("DEPARTMAN, KARTNO");
    }
    // Reached only for a value outside the listed orders, which then falls back to name order.
    return QStringLiteral("ADSOYAD COLLATE TR");
}

} // namespace

QList<SelectedPerson> PERSONELSEC(Database &pdks, const ReportCriteria &c)
{
    QVariantList binds;
    const QString where = personRangeCondition(c.range(), binds);
    // rowid is the last sort key, so persons with equal sort values keep one fixed order from run
    // to run. The binds are filled by personRangeCondition in the order its placeholders appear.
    QSqlQuery q =
        pdks.exec(QStringLiteral("SELECT * FROM PERSONELT WHERE ") + LIVE + where +
                      QStringLiteral(" ORDER BY ") + orderBy(c.sort) + QStringLiteral(", rowid"),
                  binds);
    QList<SelectedPerson> out;
    while (q.next()) {
        SelectedPerson p;
        p.row = q.record();
        p.DOSYANO = keyOf(p.row.value(QStringLiteral("DOSYANO")));
        p.ADSOYAD = p.row.value(QStringLiteral("ADSOYAD")).toString();
        // Card and registration numbers stay as doubles, and a null value reads as 0.
        p.KARTNO = p.row.value(QStringLiteral("KARTNO")).toDouble();
        p.SICILNO = p.row.value(QStringLiteral("SICILNO")).toDouble();
        p.DEPARTMAN = keyOf(p.row.value(QStringLiteral("DEPARTMAN")));
        p.GRUP = keyOf(p.row.value(QStringLiteral("GRUP")));
        // An empty or unreadable date stays invalid, and outsidePeriod then ignores it.
        p.ISEGIRISTARIHI = parseIsoDate(p.row.value(QStringLiteral("ISEGIRISTARIHI")).toString());
        p.ISTENCIKISTARIHI =
            parseIsoDate(p.row.value(QStringLiteral("ISTENCIKISTARIHI")).toString());
        out.append(std::move(p));
    }
    return out;
}

bool outsidePeriod(const SelectedPerson &p, const QDate &start, const QDate &end)
{
    // Both comparisons are strict. A person hired on the period's last day, or leaving on its
    // first, is still inside.
    return (p.ISEGIRISTARIHI.isValid() && p.ISEGIRISTARIHI > end) ||
           (p.ISTENCIKISTARIHI.isValid() && p.ISTENCIKISTARIHI < start);
}

} // namespace pdks
