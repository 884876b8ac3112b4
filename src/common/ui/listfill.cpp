/*
 * Fills combo boxes and list widgets with names, each carrying its record key as item data, and
 * reads or selects items back by that key. Fills run with signals blocked. COMBODATAMAMLA
 * completes an editable combo's text from the first matching item.
 */
#include "common/ui/listfill.h"

#include "common/tables.h"
#include "common/turkish.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace pdks {

void fillKeyed(QComboBox *control, const QList<KeyedRow> &rows)
{
    // No selection-change handler receives signals from the clearing or the adding.
    const QSignalBlocker block(control);
    control->clear();
    for (const KeyedRow &r : rows)
        control->addItem(r.name, r.key);
    // Nothing starts selected, so itemKey gives 0 until the clerk or selectKey picks an item.
    control->setCurrentIndex(-1);
}

void fillKeyed(QListWidget *control, const QList<KeyedRow> &rows)
{
    const QSignalBlocker block(control);
    control->clear();
    for (const KeyedRow &r : rows) {
        auto *item = new QListWidgetItem(r.name);
        item->setData(Qt::UserRole, r.key);
        control->addItem(item);
    }
}

void COMBOLARAVERIEKLE(Database &db, const QString &sql, QComboBox *control,
                       const QVariantList &binds)
{
    fillKeyed(control, readKeyedRows(db, sql, binds));
}

void COMBOLARAVERIEKLE(Database &db, const QString &sql, QListWidget *control,
                       const QVariantList &binds)
{
    fillKeyed(control, readKeyedRows(db, sql, binds));
}

qint64 itemKey(const QComboBox *control)
{
    if (!control || control->currentIndex() < 0)
        return 0;
    return control->currentData().toLongLong();
}

qint64 itemKey(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

qint64 itemKey(const QListWidget *control)
{
    if (!control || control->currentRow() < 0)
        return 0;
    return itemKey(control->currentItem());
}

bool selectKey(QComboBox *control, qint64 key)
{
    const int i = control->findData(key);
    if (i < 0)
        return false;
    control->setCurrentIndex(i);
    return true;
}

bool selectKey(QListWidget *control, qint64 key)
{
    for (int i = 0; i < control->count(); ++i) {
        if (itemKey(control->item(i)) == key) {
            control->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

void COMBODATAMAMLA(QComboBox *combo, int keyCode, bool exact)
{
    // Only the letter keys complete; any other key, or a combo that is not editable, leaves the
    // text as it is.
    if (keyCode < Qt::Key_A || keyCode > Qt::Key_Z || !combo->isEditable())
        return;
    QLineEdit *edit = combo->lineEdit();
    // After a completion the caret sits just after the typed letters, so the selected completed
    // tail does not count as typed.
    const QString typed = edit->text().left(edit->cursorPosition());
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        const bool hit = exact ? trEqualsNoCase(item, typed) : trStartsWithNoCase(item, typed);
        if (hit) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(i);
            edit->setText(item);
            // Selects backwards from the end to the caret. Typed "AN" and item "ANKARA" select
            // from 6 back over 4 places, leaving the caret at 2 and "KARA" selected for the next
            // key to replace.
            edit->setSelection(item.size(), -(item.size() - typed.size()));
            return;
        }
    }
    edit->setCursorPosition(edit->text().size());
}

} // namespace pdks
