#pragma once

// What the criteria windows (reports, batch tools, recompute) build alike:
// the period's date pickers, the rows of their grid, and where the focus
// goes on Enter.

#include "personnel/rangecriteria.h"

#include <QList>

class QEvent;
class QGridLayout;
class QObject;
class QWidget;

namespace pdks {

class DatePicker;

// An event filter's part: Enter in a control of the chain moves the focus to
// the next one; true when it did (the key is then taken).
bool enterMovesOn(QObject *watched, QEvent *event, const QList<QWidget *> &chain);

// Shows a criteria refusal and sends the focus to the start box it names; a
// window without a period passes no date picker.
void showCriteriaRefusal(QWidget *window, const Refusal<CriteriaField> &refusal, QWidget *startDate,
                         QWidget *sicilStart, QWidget *kartStart);

// A date picker of the period: today, "dd.MM.yyyy", with a calendar.
DatePicker *criteriaDate(QWidget *parent);

// A row of a criteria grid: the label right-aligned in column 0, then the
// start and end controls in columns 1 and 2, or one control across both.
void addCriteriaRow(QGridLayout *grid, int row, QWidget *label, QWidget *start,
                    QWidget *end = nullptr);

} // namespace pdks
