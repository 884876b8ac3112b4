#pragma once

#include <QDialog>

class QPushButton;

namespace pdks {

// The about window: the product's name, a line about it and its version.
class frmHakkinda : public QDialog
{
    Q_OBJECT
public:
    explicit frmHakkinda(QWidget *parent = nullptr);
    QPushButton *cmdTamam = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;
};

} // namespace pdks
