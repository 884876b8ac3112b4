#pragma once

// Paints a report's pages as the layout (reports/reportlayout.h) gives them:
// the title, the period and the column headings at the top of every page,
// the rows, the page number at the bottom; text blocks in a fixed-pitch font
// line by line; a bar chart on a page of its own first where the report has one.

#include "reports/reportlayout.h"

#include <QFont>
#include <QHash>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace pdks {

class ReportPainter
{
public:
    explicit ReportPainter(const ReportData &data);
    // Landscape when the columns (or the text blocks) need more width than a
    // portrait A4 page with the viewer's margins gives.
    QPageLayout::Orientation orientation() const;
    // Paints every page on the device (a printer or a PDF writer); returns the
    // page count, 0 when the device did not take the pages.
    int paint(QPagedPaintDevice *device);

private:
    // The fonts' sizes in millimetres for a text area of the given size.
    LayoutMetrics metrics(double width, double height) const;

    const ReportData &m_data;
    QFont m_font, m_bold, m_title, m_mono;
    mutable QHash<QString, double> m_widths[3]; // of the cell, heading and text-block fonts
    ReportLayout m_a4;                          // on A4 with the viewer's margins
};

// Saves the report as a PDF file: written under a hidden name beside `path`,
// checked (the writer's end, a file that ends with its end-of-file mark) and
// only then put in place. On failure the file at `path` is kept as it was and
// *error says in Turkish why.
bool writeReportPdf(ReportPainter &painter, const QString &path, const QPageLayout &layout,
                    const QString &title, QString *error = nullptr);

} // namespace pdks
