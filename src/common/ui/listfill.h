#pragma once

// Lists and combo boxes that show a record's name and keep its key as item data.

#include "common/keys.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace pdks {

class Database;

// Fills the control from a query of (key, name, deleted flag) on the database,
// skipping rows whose flag is "1". A failing query leaves the control as it was.
void COMBOLARAVERIEKLE(Database &db, const QString &sql, QComboBox *control,
                       const QVariantList &binds = {});
void COMBOLARAVERIEKLE(Database &db, const QString &sql, QListWidget *control,
                       const QVariantList &binds = {});
void fillKeyed(QComboBox *control, const QList<KeyedRow> &rows);
void fillKeyed(QListWidget *control, const QList<KeyedRow> &rows);

// The key of the current item; 0 for an empty control or no selection.
qint64 itemKey(const QComboBox *control);
qint64 itemKey(const QListWidget *control);
qint64 itemKey(const QListWidgetItem *item);
// Selects the item with the key; false (and no selection change) when there is none.
bool selectKey(QComboBox *control, qint64 key);
bool selectKey(QListWidget *control, qint64 key);

// Autocompletes an editable combo after a key release (letters A to Z only).
void COMBODATAMAMLA(QComboBox *combo, int keyCode, bool exact);

} // namespace pdks
