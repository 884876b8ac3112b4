#pragma once

// Lays a report out on pages and paints them: the title, the period and the
// column captions at the top of every page, the rows in order, the page
// number at the bottom; text blocks in a fixed-pitch font line by line; a
// bar chart first where the report has one.

#include "reports/reportdata.h"

#include <QFont>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace pdks {

class ReportPainter
{
public:
    explicit ReportPainter(const ReportData &data);
    // Landscape when the columns need more width than a portrait page gives.
    QPageLayout::Orientation orientation() const;
    // Paints every page on the device (a printer or a PDF writer); returns the
    // page count, 0 when the device did not take the pages.
    int paint(QPagedPaintDevice *device);

private:
    struct Item // one printed line
    {
        int line = -1;     // index into the data's lines; -1 for a blank
        QString text;      // a note, or a line of a text block
        bool mono = false; // a text-block line
    };
    void layoutItems();

    const ReportData &m_data;
    QList<Item> m_items;
    QFont m_font, m_bold, m_title, m_mono;
};

// Saves the report as a PDF file: written under a hidden name beside `path`,
// checked (the writer's end, a file that ends with its end-of-file mark) and
// only then put in place. On failure the file at `path` is kept as it was and
// *error says in Turkish why.
bool writeReportPdf(ReportPainter &painter, const QString &path, const QPageLayout &layout,
                    const QString &title, QString *error = nullptr);

} // namespace pdks
