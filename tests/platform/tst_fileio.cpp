// Writes that fail keep the old file and say so: a full file system (a small
// tmpfs where this process may mount one), a file-size limit, a read-only
// place. Databases on a full disk keep their rows and give the Turkish message.

#include "support/failingdb.h"
#include "support/testenv.h"

#include "common/dbfiles.h"
#include "common/dbmessages.h"
#include "common/tables.h"
#include "frame/upkeep.h"
#include "platform/database.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace pdks;
using namespace pdks::test;

namespace {

// Writes past the given size fail (EFBIG) for as long as it lives.
class FileSizeLimit
{
public:
    // Only the soft limit (rlim_cur) is lowered, and the hard one is kept, so the destructor can
    // raise it back. SIGXFSZ is ignored first: under its default action a write past the limit
    // ends the process, while ignored it makes the write fail with EFBIG.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    // The limit goes back before the handler does, so at no point does the old SIGXFSZ action meet
    // the lowered limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The soft and hard values read at construction, written back whole by the destructor.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Lists plain and hidden files, leaving out "filler", so that a temporary file left beside a
// target by a failed write would show up in the comparisons.
QStringList entries(const QString &dir)
{
    QStringList e = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    e.removeAll(QStringLiteral("filler"));
    return e;
}

} // namespace

class tst_fileio : public QObject
{
    Q_OBJECT

private slots:
    void lineEnds_data();
    void lineEnds();
    void writesAndReplaces();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void iniSaveOnFullDiskSaysSo();
    void databaseOnFullDiskKeepsRows();
    void databaseCopyOnFullDisk_data();
    void databaseCopyOnFullDisk();
    void upkeepOnFullDiskKeepsDatabase();
};

// CR, LF and CR LF each end a line. CR LF counts as one end, but LF CR counts as two, and a CR
// followed by CR LF yields an empty line. A final end adds no empty line: "a\r\n" gives one line,
// and empty input gives none.
void tst_fileio::lineEnds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("no end") << QByteArray("a") << QStringList{"a"};
    QTest::newRow("one end") << QByteArray("a\r\n") << QStringList{"a"};
    QTest::newRow("each kind") << QByteArray("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // LF, CR, then CR LF: three ends, so three empty lines and nothing after them.
    QTest::newRow("empty lines") << QByteArray("\n\r\r\n") << QStringList{"", "", ""};
}

// The same rows go through textLines on a QString and byteLines on raw bytes. firstLine is
// compared with lines.value(0), which is an empty string when the input has no line.
void tst_fileio::lineEnds()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QCOMPARE(textLines(QString::fromLatin1(text)), lines);
    QStringList fromBytes;
    for (const QByteArrayView &l : byteLines(text))
        fromBytes << QString::fromLatin1(l.toByteArray());
    QCOMPARE(fromBytes, lines);
    QCOMPARE(firstLine(QString::fromLatin1(text)), lines.value(0));
}

void tst_fileio::writesAndReplaces()
{
    DataDir dir;
    const QString path = dir.file(QStringLiteral("A.INI"));
    QVERIFY(writeFileAtomic(path, "one"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QString error;
    QVERIFY(writeFileAtomic(path, "two", &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(readFileBytes(path).value(), QByteArray("two"));
    // The kept file's mode survives the replacement.
    QVERIFY(QFile::permissions(path) & QFileDevice::ReadOther);
    // After two replacements only A.INI remains, so the atomic writes leave no temporary file
    // behind.
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("A.INI")});
    QVERIFY(copyFileAtomic(path, dir.file(QStringLiteral("B.INI"))));
    QCOMPARE(readFileBytes(dir.file(QStringLiteral("B.INI"))).value(), QByteArray("two"));
}

// how chooses the failure (filled tmpfs, file-size limit, or read-only mount); bytes is the amount
// written; reason is text the error must contain; writer picks writeFileAtomic, copyFileAtomic or
// appendFileWhole; hadFile says whether the target existed beforehand.
void tst_fileio::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("hadFile");
    QTest::newRow("full disk, small file") << "tmpfs" << 100 << "diskte yer kalmadı"
                                           << "write" << true;
    QTest::newRow("full disk, large file") << "tmpfs" << 200000 << "diskte yer kalmadı"
                                           << "write" << true;
    // Under the 4096-byte limit set in failedWriteKeepsOldFile, 50000 bytes cannot be written,
    // while the small old file fits.
    QTest::newRow("size limit") << "limit" << 50000 << "dosya boyutu sınırı aşıldı"
                                << "write" << true;
    QTest::newRow("read-only disk") << "readonly" << 100 << "salt okunur"
                                    << "write" << true;
    QTest::newRow("full disk, no old file") << "tmpfs" << 100 << "diskte yer kalmadı"
                                            << "write" << false;
    QTest::newRow("read-only disk, no old file") << "readonly" << 100 << "salt okunur"
                                                 << "write" << false;
    QTest::newRow("copy, full disk") << "tmpfs" << 200000 << "diskte yer kalmadı"
                                     << "copy" << true;
    QTest::newRow("copy, full disk, no old file") << "tmpfs" << 200000 << "diskte yer kalmadı"
                                                  << "copy" << false;
    QTest::newRow("copy, size limit, no old file")
        << "limit" << 50000 << "dosya boyutu sınırı aşıldı"
        << "copy" << false;
    QTest::newRow("append, full disk") << "tmpfs" << 200000 << "diskte yer kalmadı"
                                       << "append" << true;
    QTest::newRow("append, read-only disk, no old file") << "readonly" << 100 << "salt okunur"
                                                         << "append" << false;
}

// For each row the attempt must fail with a message that names the reason, mentions the kept old
// file only when there was one, and ends with a full stop. The target must then hold its old bytes
// or be absent, and the folder must hold nothing else.
void tst_fileio::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    QFETCH(int, bytes);
    QFETCH(QString, reason);
    QFETCH(QString, writer);
    QFETCH(bool, hadFile);
    DataDir dir;
    // SmallDisk is made for every row, but the "limit" rows do not need the mount and so still run
    // where mounting is refused.
    SmallDisk disk(dir.path());
    if (how != QLatin1String("limit") && !disk.mounted())
        QSKIP("this process may not mount a file system");
    const QString path = dir.file(QStringLiteral("BAKIM.INI"));
    QStringList kept;
    if (hadFile) {
        // The old file and the copy source are written before the disk is filled or made
        // read-only, so only the attempt under test meets the failure.
        QVERIFY(writeFileAtomic(path, "old content\r\n"));
        kept << QStringLiteral("BAKIM.INI");
    }
    const QString source = dir.file(QStringLiteral("KAYNAK.BIN"));
    if (writer == QLatin1String("copy")) {
        QVERIFY(writeFileAtomic(source, QByteArray(bytes, 'n')));
        kept << QStringLiteral("KAYNAK.BIN");
    }
    // Sorted by name to line up with the order in which entries returns the folder's files.
    kept.sort();

    QString error;
    // A lambda, so that each branch below can make the attempt while its own failure condition is
    // in force.
    auto attempt = [&] {
        if (writer == QLatin1String("copy"))
            return copyFileAtomic(source, path, &error);
        if (writer == QLatin1String("append"))
            return appendFileWhole(path, QByteArray(bytes, 'n'), &error);
        return writeFileAtomic(path, QByteArray(bytes, 'n'), &error);
    };
    bool ok = false;
    if (how == QLatin1String("tmpfs")) {
        disk.fill();
        ok = attempt();
    } else if (how == QLatin1String("limit")) {
        // The limit lives only inside this branch and is lifted before the checks read the files
        // back.
        FileSizeLimit limit(4096);
        ok = attempt();
    } else {
        disk.makeReadOnly();
        ok = attempt();
    }
    QVERIFY(!ok);
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The old file is named only where there was one.
    QVERIFY2(error.contains(QStringLiteral("Eski dosya korundu.")) == hadFile, qPrintable(error));
    QVERIFY2(error.endsWith(QLatin1Char('.')), qPrintable(error));
    if (hadFile)
        QCOMPARE(readFileBytes(path).value(), QByteArray("old content\r\n"));
    else
        QVERIFY(!QFile::exists(path));
    // A partial or temporary file left by the failed attempt would make this list differ from
    // kept.
    QCOMPARE(entries(dir.path()), kept);
}

// A 20000-character value cannot be saved under a 1024-byte limit. The file saved before must
// still load with Port at 1 and without the Uzun key.
void tst_fileio::iniSaveOnFullDiskSaysSo()
{
    DataDir dir;
    const QString path = dir.file(QStringLiteral("AYAR.INI"));
    IniFile ini;
    ini.setValue(QStringLiteral("Genel"), QStringLiteral("Port"), QStringLiteral("1"));
    QVERIFY(ini.save(path));
    ini.setValue(QStringLiteral("Genel"), QStringLiteral("Uzun"), QString(20000, 'x'));
    QString error;
    {
        FileSizeLimit limit(1024);
        QVERIFY(!ini.save(path, &error));
    }
    QVERIFY(!error.isEmpty());
    IniFile back;
    QVERIFY(back.load(path));
    QCOMPARE(back.value(QStringLiteral("Genel"), QStringLiteral("Port")), QStringLiteral("1"));
    QVERIFY(!back.contains(QStringLiteral("Genel"), QStringLiteral("Uzun")));
}

// On a 1 MB tmpfs, one row is committed, then the disk is filled. A large transaction must fail
// with ErrDiskFull, and commonDbFailure must turn that error into the titled message. The
// committed row must still be counted, and verifyIntact(true) must accept the file.
void tst_fileio::databaseOnFullDiskKeepsRows()
{
    DataDir dir;
    SmallDisk disk(dir.path(), "size=1m");
    if (!disk.mounted())
        QSKIP("this process may not mount a file system");
    Database db = openOrCreateDb(PDKS_MDB);
    db.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO, ADSOYAD) VALUES (1, 'Ayşe')"));
    disk.fill();
    int number = 0;
    // A copy of the caught error, so that commonDbFailure can be called after the catch block
    // ends.
    DbError failure(0, QString());
    try {
        Transaction t(db);
        // 1998 rows with 500 characters of address each, close to 1 MB of text, which the filled
        // disk cannot take.
        for (int i = 2; i < 2000; ++i)
            db.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO, ADSOYAD, ADRES) VALUES "
                                      "(?, 'x', ?)"),
                       {i, QString(500, QLatin1Char('a'))});
        t.commit();
    } catch (const DbError &e) {
        number = e.number();
        failure = e;
    }
    QCOMPARE(number, int(ErrDiskFull));
    // commonDbFailure gives back an empty value for errors it has no message for; for ErrDiskFull
    // it must give one.
    const auto m = commonDbFailure(failure);
    QVERIFY(m);
    QCOMPARE(m->title, QStringLiteral("Disk dolu"));
    QVERIFY(m->text.startsWith(QStringLiteral("Diskte yer kalmadı; PDKS.MDB veritabanı")));
    // The program goes on: the old rows read, the database is whole.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt(), 1);
    db.verifyIntact(true);
}

void tst_fileio::databaseCopyOnFullDisk_data()
{
    QTest::addColumn<bool>("hadCopy");
    QTest::newRow("an older copy") << true;
    QTest::newRow("no older copy") << false;
}

// A copy that finds the disk full names the older copy only where there is one.
void tst_fileio::databaseCopyOnFullDisk()
{
    // 199 rows of 500 characters are committed before the fill, so the copy has close to 100 KB to
    // write and must fail.
    QFETCH(bool, hadCopy);
    DataDir dir;
    SmallDisk disk(dir.path(), "size=1m");
    if (!disk.mounted())
        QSKIP("this process may not mount a file system");
    Database db = openOrCreateDb(PDKS_MDB);
    {
        Transaction t(db);
        for (int i = 1; i < 200; ++i)
            db.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO, ADRES) VALUES (?, ?)"),
                       {i, QString(500, QLatin1Char('a'))});
        t.commit();
    }
    const QString target = dir.file(QStringLiteral("KOPYA.MDB"));
    // An existing file at the target, which the failed copy must leave in place.
    if (hadCopy)
        QVERIFY(writeFileAtomic(target, "older"));
    disk.fill();
    int number = 0;
    QString text;
    try {
        db.copyTo(target);
    } catch (const DbError &e) {
        number = e.number();
        text = e.description();
    }
    QCOMPARE(number, int(ErrDiskFull));
    QVERIFY2(text.contains(QStringLiteral("diskte yer kalmadı")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Eski dosya korundu.")) == hadCopy, qPrintable(text));
    // The target exists afterwards exactly when it existed before, so the failed copy neither
    // removes the older file nor leaves a partial one.
    QCOMPARE(QFileInfo::exists(target), hadCopy);
}

// 3000 HAREKETT rows are written on a 2 MB tmpfs, and the file's bytes are recorded before the
// disk is filled. The repair must report two messages, leave the database byte for byte as it was,
// and leave no file whose name contains "backup".
void tst_fileio::upkeepOnFullDiskKeepsDatabase()
{
    DataDir dir;
    SmallDisk disk(dir.path(), "size=2m");
    if (!disk.mounted())
        QSKIP("this process may not mount a file system");
    {
        Database db = openOrCreateDb(PDKS_MDB);
        Transaction t(db);
        for (int i = 1; i <= 3000; ++i)
            db.execute(QStringLiteral("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES "
                                      "(?, '2026-12-01', '2026-12-01 08:00:00', 7)"),
                       {i});
        t.commit();
    }
    const QByteArray before = readFileBytes(dir.file(PDKS_MDB)).value();
    disk.fill();
    QList<UserMessage> told;
    REPAIR_DATABASE([&](const UserMessage &m) { told << m; },
                    QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9)));
    // The first message is the fixed English text; the second carries the disk-full reason.
    QCOMPARE(told.size(), 2);
    QCOMPARE(told[0].text, QStringLiteral("Unable to compress and/or repair database!"));
    QVERIFY2(told[1].text.contains(QStringLiteral("diskte yer kalmadı")), qPrintable(told[1].text));
    QCOMPARE(readFileBytes(dir.file(PDKS_MDB)).value(), before);
    QVERIFY(QDir(dir.path())
                .entryList({QStringLiteral("*backup*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

PDKS_GUILESS_TEST_MAIN(tst_fileio)
#include "tst_fileio.moc"
