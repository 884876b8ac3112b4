/*
 * Masked line edits for dates, numbers and phones, and a right-aligned amount box, each starting
 * empty. DateBox checks its text on losing focus and refuses an invalid date, NumberBox rewrites a
 * non-empty entry in showCardNumber's form, and PhoneBox shows EMPTY_PHONE_BOX for an empty stored
 * phone.
 */
#include "personnel/ui/personboxes.h"

#include "common/ui/amountbox.h"
#include "common/ui/widgets.h"
#include "personnel/person.h"

#include <QFocusEvent>

namespace pdks {

DateBox::DateBox(QWidget *parent)
    : MaskedBox(QStringLiteral("00.00.0000; "), parent)
{
    clearDate();
}

void DateBox::clearDate()
{
    setText(QString());
}

bool DateBox::check()
{
    if (readBoxDate(displayText()).ok)
        return true;
    refuse(invalidDateMessage());
    return false;
}

void DateBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // No check runs while refusing() holds or when checksOnLeaving rejects this focus loss.
    if (!refusing() && checksOnLeaving(e))
        check();
}

NumberBox::NumberBox(QWidget *parent)
    : MaskedBox(QStringLiteral("000000000000; "), parent)
{
    clearNumber();
}

qint64 NumberBox::number() const
{
    return boxNumber(displayText());
}

void NumberBox::setNumber(qint64 n)
{
    setText(showCardNumber(n));
}

void NumberBox::clearNumber()
{
    setText(QString());
}

void NumberBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // Reading the number and writing it back rewrites what was typed in showCardNumber's form; an
    // empty box is left empty.
    if (!displayText().trimmed().isEmpty())
        setNumber(number());
}

PhoneBox::PhoneBox(QWidget *parent)
    : MaskedBox(QStringLiteral("(000)-000-00-00; "), parent)
{
    setPhone(QString());
}

void PhoneBox::setPhone(const QString &stored)
{
    setText(stored.isEmpty() ? EMPTY_PHONE_BOX : stored);
}

SalaryBox::SalaryBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    installAmountFilter(this);
}

} // namespace pdks
