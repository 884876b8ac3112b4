/*
 * Lays a table of cells into a grid, one addWidget for each cell, in the table's order.
 */
#include "common/ui/formgrid.h"

#include "common/ui/editscheme.h"

#include <QGridLayout>
#include <QLabel>

namespace pdks {

void fillGrid(QGridLayout *grid, QWidget *labelParent, std::initializer_list<FormCell> cells)
{
    for (const FormCell &c : cells) {
        // A captioned cell's label is made only now, at its turn.
        QWidget *w = c.control ? c.control : fieldLabel(c.caption, labelParent);
        grid->addWidget(w, c.row, c.column, c.rowSpan, c.columnSpan, c.alignment);
    }
}

} // namespace pdks
