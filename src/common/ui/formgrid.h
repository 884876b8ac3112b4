#pragma once

// A window's grid of captions and controls laid out from a table of cells.

#include <QString>
#include <Qt>
#include <initializer_list>

class QGridLayout;
class QWidget;

namespace pdks {

// One cell of a form's grid: a control, or, without one, a field label of the
// caption (made when the cell is placed, so labels follow the table's order).
struct FormCell
{
    QWidget *control = nullptr;
    QString caption;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment alignment = {};
};

// Places the cells in order; captions become field labels of labelParent.
void fillGrid(QGridLayout *grid, QWidget *labelParent, std::initializer_list<FormCell> cells);

} // namespace pdks
