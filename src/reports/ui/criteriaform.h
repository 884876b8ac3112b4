#pragma once

// What the report criteria window and the batch tool windows, which are built
// like it, share: where a run shows its progress, and the lists.

#include "common/keys.h"
#include "common/progress.h"

#include <QList>
#include <functional>

class QComboBox;

namespace pdks {

// Where a window's runs show their progress and how the display is reset
// after one.
struct RunDisplay
{
    std::function<Progress()> progress;
    std::function<void()> reset;

    // The display's progress; without one, a progress that only lets events
    // through and sees "Vazgeç" (ISLEMIPTAL).
    Progress start() const;
    void end() const;
};

// Fills a list in Turkish order; the sentinel (key 0), when given, comes
// first and is chosen.
void fillSorted(QComboBox *c, QList<KeyedRow> rows, const QString &sentinel);
// The sort orders in Turkish order, "Ad Soyad" chosen.
void fillSortOrders(QComboBox *c);

} // namespace pdks
