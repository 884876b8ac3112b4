/*
 * Helpers the criteria windows share: a focus chain that Enter walks, a refusal display that maps
 * each criteria field to the start control to focus, a date picker set to today, and placement of
 * one labelled row in a criteria grid.
 */
#include "personnel/ui/criteriafocus.h"

#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace pdks {

bool enterMovesOn(QObject *watched, QEvent *event, const QList<QWidget *> &chain)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // A watched object outside the chain gives -1, and the last control has no successor, so Enter
    // is left to the control in both cases; with a chain of three, Enter in the third gives 3,
    // which is not below 3, and returns false.
    const qsizetype at = chain.indexOf(qobject_cast<QWidget *>(watched));
    if (at < 0 || at + 1 >= chain.size())
        return false;
    chain[at + 1]->setFocus();
    return true;
}

void showCriteriaRefusal(QWidget *window, const Refusal<CriteriaField> &refusal, QWidget *startDate,
                         QWidget *sicilStart, QWidget *kartStart)
{
    showRefusal(window, refusal,
                {{CriteriaField::StartDate, startDate},
                 {CriteriaField::SicilStart, sicilStart},
                 {CriteriaField::KartStart, kartStart}});
}

DatePicker *criteriaDate(QWidget *parent)
{
    return new DatePicker(QDate::currentDate(), parent);
}

void addCriteriaRow(QGridLayout *grid, int row, QWidget *label, QWidget *start, QWidget *end)
{
    if (auto *l = qobject_cast<QLabel *>(label))
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, 0);
    // Without an end control the start control spans columns 1 and 2, so single-control rows stay
    // as wide as the two-control rows.
    if (end) {
        grid->addWidget(start, row, 1);
        grid->addWidget(end, row, 2);
    } else {
        grid->addWidget(start, row, 1, 1, 2);
    }
}

} // namespace pdks
