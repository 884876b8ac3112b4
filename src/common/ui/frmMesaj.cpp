/*
 * Builds the fixed-size wait dialog, which counts as the open one from its construction and starts
 * its animation at once. MESAJGOSTER reuses or makes it, sets the text and title and shows it
 * without blocking. MESAJKAPAT closes it when open. Closing stops the animation and frees the slot
 * before the dialog deletes itself.
 */
#include "common/ui/frmMesaj.h"

#include "common/ui/mdi.h"
#include "common/ui/ucFirefoxWait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>

namespace pdks {

frmMesaj::frmMesaj(QWidget *parent)
    : OpenOnceWindow(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMesaj"));
    // Because the dialog is deleted when closed, a load after a close builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(466, 122);
    wait = new ucFirefoxWait(this);
    wait->setObjectName(QStringLiteral("wait"));
    wait->move(8, 8);
    wait->setAnimationSpeed(75);
    lblMesaj = new QLabel(this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    QFont f(QStringLiteral("MS Sans Serif"), 12);
    f.setBold(true);
    lblMesaj->setFont(f);
    lblMesaj->setWordWrap(true);
    lblMesaj->setGeometry(40, 8, 409, 65);
    wait->PlayWait();
}

frmMesaj *frmMesaj::load()
{
    return OpenOnce<frmMesaj>::get([] { return new frmMesaj(QApplication::activeWindow()); });
}

void frmMesaj::closeEvent(QCloseEvent *e)
{
    wait->StopWait();
    release(); // the next call loads a new one, not this closing one
    QDialog::closeEvent(e);
}

void MESAJGOSTER(const QString &mesaj, const QString &AVIDOSYAADI, const QString &CAPTION)
{
    Q_UNUSED(AVIDOSYAADI);
    frmMesaj *w = frmMesaj::load();
    w->lblMesaj->setText(mesaj);
    w->setWindowTitle(CAPTION);
    // Shown without a modal loop, so the work that called it goes on at once.
    w->show();
    w->raise();
    // Paints at once, so the text shows even while the caller's work keeps the event loop busy.
    w->repaint();
}

void MESAJKAPAT()
{
    if (frmMesaj *w = frmMesaj::openInstance())
        w->close();
}

} // namespace pdks
