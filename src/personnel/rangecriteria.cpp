/*
 * Checks the criteria windows' period and number ranges, and turns the first restriction given
 * into a SQL fragment plus its bound values.
 */
#include "personnel/rangecriteria.h"

namespace pdks {

namespace {

Refusal<CriteriaField> refuse(const QString &text, const QString &title, CriteriaField f)
{
    return {{text, title, UserMessage::Critical}, f};
}

} // namespace

std::optional<Refusal<CriteriaField>> checkPeriod(const QDate &start, const QDate &end)
{
    // Equal dates pass, so a one-day period is allowed.
    if (end < start)
        return refuse(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."),
                      QStringLiteral("Tarihi kontrol ediniz..."), CriteriaField::StartDate);
    return std::nullopt;
}

std::optional<Refusal<CriteriaField>> checkRanges(double sicilFrom, double sicilTo, double kartFrom,
                                                  double kartTo)
{
    // The registration range is checked first, so when both ranges are reversed only the
    // registration refusal is given.
    if (sicilTo < sicilFrom)
        return refuse(
            QStringLiteral("Başlangıç sicil numarası bitiş sicil numarasından büyük olamaz."),
            QStringLiteral("Sicili kontrol ediniz..."), CriteriaField::SicilStart);
    if (kartTo < kartFrom)
        return refuse(
            QStringLiteral("Başlangıç kart numarası bitiş kart numarasından büyük olamaz."),
            QStringLiteral("Kart numarasını kontrol ediniz..."), CriteriaField::KartStart);
    return std::nullopt;
}

// Only one restriction applies. For example, sicilTo 0, department 5 and group 7 give " AND
// DEPARTMAN = ?" with binds [5], and the group is ignored.
QString personRangeCondition(const PersonRange &r, QVariantList &binds)
{
    if (r.sicilTo != 0) {
        // With sicilFrom 0 and sicilTo 100, the bound values are 0 and 100, inclusive at both
        // ends.
        binds << r.sicilFrom << r.sicilTo;
        return QStringLiteral(" AND SICILNO >= ? AND SICILNO <= ?");
    }
    if (r.department != 0) {
        binds << r.department;
        return QStringLiteral(" AND DEPARTMAN = ?");
    }
    if (r.group != 0) {
        binds << r.group;
        return QStringLiteral(" AND GRUP = ?");
    }
    if (r.kartTo != 0) {
        binds << r.kartFrom << r.kartTo;
        return QStringLiteral(" AND KARTNO >= ? AND KARTNO <= ?");
    }
    return QString();
}

} // namespace pdks
