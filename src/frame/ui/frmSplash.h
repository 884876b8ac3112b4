#pragma once

#include "frame/ui/splashlook.h"

#include <QTimer>

class QProgressBar;

namespace pdks {

// The splash: reads the opening options, fills its bar for about a second,
// then shows the main window and runs the opening computation.
class frmSplash : public SplashLook
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    // Shows a new splash and starts it; false when its load failed (the
    // message was shown and the program ends).
    static bool start();

    // The load: false after an error (message shown, program ended).
    bool Form_Load();

    QProgressBar *gosterge = nullptr;
    QTimer Timer1, Timer2, Timer3, Timer4;
    int SPLASHADIMI = 0;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
};

} // namespace pdks
