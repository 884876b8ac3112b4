#pragma once

// The wait window: the wait indicator and one line of text while a long
// piece of work runs; its caller closes it when the work ends.

#include "common/ui/mdi.h"

#include <QDialog>

class QLabel;

namespace pdks {

class ucFirefoxWait;

class frmMesaj : public OpenOnceWindow<frmMesaj, QDialog>
{
    Q_OBJECT
public:
    // Loads it when it is not loaded (its load starts the animation).
    static frmMesaj *load();

    ucFirefoxWait *wait;
    QLabel *lblMesaj;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    explicit frmMesaj(QWidget *parent);
};

// Shows the wait window with the text and the title and repaints it; it does
// not wait. AVIDOSYAADI (an animation file) is accepted and not used.
void MESAJGOSTER(const QString &mesaj, const QString &AVIDOSYAADI, const QString &CAPTION);
// Closes the wait window when it is loaded.
void MESAJKAPAT();

} // namespace pdks
