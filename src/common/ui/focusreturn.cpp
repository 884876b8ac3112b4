#include "common/ui/focusreturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>

namespace pdks {

FocusReturn::FocusReturn(QAbstractButton *button, QWidget *area)
    : QObject(button)
    , m_button(button)
    , m_area(area)
{
    button->installEventFilter(this);
    // The focus event does not tell where the focus came from; this does,
    // but only after the button has seen its focus event.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now != m_button && within(now))
            m_last = now;
    });
}

bool FocusReturn::within(const QWidget *w) const
{
    return w && m_area && m_area->isAncestorOf(w);
}

QWidget *FocusReturn::place() const
{
    QWidget *focus = QApplication::focusWidget();
    if (focus == m_button && m_beforePress)
        focus = m_beforePress;
    return within(focus) ? focus : nullptr;
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button && event->type() == QEvent::FocusIn)
        m_beforePress =
            static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason ? m_last : nullptr;
    return false;
}

} // namespace pdks
