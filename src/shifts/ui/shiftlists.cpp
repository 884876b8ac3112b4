/*
 * Reads and sets a shift choice in a combo box through the item key, where code 0 stands for no
 * shift: an empty choice, or a cleared selection.
 */
#include "shifts/ui/shiftlists.h"

#include "common/dbmessages.h"
#include "common/ui/listfill.h"
#include "common/ui/widgets.h"
#include "platform/database.h"

#include <QComboBox>

namespace pdks {

ShiftChoice shiftChoice(const QComboBox *list)
{
    const qint64 code = itemKey(list);
    if (code == 0)
        return {};
    return {code, shiftItemText(list->currentText(), code)};
}

bool chooseShift(QComboBox *list, qint64 code)
{
    if (code != 0 && selectKey(list, code))
        return true;
    list->setCurrentIndex(-1);
    return false;
}

} // namespace pdks
