#include "common/ui/widgets.h"

#include "common/timefmt.h"

#include <QTimer>

namespace pdks {

QValidator::State AmountValidator::validate(QString &input, int &) const
{
    int separators = 0, decimals = 0;
    for (QChar c : input) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (++separators > 1)
                return Invalid;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127)
            return Invalid;
        if (separators && ++decimals > 2)
            return Invalid;
    }
    return Acceptable;
}

TimeBox::TimeBox(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99:99;_"));
    setText(QStringLiteral("00:00"));
}

int TimeBox::minutes() const
{
    const TimeCheck c = SAATIFORMATLA(displayText());
    return c.ok ? c.minutes : 0;
}

void TimeBox::setMinutes(int m)
{
    setText(SAATECEVIR(m));
}

bool TimeBox::check()
{
    const TimeCheck c = SAATIFORMATLA(displayText());
    if (c.ok) {
        setText(c.text);
        return true;
    }
    m_checking = true;
    QMessageBox::critical(this, TIME_WARNING_TITLE, c.message);
    m_checking = false;
    setFocus();
    return false;
}

void TimeBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (!m_checking && !isReadOnly())
        check();
}

void showMessage(QWidget *parent, const UserMessage &m)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (m.icon) {
    case UserMessage::Information:
        icon = QMessageBox::Information;
        break;
    case UserMessage::Warning:
        icon = QMessageBox::Warning;
        break;
    case UserMessage::Critical:
        icon = QMessageBox::Critical;
        break;
    case UserMessage::Question:
        icon = QMessageBox::Question;
        break;
    case UserMessage::None:
        break;
    }
    QMessageBox box(icon, m.title, m.text, QMessageBox::Ok, parent);
    box.exec();
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons)
{
    return QMessageBox::question(parent, title, text, buttons);
}

} // namespace pdks
