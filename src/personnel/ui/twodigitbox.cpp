/*
 * Edits a right-aligned 0-to-99 box only through its own key handler. keyPressEvent turns
 * Backspace, or a printable key pressed without Ctrl or Alt, into one character and asks
 * twoDigitEntry for the new text. It then leaves the caret at the end with nothing selected, and
 * lets every other key go unhandled to the window.
 */
#include "personnel/ui/twodigitbox.h"

#include "personnel/annualleave.h"

#include <QKeyEvent>

namespace pdks {

TwoDigitBox::TwoDigitBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Text reaches the box only through its keys.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setText(QStringLiteral("0"));
}

int TwoDigitBox::number() const
{
    return text().toInt();
}

void TwoDigitBox::setNumber(int n)
{
    setText(QString::number(n));
}

void TwoDigitBox::keyPressEvent(QKeyEvent *e)
{
    QChar key;
    // Backspace is mapped to character 8 here because the printable test below would otherwise
    // pass it on to the window.
    if (e->key() == Qt::Key_Backspace)
        key = QChar(8);
    else if (!e->text().isEmpty() && e->text().at(0).isPrint() &&
             !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        key = e->text().at(0);
    else {
        e->ignore(); // function keys and the like are the window's
        return;
    }
    const QString edited = twoDigitEntry(text(), key);
    if (edited != text())
        setText(edited);
    deselect();
    setCursorPosition(text().size());
    e->accept();
}

} // namespace pdks
