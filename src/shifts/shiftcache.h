#pragma once

// The program-wide shift cache: every VARDIYAT row, marked ones included,
// indexed by shift code (DOSYANO), held as the readers expect it (ends above
// 1439 turned into next-day times). No fixed capacity.

#include "shifts/shift.h"

#include <QHash>

namespace pdks {

class Database;

class ShiftCache
{
public:
    // The entry of a code; a code without an entry (0 among them) reads as a
    // shift of all zeros.
    const Shift &operator[](qint64 code) const;
    // nullptr when the code has no entry.
    const Shift *find(qint64 code) const;
    bool contains(qint64 code) const { return m_entries.contains(code); }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    QList<qint64> codes() const;

    // Fills the entries from every row of VARDIYAT. A table without rows leaves
    // the cache as it was; entries of codes the table lacks are kept.
    void load(Database &pdks);
    void put(const Shift &shift);
    void clear() { m_entries.clear(); }

private:
    QHash<qint64, Shift> m_entries;
};

namespace TANIMLAR {

// The cache the windows and tools read.
ShiftCache &VARDIYADIZILERI();
// Fills VARDIYADIZILERI from PDKS.MDB of the data folder; DbError on a
// database failure (the cache is then unchanged).
void VARDIYALARIOKU();
void VARDIYALARIOKU(Database &pdks);

} // namespace TANIMLAR

} // namespace pdks
