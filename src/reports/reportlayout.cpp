#include "reports/reportlayout.h"

namespace pdks {

namespace {

// The smallest share of its size a text-block font shrinks to: below it the
// lines would no longer be legible.
constexpr double MONO_MIN_SCALE = 0.55;

QList<ReportItem> itemsOf(const ReportData &d)
{
    QList<ReportItem> items;
    for (int i = 0; i < d.lines.size(); ++i) {
        const ReportLine &l = d.lines[i];
        if (l.cells.isEmpty()) {
            items.append({-1, l.note, false});
        } else if (d.textColumn >= 0) {
            for (const QString &t : textBlockLines(l.cells.value(d.textColumn)))
                items.append({-1, t, true});
            items.append(ReportItem{}); // a blank line between blocks
        } else {
            items.append({i, {}, false});
        }
    }
    return items;
}

// Columns into bands that each fit the width; the first column opens every
// band after the first when it takes no more than a third of the width.
QList<ColumnBand> bandsOf(const QList<double> &widths, double pageWidth)
{
    double total = 0;
    for (double w : widths)
        total += w;
    QList<ColumnBand> bands;
    if (total <= pageWidth) {
        ColumnBand all;
        for (int c = 0; c < widths.size(); ++c)
            all.columns << c;
        all.widths = widths;
        bands << all;
        return bands;
    }
    const bool repeat = !widths.isEmpty() && widths[0] <= pageWidth / 3;
    ColumnBand band;
    double used = 0;
    for (int c = 0; c < widths.size(); ++c) {
        if (!band.columns.isEmpty() && used + widths[c] > pageWidth) {
            bands << band;
            band = {};
            used = 0;
            if (repeat) {
                band.columns << 0;
                band.widths << widths[0];
                used = widths[0];
            }
        }
        band.columns << c;
        band.widths << widths[c];
        used += widths[c];
    }
    bands << band;
    return bands;
}

// Runs of items that fit the body's height: the first item and the count.
QList<QPair<int, int>> runsOf(const QList<double> &heights, double body)
{
    QList<QPair<int, int>> runs;
    for (int i = 0; i < heights.size();) {
        double y = 0;
        int n = 0;
        while (i + n < heights.size() && (n == 0 || y + heights[i + n] <= body)) {
            y += heights[i + n];
            ++n;
        }
        runs.append({i, n});
        i += n;
    }
    return runs;
}

} // namespace

QStringList wrapHeading(const QString &heading, double width,
                        const std::function<double(const QString &)> &measure)
{
    QStringList lines;
    QString line;
    for (const QString &word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && measure(joined) > width) {
            lines << line;
            line = word;
        } else {
            line = joined;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

ReportLayout layoutReport(const ReportData &d, const LayoutMetrics &m)
{
    ReportLayout out;
    out.items = itemsOf(d);
    QList<double> heights;
    double body = 0;

    if (d.textColumn >= 0) {
        double widest = 0;
        for (const ReportItem &it : std::as_const(out.items))
            if (it.mono)
                widest = qMax(widest, m.monoWidth(it.text));
        out.landscape = widest > m.portraitWidth;
        const double width = out.landscape ? m.landscapeWidth : m.portraitWidth;
        if (widest > width)
            out.monoScale = qMax(MONO_MIN_SCALE, width / widest);
        body = out.landscape ? m.landscapeHeight : m.portraitHeight;
        for (const ReportItem &it : std::as_const(out.items))
            heights << (it.mono ? m.monoLineHeight * out.monoScale : m.lineHeight);
    } else {
        // Each column as wide as its widest cell and at least the room its
        // style asks for; its heading whole where the columns still fit the
        // page so, else broken at blanks (the column then as wide as the
        // heading's longest word).
        QList<double> tight, whole;
        double tightTotal = 0, wholeTotal = 0;
        for (int c = 0; c < d.columns.size(); ++c) {
            const ReportColumn &col = d.columns[c];
            double w = col.style.width * m.charWidth;
            for (const ReportLine &l : d.lines)
                if (c < l.cells.size())
                    w = qMax(w, m.textWidth(l.cells[c]));
            double t = w;
            for (const QString &word : col.caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                t = qMax(t, m.headingWidth(word));
            tight << t + 2 * m.pad;
            whole << qMax(t, m.headingWidth(col.caption)) + 2 * m.pad;
            tightTotal += tight.last();
            wholeTotal += whole.last();
        }
        QList<double> widths;
        if (wholeTotal <= m.portraitWidth) {
            widths = whole;
        } else if (tightTotal <= m.portraitWidth) {
            widths = tight;
        } else {
            out.landscape = true;
            widths = wholeTotal <= m.landscapeWidth ? whole : tight;
        }
        const double width = out.landscape ? m.landscapeWidth : m.portraitWidth;
        for (double &w : widths)
            w = qMin(w, width); // a cell wider than the page is the one thing cut
        out.bands = bandsOf(widths, width);
        out.headingLines = 1;
        for (int c = 0; c < d.columns.size(); ++c)
            out.headingLines =
                qMax(out.headingLines,
                     int(wrapHeading(d.columns[c].caption, widths[c] - 2 * m.pad, m.headingWidth)
                             .size()));
        body = (out.landscape ? m.landscapeHeight : m.portraitHeight) -
               (out.headingLines + 0.5) * m.headingLineHeight;
        for (int i = 0; i < out.items.size(); ++i)
            heights << m.lineHeight;
    }

    if (!d.bars.isEmpty())
        out.pages.append({-1, 0, 0, true});
    const QList<QPair<int, int>> runs = runsOf(heights, body);
    for (const auto &[first, count] : runs) {
        if (out.bands.isEmpty()) {
            out.pages.append({-1, first, count, false});
            continue;
        }
        for (int b = 0; b < out.bands.size(); ++b)
            out.pages.append({b, first, count, false});
    }
    if (out.pages.isEmpty())
        out.pages.append({out.bands.isEmpty() ? -1 : 0, 0, 0, false});
    return out;
}

} // namespace pdks
