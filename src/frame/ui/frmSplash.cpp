/*
 * Drives the splash with four timers: Timer2 fills the bar in steps of 10, Timer4 changes the step
 * message, Timer1 moves Timer2 to a slower interval after it first fires, and Timer3, started once
 * the bar is full, shows the main window, closes the splash and runs the opening computation.
 * Form_Load reads the settings before any timer starts and ends the program if that fails.
 */
#include "frame/ui/frmSplash.h"

#include "common/timerspeed.h"
#include "common/ui/widgets.h"
#include "frame/endprogram.h"
#include "frame/startup.h"
#include "frame/startup_calls.h"
#include "frame/ui/anaform.h"

#include <QLabel>
#include <QProgressBar>

namespace pdks {

frmSplash::frmSplash(QWidget *parent)
    : SplashLook(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *fixed = new QLabel(QStringLiteral("Lütfen bekleyiniz program yükleniyor..."), this);
    fixed->setAlignment(Qt::AlignCenter);
    fixed->setGeometry(10, 195, width() - 20, 20);
    gosterge = new QProgressBar(this);
    gosterge->setObjectName(QStringLiteral("gosterge"));
    gosterge->setRange(0, 100);
    gosterge->setValue(0);
    gosterge->setTextVisible(false);
    gosterge->setGeometry(10, 225, width() - 20, 18);

    Timer1.setInterval(pacedInterval(20));
    Timer2.setInterval(pacedInterval(20));
    Timer3.setInterval(pacedInterval(20));
    Timer4.setInterval(pacedInterval(10));
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frmSplash::Timer2_Timer);
    connect(&Timer3, &QTimer::timeout, this, &frmSplash::Timer3_Timer);
    connect(&Timer4, &QTimer::timeout, this, &frmSplash::Timer4_Timer);
}

bool frmSplash::start()
{
    auto *s = new frmSplash;
    if (!s->Form_Load()) {
        // The splash was never shown, so it is deleted later instead of being left behind; the
        // program end was already asked for in Form_Load.
        s->deleteLater();
        return false;
    }
    return true;
}

bool frmSplash::Form_Load()
{
    centreOnScreen();
    SPLASHADIMI = 0;
    try {
        splashLoad();
    } catch (const DbError &e) {
        showMessage(nullptr, splashErrorMessage(e));
        endProgram();
        return false;
    } catch (...) {
        showMessage(nullptr, unexpectedStartMessage(std::current_exception()));
        endProgram();
        return false;
    }
    show();
    Timer1.start();
    Timer2.start();
    Timer4.start();
    return true;
}

void frmSplash::Timer1_Timer()
{
    // Setting a running QTimer's interval restarts it: set it only once.
    if (Timer2.interval() != pacedInterval(100))
        Timer2.setInterval(pacedInterval(100));
}

void frmSplash::Timer2_Timer()
{
    // The bar goes 0, 10, ..., 100, capped at the maximum; at 90 the tick gives 100, which passes
    // the 99 check, so after ten ticks Timer3 takes over and Timer2 stops.
    gosterge->setValue(qMin(gosterge->value() + 10, gosterge->maximum()));
    if (gosterge->value() >= 99) {
        Timer3.start();
        Timer2.stop();
    }
}

void frmSplash::Timer4_Timer()
{
    static const char *const steps[] = {"Veritabanı kontrol ediliyor...", "Kontrol edildi...",
                                        "Tanımlar okunuyor...", "Personel bilgileri okunuyor...",
                                        "Cihaz tanımları alınıyor..."};
    // The five messages are shown one per tick; from the sixth tick on, each tick calls
    // anaform::load and shows the final message.
    if (SPLASHADIMI < 5) {
        mesaj->setText(QString::fromUtf8(steps[SPLASHADIMI]));
        ++SPLASHADIMI;
        return;
    }
    anaform::load();
    mesaj->setText(QStringLiteral("Program yükleniyor..."));
}

void frmSplash::Timer3_Timer()
{
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    Timer4.stop();
    anaform *main = anaform::load();
    // The main window shows before the splash closes, so some window is always open.
    main->showMaximized();
    close();
    // The opening computation runs after the splash has closed, reporting on the main window's
    // progress bar and showing messages over the main window; the bar is reset afterwards.
    callACILISTAPUANTAJHESAPLA(main->progress(),
                               [main](const UserMessage &m) { showMessage(main, m); });
    main->resetProgress();
}

} // namespace pdks
