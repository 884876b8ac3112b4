/*
 * Exercises the database upkeep run by VERITABANIBAKIMIYAP and its parts REPAIR_DATABASE,
 * renumberKeys, NULL_KAYIT_TEMIZLE and DIGEREKODEME3_BAKIM, each in a throw-away data folder made
 * by DataDir. A test writes the schedule BAKIM_INI, the backup folder setting BACKUP_INI and the
 * last-upkeep day RETURN_INI as CP1254 lines, and seeds PDKS_MDB with punch rows in HAREKETT. It
 * then runs the upkeep at a fixed clock time and checks the files, the backups named from that
 * time and the rows left. Messages meant for the user are gathered through a MessageSink so tests
 * can count and read them.
 */
#include "support/failingdb.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/tables.h"
#include "frame/upkeep.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace pdks;
using namespace pdks::test;

namespace {

// Fixed times make backup names predictable: MONDAY yields backup14-12-2026_14-05-09.mdb, that is
// date as dd-MM-yyyy and time as hh-mm-ss.
const QDateTime MONDAY(QDate(2026, 12, 14), QTime(14, 5, 9));
// The compaction runs in place: no working copy ever lies beside the database.
const QString TEMP_MDB = QStringLiteral("TEMP.mdb");
// The next day: the default schedule, whose first section is set to day 2, does not compact on it.
const QDateTime TUESDAY(QDate(2026, 12, 15), QTime(8, 0, 0));

// Keeps every message the upkeep sends, in arrival order; the sink captures this, so the Collected
// must outlive any call given its sink.
struct Collected
{
    QList<UserMessage> messages;
    MessageSink sink()
    {
        return [this](const UserMessage &m) { messages << m; };
    }
};

QByteArray readAll(const QString &path)
{
    // A file that cannot be read gives an empty array, so a missing file compares equal to an
    // empty one.
    return readFileBytes(path).value_or(QByteArray());
}

void writeLines(const QString &path, const QStringList &lines)
{
    // Each line is encoded as CP1254 and ended with CR LF, the line end the defaults use, then the
    // whole file is written in one go.
    QByteArray b;
    for (const QString &l : lines)
        b += toCp1254(l) + "\r\n";
    QVERIFY(writeFileAtomic(path, b));
}

// The default schedule with one section's three lines replaced.
QStringList schedule(int section = -1, const QStringList &lines = {})
{
    // The default text ends with CR LF, so splitting leaves a trailing empty string; removeLast
    // drops it, leaving 36 lines.
    QStringList all = QString::fromLatin1(defaultBakimIni()).split(QStringLiteral("\r\n"));
    all.removeLast();
    if (section >= 0)
        for (int i = 0; i < 3; ++i)
            all[3 * section + i] = lines[i];
    return all;
}

// Every task off but the ones given, each on day 9 at every start.
QStringList only(const QList<int> &sections, const QString &everyStart = QStringLiteral("EVET"),
                 int day = 9)
{
    QStringList all = schedule();
    // Each section keeps its name up to '=' and gets a new value, so sections stay in default
    // order; only({11}) turns on just the last one.
    for (int s = 0; s < 12; ++s) {
        QString name = all[3 * s].left(all[3 * s].indexOf(QLatin1Char('=')));
        all[3 * s] =
            name + (sections.contains(s) ? QStringLiteral("=EVET") : QStringLiteral("=HAYIR"));
        all[3 * s + 1] = QStringLiteral("    HAFTANIN_HANGI_GUNU=%1").arg(day);
        all[3 * s + 2] = QStringLiteral("    HER_ACILISTA_YAPILSINMI=") + everyStart;
    }
    return all;
}

// Only finished copies match backup*.mdb; hidden copies in the making start with a dot and are not
// listed.
QStringList backups(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("backup*.mdb")}, QDir::Files, QDir::Name);
}

// Every row gets the same date and card 7; a null or empty SAAT makes a punch without a time, and
// "1" in SILINDIMI flags it deleted.
void addPunch(Database &db, qint64 key, const QVariant &saat, const QVariant &deleted = {})
{
    db.execute(QStringLiteral("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART, SILINDIMI) "
                              "VALUES (?, '2026-12-01', ?, 7, ?)"),
               {key, saat, deleted});
}

QList<qint64> keys(Database &db, const QString &table)
{
    QList<qint64> out;
    // Rows come back in rowid order, so renumbering can be checked against the order they were
    // stored in.
    QSqlQuery q = db.exec(QStringLiteral("SELECT DOSYANO FROM %1 ORDER BY rowid").arg(table));
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

// The files put in the data folder, in the backup folder ("yedek") and in the
// data folder's subfolders `more`: the upkeep, whatever its schedule, removes
// those cut and keeps those kept.
void checkLeftoversSwept(const QStringList &cut, const QStringList &kept,
                         const QStringList &more = {})
{
    DataDir dir;
    QStringList folders{dir.path()};
    for (const QString &sub : QStringList{QStringLiteral("yedek")} + more) {
        QVERIFY(QDir(dir.path()).mkdir(sub));
        folders << dir.file(sub);
    }
    // The backup folder is given relative to the data folder, so the sweep must reach "yedek"
    // through this setting.
    writeLines(dir.file(BACKUP_INI), {QStringLiteral("BACKUP KLASORU=yedek")});
    // Every section is off, so anything removed is removed by the sweep itself and not by a task.
    writeLines(dir.file(BAKIM_INI), only({}));
    // Every name is planted in every folder, so each folder's sweep is checked on its own.
    for (const QString &folder : folders)
        for (const QString &name : cut + kept)
            QVERIFY(writeFileAtomic(QDir(folder).filePath(name), "x"));
    VERITABANIBAKIMIYAP({}, TUESDAY);
    for (const QString &folder : folders) {
        for (const QString &name : cut)
            QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(name)), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFileInfo::exists(QDir(folder).filePath(name)), qPrintable(name));
    }
}

} // namespace

class tst_upkeep : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesDefaults_data();
    void firstStartCreatesDefaults();
    void onceADayRule();
    void scheduleFollowsPositionAndExactText_data();
    void scheduleFollowsPositionAndExactText();
    void unreadableScheduleRunsNothing();
    void renumbersInTableOrder();
    void missingLedgerTableIsSkippedQuietly();
    void removesPunchesWithoutTime();
    void compactionKeepsEveryRow();
    void compactionFailureKeepsOriginal();
    void readOnlyBackupFolderKeepsDatabase();
    void backupGoesToNamedFolder();
    void unfinishedBackupIsRemoved();
    void unfinishedTemporariesAreRemoved();
    void settingsWithAnyLineEnds_data();
    void settingsWithAnyLineEnds();
};

void tst_upkeep::firstStartCreatesDefaults_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("compacted");
    QTest::newRow("Monday") << MONDAY << true;
    QTest::newRow("Tuesday") << TUESDAY << false;
}

void tst_upkeep::firstStartCreatesDefaults()
{
    QFETCH(QDateTime, now);
    QFETCH(bool, compacted);
    DataDir dir;
    openOrCreateDb(PDKS_MDB);
    Collected c;
    // None of BAKIM_INI, BACKUP_INI or RETURN_INI exists, so this run writes all three defaults
    // and then follows them.
    VERITABANIBAKIMIYAP(c.sink(), now);

    QCOMPARE(readAll(dir.file(BACKUP_INI)), QByteArray("BACKUP KLASORU=C:\\PROGRAM FILES\\Z8\r\n"));
    const QByteArray bakim = readAll(dir.file(BAKIM_INI));
    // 36 line ends: twelve sections of three lines each.
    QCOMPARE(bakim.count("\r\n"), 36);
    QVERIFY(bakim.startsWith("VERITABANI_ONAR_ODBC=EVET\r\n    HAFTANIN_HANGI_GUNU=2\r\n"
                             "    HER_ACILISTA_YAPILSINMI=HAYIR\r\nAVANS_BAKIM_YAP=EVET\r\n"
                             "    HAFTANIN_HANGI_GUNU=9\r\n    HER_ACILISTA_YAPILSINMI=EVET\r\n"));
    QVERIFY(bakim.contains("\r\nDIGERKEKODEME3_BAKIM_YAP=HAYIR\r\n"));
    QVERIFY(bakim.endsWith("HAKEKET_NULL_KAYITLARI_TEMIZLE=EVET\r\n    HAFTANIN_HANGI_GUNU=9\r\n"
                           "    HER_ACILISTA_YAPILSINMI=EVET\r\n"));
    // RETURN.INI was created with 01.01.1900 and rewritten with today at the end.
    QCOMPARE(readAll(dir.file(RETURN_INI)), now.date().toString("dd.MM.yyyy").toLatin1() + "\r\n");

    // The backup folder of the defaults does not exist here: the copy lands beside the program.
    const QStringList made = backups(dir.path());
    QCOMPARE(made, compacted ? QStringList{"backup14-12-2026_14-05-09.mdb"} : QStringList{});
    QVERIFY(c.messages.isEmpty()); // missing personal calendar and ledger tables: no word
    QVERIFY(!QFile::exists(dir.file(TEMP_MDB)));
    if (compacted)
        QCOMPARE(globals().YEDEKKLASORU, QStringLiteral("C:\\PROGRAM FILES\\Z8"));
}

void tst_upkeep::onceADayRule()
{
    DataDir dir;
    openOrCreateDb(PDKS_MDB);
    // Only the first section (the compaction) is on and not at every start, so each day only its
    // first start adds a backup.
    writeLines(dir.file(BAKIM_INI), only({0}, QStringLiteral("HAYIR")));

    VERITABANIBAKIMIYAP({}, MONDAY);
    QCOMPARE(backups(dir.path()).size(), 1);
    VERITABANIBAKIMIYAP({}, MONDAY.addSecs(3600)); // second start of the day
    QCOMPARE(backups(dir.path()).size(), 1);
    VERITABANIBAKIMIYAP({}, TUESDAY); // first start of the next day
    QCOMPARE(backups(dir.path()).size(), 2);

    // At every start: runs again the same day.
    writeLines(dir.file(BAKIM_INI), only({0}));
    // One minute later gives a distinct name (08-01-00 instead of 08-00-00), so the third copy
    // does not overwrite the second.
    VERITABANIBAKIMIYAP({}, TUESDAY.addSecs(60));
    QCOMPARE(backups(dir.path()).size(), 3);
}

void tst_upkeep::scheduleFollowsPositionAndExactText_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("compacted");
    QTest::addColumn<bool>("nullsRemoved");

    // Only the exact upper-case EVET turns a section on.
    QTest::newRow("lower-case evet is off")
        << schedule(0, {"VERITABANI_ONAR_ODBC=evet", "    HAFTANIN_HANGI_GUNU=9",
                        "    HER_ACILISTA_YAPILSINMI=EVET"})
        << false << true;
    // The first section governs the compaction whatever its name says.
    QStringList swapped =
        schedule(0, {"HAKEKET_NULL_KAYITLARI_TEMIZLE=EVET", "    HAFTANIN_HANGI_GUNU=9",
                     "    HER_ACILISTA_YAPILSINMI=EVET"});
    swapped[33] = "VERITABANI_ONAR_ODBC=HAYIR";
    QTest::newRow("by position") << swapped << true << false;
    QTest::newRow("other weekday")
        << schedule(0, {"VERITABANI_ONAR_ODBC=EVET", "    HAFTANIN_HANGI_GUNU=3",
                        "    HER_ACILISTA_YAPILSINMI=EVET"})
        << false << true;
    QTest::newRow("today's weekday") // 14.12.2026 is a Monday: 2
        << schedule(0, {"VERITABANI_ONAR_ODBC=EVET", "    HAFTANIN_HANGI_GUNU=2",
                        "    HER_ACILISTA_YAPILSINMI=EVET"})
        << true << true;
    QTest::newRow("day not a number")
        << schedule(0, {"VERITABANI_ONAR_ODBC=EVET", "    HAFTANIN_HANGI_GUNU=x",
                        "    HER_ACILISTA_YAPILSINMI=EVET"})
        << false << true;
    QTest::newRow("day 8 never") << schedule(0, {"VERITABANI_ONAR_ODBC=EVET",
                                                 "    HAFTANIN_HANGI_GUNU=8",
                                                 "    HER_ACILISTA_YAPILSINMI=EVET"})
                                 << false << true;
}

void tst_upkeep::scheduleFollowsPositionAndExactText()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, compacted);
    QFETCH(bool, nullsRemoved);
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        // One punch without a time, so the row count shows whether the last section ran.
        addPunch(db, 1, QVariant());
    }
    writeLines(dir.file(BAKIM_INI), lines);
    writeLines(dir.file(RETURN_INI), {MONDAY.date().toString("dd.MM.yyyy")}); // not the first start
    VERITABANIBAKIMIYAP({}, MONDAY);
    // Any compaction leaves exactly one copy in the data folder, because the default backup folder
    // does not exist here.
    QCOMPARE(backups(dir.path()).size(), compacted ? 1 : 0);
    Database db = openDb(PDKS_MDB);
    QCOMPARE(db.scalar("SELECT count(*) FROM HAREKETT").toInt(), nullsRemoved ? 0 : 1);
}

void tst_upkeep::unreadableScheduleRunsNothing()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        addPunch(db, 1, QVariant());
    }
    // Too short, no "=" anywhere, binary noise: nothing runs, no message, the day is kept.
    QVERIFY(
        writeFileAtomic(dir.file(BAKIM_INI), QByteArray("\xff\xfe\x00garbage\r\nEVET\r\n", 16)));
    Collected c;
    VERITABANIBAKIMIYAP(c.sink(), MONDAY);
    QVERIFY(c.messages.isEmpty());
    QCOMPARE(readAll(dir.file(RETURN_INI)), QByteArray("14.12.2026\r\n"));
    Database db = openDb(PDKS_MDB);
    QCOMPARE(db.scalar("SELECT count(*) FROM HAREKETT").toInt(), 1);

    // A folder in the file's place cannot be read nor replaced: still no harm.
    db.close();
    QFile::remove(dir.file(BAKIM_INI));
    // A directory named BAKIM_INI can neither be read as the schedule nor be overwritten with
    // defaults.
    QVERIFY(QDir(dir.path()).mkdir(BAKIM_INI));
    VERITABANIBAKIMIYAP(c.sink(), TUESDAY);
    QVERIFY(c.messages.isEmpty());
    QCOMPARE(readAll(dir.file(RETURN_INI)), QByteArray("15.12.2026\r\n"));
}

void tst_upkeep::renumbersInTableOrder()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        int i = 0;
        // Keys 1, 2, 4, 4, 7 with both 4s flagged deleted; SAAT minutes 0 to 4 give every row a
        // time, so nothing is cleaned away.
        for (qint64 k : {1, 2, 4, 4, 7})
            addPunch(db, k, QStringLiteral("2026-12-01 08:0%1:00").arg(i++),
                     k == 4 ? QVariant("1") : QVariant());
        db.execute("CREATE TABLE AVANST (DOSYANO INTEGER UNIQUE, TUTAR REAL)");
        for (qint64 k : {9, 3, 5})
            db.execute("INSERT INTO AVANST VALUES (?, ?)", {k, k * 10.0});
    }
    // With sections 1 and 4 on, both HAREKETT and AVANST end renumbered.
    writeLines(dir.file(BAKIM_INI), only({1, 4}));
    Collected c;
    VERITABANIBAKIMIYAP(c.sink(), MONDAY);
    QVERIFY(c.messages.isEmpty());
    Database db = openDb(PDKS_MDB);
    // Keys become 1 to 5 in rowid order, deleted rows included, so duplicates and gaps disappear.
    QCOMPARE(keys(db, "HAREKETT"), (QList<qint64>{1, 2, 3, 4, 5}));
    QCOMPARE(keys(db, "AVANST"), (QList<qint64>{1, 2, 3}));
    // Only the key moves: the rows keep their other fields, in their order.
    QSqlQuery q = db.exec("SELECT TUTAR FROM AVANST ORDER BY rowid");
    QList<double> amounts;
    while (q.next())
        amounts << q.value(0).toDouble();
    // The amounts 90, 30, 50 show that rows kept their stored order while keys 9, 3, 5 became 1,
    // 2, 3: renumbering goes by rowid, not by old key.
    QCOMPARE(amounts, (QList<double>{90, 30, 50}));
    // Both rows flagged deleted survive the renumbering.
    QCOMPARE(db.scalar("SELECT count(*) FROM HAREKETT WHERE SILINDIMI='1'").toInt(), 2);
}

void tst_upkeep::missingLedgerTableIsSkippedQuietly()
{
    DataDir dir;
    openOrCreateDb(PDKS_MDB);
    Collected c;
    // A fresh PDKS_MDB has neither ledger table; both calls must return without a message and
    // without creating the table.
    renumberKeys("DIGERKESINTI2T", c.sink());
    DIGEREKODEME3_BAKIM(c.sink());
    QVERIFY(c.messages.isEmpty());
    Database db = openDb(PDKS_MDB);
    QVERIFY(!db.hasTable("DIGERKESINTI2T"));
}

void tst_upkeep::removesPunchesWithoutTime()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        addPunch(db, 1, "2026-12-01 08:00:00");
        addPunch(db, 2, QVariant());
        addPunch(db, 3, QVariant(), "1");
        addPunch(db, 4, "");
        addPunch(db, 5, "2026-12-01 17:00:00", "1");
    }
    // Rows whose SAAT is NULL or empty go whether flagged deleted or not (keys 2, 3, 4), while a
    // timed row stays even when deleted (key 5).
    NULL_KAYIT_TEMIZLE();
    Database db = openDb(PDKS_MDB);
    QCOMPARE(keys(db, "HAREKETT"), (QList<qint64>{1, 5}));
}

void tst_upkeep::compactionKeepsEveryRow()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        // 4000 rows in one transaction, then 3000 deleted, leave free space that the compaction
        // must reclaim for the file to shrink.
        Transaction t(db);
        for (int i = 1; i <= 4000; ++i)
            addPunch(db, i,
                     QStringLiteral("2026-12-01 08:00:%1").arg(i % 60, 2, 10, QLatin1Char('0')));
        t.commit();
        db.execute("DELETE FROM HAREKETT WHERE DOSYANO > 1000");
    }
    {
        // A personal calendar database is present so that its own backup copy can be checked.
        Database k = Database::create(dir.file(KISISELTAKVIM_MDB), {});
        k.execute(
            "CREATE TABLE KISISELTAKVIMT (VARDIYA INTEGER, TARIH TEXT, PERSONELDOSYANO REAL)");
        k.execute("INSERT INTO KISISELTAKVIMT VALUES (3, '2026-12-14', 1)");
    }
    const qint64 before = QFileInfo(dir.file(PDKS_MDB)).size();
    Collected c;
    REPAIR_DATABASE(c.sink(), MONDAY);
    QVERIFY(c.messages.isEmpty());
    QVERIFY(QFileInfo(dir.file(PDKS_MDB)).size() < before);
    QVERIFY(!QFile::exists(dir.file(TEMP_MDB)));

    Database db = openDb(PDKS_MDB);
    QCOMPARE(db.scalar("SELECT count(*) FROM HAREKETT").toInt(), 1000);
    // Keys 1 to 1000 sum to 1000·1001/2 = 500500, so the surviving rows are exactly those kept by
    // the delete.
    QCOMPARE(db.scalar("SELECT sum(DOSYANO) FROM HAREKETT").toLongLong(), 500500LL);
    Database backup = Database::open(dir.file("backup14-12-2026_14-05-09.mdb"));
    QCOMPARE(backup.scalar("SELECT count(*) FROM HAREKETT").toInt(), 1000);

    const QStringList calendars = QDir(dir.path()).entryList({"backupKISISELTAKVIM*.mdb"});
    QCOMPARE(calendars.size(), 1);
    // Date, hour and minute must match MONDAY, but the seconds are left free for the calendar
    // copy.
    QVERIFY(QRegularExpression("^backupKISISELTAKVIM14-12-2026_14-05-\\d\\d\\.mdb$")
                .match(calendars.first())
                .hasMatch());
    Database k = Database::open(dir.file(KISISELTAKVIM_MDB));
    QCOMPARE(k.scalar("SELECT VARDIYA FROM KISISELTAKVIMT").toInt(), 3);
}

void tst_upkeep::compactionFailureKeepsOriginal()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        addPunch(db, 1, "2026-12-01 08:00:00");
    }
    const QByteArray original = readAll(dir.file(PDKS_MDB));
    // Something in the backup copy's place that cannot be replaced.
    QVERIFY(QDir(dir.path()).mkpath("backup14-12-2026_14-05-09.mdb/inside"));
    Collected c;
    REPAIR_DATABASE(c.sink(), MONDAY);
    // Two messages: the English summary, then the detail with its Error#, Description and Source
    // lines.
    QCOMPARE(c.messages.size(), 2);
    QCOMPARE(c.messages[0].text, QStringLiteral("Unable to compress and/or repair database!"));
    QCOMPARE(c.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(c.messages[1].title, QStringLiteral("Program Error!"));
    QVERIFY(c.messages[1].text.startsWith("Error# = "));
    QVERIFY(c.messages[1].text.contains("\nDescription = "));
    QVERIFY(c.messages[1].text.contains("\nSource = "));
    QCOMPARE(readAll(dir.file(PDKS_MDB)), original);
    // No hidden partial copy may be left in the data folder after the failure.
    QVERIFY(QDir(dir.path()).entryList({".*part"}, QDir::Files | QDir::Hidden).isEmpty());

    // A file that is no database is reported by name and left byte for byte.
    QDir(dir.file("backup14-12-2026_14-05-09.mdb")).removeRecursively();
    QVERIFY(writeFileAtomic(dir.file(PDKS_MDB), "not a database at all"));
    c.messages.clear();
    REPAIR_DATABASE(c.sink(), MONDAY);
    QCOMPARE(c.messages.size(), 1);
    QCOMPARE(c.messages[0].title, QStringLiteral("Bozuk veritabanı"));
    QVERIFY(c.messages[0].text.startsWith(QStringLiteral("PDKS.MDB veritabanı bozuk")));
    QCOMPARE(readAll(dir.file(PDKS_MDB)), QByteArray("not a database at all"));
    // Nothing is copied from a file that could not be opened as a database.
    QVERIFY(backups(dir.path()).isEmpty());
}

void tst_upkeep::readOnlyBackupFolderKeepsDatabase()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        addPunch(db, 1, "2026-12-01 08:00:00");
        db.execute("DELETE FROM HAREKETT");
    }
    const QByteArray original = readAll(dir.file(PDKS_MDB));
    QVERIFY(QDir(dir.path()).mkdir("yedek"));
    writeLines(dir.file(BACKUP_INI), {"BACKUP KLASORU=" + dir.file("yedek")});
    ReadOnlyFolder ro(dir.file("yedek"));
    // effective() is false when the folder stays writable; nothing would fail then, so the test is
    // skipped.
    if (!ro.effective())
        QSKIP("this machine cannot make a folder read-only");
    Collected c;
    REPAIR_DATABASE(c.sink(), MONDAY);
    QCOMPARE(c.messages.size(), 2);
    QCOMPARE(c.messages[0].text, QStringLiteral("Unable to compress and/or repair database!"));
    // The failed backup leaves the database byte for byte as it was and puts no copy in the data
    // folder instead.
    QCOMPARE(readAll(dir.file(PDKS_MDB)), original);
    QVERIFY(!QFile::exists(dir.file(TEMP_MDB)));
    QVERIFY(backups(dir.path()).isEmpty());
}

void tst_upkeep::backupGoesToNamedFolder()
{
    DataDir dir;
    openOrCreateDb(PDKS_MDB);
    QVERIFY(QDir(dir.path()).mkpath("Yedekler/Z8"));
    // A folder written the Windows way, relative to the data folder.
    writeLines(dir.file(BACKUP_INI), {"BACKUP KLASORU=Yedekler\\Z8"});
    REPAIR_DATABASE({}, MONDAY);
    // The backslash is taken as a separator and the path is resolved against the data folder, so
    // the copy lands in Yedekler/Z8 and not beside the program.
    QCOMPARE(backups(dir.file("Yedekler/Z8")), QStringList{"backup14-12-2026_14-05-09.mdb"});
    QVERIFY(backups(dir.path()).isEmpty());
    // The setting is kept as written, backslash included.
    QCOMPARE(globals().YEDEKKLASORU, QStringLiteral("Yedekler\\Z8"));
}

// A backup cut off part-way (the program killed, the power gone) leaves a
// hidden copy in the making and its journal; the next upkeep removes them,
// whatever its schedule, and nothing else.
void tst_upkeep::unfinishedBackupIsRemoved()
{
    const QStringList cut{QStringLiteral(".backup13-12-2026_10-00-00.mdb.part"),
                          QStringLiteral(".backup13-12-2026_10-00-00.mdb.part-journal"),
                          QStringLiteral(".backupKISISELTAKVIM13-12-2026_10-00-01.mdb.part")};
    // Kept: a finished backup, a hidden .part whose name is not a backup's, and a .part file that
    // is not hidden.
    const QStringList kept{QStringLiteral("backup13-12-2026_09-00-00.mdb"),
                           QStringLiteral(".other.mdb.part"), QStringLiteral("notes.part")};
    checkLeftoversSwept(cut, kept);
}

// A write killed between the temporary and its rename leaves the temporary
// (".RETURN.INI.<tag>.tmp"; for the vendor database's copy a whole database):
// the next upkeep removes those of the program's own files in the data and
// backup folders and in the Link transfer's folder (by default "Z8Link" in the
// data folder), and no file of another name.
void tst_upkeep::unfinishedTemporariesAreRemoved()
{
    // Names match regardless of case (.kayitno, .tiger.ini, .mesai.r42 are cut), and tags of one
    // to ten lower-case letters or digits are accepted.
    const QStringList cut{QStringLiteral(".RETURN.INI.2k8x0qz1ab.tmp"),
                          QStringLiteral(".KAYITNO.7.tmp"),
                          QStringLiteral(".kayitno.m3c9.tmp"),
                          QStringLiteral(".BAKIM.INI.a1b2c3.tmp"),
                          QStringLiteral(".ATT2000.MDB15122026080000.9zq4x.tmp"),
                          QStringLiteral(".MALIYET.INI.0.tmp"),
                          QStringLiteral(".24SAATDUZENLEMEAYARI.INI.q1.tmp"),
                          QStringLiteral(".tiger.ini.abc.tmp"),
                          QStringLiteral(".PUANTAJ.TXT.x1.tmp"),
                          QStringLiteral(".ETA1226.ab.tmp"),
                          QStringLiteral(".122026.TXT.zz9.tmp"),
                          QStringLiteral(".122026.LTX.q.tmp"),
                          QStringLiteral(".MESAI.PRN.k.tmp"),
                          QStringLiteral(".DEVAMSIZ.R42.v.tmp"),
                          QStringLiteral(".mesai.r42.0z.tmp")};
    // Each kept name differs from a cut one in one point: not hidden, no tag, upper-case tag, an
    // eleven-character tag, an added suffix, a dash in the tag, an unknown name, no digits after
    // MDB, a prefix, .temp, fewer digits, another extension, no tag, another number after R, not
    // hidden.
    const QStringList kept{QStringLiteral("RETURN.INI.2k8x0qz1ab.tmp"),
                           QStringLiteral(".RETURN.INI.tmp"),
                           QStringLiteral(".RETURN.INI.2K8X.tmp"),
                           QStringLiteral(".RETURN.INI.2k8x0qz1abc.tmp"),
                           QStringLiteral(".RETURN.INI.2k8x.tmp.bak"),
                           QStringLiteral(".RETURN.INI.2k-8x.tmp"),
                           QStringLiteral(".NOTLAR.INI.2k8x.tmp"),
                           QStringLiteral(".ATT2000.MDB.2k8x.tmp"),
                           QStringLiteral(".XKAYITNO.2k8x.tmp"),
                           QStringLiteral(".KAYITNO.2k8x.temp"),
                           QStringLiteral(".ETA12.ab.tmp"),
                           QStringLiteral(".1226.TXT.ab.tmp"),
                           QStringLiteral(".122026.DOC.ab.tmp"),
                           QStringLiteral(".DEVAMSIZ.R42.tmp"),
                           QStringLiteral(".DEVAMSIZ.R43.v.tmp"),
                           QStringLiteral("DEVAMSIZ.R42.v.tmp")};
    // Z8Link is made as a subfolder so the sweep of the transfer folder is checked too.
    checkLeftoversSwept(cut, kept, {QStringLiteral("Z8Link")});
}

void tst_upkeep::settingsWithAnyLineEnds_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR alone") << QByteArray("\r");
}

// The schedule and the day of the last upkeep read the same whatever ends
// their lines: the removal of punches without a time (the last section)
// runs at the first start of the day, not at a second.
void tst_upkeep::settingsWithAnyLineEnds()
{
    QFETCH(QByteArray, end);
    DataDir dir;
    auto write = [&](const QString &name, const QStringList &lines) {
        QByteArray b;
        for (const QString &l : lines)
            b += toCp1254(l) + end;
        QVERIFY(writeFileAtomic(dir.file(name), b));
    };
    // Only the last section is on and not at every start, so it runs only at the first start of a
    // day.
    write(BAKIM_INI, only({11}, QStringLiteral("HAYIR")));
    // RETURN_INI names Monday, so the TUESDAY run is the first of its day and removes punch 2.
    write(RETURN_INI, {QStringLiteral("14.12.2026")});
    {
        Database db = openOrCreateDb(PDKS_MDB);
        addPunch(db, 1, "2026-12-01 08:00:00");
        addPunch(db, 2, QVariant());
    }
    VERITABANIBAKIMIYAP({}, TUESDAY);
    {
        Database db = openDb(PDKS_MDB);
        QCOMPARE(keys(db, "HAREKETT"), (QList<qint64>{1}));
        addPunch(db, 3, QVariant());
    }
    // With Tuesday recorded, the second run at the same time is a repeat start and leaves punch 3
    // in place.
    write(RETURN_INI, {QStringLiteral("15.12.2026")});
    VERITABANIBAKIMIYAP({}, TUESDAY);
    Database db = openDb(PDKS_MDB);
    QCOMPARE(keys(db, "HAREKETT"), (QList<qint64>{1, 3}));
}

PDKS_GUILESS_TEST_MAIN(tst_upkeep)
#include "tst_upkeep.moc"
