/*
 * Shows a report: the constructor takes the loaded data, builds a painter over it and a
 * high-resolution A4 printer whose orientation comes from the painter, then hangs a print preview
 * on that printer. The preview repaints through paintOn whenever it asks; "Yazdır" paints onto a
 * separate printer from the print dialog, and PDF saving goes through writeReportPdf with the
 * preview printer's page layout. showReport is the entry point that loads a view's table and opens
 * the window.
 */
#include "reports/ui/frmRaporGoster.h"

#include "common/ui/widgets.h"
#include "reports/ui/reportpainter.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace pdks {

frmRaporGoster::frmRaporGoster(ReportData data, QWidget *parent)
    : OpenOnceWindow(parent, Qt::Window)
    , m_data(std::move(data))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_data.title);
    // Built after m_data has been moved in, so the painter works on the window's own copy of the
    // data.
    m_painter = std::make_unique<ReportPainter>(m_data);
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(m_painter->orientation());
    m_printer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    m_printer->setDocName(m_data.title);

    toolbar = new QToolBar(this);
    preview = new QPrintPreviewWidget(m_printer.get(), this);
    // Each time the preview asks for pages, paintOn repaints the whole report onto the preview
    // printer.
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &frmRaporGoster::paintOn);
    connect(toolbar->addAction(QStringLiteral("Yazdır")), &QAction::triggered, this,
            &frmRaporGoster::print);
    connect(toolbar->addAction(QStringLiteral("PDF olarak kaydet")), &QAction::triggered, this,
            &frmRaporGoster::savePdf);
    toolbar->addSeparator();
    connect(toolbar->addAction(QStringLiteral("Yakınlaştır")), &QAction::triggered, this,
            &frmRaporGoster::zoomIn);
    connect(toolbar->addAction(QStringLiteral("Uzaklaştır")), &QAction::triggered, this,
            &frmRaporGoster::zoomOut);
    connect(toolbar->addAction(QStringLiteral("Sayfa genişliği")), &QAction::triggered, preview,
            &QPrintPreviewWidget::fitToWidth);
    toolbar->addSeparator();
    connect(toolbar->addAction(QStringLiteral("Kapat")), &QAction::triggered, this,
            &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(preview, 1);
}

frmRaporGoster::~frmRaporGoster() = default;

frmRaporGoster *frmRaporGoster::showReport(const ReportView &view, QWidget *parent)
{
    ReportData data;
    try {
        data = loadReport(view);
    } catch (const DbError &e) {
        // A load error gives a message with the database code and description; no window is
        // created and nullptr is returned.
        showMessage(parent,
                    {QStringLiteral("Rapor okunamadı: veritabanı hatası.\nHata kodu: %1\n%2")
                         .arg(e.number())
                         .arg(e.description()),
                     QStringLiteral("Hata"), UserMessage::Critical});
        return nullptr;
    }
    auto *w = new frmRaporGoster(std::move(data), parent);
    w->showMaximized();
    // Asks the preview to paint the pages now that the window is shown maximised.
    w->preview->updatePreview();
    return w;
}

void frmRaporGoster::paintOn(QPrinter *printer)
{
    // The painter's page count is kept in m_pages, while pageCount() asks the preview itself.
    m_pages = m_painter->paint(printer);
}

int frmRaporGoster::pageCount() const
{
    return preview->pageCount();
}

bool frmRaporGoster::saveAsPdf(const QString &path, QString *error)
{
    return writeReportPdf(*m_painter, path, m_printer->pageLayout(), m_data.title, error);
}

void frmRaporGoster::print()
{
    // A new printer that copies the preview's page layout, so choices made in the print dialog
    // leave the preview printer unchanged.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_printer->pageLayout());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_painter->paint(&printer);
}

void frmRaporGoster::savePdf()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF olarak kaydet"),
                                                m_data.title + QStringLiteral(".pdf"),
                                                QStringLiteral("PDF (*.pdf)"));
    // An empty path means the file dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return;
    // ".pdf" is added only when the name lacks it in any letter case, so "rapor.PDF" stays as
    // typed.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QString error;
    if (!saveAsPdf(path, &error))
        showMessage(this, {error, QStringLiteral("Hata"), UserMessage::Critical});
}

void frmRaporGoster::zoomIn()
{
    preview->zoomIn();
}

void frmRaporGoster::zoomOut()
{
    preview->zoomOut();
}

qreal frmRaporGoster::zoomFactor() const
{
    return preview->zoomFactor();
}

} // namespace pdks
