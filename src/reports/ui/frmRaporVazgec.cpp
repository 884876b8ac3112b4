#include "reports/ui/frmRaporVazgec.h"

#include "common/progress.h"
#include "common/ui/ucFirefoxWait.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pdks {

frmRaporVazgec::frmRaporVazgec(QWidget *parent)
    : OpenOnceWindow(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmRaporVazgec"));
    setWindowTitle(QStringLiteral("Lütfen Bekleyiniz..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    wait = new ucFirefoxWait(this);
    wait->setObjectName(QStringLiteral("wait"));
    wait->setAnimationSpeed(75);
    wait->setFixedSize(24, 24);
    lblMesaj = new QLabel(QStringLiteral("Rapor hazırlanıyor.Lütfen bekleyiniz..."), this);
    QFont f = lblMesaj->font();
    f.setBold(true);
    lblMesaj->setFont(f);
    cmdVazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    cmdVazgec->setObjectName(QStringLiteral("cmdVazgec"));
    cmdVazgec->setAutoDefault(false);
    auto *top = new QHBoxLayout;
    top->addWidget(wait);
    top->addWidget(lblMesaj, 1);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(cmdVazgec, 0, Qt::AlignHCenter);
    // 4425 by 1305 twips, widened where the font needs it so the text is whole.
    setFixedSize(qMax(295, sizeHint().width()), qMax(87, sizeHint().height()));
    connect(cmdVazgec, &QPushButton::clicked, this, &frmRaporVazgec::cmdVazgec_Click);

    // Form_Load: centred on the screen, shown, the animation started.
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    show();
    wait->PlayWait();
}

void frmRaporVazgec::cmdVazgec_Click()
{
    Progress::cancel();
}

void frmRaporVazgec::finish()
{
    m_finished = true;
    close();
}

void frmRaporVazgec::reject()
{
    cmdVazgec_Click();
}

void frmRaporVazgec::closeEvent(QCloseEvent *e)
{
    if (!m_finished) {
        // The run closes the window; closing it meanwhile asks the run to stop.
        cmdVazgec_Click();
        e->ignore();
        return;
    }
    wait->StopWait();
    release();
    // Not QDialog's, which would reject() ("Vazgeç") and so keep the window up.
    e->accept();
}

} // namespace pdks
