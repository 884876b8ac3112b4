#include "reports/ui/criteriaform.h"

#include "common/globals.h"
#include "common/ui/listfill.h"
#include "reports/criteria.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>

namespace pdks {

Progress RunDisplay::start() const
{
    if (progress)
        return progress();
    Progress p;
    p.step = [](int, const QString &) { QCoreApplication::processEvents(); };
    p.cancelled = [] { return globals().ISLEMIPTAL; };
    return p;
}

void RunDisplay::end() const
{
    if (reset)
        reset();
}

void fillSorted(QComboBox *c, QList<KeyedRow> rows, const QString &sentinel)
{
    QCollator tr{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::stable_sort(rows.begin(), rows.end(), [&](const KeyedRow &a, const KeyedRow &b) {
        return tr.compare(a.name, b.name) < 0;
    });
    if (!sentinel.isEmpty())
        rows.prepend({0, sentinel});
    fillKeyed(c, rows);
    c->setCurrentIndex(0);
}

void fillSortOrders(QComboBox *c)
{
    QList<KeyedRow> orders;
    for (const QString &s : sortOrderCaptions())
        orders << KeyedRow{0, s};
    fillSorted(c, orders, QString());
    c->setCurrentIndex(c->findText(sortOrderCaptions().first()));
}

} // namespace pdks
