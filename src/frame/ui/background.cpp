#include "frame/ui/background.h"

#include <QMdiArea>
#include <QPainter>

namespace pdks::ArkaPlanResmiDuzenleme {

QPixmap ARKAPLANRESMINICIZ(const QImage &source, const QSize &area, bool stretch,
                           const QColor &fill)
{
    // A few pixels more than the area, so no seam shows at its edges.
    const QSize dest = area + QSize(5, 5);
    QPixmap out(dest);
    out.fill(fill);
    QPainter p(&out);
    if (stretch) {
        p.drawImage(QRect(QPoint(0, 0), area), source);
    } else {
        const int x = dest.width() > source.width() ? dest.width() / 2 - source.width() / 2 : 0;
        const int y = dest.height() > source.height() ? dest.height() / 2 - source.height() / 2 : 0;
        p.drawImage(QPoint(x, y), source, QRect(0, 0, 1024, 768));
    }
    return out;
}

void ARKAPLANRESMINIYERLESTIR(QMdiArea *area, const QImage &source, bool stretch)
{
    // The work area's own colour, as the area has it by default.
    const QBrush plain = area->palette().brush(QPalette::Dark);
    if (source.isNull() || area->viewport()->size().isEmpty()) {
        area->setBackground(plain);
        return;
    }
    const QColor fill = plain.color();
    area->setBackground(
        QBrush(ARKAPLANRESMINICIZ(source, area->viewport()->size(), stretch, fill)));
    area->viewport()->update();
}

} // namespace pdks::ArkaPlanResmiDuzenleme
