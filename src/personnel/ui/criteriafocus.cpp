#include "personnel/ui/criteriafocus.h"

#include <QKeyEvent>
#include <QWidget>

namespace pdks {

bool enterMovesOn(QObject *watched, QEvent *event, const QList<QWidget *> &chain)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const qsizetype at = chain.indexOf(qobject_cast<QWidget *>(watched));
    if (at < 0 || at + 1 >= chain.size())
        return false;
    chain[at + 1]->setFocus();
    return true;
}

} // namespace pdks
