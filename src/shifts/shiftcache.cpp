/*
 * Keeps shifts in a hash keyed by code and hands them to readers. load reads every VARDIYAT row in
 * rowid order and stores each one cached; put stores a single shift the same way. VARDIYADIZILERI
 * is the one process-wide instance, and VARDIYALARIOKU fills it.
 */
#include "shifts/shiftcache.h"

#include "common/dbfiles.h"
#include "common/tables.h"

#include <QSqlRecord>
#include <algorithm>

namespace pdks {

const Shift &ShiftCache::operator[](qint64 code) const
{
    // A static zero shift gives a reference that stays valid for every missing code.
    static const Shift zero;
    const Shift *s = find(code);
    return s ? *s : zero;
}

const Shift *ShiftCache::find(qint64 code) const
{
    auto it = m_entries.constFind(code);
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

QList<qint64> ShiftCache::codes() const
{
    QList<qint64> c = m_entries.keys();
    std::sort(c.begin(), c.end());
    return c;
}

void ShiftCache::load(Database &pdks)
{
    // Read everything first, so a failure halfway leaves the cache whole.
    QList<Shift> rows;
    QSqlQuery q = pdks.exec(QStringLiteral("SELECT * FROM VARDIYAT ORDER BY rowid"));
    while (nextRow(q))
        rows.append(Shift::fromRecord(q.record()).cached());
    // insert replaces an existing entry, so a code that appears twice keeps its later row in rowid
    // order.
    for (const Shift &s : rows)
        m_entries.insert(s.DOSYANO, s);
}

void ShiftCache::put(const Shift &shift)
{
    m_entries.insert(shift.DOSYANO, shift.cached());
}

namespace TANIMLAR {

ShiftCache &VARDIYADIZILERI()
{
    static ShiftCache cache;
    return cache;
}

void VARDIYALARIOKU()
{
    Database db = openDb(PDKS_MDB);
    VARDIYALARIOKU(db);
}

void VARDIYALARIOKU(Database &pdks)
{
    VARDIYADIZILERI().load(pdks);
}

} // namespace TANIMLAR

} // namespace pdks
