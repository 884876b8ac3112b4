#include "common/ui/widgets.h"

#include "common/dbmessages.h"

#include "common/timefmt.h"
#include "platform/database.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

namespace pdks {

namespace {
BoxAnswerer &answerer()
{
    static BoxAnswerer a;
    return a;
}
} // namespace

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

MaskedBox::MaskedBox(const QString &mask, QWidget *parent)
    : QLineEdit(parent)
{
    if (!mask.isEmpty())
        setInputMask(mask);
}

void MaskedBox::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // Queued: a mouse press that gave the focus places the caret after this.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

bool MaskedBox::checksOnLeaving(const QFocusEvent *e) const
{
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason &&
           !isReadOnly() && isEnabled() && window()->isVisible();
}

TimeBox::TimeBox(QWidget *parent)
    : MaskedBox(QStringLiteral("99:99;_"), parent)
{
    // Wide enough for the whole time, whatever the layout gives it.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00")) +
                    2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12);
    setText(QStringLiteral("00:00"));
}

int TimeBox::minutes() const
{
    return boxMinutes(displayText());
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
    showMessage(this, {c.message, TIME_WARNING_TITLE, UserMessage::Critical});
    m_checking = false;
    setFocus();
    return false;
}

void TimeBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (m_checking || !checksOnLeaving(e))
        return;
    check();
}

void showFocusLook(QWidget *field, bool focused)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, focused ? FOCUS_COLOUR : QColor(Qt::white));
    if (qobject_cast<QComboBox *>(field))
        p.setColor(QPalette::Button,
                   focused ? FOCUS_COLOUR : QApplication::palette(field).color(QPalette::Button));
    field->setPalette(p);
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
    if (answerer()) {
        answerer()(m.text, m.title, QMessageBox::Ok);
        return;
    }
    QMessageBox box(icon, m.title, m.text, QMessageBox::Ok, parent);
    box.exec();
}

void showUnknownError(QWidget *parent, const DbError &e, UserMessage::Icon icon)
{
    showMessage(parent, dbFailureMessage(e, unknownError(e.number(), icon)));
}

void showUnknownError(QWidget *parent, const std::exception &e, UserMessage::Icon icon)
{
    if (const auto *d = dynamic_cast<const DbError *>(&e))
        showUnknownError(parent, *d, icon);
    else
        showMessage(parent, unknownError(QString::fromLocal8Bit(e.what()), icon));
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons)
{
    if (answerer())
        return answerer()(text, title, buttons);
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    if (buttons & QMessageBox::Yes)
        box.setDefaultButton(QMessageBox::Yes);
    return QMessageBox::StandardButton(box.exec());
}

void setBoxAnswerer(BoxAnswerer a)
{
    answerer() = std::move(a);
}

namespace {

// Typing a whole date or time over a date or time box.
class WholeTyping : public QObject
{
public:
    explicit WholeTyping(QDateTimeEdit *box)
        : QObject(box)
        , m_box(box)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            // A click selects the part under the cursor, so digits typed
            // replace it; a full part with the cursor before it takes none.
            QTimer::singleShot(0, m_box,
                               [box = m_box] { box->setSelectedSection(box->currentSection()); });
            return false;
        }
        if (event->type() != QEvent::KeyPress || watched != m_box)
            return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        const bool one = text.size() == 1;
        if (one && text.at(0).isPunct() && m_movedOn) {
            m_movedOn = false;
            return true;
        }
        m_movedOn = false;
        if (!one || !text.at(0).isDigit())
            return false;
        // Let the box take the digit, then see whether it moved on by itself.
        const QDateTimeEdit::Section before = m_box->currentSection();
        static_cast<QObject *>(m_box)->event(event);
        m_movedOn = m_box->currentSection() != before;
        return true;
    }

private:
    QDateTimeEdit *m_box;
    bool m_movedOn = false;
};

} // namespace

void typeWholeDates(QDateTimeEdit *box)
{
    auto *filter = new WholeTyping(box);
    box->installEventFilter(filter);
    // Clicks land on the box's own text field.
    for (QLineEdit *field : box->findChildren<QLineEdit *>())
        field->installEventFilter(filter);
}

DatePicker::DatePicker(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    typeWholeDates(this);
}

} // namespace pdks
