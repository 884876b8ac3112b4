#pragma once

// The viewer's pages worked out from a report's data and the sizes of its
// fonts, in one unit of length chosen by the caller (the viewer uses
// millimetres): which orientation, which columns on which page, which lines.
// A report whose columns do not fit a landscape page continues its columns on
// following pages, the first column (the person or the day) repeated on each,
// so that no value is cut; text blocks keep their lines whole and shrink to
// the page width, and a block that does not fit the rest of a page starts on
// the next (one taller than a page repeats its heading lines on each page).

#include "reports/reportdata.h"

#include <functional>

namespace pdks {

struct LayoutMetrics
{
    std::function<double(const QString &)> textWidth;    // a cell
    std::function<double(const QString &)> headingWidth; // a column heading
    std::function<double(const QString &)> monoWidth;    // a text-block line at full size
    double charWidth = 1;                                // an average character of a cell
    double pad = 1;                                      // room on either side of a cell
    double lineHeight = 1, headingLineHeight = 1, monoLineHeight = 1;
    // The room for the headings and the lines of a page, across and down.
    double portraitWidth = 0, portraitHeight = 0;
    double landscapeWidth = 0, landscapeHeight = 0;
};

struct ReportItem // one printed line
{
    int line = -1;     // the data line whose cells it prints; -1 for a text line
    QString text;      // a note, or a line of a text block
    bool mono = false; // a text-block line
};

struct ColumnBand // the columns one page shows, left to right
{
    QList<int> columns;
    QList<double> widths;
};

struct ReportPage
{
    int band = -1;            // index into the bands; -1 on the chart page and for text blocks
    int first = 0, count = 0; // the run of items
    bool chart = false;
};

struct ReportLayout
{
    bool landscape = false;
    int headingLines = 0; // the heading row's height in lines; 0: no heading row
    double monoScale = 1; // the text-block font's share of its full size
    QList<ColumnBand> bands;
    QList<ReportItem> items;
    QList<ReportPage> pages;
};

ReportLayout layoutReport(const ReportData &data, const LayoutMetrics &m);

// A heading broken into lines at blanks so that each fits the width (a word
// wider than the width stands alone on its line).
QStringList wrapHeading(const QString &heading, double width,
                        const std::function<double(const QString &)> &measure);

} // namespace pdks
