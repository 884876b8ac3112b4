/*
 * Builds a fixed 355 by 261 borderless splash widget with a light-blue background, a large bold
 * title, a smaller description line and a word-wrapped yellow status label. The status label is
 * kept in `mesaj` so callers can change its text later, and centreOnScreen places the widget in
 * the middle of the primary screen's free area.
 */
#include "frame/ui/splashlook.h"

#include "frame/startup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace pdks {

SplashLook::SplashLook(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(355, 261);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    // Without auto-fill, the Window colour set on the palette is not painted behind the labels.
    setAutoFillBackground(true);

    auto *title = new QLabel(PROGRAM_TITLE, this);
    QFont big(QStringLiteral("Arial"), 36);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 20, width(), 70);

    auto *about = new QLabel(QStringLiteral("Personel Devam Kontrol Sistemi"), this);
    QFont line(QStringLiteral("Arial"), 11);
    line.setBold(true);
    about->setFont(line);
    about->setAlignment(Qt::AlignCenter);
    about->setGeometry(0, 95, width(), 25);

    mesaj = new QLabel(this);
    mesaj->setObjectName(QStringLiteral("mesaj"));
    QFont status(QStringLiteral("Arial"), 14);
    status.setBold(true);
    mesaj->setFont(status);
    mesaj->setAlignment(Qt::AlignCenter);
    mesaj->setWordWrap(true);
    QPalette yellow = mesaj->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    mesaj->setPalette(yellow);
    // The label is inset 10 pixels on each side, and word wrap lets a long status run onto a
    // second line inside its 60-pixel height.
    mesaj->setGeometry(10, 130, width() - 20, 60);
}

void SplashLook::centreOnScreen()
{
    // With no primary screen the widget stays where it is. Otherwise its centre meets the free
    // area's centre: for a 1920x1040 area at the origin, (959,519) minus (177,130) puts the
    // top-left at (782,389).
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

} // namespace pdks
