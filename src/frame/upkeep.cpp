#include "frame/upkeep.h"

#include "common/globals.h"
#include "common/paths.h"
#include "common/programname.h"
#include "common/settings.h"
#include "common/tables.h"
#include "platform/database.h"
#include "platform/fileio.h"
#include "platform/textcodec.h"
#include "reports/cost.h"
#include "terminals/fileimport.h"
#include "tools/toolsettings.h"
#include "transfers/link.h"
#include "transfers/routines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace pdks {

namespace {

QByteArray crlfLines(const QStringList &lines)
{
    QString text;
    for (const QString &l : lines)
        text += l + QLatin1String("\r\n");
    return toCp1254(text);
}

QStringList fileLines(const QString &path, bool *ok)
{
    const auto bytes = readFileBytes(path);
    *ok = bytes.has_value();
    if (!bytes)
        return {};
    return textLines(fromCp1254(*bytes));
}

// The text after the first "=" to the end of the line; false without one.
bool valueOf(const QString &line, QString *value)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *value = line.mid(eq + 1);
    return true;
}

QString dateFormat()
{
    const QString f = Settings::shortDateFormat();
    return f.isEmpty() ? QStringLiteral("dd.MM.yyyy") : f;
}

// The date of the last upkeep; invalid when the file holds no date.
QDate lastUpkeepDate()
{
    bool ok = false;
    const QStringList lines = fileLines(dataPath(RETURN_INI), &ok);
    if (!ok || lines.isEmpty())
        return {};
    const QString text = lines.first().trimmed();
    QDate d = QDate::fromString(text, dateFormat());
    if (!d.isValid())
        d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    return d;
}

// Sunday 1 to Saturday 7.
int weekdayNumber(const QDate &d)
{
    return d.dayOfWeek() % 7 + 1;
}

void writeIfMissing(const QString &fileName, const QByteArray &bytes)
{
    const QString path = dataPath(fileName);
    if (!DOSYAVARMI(path) && !QFileInfo(path).isDir())
        writeFileAtomic(path, bytes); // a failure is skipped: the upkeep goes on
}

void tellProgramError(const MessageSink &tell, const DbError &e, const QString &source)
{
    if (!tell)
        return;
    tell({QStringLiteral("Unable to compress and/or repair database!"), QStringLiteral("Error"),
          UserMessage::Critical});
    tell({QStringLiteral("Error# = %1\nDescription = %2\nSource = %3")
              .arg(e.number())
              .arg(e.description(), source),
          QStringLiteral("Program Error!"), UserMessage::Critical});
}

// The copy first, under a temporary name renamed when whole, then the
// compaction in place: the database file is never replaced, so a connection
// another part holds (or a kill at any moment) cannot lose a write. A damaged
// file is neither copied nor compacted.
void backupAndCompact(const QString &dbPath, const QString &backupPath)
{
    Database db = Database::open(dbPath);
    db.verifyIntact();
    db.copyTo(backupPath);
    db.compact();
}

void tellDamaged(const MessageSink &tell, const DbError &e)
{
    if (tell)
        tell({e.description() + QStringLiteral("\nYedeği alınmadı ve sıkıştırılmadı."),
              QStringLiteral("Bozuk veritabanı"), UserMessage::Critical});
}

} // namespace

QByteArray defaultBakimIni()
{
    static const char *const names[] = {
        "VERITABANI_ONAR_ODBC=EVET",        "AVANS_BAKIM_YAP=EVET",
        "MAZERET_ISLEMLERI_BAKIM_YAP=EVET", "EKODEME_BAKIM_YAP=EVET",
        "HAREKET_BAKIM_YAP=HAYIR",          "DIGERKESINTI1_BAKIM_YAP=HAYIR",
        "DIGERKESINTI2_BAKIM_YAP=HAYIR",    "DIGERKESINTI3_BAKIM_YAP=HAYIR",
        "DIGERKEKODEME1_BAKIM_YAP=HAYIR",   "DIGERKEKODEME2_BAKIM_YAP=HAYIR",
        "DIGERKEKODEME3_BAKIM_YAP=HAYIR",   "HAKEKET_NULL_KAYITLARI_TEMIZLE=EVET"};
    QStringList lines;
    for (int i = 0; i < 12; ++i) {
        lines << QString::fromLatin1(names[i]);
        lines << (i == 0 ? QStringLiteral("    HAFTANIN_HANGI_GUNU=2")
                         : QStringLiteral("    HAFTANIN_HANGI_GUNU=9"));
        lines << (i == 0 ? QStringLiteral("    HER_ACILISTA_YAPILSINMI=HAYIR")
                         : QStringLiteral("    HER_ACILISTA_YAPILSINMI=EVET"));
    }
    return crlfLines(lines);
}

QByteArray defaultBackupIni()
{
    return crlfLines({QStringLiteral("BACKUP KLASORU=C:\\PROGRAM FILES\\Z8")});
}

QByteArray defaultReturnIni()
{
    return crlfLines({QStringLiteral("01.01.1900")});
}

QString backupStamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd-MM-yyyy_HH-mm-ss"));
}

void REPAIR_DATABASE(const MessageSink &tell, const QDateTime &now)
{
    QElapsedTimer clock;
    clock.start();
    // A backup folder that does not exist takes the copies into the data folder.
    const QString folder = backupFolder();

    const struct
    {
        QString file;
        QString prefix;
    } jobs[] = {{PDKS_MDB, QStringLiteral("backup")},
                {KISISELTAKVIM_MDB, QStringLiteral("backupKISISELTAKVIM")}};
    for (const auto &job : jobs) {
        const QString dbPath = dataPath(job.file);
        if (!QFileInfo(dbPath).isFile())
            continue; // nothing to keep yet (the personal calendar comes with its first row)
        const QString name =
            job.prefix + backupStamp(now.addMSecs(clock.elapsed())) + QStringLiteral(".mdb");
        try {
            backupAndCompact(dbPath, QDir(folder).filePath(name));
        } catch (const DbError &e) {
            if (e.number() == ErrNotADatabase) {
                tellDamaged(tell, e);
                continue; // the other database may still be kept
            }
            tellProgramError(tell, e, job.file);
            return;
        }
    }
}

void renumberKeys(const QString &table, const MessageSink &tell)
{
    const QString dbPath = dataPath(PDKS_MDB);
    if (!QFileInfo(dbPath).isFile())
        return;
    try {
        Database db = Database::open(dbPath);
        if (!db.hasTable(table) || !db.hasField(table, QStringLiteral("DOSYANO")))
            return; // the ledger tables exist only once their windows made them
        QList<qint64> rows;
        {
            QSqlQuery q =
                db.exec(QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid").arg(table));
            while (nextRow(q))
                rows << q.value(0).toLongLong();
        }
        Transaction t(db);
        QSqlQuery upd =
            db.prepare(QStringLiteral("UPDATE \"%1\" SET DOSYANO = ? WHERE rowid = ?").arg(table));
        // Through negative keys first, so a unique key never meets itself half way.
        for (int i = 0; i < rows.size(); ++i)
            Database::run(upd, {-(i + 1), rows[i]});
        db.execute(
            QStringLiteral("UPDATE \"%1\" SET DOSYANO = -DOSYANO WHERE DOSYANO < 0").arg(table));
        t.commit();
    } catch (const DbError &e) {
        if (tell)
            tell({e.description(), PROGRAM_TITLE, UserMessage::None});
    }
}

void AVANS_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("AVANST"), tell);
}
void MAZERET_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("MCISLEMT"), tell);
}
void EKODEME_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("EKODEMET"), tell);
}
void HAREKET_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("HAREKETT"), tell);
}
void DIGERKESINTI1_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("DIGERKESINTI1T"), tell);
}
void DIGERKESINTI2_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("DIGERKESINTI2T"), tell);
}
void DIGERKESINTI3_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("DIGERKESINTI3T"), tell);
}
void DIGEREKODEME1_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("DIGEREKODEME1T"), tell);
}
void DIGEREKODEME2_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("DIGEREKODEME2T"), tell);
}
void DIGEREKODEME3_BAKIM(const MessageSink &tell)
{
    renumberKeys(QStringLiteral("DIGEREKODEME3T"), tell);
}

void NULL_KAYIT_TEMIZLE()
{
    const QString dbPath = dataPath(PDKS_MDB);
    if (!QFileInfo(dbPath).isFile())
        return;
    try {
        Database db = Database::open(dbPath);
        if (!db.hasTable(QStringLiteral("HAREKETT")))
            return;
        db.execute(QStringLiteral("DELETE FROM HAREKETT WHERE SAAT IS NULL OR trim(SAAT) = ''"));
    } catch (const DbError &) {
        // no message of its own: the upkeep goes on
    }
}

namespace {

// The files the program writes through a temporary (writeFileAtomic,
// writeFilesAtomic, copyFileAtomic), as regular expressions: the upkeep's own,
// and those each writing part names.
QStringList ownWrittenNames()
{
    return exactNames({BACKUP_INI, BAKIM_INI, RETURN_INI}) + TerminalImport::importWrittenNames() +
           toolWrittenNames() + reportWrittenNames() + transferWrittenNames();
}

// What a kill or a power cut leaves behind: a backup's hidden copy in the
// making and its journal, and the temporaries of the program's own files, in
// the folders the program writes into (the Link folder may lie anywhere, by
// default inside the data folder). No other program writes these names.
void removeUnfinishedWrites()
{
    const QRegularExpression temporaries = temporaryNames(ownWrittenNames());
    for (const QString &folder : {backupFolder(), dataDir(), linkExportFolder()}) {
        const QDir dir(folder);
        const QStringList backups = dir.entryList(
            {QStringLiteral(".backup*.mdb.part"), QStringLiteral(".backup*.mdb.part-*")},
            QDir::Files | QDir::Hidden);
        for (const QString &name : backups)
            QFile::remove(dir.filePath(name));
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            if (temporaries.match(name).hasMatch())
                QFile::remove(dir.filePath(name));
    }
}

} // namespace

void VERITABANIBAKIMIYAP(const MessageSink &tell, const QDateTime &now)
{
    writeIfMissing(BACKUP_INI, defaultBackupIni());
    removeUnfinishedWrites();
    writeIfMissing(BAKIM_INI, defaultBakimIni());
    writeIfMissing(RETURN_INI, defaultReturnIni());

    const std::function<void()> tasks[12] = {
        [&] { REPAIR_DATABASE(tell, now); }, [&] { AVANS_BAKIM(tell); },
        [&] { MAZERET_BAKIM(tell); },        [&] { EKODEME_BAKIM(tell); },
        [&] { HAREKET_BAKIM(tell); },        [&] { DIGERKESINTI1_BAKIM(tell); },
        [&] { DIGERKESINTI2_BAKIM(tell); },  [&] { DIGERKESINTI3_BAKIM(tell); },
        [&] { DIGEREKODEME1_BAKIM(tell); },  [&] { DIGEREKODEME2_BAKIM(tell); },
        [&] { DIGEREKODEME3_BAKIM(tell); },  [] { NULL_KAYIT_TEMIZLE(); }};

    bool readable = false;
    const QStringList lines = fileLines(dataPath(BAKIM_INI), &readable);
    const QDate today = now.date();
    // Sections are read by position; a section whose lines are missing or
    // malformed does not run.
    for (int s = 0; s < 12 && 3 * s + 2 < lines.size(); ++s) {
        QString on, day, everyStart;
        if (!valueOf(lines[3 * s], &on) || !valueOf(lines[3 * s + 1], &day) ||
            !valueOf(lines[3 * s + 2], &everyStart))
            continue;
        if (on != QLatin1String("EVET"))
            continue;
        bool isNumber = false;
        const int d = day.trimmed().toInt(&isNumber);
        if (!isNumber || (d != 9 && d != weekdayNumber(today)))
            continue;
        if (everyStart != QLatin1String("EVET") && lastUpkeepDate() == today)
            continue;
        tasks[s]();
    }

    writeFileAtomic(dataPath(RETURN_INI), crlfLines({today.toString(dateFormat())}));
}

} // namespace pdks
