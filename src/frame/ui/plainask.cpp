#include "frame/ui/plainask.h"

namespace pdks {

// Asks a question in a message box with no icon and returns the button pressed, the exec result
// cast back to StandardButton.
QMessageBox::StandardButton askPlain(QWidget *parent, const QString &text, const QString &title,
                                     QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace pdks
