#pragma once

// Where the focus of a criteria window goes on Enter.

#include "personnel/rangecriteria.h"

#include <QList>

class QEvent;
class QObject;
class QWidget;

namespace pdks {

// An event filter's part: Enter in a control of the chain moves the focus to
// the next one; true when it did (the key is then taken).
bool enterMovesOn(QObject *watched, QEvent *event, const QList<QWidget *> &chain);

} // namespace pdks
