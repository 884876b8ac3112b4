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
        if (l.cells.isEmpty())
            items.append({-1, l.note, false});
        else
            items.append({i, {}, false});
    }
    return items;
}

// Text blocks on pages of the body's height. A block starts on a new page
// when it does not fit the rest of the page, so that a person's lines stay
// under the person's line and the column titles; a block taller than a whole
// page goes on over pages, each opening with the block's heading lines again;
// it breaks only where the data lets it (a timesheet: before a day). A note is a
// block of one line; the blank line between blocks is left out at a page break.
void pageTextBlocks(const ReportData &d, const LayoutMetrics &m, double body, ReportLayout &out)
{
    const double monoH = m.monoLineHeight * out.monoScale;
    double y = 0;
    int pageFirst = 0;
    auto newPage = [&] {
        if (out.items.size() > pageFirst)
            out.pages.append({-1, pageFirst, int(out.items.size()) - pageFirst, false});
        pageFirst = int(out.items.size());
        y = 0;
    };
    auto place = [&](const ReportItem &it, double h) {
        out.items.append(it);
        y += h;
    };
    for (int i = 0; i < d.lines.size(); ++i) {
        const ReportLine &l = d.lines[i];
        if (l.cells.isEmpty()) {
            if (y > 0 && y + m.lineHeight > body)
                newPage();
            place({-1, l.note, false}, m.lineHeight);
            continue;
        }
        QList<ReportItem> lines;
        for (const QString &t : textBlockLines(l.cells.value(d.textColumn)))
            lines.append({-1, t, true});
        if (y > 0 && y + lines.size() * monoH > body)
            newPage();
        const int heading = int(qMin<qsizetype>(d.blockHeadingLines, lines.size()));
        for (int n = 0, runEnd = 0; n < lines.size(); ++n) {
            // The lines up to the next place a break may fall move to the next
            // page together, unless they would not fit a page under the
            // heading either.
            int run = 1;
            if (n >= runEnd) {
                runEnd = n + 1;
                while (d.breaksBefore && runEnd < lines.size() &&
                       !d.breaksBefore(lines[runEnd].text))
                    ++runEnd;
                if ((heading + runEnd - n) * monoH <= body)
                    run = runEnd - n;
            }
            if (y > 0 && y + run * monoH > body) {
                newPage();
                // Not when the heading itself, or nothing but it, would fill the page.
                if (n >= heading && (heading + 1) * monoH <= body)
                    for (int h = 0; h < heading; ++h)
                        place(lines[h], monoH);
            }
            place(lines[n], monoH);
        }
        if (y > 0 && y + monoH <= body)
            place(ReportItem{}, monoH); // a blank line between blocks
        else
            newPage();
    }
    newPage();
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

    if (d.textColumn >= 0) {
        double widest = 0;
        for (const ReportLine &l : d.lines)
            if (!l.cells.isEmpty())
                for (const QString &t : textBlockLines(l.cells.value(d.textColumn)))
                    widest = qMax(widest, m.monoWidth(t));
        out.landscape = widest > m.portraitWidth;
        const double width = out.landscape ? m.landscapeWidth : m.portraitWidth;
        if (widest > width)
            out.monoScale = qMax(MONO_MIN_SCALE, width / widest);
        if (!d.bars.isEmpty())
            out.pages.append({-1, 0, 0, true});
        pageTextBlocks(d, m, out.landscape ? m.landscapeHeight : m.portraitHeight, out);
        if (out.pages.isEmpty())
            out.pages.append({-1, 0, 0, false});
        return out;
    }

    out.items = itemsOf(d);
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
        out.headingLines = qMax(
            out.headingLines,
            int(wrapHeading(d.columns[c].caption, widths[c] - 2 * m.pad, m.headingWidth).size()));
    const double body = (out.landscape ? m.landscapeHeight : m.portraitHeight) -
                        (out.headingLines + 0.5) * m.headingLineHeight;
    const QList<double> heights(out.items.size(), m.lineHeight);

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
