/*
 * Gathers the criteria of a report and runs it. The constructor builds excuse, blood group and
 * chart controls and hides them. setTitle shows the ones the title's catalog entry asks for, and
 * criteria() adds their values to the base criteria. The preview button turns those criteria into
 * either a refusal, a message or a routine run under the wait window, then shows the result in the
 * report viewer. The outcome of each run is kept in m_last, which the click handler fills and then
 * reads.
 */
#include "reports/ui/frmRaporKriter.h"

#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "personnel/ui/frmF2arama.h"
#include "personnel/ui/personboxes.h"
#include "reports/catalog.h"
#include "reports/ui/frmRaporGoster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace pdks {

namespace {

// These texts stand for "no filter": criteria() compares the combo's current text with them and
// turns a match into 0 or an empty string.
const QString ALL_EXCUSES = QStringLiteral("(Hepsi)");
const QString ALL_BLOOD = QStringLiteral("(Tüm Kan Grupları)");
// enterChain puts the excuse combo into the Enter order whenever the shown title equals this text.
const QString MAZERET_TITLE = QStringLiteral("Mazeret Raporu");
// Replaces the preview caption for titles whose catalog entry is marked as a transfer.
const QString START_CAPTION = QStringLiteral("İşlemi Başlat");

} // namespace

// setTitle runs on every open, so the optional controls and the caption follow the newest title.
frmRaporKriter *frmRaporKriter::open(const QString &title)
{
    frmRaporKriter *w = showView();
    w->setTitle(title);
    return w;
}

frmRaporKriter::frmRaporKriter(QWidget *parent)
    : OpenOnceWindow(QStringLiteral("frmRaporKriter"), QStringLiteral("Rapor"),
                     QStringLiteral("Önizleme"), parent)
{
    lblMazeret = new QLabel(QStringLiteral("Mazeret :"), this);
    cmbMazeret = new QComboBox(this);
    lblKanGrubu = new QLabel(QStringLiteral("Kan Grubu:"), this);
    cmbKanGrubu = new QComboBox(this);
    chkGrafikOlustur = new QCheckBox(QStringLiteral("Grafik Oluştur"), this);
    lblMazeret->setObjectName(QStringLiteral("lblMazeret"));
    lblKanGrubu->setObjectName(QStringLiteral("lblKanGrubu"));
    layOut(true, {{lblMazeret, cmbMazeret}, {lblKanGrubu, cmbKanGrubu, chkGrafikOlustur}});

    // The two sicil masks search persons by SicilNo and the two card masks by KartNo.
    attachPersonSearch(maskSicilBaslama, frmF2arama::Number::SicilNo, 12);
    attachPersonSearch(maskSicilBitis, frmF2arama::Number::SicilNo, 12);
    attachPersonSearch(maskKartnoBaslama, frmF2arama::Number::KartNo, 12);
    attachPersonSearch(maskKartnoBitis, frmF2arama::Number::KartNo, 12);
    connect(cmdOnizleme, &QPushButton::clicked, this, &frmRaporKriter::cmdOnizleme_Click);
    connect(chkGrafikOlustur, &QCheckBox::clicked, this, &frmRaporKriter::chkGrafikOlustur_Click);

    // The lists are filled once and the optional controls start hidden, so a title without a
    // catalog entry shows none of them.
    fillLists();
    for (QWidget *w : std::initializer_list<QWidget *>{lblMazeret, cmbMazeret, lblKanGrubu,
                                                       cmbKanGrubu, chkGrafikOlustur})
        w->setVisible(false);
}

void frmRaporKriter::fillLists()
{
    fillSorted(cmbMazeret, CriteriaWindow::fillLists(true), ALL_EXCUSES);
    QList<KeyedRow> blood;
    // Every blood group gets key 0, because criteria() passes on the group's text and not a key.
    for (const char *b : {"A Rh+", "B Rh+", "AB Rh+", "0 Rh+", "A Rh-", "B Rh-", "AB Rh-", "0 Rh-"})
        blood << KeyedRow{0, QString::fromUtf8(b)};
    fillSorted(cmbKanGrubu, blood, ALL_BLOOD);
}

void frmRaporKriter::setTitle(const QString &title)
{
    lblRaporAdi->setText(title);
    const ReportTitle *t = findReportTitle(title);
    // A title missing from the catalog counts as None, which hides all five optional controls.
    const int shows = t ? t->shows : ReportTitle::None;
    lblMazeret->setVisible(shows & ReportTitle::Excuse);
    cmbMazeret->setVisible(shows & ReportTitle::Excuse);
    lblKanGrubu->setVisible(shows & ReportTitle::BloodGroup);
    cmbKanGrubu->setVisible(shows & ReportTitle::BloodGroup);
    // The chart box appears only together with the blood group controls.
    chkGrafikOlustur->setVisible(shows & ReportTitle::BloodGroup);
    if (t && t->transfer)
        cmdOnizleme->setText(START_CAPTION);
}

ReportCriteria frmRaporKriter::criteria() const
{
    ReportCriteria c = CriteriaWindow::criteria();
    c.title = lblRaporAdi->text();
    // Example: with "(Hepsi)" selected the excuse is 0; otherwise it is the selected item's key.
    c.excuse = cmbMazeret->currentText() == ALL_EXCUSES ? 0 : itemKey(cmbMazeret);
    c.bloodGroup = cmbKanGrubu->currentText() == ALL_BLOOD ? QString() : cmbKanGrubu->currentText();
    c.chart = chkGrafikOlustur->isChecked();
    return c;
}

QList<QWidget *> frmRaporKriter::extraControls() const
{
    return {cmbMazeret, cmbKanGrubu, chkGrafikOlustur};
}

void frmRaporKriter::cmdOnizleme_Click()
{
    // A second click while a run is in progress is ignored.
    if (isRunning())
        return;
    const ReportCriteria c = beginRun();
    ReportEntry entry = enterReport(c);
    // Without a routine, the entry carries either a refusal or a message. The outcome is kept in
    // both cases, and only the message path unlocks the window itself.
    if (!entry.routine) {
        m_last = entry.outcome;
        if (entry.refusal) {
            showRefused(*entry.refusal);
        } else {
            setLocked(false);
            showMessage(this, *m_last.message);
        }
        return;
    }

    // The routine runs under the wait window with a progress object, and its outcome replaces
    // m_last.
    runWaiting({}, [&](const Progress &p) { m_last = runRoutine(*entry.routine, c, p); });
    QPointer<frmRaporGoster> viewer;
    if (m_last.view)
        viewer = frmRaporGoster::showReport(*m_last.view);
    // A message after a shown report is the report's own, so that closing it
    // gives the report back rather than the window behind it.
    if (m_last.message)
        showMessage(viewer ? static_cast<QWidget *>(viewer) : this, *m_last.message);
    // Whether the criteria window closes after the run is decided by the routine's outcome.
    endRun(m_last.closeCriteriaWindow);
    // endRun runs after the message, so the viewer is raised and activated again to stay in front.
    if (viewer && m_last.message) {
        viewer->raise();
        viewer->activateWindow();
    }
}

void frmRaporKriter::chkGrafikOlustur_Click()
{
    const bool chart = chkGrafikOlustur->isChecked();
    // Ticking the chart box hides the blood group controls, and unticking it shows them again.
    cmbKanGrubu->setVisible(!chart);
    lblKanGrubu->setVisible(!chart);
}

QList<QWidget *> frmRaporKriter::enterChain(QObject *watched) const
{
    // The excuse list is on the way only for the excuse report.
    QList<QWidget *> chain = CriteriaWindow::enterChain(watched);
    // The excuse combo goes in just before the last entry of the base chain.
    if (watched == cmbMazeret || lblRaporAdi->text() == MAZERET_TITLE)
        chain.insert(chain.size() - 1, cmbMazeret);
    return chain;
}

} // namespace pdks
