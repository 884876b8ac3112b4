#include "personnel/ui/criteriafocus.h"

#include <QKeyEvent>
#include <QWidget>

namespace pdks {

void focusRefused(CriteriaField field, QWidget *startDate, QWidget *sicilStart, QWidget *kartStart)
{
    switch (field) {
    case CriteriaField::StartDate:
        startDate->setFocus();
        break;
    case CriteriaField::SicilStart:
        sicilStart->setFocus();
        break;
    case CriteriaField::KartStart:
        kartStart->setFocus();
        break;
    }
}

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
