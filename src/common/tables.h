#pragma once

#include <QString>

namespace pdks {

inline const QString PDKS_MDB = QStringLiteral("PDKS.MDB");
inline const QString SISTEM_MDB = QStringLiteral("SISTEM.MDB");
inline const QString KISISELTAKVIM_MDB = QStringLiteral("KISISELTAKVIM.MDB");
inline const QString GECICI_MDB = QStringLiteral("GECICI.MDB");
inline const QString RAPOR_MDB = QStringLiteral("RAPOR.MDB");
inline const QString YILLIKIZIN_MDB = QStringLiteral("YILLIKIZIN.MDB");

// The test for a row not marked deleted, bracketed so it can be joined with AND.
inline const QString LIVE = QStringLiteral("(SILINDIMI IS NULL OR SILINDIMI <> '1')");
inline const QString DELETED_MARK = QStringLiteral("1");

} // namespace pdks
