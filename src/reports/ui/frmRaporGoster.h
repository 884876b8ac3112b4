#pragma once

// The report viewer: a RAPOR.MDB table as printable pages in a maximised
// preview window, with print, save as PDF and zoom. One viewer for every report.

#include "common/ui/mdi.h"
#include "reports/reportdata.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QToolBar;

namespace pdks {

class ReportPainter;

class frmRaporGoster : public OpenOnceWindow<frmRaporGoster>
{
    Q_OBJECT
public:
    explicit frmRaporGoster(ReportData data, QWidget *parent = nullptr);
    ~frmRaporGoster() override;

    // Reads the view's table and shows it maximised; a database error shows
    // its message and gives nullptr.
    static frmRaporGoster *showReport(const ReportView &view, QWidget *parent = nullptr);
    // openInstance(): the viewer opened last, while it is open.

    const ReportData &data() const { return m_data; }
    int pageCount() const;
    // Writes the report as a PDF file; false, the old file kept and *error
    // saying why, when it cannot be written whole.
    bool saveAsPdf(const QString &path, QString *error = nullptr);

    void print();
    void savePdf(); // asks for the file
    void zoomIn();
    void zoomOut();
    qreal zoomFactor() const;

    QPrintPreviewWidget *preview = nullptr;
    QToolBar *toolbar = nullptr;

private:
    void paintOn(QPrinter *printer);

    ReportData m_data;
    std::unique_ptr<ReportPainter> m_painter;
    std::unique_ptr<QPrinter> m_printer;
    int m_pages = 0;
};

} // namespace pdks
