#include "transfers/transfer.h"

#include "common/paths.h"
#include "platform/textcodec.h"

#include <QStringList>
#include <cmath>

namespace pdks {

ReportShape transferShape(const QString &table, const QString &templateName)
{
    ReportShape s;
    s.table = table;
    s.templateName = templateName;
    s.course = ReportShape::PerPersonDay;
    s.employment = ReportShape::SkipBefore;
    s.listed = ReportShape::NoListedRows;
    s.zeroTotalsPerPerson = true;
    return s;
}

QString formatFigure(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? pattern : pattern.left(point);
    const QStringView fraction = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int minWhole = int(whole.count(QLatin1Char('0')));
    const int decimals = int(fraction.size());
    // Decimals up to the last '0' are always shown; trailing '#' only when not zero.
    const int minDecimals = int(fraction.lastIndexOf(QLatin1Char('0')) + 1);

    // Scaled to whole units of the last decimal; a figure that is a half in
    // decimal (9 minutes are 0.15 hours) rounds up even when its binary
    // value lies a hair below.
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    const double units = std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled));
    QString digits = QString::number(units, 'f', 0);
    if (digits.size() <= decimals)
        digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
    QString intPart = digits.left(digits.size() - decimals);
    QString fracPart = digits.right(decimals);
    while (fracPart.size() > minDecimals && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    if (intPart == QLatin1String("0") && minWhole == 0)
        intPart.clear();
    else
        intPart = intPart.rightJustified(minWhole, QLatin1Char('0'));

    QString text = intPart;
    if (!fracPart.isEmpty())
        text += QLatin1Char(',') + fracPart;
    if (value < 0 && units != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QByteArray formatFigureBytes(double value, QStringView pattern)
{
    return formatFigure(value, pattern).toLatin1();
}

QString leftOutItem(const SelectedPerson &p, const QString &field)
{
    return QStringLiteral("%1 (%2): %3").arg(p.ADSOYAD, QString::number(qint64(p.SICILNO)), field);
}

QString leftOutNote(const QString &heading, const QStringList &items)
{
    if (items.isEmpty())
        return {};
    return QStringLiteral("\n\n") + heading + QLatin1Char('\n') + items.join(QLatin1Char('\n'));
}

void finishExportFile(ReportRun &run, const QString &package, const QString &fileName,
                      const QByteArray &bytes, bool cancelled, const QString &notes)
{
    QString error;
    if (!writeFileAtomic(dataPath(fileName), bytes, &error)) {
        run.setMessage({QStringLiteral("%1 aktarım dosyası %2 yazılamadı.").arg(package, fileName) +
                            (error.isEmpty() ? QString() : QLatin1Char('\n') + error),
                        QStringLiteral("Aktarım"), UserMessage::Critical});
        return;
    }
    if (cancelled)
        run.setMessage({package + QStringLiteral(" aktarımı iptal edildi. ") + fileName +
                            QStringLiteral(" dosyasında yalnız iptalden önce tamamlanan "
                                           "personeller var.") +
                            notes,
                        QStringLiteral("Aktarım İptal Edildi"), UserMessage::Warning});
    else
        run.setMessage({package + QStringLiteral(" aktarım dosyası ") + fileName +
                            QStringLiteral(" adıyla oluşturuldu.") + notes,
                        QStringLiteral("Aktarım Tamamlandı."), UserMessage::Information});
}

} // namespace pdks
