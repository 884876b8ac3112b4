/*
 * Lays out and paints report pages in millimetres, measured as a 1200 dpi printer sets the text.
 * The constructor lays the report out once on A4 with both orientations allowed; that layout only
 * decides orientation(). paint() lays the report out again for the device's actual page, then
 * draws the title, the period, the column headings, an optional bar chart, the items and the page
 * number on each page. writeReportPdf paints into a hidden file beside the target, checks that
 * file and only then moves it into place.
 */
#include "reports/ui/reportpainter.h"

#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QStorageInfo>

namespace pdks {

namespace {

// Bars past the fortieth are not drawn.
constexpr int CHART_MAX_BARS = 40;
// Text is measured as a 1200 dpi printer sets it, and lengths kept in millimetres.
constexpr double MEASURE_DPI = 1200;
constexpr double MM_PER_INCH = 25.4;
// The text area of an A4 page with the viewer's 12 mm margins.
constexpr double A4_SHORT = 210 - 24, A4_LONG = 297 - 24;

// A 1×1 image whose resolution is 1200 dpi: 1200 / 25.4 × 1000 gives 47244 dots per metre. Font
// metrics taken on it are in 1200-dpi pixels.
const QImage &measureDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = int(MEASURE_DPI / MM_PER_INCH * 1000);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return image;
}

// A report repeats its dates, times and names: each text is measured once.
std::function<double(const QString &)> measurer(const QFont &font, QHash<QString, double> *known)
{
    // Each text's width is worked out once per font and then read from the hash. The hash must
    // outlive the returned function, which is why it points into the painter's m_widths.
    return [fm = QFontMetricsF(font, &measureDevice()), known](const QString &s) {
        auto it = known->constFind(s);
        if (it == known->cend())
            it = known->insert(s, fm.horizontalAdvance(s) * MM_PER_INCH / MEASURE_DPI);
        return *it;
    };
}

// Example: 120 pixels at 1200 dpi are 120 × 25.4 / 1200 = 2.54 mm.
double mmOf(qreal px)
{
    return px * MM_PER_INCH / MEASURE_DPI;
}

} // namespace

ReportPainter::ReportPainter(const ReportData &data)
    : m_data(data)
{
    m_font = QFont(QStringLiteral("DejaVu Sans"), 8);
    m_bold = m_font;
    m_bold.setBold(true);
    m_title = QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
    m_mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_mono.setFamily(QStringLiteral("DejaVu Sans Mono"));
    m_mono.setStyleHint(QFont::Monospace);
    m_mono.setPointSize(8);
    // The portrait sizes come from a 186 × 273 mm area and the landscape sizes from the swapped
    // call, so the layout can compare both orientations.
    LayoutMetrics m = metrics(A4_SHORT, A4_LONG);
    const LayoutMetrics wide = metrics(A4_LONG, A4_SHORT);
    m.landscapeWidth = wide.landscapeWidth;
    m.landscapeHeight = wide.landscapeHeight;
    // This A4 layout feeds orientation() only; paint() lays the report out again for its own page.
    m_a4 = layoutReport(m_data, m);
}

LayoutMetrics ReportPainter::metrics(double width, double height) const
{
    // These line-height factors and the body formula must stay the same as the ones in paint(), or
    // page breaks and drawn lines would disagree.
    const QFontMetricsF fm(m_font, &measureDevice()), fb(m_bold, &measureDevice()),
        ft(m_title, &measureDevice()), fmono(m_mono, &measureDevice());
    LayoutMetrics m;
    // The index into m_widths picks each font's cache: 0 for cells, 1 for headings, 2 for text
    // blocks.
    m.textWidth = measurer(m_font, &m_widths[0]);
    m.headingWidth = measurer(m_bold, &m_widths[1]);
    m.monoWidth = measurer(m_mono, &m_widths[2]);
    m.charWidth = mmOf(fm.averageCharWidth());
    m.pad = m.charWidth;
    m.lineHeight = mmOf(fm.height() * 1.25);
    m.headingLineHeight = mmOf(fb.height() * 1.15);
    m.monoLineHeight = mmOf(fmono.height() * 1.1);
    // Below the title and the period, above the page number.
    const double body =
        height - mmOf(ft.height() * 1.4 + fm.height() * 1.6) - mmOf(fm.height() * 2);
    // Both orientations get the same size here; the constructor overwrites the landscape pair.
    m.portraitWidth = m.landscapeWidth = width;
    m.portraitHeight = m.landscapeHeight = body;
    return m;
}

QPageLayout::Orientation ReportPainter::orientation() const
{
    return m_a4.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int ReportPainter::paint(QPagedPaintDevice *device)
{
    QPainter p(device);
    // A painter that did not start on the device yields a page count of 0.
    if (!p.isActive())
        return 0;
    // The device's own page: the one the layout above was made for, or the
    // paper a print dialog chose.
    const double k = device->logicalDpiX() / MM_PER_INCH; // device pixels per millimetre
    const QRectF page(0, 0, device->width(), device->height());
    // Re-laying out for the device's own page in millimetres makes page breaks fit the paper
    // actually chosen.
    const ReportLayout layout = layoutReport(m_data, metrics(page.width() / k, page.height() / k));

    QFont mono = m_mono;
    // The layout may shrink the text-block font by monoScale so its widest line fits.
    mono.setPointSizeF(m_mono.pointSizeF() * layout.monoScale);
    const QFontMetricsF fm(m_font, device), fb(m_bold, device), ft(m_title, device),
        fmono(mono, device);
    const qreal lineH = fm.height() * 1.25;
    const qreal monoH = fmono.height() * 1.1;
    const qreal headH = fb.height() * 1.15;
    const qreal pad = fm.averageCharWidth();
    const qreal bodyTop = ft.height() * 1.4 + fm.height() * 1.6;
    const qreal bodyH = page.height() - bodyTop - fm.height() * 2;
    auto align = [this](int column) {
        return (m_data.columns[column].style.rightAligned() ? Qt::AlignRight : Qt::AlignLeft) |
               Qt::AlignVCenter;
    };
    // A cell's text keeps a pad from the column's aligned side and may run
    // into the other: the layout measured it to fit, and the sums in
    // millimetres round.
    auto cellRect = [&](int column, qreal x, qreal w, qreal y, qreal h) {
        return m_data.columns[column].style.rightAligned() ? QRectF(x, y, w - pad, h)
                                                           : QRectF(x + pad, y, w - pad, h);
    };

    for (int pg = 0; pg < layout.pages.size(); ++pg) {
        const ReportPage &pageModel = layout.pages[pg];
        if (pg > 0)
            device->newPage();
        qreal y = 0;
        p.setFont(m_title);
        p.drawText(QRectF(0, y, page.width(), ft.height() * 1.4), Qt::AlignHCenter | Qt::AlignTop,
                   m_data.title);
        y += ft.height() * 1.4;
        p.setFont(m_font);
        p.drawText(QRectF(0, y, page.width(), fm.height() * 1.4), Qt::AlignHCenter | Qt::AlignTop,
                   m_data.period);
        y = bodyTop;

        // A band index below 0 means the page has no column headings and its rows print as plain
        // lines.
        const ColumnBand *band = pageModel.band >= 0 ? &layout.bands[pageModel.band] : nullptr;
        if (band) {
            p.setFont(m_bold);
            // Captions wrap within the heading height and sit at its bottom, right on the rule
            // drawn below them.
            const qreal h = headH * layout.headingLines;
            qreal x = 0;
            for (int i = 0; i < band->columns.size(); ++i) {
                const int c = band->columns[i];
                const qreal w = band->widths[i] * k;
                p.drawText(cellRect(c, x, w, y, h),
                           (align(c) & Qt::AlignHorizontal_Mask) | Qt::AlignBottom |
                               Qt::TextWordWrap,
                           m_data.columns[c].caption);
                x += w;
            }
            // The rule sits 0.2 heading-lines below the captions, and the rows start 0.3 lines
            // below the rule.
            y += h + headH * 0.2;
            p.drawLine(QPointF(0, y), QPointF(x, y));
            y += headH * 0.3;
        }

        if (pageModel.chart) {
            // Horizontal bars, one per row of the chart, scaled to the largest value.
            double most = 0;
            for (const auto &b : m_data.bars)
                most = qMax(most, b.second);
            qreal labelW = 0;
            for (const auto &b : m_data.bars)
                labelW = qMax(labelW, fm.horizontalAdvance(b.first));
            labelW += 2 * pad;
            // The value column is as wide as six digits plus the padding on both sides.
            const qreal valueW = fm.horizontalAdvance(QStringLiteral("000000")) + 2 * pad;
            const int n = int(qMin<qsizetype>(m_data.bars.size(), CHART_MAX_BARS));
            // Each bar takes two text lines, or less when n bars would overflow the body.
            const qreal barH = qMin(lineH * 2, bodyH / qMax(1, n));
            p.setFont(m_font);
            for (int i = 0; i < n; ++i) {
                const auto &b = m_data.bars[i];
                const qreal top = y + i * barH;
                p.drawText(QRectF(0, top, labelW, barH), Qt::AlignLeft | Qt::AlignVCenter, b.first);
                const qreal room = page.width() - labelW - valueW;
                // Example: with values 10 and 5 and 100 mm of room, the bars are 100 mm and 50 mm.
                // When the largest value is 0, every bar has zero width.
                const qreal w = most > 0 ? room * b.second / most : 0;
                p.fillRect(QRectF(labelW, top + barH * 0.15, w, barH * 0.7), QColor(70, 110, 170));
                p.drawText(QRectF(labelW + w + pad, top, valueW, barH),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           QLocale(QLocale::Turkish).toString(b.second));
            }
        }
        // A page shows items [first, first + count) of the layout's item list.
        for (int n = 0; n < pageModel.count; ++n) {
            const ReportItem &it = layout.items[pageModel.first + n];
            // Text-block lines are drawn at their baseline, one mono line each, and are not
            // clipped.
            if (it.mono) {
                p.setFont(mono);
                p.drawText(QPointF(0, y + fmono.ascent()), it.text);
                y += monoH;
                continue;
            }
            p.setFont(m_font);
            // An item without a row index, or any item on a page without headings, prints as one
            // full-width line.
            if (it.line < 0 || !band) {
                p.drawText(QRectF(0, y, page.width(), lineH), Qt::AlignLeft | Qt::AlignVCenter,
                           it.text);
            } else {
                const QStringList &cells = m_data.lines[it.line].cells;
                qreal x = 0;
                for (int i = 0; i < band->columns.size(); ++i) {
                    const int c = band->columns[i];
                    const qreal w = band->widths[i] * k;
                    p.drawText(cellRect(c, x, w, y, lineH), align(c),
                               fm.elidedText(cells.value(c), Qt::ElideRight, w - pad));
                    x += w;
                }
            }
            y += lineH;
        }

        p.setFont(m_font);
        p.drawText(QRectF(0, page.height() - fm.height() * 1.5, page.width(), fm.height() * 1.5),
                   Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Sayfa %1 / %2").arg(pg + 1).arg(layout.pages.size()));
    }
    // If the painter fails to finish, 0 is returned even though the pages were drawn.
    return p.end() ? int(layout.pages.size()) : 0;
}

namespace {

// A whole PDF ends with its end-of-file mark (and at most a line end after it).
bool wholePdf(const QString &path)
{
    QFile f(path);
    // Files under 64 bytes are not accepted; only the last 32 bytes are searched for the end mark.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64 || !f.seek(f.size() - 32))
        return false;
    return f.read(32).trimmed().endsWith("%%EOF");
}

} // namespace

bool writeReportPdf(ReportPainter &painter, const QString &path, const QPageLayout &layout,
                    const QString &title, QString *error)
{
    const QFileInfo target(path);
    // Example: the target /x/rapor.pdf is written as /x/.rapor.pdf.part in the same directory. Any
    // earlier part file is removed first.
    const QString temp =
        target.dir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".part"));
    QFile::remove(temp);
    bool ok = false;
    {
        // The printer lives only in this block, so it is gone before the written file is checked
        // and moved.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(temp);
        pdf.setPageLayout(layout);
        pdf.setDocName(title);
        pdf.setCreator(QStringLiteral("PDKS"));
        // Success needs at least one painted page and a printer that is not in its error state.
        ok = painter.paint(&pdf) > 0 && pdf.printerState() != QPrinter::Error;
    }
    ok = ok && wholePdf(temp) && syncFile(temp);
    QString why;
    if (!ok) {
        // The writer keeps its errors to itself; an exhausted disk is the usual cause.
        const QStorageInfo disk(target.absolutePath());
        // The disk counts as full when less than one block (at least 1 byte) remains free.
        why = disk.isValid() && disk.bytesAvailable() < qMax(disk.blockSize(), 1)
                  ? QStringLiteral("diskte yer kalmadı")
                  : QStringLiteral("dosya eksik yazıldı");
    } else if (!replaceFile(temp, path)) {
        ok = false;
        why = QStringLiteral("dosya yerine konamadı");
    }
    if (!ok) {
        // After any failure the part file is removed. The message adds that the old file was kept
        // whenever a file still exists at the target path.
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("PDF dosyası kaydedilemedi: %1\n%2.%3")
                         .arg(QDir::toNativeSeparators(path), why,
                              QFileInfo::exists(path) ? QStringLiteral(" Eski dosya korundu.")
                                                      : QString());
    }
    return ok;
}

} // namespace pdks
