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
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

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
    void upkeepOnFullDiskKeepsDatabase();
};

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
    QTest::newRow("empty lines") << QByteArray("\n\r\r\n") << QStringList{"", "", ""};
}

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
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("A.INI")});
    QVERIFY(copyFileAtomic(path, dir.file(QStringLiteral("B.INI"))));
    QCOMPARE(readFileBytes(dir.file(QStringLiteral("B.INI"))).value(), QByteArray("two"));
}

void tst_fileio::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk, small file") << "tmpfs" << 100 << "diskte yer kalmadı";
    QTest::newRow("full disk, large file") << "tmpfs" << 200000 << "diskte yer kalmadı";
    QTest::newRow("size limit") << "limit" << 50000 << "dosya boyutu sınırı aşıldı";
    QTest::newRow("read-only disk") << "readonly" << 100 << "salt okunur";
}

void tst_fileio::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    QFETCH(int, bytes);
    QFETCH(QString, reason);
    DataDir dir;
    SmallDisk disk(dir.path());
    if (how != QLatin1String("limit") && !disk.mounted())
        QSKIP("this process may not mount a file system");
    const QString path = dir.file(QStringLiteral("BAKIM.INI"));
    QVERIFY(writeFileAtomic(path, "old content\r\n"));

    QString error;
    bool ok = false;
    if (how == QLatin1String("tmpfs")) {
        disk.fill();
        ok = writeFileAtomic(path, QByteArray(bytes, 'n'), &error);
    } else if (how == QLatin1String("limit")) {
        FileSizeLimit limit(4096);
        ok = writeFileAtomic(path, QByteArray(bytes, 'n'), &error);
    } else {
        disk.makeReadOnly();
        ok = writeFileAtomic(path, QByteArray(bytes, 'n'), &error);
    }
    QVERIFY(!ok);
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("Eski dosya korundu.")));
    QCOMPARE(readFileBytes(path).value(), QByteArray("old content\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("BAKIM.INI")});
}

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
    DbError failure(0, QString());
    try {
        Transaction t(db);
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
    const auto m = commonDbFailure(failure);
    QVERIFY(m);
    QCOMPARE(m->title, QStringLiteral("Disk dolu"));
    QVERIFY(m->text.startsWith(QStringLiteral("Diskte yer kalmadı; PDKS.MDB veritabanı")));
    // The program goes on: the old rows read, the database is whole.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM PERSONELT")).toInt(), 1);
    db.verifyIntact(true);
}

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
