#include "reports/criteria.h"

namespace pdks {

QStringList sortOrderCaptions()
{
    return {QStringLiteral("Ad Soyad"),
            QStringLiteral("Sicil No"),
            QStringLiteral("Kart No"),
            QStringLiteral("Departman-Alfabetik sıralı"),
            QStringLiteral("Departman-Sicil No'ya göre sıralı"),
            QStringLiteral("Departman-Kart No'ya göre sıralı")};
}

SortOrder sortOrderOf(const QString &caption)
{
    const qsizetype i = sortOrderCaptions().indexOf(caption);
    return i < 0 ? SortOrder::AdSoyad : SortOrder(i);
}

std::optional<CriteriaRefusal> checkCriteria(const ReportCriteria &c)
{
    auto refuse = [](const QString &text, const QString &title, CriteriaField f) {
        return CriteriaRefusal{{text, title, UserMessage::Critical}, f};
    };
    if (c.end < c.start)
        return refuse(QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."),
                      QStringLiteral("Tarihi kontrol ediniz..."), CriteriaField::StartDate);
    if (c.sicilTo < c.sicilFrom)
        return refuse(
            QStringLiteral("Başlangıç sicil numarası bitiş sicil numarasından büyük olamaz."),
            QStringLiteral("Sicili kontrol ediniz..."), CriteriaField::SicilStart);
    if (c.kartTo < c.kartFrom)
        return refuse(
            QStringLiteral("Başlangıç kart numarası bitiş kart numarasından büyük olamaz."),
            QStringLiteral("Kart numarasını kontrol ediniz..."), CriteriaField::KartStart);
    return std::nullopt;
}

} // namespace pdks
