#pragma once

// The scheduled database upkeep of the start-up road: BAKIM.INI says which of
// twelve tasks run on which weekday, BACKUP.INI names the backup folder and
// RETURN.INI remembers the day of the last upkeep.

#include "common/paths.h"
#include "frame/messagesink.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pdks {

inline const QString BAKIM_INI = QStringLiteral("BAKIM.INI");
inline const QString RETURN_INI = QStringLiteral("RETURN.INI");

// The contents written when a settings file is missing (Windows-1254, CRLF).
QByteArray defaultBakimIni();
QByteArray defaultBackupIni();
QByteArray defaultReturnIni();

// The whole upkeep, run once at start-up before any database is opened.
// `now` decides the weekday and the once-a-day rule; the backup names take
// the clock as it runs on from it.
void VERITABANIBAKIMIYAP(const MessageSink &tell = {},
                         const QDateTime &now = QDateTime::currentDateTime());

// Backup copy and compaction of PDKS.MDB and KISISELTAKVIM.MDB. A damaged
// database is reported by name and left as it is.
void REPAIR_DATABASE(const MessageSink &tell = {},
                     const QDateTime &now = QDateTime::currentDateTime());

// Renumbers DOSYANO of a PDKS.MDB table to 1..N in the table's row order,
// marked rows included. A table that does not exist is left alone.
void renumberKeys(const QString &table, const MessageSink &tell = {});
void AVANS_BAKIM(const MessageSink &tell = {});
void MAZERET_BAKIM(const MessageSink &tell = {});
void EKODEME_BAKIM(const MessageSink &tell = {});
void HAREKET_BAKIM(const MessageSink &tell = {});
void DIGERKESINTI1_BAKIM(const MessageSink &tell = {});
void DIGERKESINTI2_BAKIM(const MessageSink &tell = {});
void DIGERKESINTI3_BAKIM(const MessageSink &tell = {});
void DIGEREKODEME1_BAKIM(const MessageSink &tell = {});
void DIGEREKODEME2_BAKIM(const MessageSink &tell = {});
void DIGEREKODEME3_BAKIM(const MessageSink &tell = {});

// Removes the punches whose time is empty, marked deleted or not.
void NULL_KAYIT_TEMIZLE();

// "dd-MM-yyyy_HH-mm-ss", the stamp in the backup copies' names.
QString backupStamp(const QDateTime &moment);

} // namespace pdks
