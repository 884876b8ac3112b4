#include "reports/ui/reportpainter.h"

#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QStorageInfo>

namespace pdks {

namespace {

constexpr int CHART_MAX_BARS = 40;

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
    layoutItems();
}

void ReportPainter::layoutItems()
{
    m_items.clear();
    for (int i = 0; i < m_data.lines.size(); ++i) {
        const ReportLine &l = m_data.lines[i];
        if (l.cells.isEmpty()) {
            m_items.append({-1, l.note, false});
            continue;
        }
        if (m_data.textColumn >= 0) {
            const QString block = l.cells.value(m_data.textColumn);
            for (const QString &t : textBlockLines(block))
                m_items.append({-1, t, true});
            m_items.append({-1, QString(), false}); // a blank line between blocks
            continue;
        }
        m_items.append({i, QString(), false});
    }
}

QPageLayout::Orientation ReportPainter::orientation() const
{
    if (m_data.textColumn >= 0) {
        // Timesheet blocks run to 164 characters: wider than about 110 needs a landscape page.
        qsizetype widest = 0;
        for (const Item &it : m_items)
            widest = qMax(widest, it.text.size());
        return widest > 110 ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    const QFontMetricsF fm(m_font);
    qreal width = 0;
    for (int c = 0; c < m_data.columns.size(); ++c) {
        qreal w = fm.horizontalAdvance(m_data.columns[c].caption);
        for (int i = 0; i < m_data.lines.size() && i < 500; ++i)
            w = qMax(w, fm.horizontalAdvance(m_data.lines[i].cells.value(c)));
        width += w + 8;
    }
    // A4 portrait gives about 700 screen pixels of text width.
    return width > 700 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int ReportPainter::paint(QPagedPaintDevice *device)
{
    QPainter p(device);
    if (!p.isActive())
        return 0;
    const QRectF page(0, 0, device->width(), device->height());
    // Text blocks keep their columns: the fixed-pitch font shrinks until the widest line fits.
    QFont mono = m_mono;
    for (qreal size = m_mono.pointSizeF(); size > 4; size -= 0.5) {
        mono.setPointSizeF(size);
        const QFontMetricsF f(mono, device);
        qreal widest = 0;
        for (const Item &it : std::as_const(m_items))
            if (it.mono)
                widest = qMax(widest, f.horizontalAdvance(it.text));
        if (widest <= page.width())
            break;
    }
    const QFontMetricsF fm(m_font, device), fb(m_bold, device), ft(m_title, device),
        fmono(mono, device);
    const qreal lineH = fm.height() * 1.25;
    const qreal monoH = fmono.height() * 1.1;
    const qreal pad = fm.averageCharWidth();

    // Column widths: the widest text of each column, scaled to the page.
    QList<qreal> widths;
    qreal total = 0;
    for (int c = 0; c < m_data.columns.size(); ++c) {
        qreal w = fb.horizontalAdvance(m_data.columns[c].caption);
        for (int i = 0; i < m_data.lines.size() && i < 2000; ++i)
            w = qMax(w, fm.horizontalAdvance(m_data.lines[i].cells.value(c)));
        widths << w + 2 * pad;
        total += w + 2 * pad;
    }
    if (total > page.width() && total > 0)
        for (qreal &w : widths)
            w *= page.width() / total;

    const qreal headerH =
        ft.height() * 1.4 + fm.height() * 1.6 + (m_data.textColumn >= 0 ? 0 : fb.height() * 1.5);
    const qreal footerH = fm.height() * 2;
    const qreal bodyH = page.height() - headerH - footerH;

    // Pages: runs of items that fit the body; the chart takes the first page.
    QList<QPair<int, int>> pages; // first item, item count
    const bool chart = !m_data.bars.isEmpty();
    if (chart)
        pages.append({0, 0});
    for (int i = 0; i < m_items.size();) {
        qreal y = 0;
        int n = 0;
        while (i + n < m_items.size()) {
            const qreal h = m_items[i + n].mono ? monoH : lineH;
            if (y + h > bodyH && n > 0)
                break;
            y += h;
            ++n;
        }
        pages.append({i, n});
        i += n;
    }
    if (pages.isEmpty())
        pages.append({0, 0});

    for (int pg = 0; pg < pages.size(); ++pg) {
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
        y += fm.height() * 1.6;
        if (m_data.textColumn < 0) {
            p.setFont(m_bold);
            qreal x = 0;
            for (int c = 0; c < m_data.columns.size(); ++c) {
                p.drawText(
                    QRectF(x + pad, y, widths[c] - pad, fb.height()),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    fb.elidedText(m_data.columns[c].caption, Qt::ElideRight, widths[c] - pad));
                x += widths[c];
            }
            y += fb.height() * 1.2;
            p.drawLine(QPointF(0, y), QPointF(page.width(), y));
            y += fb.height() * 0.3;
        }

        if (chart && pg == 0) {
            // Horizontal bars, one per row of the chart, scaled to the largest value.
            double most = 0;
            for (const auto &b : m_data.bars)
                most = qMax(most, b.second);
            qreal labelW = 0;
            for (const auto &b : m_data.bars)
                labelW = qMax(labelW, fm.horizontalAdvance(b.first));
            labelW += 2 * pad;
            const qreal valueW = fm.horizontalAdvance(QStringLiteral("000000")) + 2 * pad;
            const int n = int(qMin<qsizetype>(m_data.bars.size(), CHART_MAX_BARS));
            const qreal barH = qMin(lineH * 2, bodyH / qMax(1, n));
            p.setFont(m_font);
            for (int i = 0; i < n; ++i) {
                const auto &b = m_data.bars[i];
                const qreal top = y + i * barH;
                p.drawText(QRectF(0, top, labelW, barH), Qt::AlignLeft | Qt::AlignVCenter, b.first);
                const qreal room = page.width() - labelW - valueW;
                const qreal w = most > 0 ? room * b.second / most : 0;
                p.fillRect(QRectF(labelW, top + barH * 0.15, w, barH * 0.7), QColor(70, 110, 170));
                p.drawText(QRectF(labelW + w + pad, top, valueW, barH),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           QLocale(QLocale::Turkish).toString(b.second));
            }
        } else {
            for (int k = 0; k < pages[pg].second; ++k) {
                const Item &it = m_items[pages[pg].first + k];
                if (it.mono) {
                    p.setFont(mono);
                    p.drawText(QPointF(0, y + fmono.ascent()), it.text);
                    y += monoH;
                    continue;
                }
                p.setFont(m_font);
                if (it.line < 0) {
                    p.drawText(QRectF(0, y, page.width(), lineH), Qt::AlignLeft | Qt::AlignVCenter,
                               it.text);
                } else {
                    const QStringList &cells = m_data.lines[it.line].cells;
                    qreal x = 0;
                    for (int c = 0; c < widths.size(); ++c) {
                        p.drawText(QRectF(x + pad, y, widths[c] - pad, lineH),
                                   Qt::AlignLeft | Qt::AlignVCenter,
                                   fm.elidedText(cells.value(c), Qt::ElideRight, widths[c] - pad));
                        x += widths[c];
                    }
                }
                y += lineH;
            }
        }

        p.setFont(m_font);
        p.drawText(QRectF(0, page.height() - fm.height() * 1.5, page.width(), fm.height() * 1.5),
                   Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Sayfa %1 / %2").arg(pg + 1).arg(pages.size()));
    }
    return p.end() ? int(pages.size()) : 0;
}

namespace {

// A whole PDF ends with its end-of-file mark (and at most a line end after it).
bool wholePdf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 64 || !f.seek(f.size() - 32))
        return false;
    return f.read(32).trimmed().endsWith("%%EOF");
}

} // namespace

bool writeReportPdf(ReportPainter &painter, const QString &path, const QPageLayout &layout,
                    const QString &title, QString *error)
{
    const QFileInfo target(path);
    const QString temp =
        target.dir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".part"));
    QFile::remove(temp);
    bool ok = false;
    {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(temp);
        pdf.setPageLayout(layout);
        pdf.setDocName(title);
        pdf.setCreator(QStringLiteral("PDKS"));
        ok = painter.paint(&pdf) > 0 && pdf.printerState() != QPrinter::Error;
    }
    ok = ok && wholePdf(temp) && syncFile(temp);
    QString why;
    if (!ok) {
        // The writer keeps its errors to itself; an exhausted disk is the usual cause.
        const QStorageInfo disk(target.absolutePath());
        why = disk.isValid() && disk.bytesAvailable() < qMax(disk.blockSize(), 1)
                  ? QStringLiteral("diskte yer kalmadı")
                  : QStringLiteral("dosya eksik yazıldı");
    } else if (!replaceFile(temp, path)) {
        ok = false;
        why = QStringLiteral("dosya yerine konamadı");
    }
    if (!ok) {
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
