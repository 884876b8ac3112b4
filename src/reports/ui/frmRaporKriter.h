#pragma once

// The report criteria window: the one window through which every report and
// transfer runs. A menu entry opens it with a title; the preview button takes
// the criteria once, checks them, runs the title's routine under the wait
// window and shows the report. The window stays open and keeps its criteria.

#include "common/ui/mdi.h"
#include "reports/reportrun.h"
#include "reports/ui/criteriaform.h"

class QCheckBox;

namespace pdks {

class frmRaporKriter : public OpenOnceWindow<frmRaporKriter, CriteriaWindow>
{
    Q_OBJECT
public:
    // A menu entry: shows the window (loading it when needed), gives it the
    // focus, sets the title and the optional controls of the title.
    static frmRaporKriter *open(const QString &title);

    explicit frmRaporKriter(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    ReportCriteria criteria() const override;
    // The outcome of the last preview (for whoever wants to know).
    const ReportOutcome &lastOutcome() const { return m_last; }

    void cmdOnizleme_Click();
    void chkGrafikOlustur_Click();

    QLabel *lblMazeret;
    QComboBox *cmbMazeret;
    QLabel *lblKanGrubu;
    QComboBox *cmbKanGrubu;
    QCheckBox *chkGrafikOlustur;

protected:
    QList<QWidget *> extraControls() const override;
    QList<QWidget *> enterChain(QObject *watched) const override;

private:
    void fillLists();

    ReportOutcome m_last;
};

} // namespace pdks
