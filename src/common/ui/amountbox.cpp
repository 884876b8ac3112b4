/*
 * Installs, on a money-amount line edit, the shared amount validator plus a key filter that
 * rewrites typing so the text only changes at its end. The filter is a child of the box. It passes
 * shortcuts and non-character keys on, consumes every other printable key, and turns either
 * decimal mark into one ".".
 */
#include "common/ui/amountbox.h"

#include "common/ui/widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace pdks {

namespace {

class AmountKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        auto *ke = static_cast<QKeyEvent *>(event);
        // Read-only boxes and Ctrl, Alt or Meta combinations go on untouched, so copy and menu
        // shortcuts still work.
        if (!box || box->isReadOnly() ||
            (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const QString typed = ke->text();
        const bool backspace = ke->key() == Qt::Key_Backspace;
        if (!backspace && (typed.isEmpty() || !typed.at(0).isPrint()))
            return false; // not a character: the box's keys
        const QString text = box->text();
        // Deselecting first stops insert() and backspace() from acting on a selection instead of
        // the end.
        box->deselect();
        box->setCursorPosition(int(text.size()));
        if (backspace) {
            box->backspace();
            return true;
        }
        // Example: in "12.5" the character at size - 3 is "2", so a digit is still taken; in
        // "12.50" it is ".", and nothing more goes in.
        if (text.size() >= 3 && text.at(text.size() - 3) == QLatin1Char('.'))
            return true; // two decimals: only Backspace
        const QChar c = typed.at(0);
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (!text.contains(QLatin1Char('.')))
                box->insert(QStringLiteral("."));
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            box->insert(QString(c));
        }
        return true; // anything else is refused
    }
};

} // namespace

void installAmountFilter(QLineEdit *box)
{
    box->setValidator(new AmountValidator(box));
    box->installEventFilter(new AmountKeyFilter(box));
}

} // namespace pdks
