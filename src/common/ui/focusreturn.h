#pragma once

// Where the focus belongs after a button's work. A mouse press hands the
// focus to the button, and a button disabled while it works passes it on to
// the next control; the clerk means to stay in the control he was in.

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace pdks {

class FocusReturn : public QObject
{
public:
    // area: the window whose controls the focus may return to.
    FocusReturn(QAbstractButton *button, QWidget *area);

    // The control the clerk is in: the focus widget or, while the button
    // holds a focus that a mouse press gave it, the control that had it
    // before; nullptr when that is outside the area.
    QWidget *place() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool within(const QWidget *w) const;

    QAbstractButton *m_button;
    QPointer<QWidget> m_area;
    QPointer<QWidget> m_last;        // the area's last focused control but the button
    QPointer<QWidget> m_beforePress; // set while the button's focus came from a press
};

} // namespace pdks
