#pragma once

// The picture of the main window's work area.

#include <QColor>
#include <QImage>
#include <QPixmap>

class QMdiArea;

namespace pdks::ArkaPlanResmiDuzenleme {

// Draws the work area's picture for an area of the given size: stretched over
// it, or a block of at most 1024 by 768 pixels from the source's top left
// corner in its middle, the rest in the fill colour.
QPixmap ARKAPLANRESMINICIZ(const QImage &source, const QSize &area, bool stretch,
                           const QColor &fill);
// Lays the picture out on the work area at its present size; a null source
// leaves the area in its plain colour.
void ARKAPLANRESMINIYERLESTIR(QMdiArea *area, const QImage &source, bool stretch);

} // namespace pdks::ArkaPlanResmiDuzenleme
