#pragma once

// A right-aligned box that holds a whole number from 0 to 99 and takes no
// typing of its own: digits and Backspace edit it by the two-digit entry of
// the annual-leave windows, the caret stays at the end and nothing is selected.

#include <QLineEdit>

namespace pdks {

class TwoDigitBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TwoDigitBox(QWidget *parent = nullptr);
    int number() const;
    void setNumber(int n);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace pdks
