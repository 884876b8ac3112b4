#pragma once

// The look the upkeep window and the splash share: borderless, light blue,
// the product's name and a line about it, and a yellow status line.

#include <QWidget>

class QLabel;

namespace pdks {

class SplashLook : public QWidget
{
    Q_OBJECT
public:
    explicit SplashLook(QWidget *parent = nullptr);
    void centreOnScreen();

    QLabel *mesaj = nullptr;
};

} // namespace pdks
