#pragma once

#include <QMessageBox>

namespace pdks {

// A question without an icon, as the program's leave, delete and exit questions are.
QMessageBox::StandardButton askPlain(QWidget *parent, const QString &text, const QString &title,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes |
                                                                            QMessageBox::No);

} // namespace pdks
