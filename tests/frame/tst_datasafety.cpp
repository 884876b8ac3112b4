// Data safety of the start-up road: one program per data folder, an upkeep
// that survives being killed at any moment, damaged databases left alone.
// The program instances run as child processes of this same executable
// (PDKS_CHILD names what the child does).

#include "support/failingdb.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/start.h"
#include "common/dbfiles.h"
#include "common/dbmessages.h"
#include "common/paths.h"
#include "common/tables.h"
#include "frame/startup.h"
#include "frame/upkeep.h"
#include "frame/users.h"
#include "platform/database.h"
#include "platform/folderlock.h"
#include "platform/textcodec.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <iostream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

// Stand-ins for what this machine's file systems do not give, defined here so
// that they take the place of the C library's for the whole process, as
// PDKS_FILE_SYSTEM names (words): "nfs" refuses an exclusive lock on a file
// opened for reading alone (EBADF), "enolck" and "eopnotsupp" give every lock
// that error, "nolinks" has no second names for a file (EPERM). PDKS_PAUSE_AT
// stops the process once before a step ("flock PDKS.LCK": the system lock on
// the lock file; "flock draft": on a draft of it; "link") until a line comes
// on its input; PDKS_PID is the process number it has.
namespace {

bool fileSystemIs(const char *word)
{
    const char *rules = std::getenv("PDKS_FILE_SYSTEM");
    return rules && QByteArray(rules).split(' ').contains(word);
}

void pauseAt(const QByteArray &step)
{
    static bool paused = false;
    const char *at = std::getenv("PDKS_PAUSE_AT");
    if (paused || !at || step != at)
        return;
    paused = true;
    std::fputs("PAUSED\n", stdout);
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
}

QByteArray fileNameOf(int fd)
{
    char target[4096];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                 target, sizeof target);
    const QByteArray path(target, n > 0 ? n : 0);
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace

extern "C" int flock(int fd, int operation)
{
    if ((operation & LOCK_UN) == 0) {
        const QByteArray name = fileNameOf(fd);
        pauseAt(name.startsWith(".PDKS.LCK.") ? "flock draft" : "flock " + name);
        const int error = fileSystemIs("enolck")       ? ENOLCK
                          : fileSystemIs("eopnotsupp") ? EOPNOTSUPP
                          : fileSystemIs("nfs") && (operation & LOCK_EX) &&
                                  (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY
                              ? EBADF
                              : 0;
        if (error != 0) {
            errno = error;
            return -1;
        }
    }
    return int(::syscall(SYS_flock, fd, operation));
}

extern "C" int link(const char *from, const char *to)
{
    pauseAt("link");
    if (fileSystemIs("nolinks")) {
        errno = EPERM;
        return -1;
    }
    return ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" pid_t getpid()
{
    const char *pid = std::getenv("PDKS_PID");
    return pid ? pid_t(std::atoi(pid)) : pid_t(::syscall(SYS_getpid));
}

using namespace pdks;
using namespace pdks::test;

namespace {

const int PUNCHES = 20000;
const int CALENDAR_ROWS = 2000;

void say(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void insertPunches(Database &db, int from, int count)
{
    QSqlQuery q = db.prepare(QStringLiteral(
        "INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) VALUES (?, '2026-12-01', ?, ?)"));
    for (int i = from; i < from + count; ++i)
        Database::run(
            q, {2 * i, QStringLiteral("2026-12-01 08:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                i % 97});
}

// A program start: lock, checks, the road up to the login window. With
// PDKS_CHILD_HOLD it then holds a write transaction open until told to commit.
int childProgram()
{
    ModalAnswerer answers(QMessageBox::Ok, 120000, 20);
    const bool started = startProgram();
    for (const QString &t : answers.texts())
        say(QStringLiteral("MESSAGE ") + QString(t).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    say(QStringLiteral("STARTED %1").arg(started ? 1 : 0));
    if (started && qEnvironmentVariableIsSet("PDKS_CHILD_HOLD")) {
        Database db = openDb(PDKS_MDB);
        db.begin();
        insertPunches(db, 1000, 10);
        say(QStringLiteral("READY"));
        std::string line;
        std::getline(std::cin, line);
        db.commit();
        say(QStringLiteral("COMMITTED"));
    }
    return started ? 0 : 1;
}

qint64 cpuMicroseconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The start-up upkeep as the program runs it, to be killed at any moment.
// With PDKS_CHILD_KILL_US it is killed once it has worked that many
// microseconds of processor time: a moment of its own progress, which a busy
// machine does not move as it moves a moment of the wall clock. DONE tells
// the processor time the whole upkeep took.
int childUpkeep()
{
    if (lockDataFolder()) {
        say(QStringLiteral("NOLOCK"));
        return 3;
    }
    say(QStringLiteral("LOCKED"));
    const qint64 started = cpuMicroseconds();
    if (const qint64 us = qEnvironmentVariable("PDKS_CHILD_KILL_US").toLongLong(); us > 0) {
        struct sigaction a
        {
        };
        a.sa_handler = [](int) { ::kill(::getpid(), SIGKILL); };
        ::sigaction(SIGPROF, &a, nullptr);
        itimerval at{};
        at.it_value.tv_sec = us / 1000000;
        at.it_value.tv_usec = us % 1000000;
        ::setitimer(ITIMER_PROF, &at, nullptr);
    }
    createMissingDatabases();
    VERITABANIBAKIMIYAP([](const UserMessage &m) { say(QStringLiteral("MESSAGE ") + m.text); });
    KULLANICIVERITABANINIBASTANYAP();
    say(QStringLiteral("DONE %1").arg(cpuMicroseconds() - started));
    return 0;
}

// A start's lock on the folder alone: what it says, or LOCKED.
int childLock()
{
    const std::optional<Refusal<>> refused = lockDataFolder();
    say(refused ? QStringLiteral("MESSAGE ") +
                      QString(refused->message.text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                : QStringLiteral("LOCKED"));
    return refused ? 1 : 0;
}

struct Child
{
    QString output;
    int exitCode = -1;
    bool finished = false;
};

// The clerk's account, another than the tests' own (root's).
constexpr uid_t CLERK = 65534;

// Why the tests cannot start the program as the clerk; empty when they can.
QString clerkCannotRun()
{
    if (::geteuid() != 0)
        return QStringLiteral("starting the program as another account needs root");
    QString why;
    programForAccount(CLERK, &why);
    return why;
}

// A child of this executable; as the clerk when asked (the tests run as root).
// `settings` are NAME=value lines added to its environment.
QProcess *startChild(const QString &mode, const QString &dir, bool hold = false,
                     bool asClerk = false, qint64 killAfterUs = 0, const QStringList &settings = {})
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &s : settings)
        env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("PDKS_CHILD"), mode);
    env.insert(QStringLiteral("PDKS_DIR"), dir);
    if (hold)
        env.insert(QStringLiteral("PDKS_CHILD_HOLD"), QStringLiteral("1"));
    if (killAfterUs > 0)
        env.insert(QStringLiteral("PDKS_CHILD_KILL_US"), QString::number(killAfterUs));
    p->setProcessChannelMode(QProcess::MergedChannels);
    // The clerk runs a copy it can reach, whatever folder the build lies in.
    QString program = QCoreApplication::applicationFilePath();
    if (asClerk) {
        QString why;
        program = programForAccount(CLERK, &why);
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), QFileInfo(program).absolutePath());
        p->setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(CLERK) != 0 || ::setuid(CLERK) != 0)
                ::_exit(99);
        });
    }
    p->setProcessEnvironment(env);
    p->start(program, {});
    return p;
}

// Waits at most `ms` for the child's end; one still running then is killed.
Child runChild(const QString &mode, const QString &dir, bool asClerk = false, int ms = 120000,
               const QStringList &settings = {})
{
    std::unique_ptr<QProcess> p(startChild(mode, dir, false, asClerk, 0, settings));
    Child c;
    c.finished = p->waitForFinished(ms);
    if (!c.finished) {
        p->kill();
        p->waitForFinished(10000);
    }
    c.output = QString::fromUtf8(p->readAll());
    c.exitCode = p->exitCode();
    return c;
}

bool waitForLine(QProcess *p, const QString &line, QString *all, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        p->waitForReadyRead(100);
        *all += QString::fromUtf8(p->readAll());
        if (all->contains(line))
            return true;
        if (p->state() == QProcess::NotRunning)
            return all->contains(line);
    }
    return false;
}

// A program's lock left by a kill.
bool leaveKilledProgramsLock(const QString &dir)
{
    std::unique_ptr<QProcess> p(startChild(QStringLiteral("program"), dir, true));
    QString out;
    if (!waitForLine(p.get(), QStringLiteral("READY"), &out))
        return false;
    p->kill();
    return p->waitForFinished(30000) && QFileInfo::exists(QDir(dir).filePath(FOLDER_LOCK_FILE));
}

// A lock file left in the folder: a killed program's ("killed"), one of 4 GB
// ("huge"), or the content given.
bool leaveLock(const QString &dir, const QByteArray &content)
{
    if (content == "killed")
        return leaveKilledProgramsLock(dir);
    QFile f(QDir(dir).filePath(FOLDER_LOCK_FILE));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (content == "huge")
        return f.resize(qint64(4) << 30); // sparse: no disk space taken
    return f.write(content) == content.size();
}

// Every task on, every day, at every start.
QByteArray everyTaskEveryStart()
{
    QStringList lines = QString::fromLatin1(defaultBakimIni()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    QByteArray out;
    for (int s = 0; s < 12; ++s) {
        const QString name = lines[3 * s].left(lines[3 * s].indexOf(QLatin1Char('=')));
        out += (name + QStringLiteral("=EVET\r\n    HAFTANIN_HANGI_GUNU=9\r\n"
                                      "    HER_ACILISTA_YAPILSINMI=EVET\r\n"))
                   .toLatin1();
    }
    return out;
}

// Names, sizes, times and contents of everything in the folder.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> out;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        QByteArray sig = QByteArray::number(fi.size()) + ' ' +
                         QByteArray::number(fi.lastModified().toMSecsSinceEpoch());
        if (fi.isFile())
            sig += ' ' + QCryptographicHash::hash(readFileBytes(fi.filePath()).value_or("?"),
                                                  QCryptographicHash::Sha256)
                             .toHex();
        out.insert(fi.fileName(), sig);
    }
    return out;
}

qint64 count(Database &db, const QString &table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toLongLong();
}

// Damages the last pages of a database file, leaving its first page (the
// schema) whole, so the file still opens.
void damageTail(const QString &path, int pages)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    QVERIFY(size > qint64(pages + 2) * 4096);
    QVERIFY(f.seek(size - qint64(pages) * 4096));
    f.write(QByteArray(pages * 4096, char(0xA5)));
    f.close();
}

// Twenty persons whose rows fill many pages.
void twentyPersons()
{
    Database db = openOrCreateDb(PDKS_MDB);
    Transaction t(db);
    for (int i = 1; i <= 20; ++i)
        db.execute(QStringLiteral("INSERT INTO PERSONELT (DOSYANO, ADSOYAD, KARTNO, ADRES) "
                                  "VALUES (?, ?, ?, ?)"),
                   {i, QStringLiteral("Kişi %1").arg(i), i, QString(1500, QLatin1Char('a' + i))});
    t.commit();
}

} // namespace

class tst_datasafety : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void secondProgramOnFolderRefusesAndTouchesNothing();
    void lockLeftBehindIsTakenOver_data();
    void lockLeftBehindIsTakenOver();
    void lockOfAnotherComputerNamesItAndTheFile_data();
    void lockOfAnotherComputerNamesItAndTheFile();
    void lockOfAnotherAccountNoProgramHolds_data();
    void lockOfAnotherAccountNoProgramHolds();
    void systemLockErrorIsReadAsHeld_data();
    void systemLockErrorIsReadAsHeld();
    void oneStartHoldsTheFolder_data();
    void oneStartHoldsTheFolder();
    void lockFileReadableByEveryAccount_data();
    void lockFileReadableByEveryAccount();
    void noPlainFileAtTheLockPlace_data();
    void noPlainFileAtTheLockPlace();
    void startOnFullOrReadOnlyDisk_data();
    void startOnFullOrReadOnlyDisk();
    void fullDiskNamesTheDatabaseNotMade_data();
    void fullDiskNamesTheDatabaseNotMade();
    void upkeepSurvivesKillsAtRandomMoments();
    void damagedDatabaseStopsTheStart();
    void damagedDatabaseIsNeitherCompactedNorBackedUp();
    void readStoppedByDamageIsAnError();
    void emptyUserDatabaseGetsItsAdministrator();
    void commonFailuresHaveTurkishMessages_data();
    void commonFailuresHaveTurkishMessages();
};

void tst_datasafety::cleanup()
{
    unlockDataFolder();
}

void tst_datasafety::secondProgramOnFolderRefusesAndTouchesNothing()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        Transaction t(db);
        insertPunches(db, 1, 200);
        t.commit();
    }
    // The second start would compact PDKS.MDB if it ran its upkeep.
    QVERIFY(writeFileAtomic(dir.file(BAKIM_INI), everyTaskEveryStart()));

    std::unique_ptr<QProcess> first(startChild(QStringLiteral("program"), dir.path(), true));
    QString firstOut;
    QVERIFY2(waitForLine(first.get(), QStringLiteral("READY"), &firstOut), qPrintable(firstOut));
    QVERIFY(firstOut.contains(QStringLiteral("STARTED 1")));

    const auto before = snapshot(dir.path());
    QVERIFY(before.contains(FOLDER_LOCK_FILE));
    const Child second = runChild(QStringLiteral("program"), dir.path());
    QVERIFY(second.finished);
    QVERIFY2(second.output.contains(
                 QStringLiteral("MESSAGE Program bu veri klasöründe zaten çalışıyor:")),
             qPrintable(second.output));
    QVERIFY(second.output.contains(QStringLiteral("STARTED 0")));
    QCOMPARE(snapshot(dir.path()), before);

    // The first program's transaction lands in the live file.
    first->write("commit\n");
    QVERIFY2(waitForLine(first.get(), QStringLiteral("COMMITTED"), &firstOut),
             qPrintable(firstOut));
    QVERIFY(first->waitForFinished(30000));
    {
        Database db = Database::open(dir.file(PDKS_MDB));
        db.verifyIntact(true);
        QCOMPARE(count(db, QStringLiteral("HAREKETT")), 210);
    }

    // With the first one gone the folder is free again.
    const Child third = runChild(QStringLiteral("program"), dir.path());
    QVERIFY2(third.output.contains(QStringLiteral("STARTED 1")), qPrintable(third.output));
    QVERIFY(!third.output.contains(QStringLiteral("MESSAGE")));
}

// A lock file that no running program holds never blocks a start: one cut
// off while being made (empty or garbled) or one of a program killed.
void tst_datasafety::lockLeftBehindIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content"); // "killed": left by a killed program
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbled") << QByteArray("\x93\x01?\nPDKS\xff");
    // No computer's name a program writes: no holder on another computer.
    QTest::newRow("garbled computer name") << QByteArray("4242\npdks\nmuhasebe\x01\xfe pc\n");
    QTest::newRow("computer name not UTF-8") << QByteArray("4242\npdks\nmuhasebe\xfe\n");
    QTest::newRow("computer name with a tab") << QByteArray("4242\npdks\nmuhasebe\tpc\n");
    QTest::newRow("computer name of 256 characters")
        << QByteArray("4242\npdks\n") + QByteArray(256, 'm') + '\n';
    QTest::newRow("killed program") << QByteArray("killed");
}

void tst_datasafety::lockLeftBehindIsTakenOver()
{
    QFETCH(QByteArray, content);
    DataDir dir;
    const QString lockPath = dir.file(FOLDER_LOCK_FILE);
    QVERIFY(leaveLock(dir.path(), content));

    const auto refused = lockDataFolder();
    QVERIFY2(!refused, qPrintable(refused ? refused->message.text : QString()));
    // Taken over for real: the next start on the folder is refused.
    FolderLock second(dir.path());
    QCOMPARE(second.lock(), FolderLock::Result::HeldByOther);
    unlockDataFolder();
    QCOMPARE(second.lock(), FolderLock::Result::Locked);
}

// A lock made on another computer of a shared folder cannot be judged from
// here: the start names that computer and the file to remove, and leaves it.
// Any name without control characters is a computer's, Turkish letters and
// spaces included.
void tst_datasafety::lockOfAnotherComputerNamesItAndTheFile_data()
{
    QTest::addColumn<QString>("computer");
    for (const char *name : {"muhasebe-pc", "BILGISAYAR-2", "MUHASEBE-ŞEF", "SATIŞ", "Muhasebe PC"})
        QTest::newRow(name) << QString::fromUtf8(name);
    QTest::newRow("255 characters") << QString(255, QChar(0x15F));
    // Counted in characters, not in the halves of those outside the basic plane.
    QString emoji;
    for (int i = 0; i < 200; ++i)
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("200 characters outside the basic plane") << emoji;
}

void tst_datasafety::lockOfAnotherComputerNamesItAndTheFile()
{
    QFETCH(QString, computer);
    DataDir dir;
    const QString lockPath = dir.file(FOLDER_LOCK_FILE);
    const QByteArray content = "4242\npdks\n" + computer.toUtf8() + '\n';
    QVERIFY(writeFileAtomic(lockPath, content));
    const auto refused = lockDataFolder();
    QVERIFY(refused);
    QVERIFY2(refused->message.text.contains(computer + QStringLiteral(" adlı bilgisayarda")),
             qPrintable(refused->message.text));
    QVERIFY2(refused->message.text.contains(QDir::toNativeSeparators(lockPath) +
                                            QStringLiteral(" dosyasını silip")),
             qPrintable(refused->message.text));
    QCOMPARE(readFileBytes(lockPath).value_or(QByteArray()), content);
    // Once the user has removed it, the start goes on.
    QVERIFY(QFile::remove(lockPath));
    QVERIFY(!lockDataFolder());
}

// A lock that no program holds, left by another account (a program killed on
// a shared folder): the clerk's start takes it over wherever it may write the
// folder, whoever owns the file; in a folder it may not write, the start
// names the file and leaves it as it is.
void tst_datasafety::lockOfAnotherAccountNoProgramHolds_data()
{
    QTest::addColumn<QByteArray>("content"); // "killed": left by a killed program; "huge": 4 GB
    QTest::addColumn<bool>("readOnly");      // else the folder is handed to the clerk
    QTest::newRow("killed program, folder handed over") << QByteArray("killed") << false;
    QTest::newRow("garbled, folder handed over") << QByteArray("\x93\x01?\nPDKS\xff") << false;
    QTest::newRow("empty, folder handed over") << QByteArray() << false;
    QTest::newRow("4 GB, folder handed over") << QByteArray("huge") << false;
    QTest::newRow("killed program, read-only folder") << QByteArray("killed") << true;
    QTest::newRow("garbled, read-only folder") << QByteArray("\x93\x01?\nPDKS\xff") << true;
}

void tst_datasafety::lockOfAnotherAccountNoProgramHolds()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    if (const QString why = clerkCannotRun(); !why.isEmpty())
        QSKIP(qPrintable(why));
    DataDir dir;
    const QString lockPath = dir.file(FOLDER_LOCK_FILE);
    QVERIFY(leaveLock(dir.path(), content));
    QVERIFY(::chmod(QFile::encodeName(lockPath).constData(), 0644) == 0);
    const QByteArray folder = QFile::encodeName(dir.path());
    if (readOnly)
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
    else
        QVERIFY(::chown(folder.constData(), CLERK, CLERK) == 0 &&
                ::chmod(folder.constData(), 0755) == 0);
    const QFileInfo before(lockPath);

    const Child clerk = runChild(QStringLiteral("lock"), dir.path(), true, 20000);
    QVERIFY2(clerk.finished, qPrintable(clerk.output));
    if (!readOnly) {
        QVERIFY2(clerk.output.contains(QStringLiteral("LOCKED")), qPrintable(clerk.output));
        // The clerk's program gave the folder back at its end.
        QVERIFY(!QFileInfo::exists(lockPath));
        return;
    }
    QVERIFY2(clerk.output.contains(
                 QStringLiteral("MESSAGE Veri klasörünün kilit dosyası silinemiyor: %1 ")
                     .arg(QDir::toNativeSeparators(lockPath))),
             qPrintable(clerk.output));
    const QFileInfo after(lockPath);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    // The account that may remove it takes it over.
    const auto refused = lockDataFolder();
    QVERIFY2(!refused, qPrintable(refused ? refused->message.text : QString()));
}

// A system lock that gives an error instead of an answer (a network file
// system refuses an exclusive lock on a file opened for reading; others have
// no locks at all) tells nothing: the file is never removed, and the start
// says it cannot tell whether a program holds it, naming the file to remove
// when the program is open on no computer. Where the account may open the
// file for writing, the lock answers. A start whose own lock gives errors
// holds nothing and leaves nothing.
void tst_datasafety::systemLockErrorIsReadAsHeld_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QString>("before"); // "running", "killed" or "none" (an empty folder)
    QTest::addColumn<bool>("asClerk");
    QTest::addColumn<QString>("says");
    const QString running = QStringLiteral("MESSAGE Program bu veri klasöründe zaten çalışıyor:");
    const QString unknown =
        QStringLiteral("MESSAGE Program bu veri klasöründe çalışıyor olabilir:");
    QTest::newRow("network, another account, running")
        << QByteArray("nfs") << "running" << true << unknown;
    QTest::newRow("network, another account, killed")
        << QByteArray("nfs") << "killed" << true << unknown;
    QTest::newRow("network, own account, running")
        << QByteArray("nfs") << "running" << false << running;
    QTest::newRow("network, own account, killed")
        << QByteArray("nfs") << "killed" << false << "LOCKED";
    QTest::newRow("no locks, running") << QByteArray("enolck") << "running" << true << unknown;
    QTest::newRow("no locks, killed") << QByteArray("enolck") << "killed" << false << unknown;
    QTest::newRow("no locks, empty folder") << QByteArray("enolck") << "none" << false << unknown;
    QTest::newRow("no locks nor hard links, empty folder")
        << QByteArray("enolck nolinks") << "none" << false << unknown;
    QTest::newRow("not supported, running")
        << QByteArray("eopnotsupp") << "running" << false << unknown;
    QTest::newRow("not supported, killed")
        << QByteArray("eopnotsupp") << "killed" << true << unknown;
}

void tst_datasafety::systemLockErrorIsReadAsHeld()
{
    QFETCH(QByteArray, rule);
    QFETCH(QString, before);
    QFETCH(bool, asClerk);
    QFETCH(QString, says);
    if (const QString why = asClerk ? clerkCannotRun() : QString(); !why.isEmpty())
        QSKIP(qPrintable(why));
    DataDir dir;
    const QString lockPath = dir.file(FOLDER_LOCK_FILE);
    if (before == QLatin1String("running"))
        QVERIFY(!lockDataFolder());
    else if (before == QLatin1String("killed"))
        QVERIFY(leaveLock(dir.path(), "killed"));
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
    const QByteArray content = readFileBytes(lockPath).value_or("gone");

    const Child start = runChild(QStringLiteral("lock"), dir.path(), asClerk, 20000,
                                 {QStringLiteral("PDKS_FILE_SYSTEM=") + QString::fromLatin1(rule)});
    QVERIFY2(start.finished, qPrintable(start.output));
    QVERIFY2(start.output.contains(says), qPrintable(start.output));
    if (says == QLatin1String("LOCKED"))
        return;
    QCOMPARE(readFileBytes(lockPath).value_or("gone"), content);
    if (!says.contains(QStringLiteral("olabilir")))
        return;
    QVERIFY2(start.output.contains(QStringLiteral("Program bu veri klasöründe hiçbir bilgisayarda "
                                                  "açık değilse %1 dosyasını silip")
                                       .arg(QDir::toNativeSeparators(lockPath))),
             qPrintable(start.output));
    if (before == QLatin1String("none"))
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
}

// Starts that meet while one makes its lock file, or one killed at it: one
// holds the folder, the other is told the program runs, and nothing of the
// other's making is left. The first start stops before a step of its making;
// the second (this process) comes in there: on a file system with no second
// names for a file, where the first has made the lock file in place but not
// yet locked it; with the same process number (two computers, containers).
void tst_datasafety::oneStartHoldsTheFolder_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<QString>("pauseAt");
    QTest::addColumn<bool>("samePid");
    QTest::addColumn<bool>("killed"); // else the first goes on after the second has started
    QTest::newRow("no hard links, second start before the first locks")
        << "nolinks"
        << "flock PDKS.LCK" << false << false;
    QTest::newRow("no hard links, killed before it locks") << "nolinks"
                                                           << "flock PDKS.LCK" << false << true;
    QTest::newRow("same process number, second start before the first names its draft")
        << ""
        << "link" << true << false;
    QTest::newRow("same process number, second start before the first locks its draft")
        << ""
        << "flock draft" << true << false;
    QTest::newRow("killed before its draft is locked") << ""
                                                       << "flock draft" << false << true;
    QTest::newRow("killed before its draft is named") << ""
                                                      << "link" << false << true;
}

void tst_datasafety::oneStartHoldsTheFolder()
{
    QFETCH(QString, fileSystem);
    QFETCH(QString, pauseAt);
    QFETCH(bool, samePid);
    QFETCH(bool, killed);
    DataDir dir;
    QStringList settings{QStringLiteral("PDKS_PAUSE_AT=") + pauseAt,
                         QStringLiteral("PDKS_FILE_SYSTEM=") + fileSystem};
    if (samePid)
        settings << QStringLiteral("PDKS_PID=4242");
    std::unique_ptr<QProcess> first(
        startChild(QStringLiteral("lock"), dir.path(), false, false, 0, settings));
    QString firstOut;
    QVERIFY2(waitForLine(first.get(), QStringLiteral("PAUSED"), &firstOut), qPrintable(firstOut));
    if (killed) {
        first->kill();
        QVERIFY(first->waitForFinished(30000));
    }

    qputenv("PDKS_FILE_SYSTEM", fileSystem.toLatin1());
    if (samePid)
        qputenv("PDKS_PID", "4242");
    const auto refused = lockDataFolder();
    qunsetenv("PDKS_PID");
    qunsetenv("PDKS_FILE_SYSTEM");
    QVERIFY2(!refused, qPrintable(refused ? refused->message.text : QString()));

    if (!killed) {
        first->write("go\n");
        QVERIFY(first->waitForFinished(30000));
        firstOut += QString::fromUtf8(first->readAll());
        QVERIFY2(firstOut.contains(
                     QStringLiteral("MESSAGE Program bu veri klasöründe zaten çalışıyor:")),
                 qPrintable(firstOut));
        FolderLock third(dir.path());
        QCOMPARE(third.lock(), FolderLock::Result::HeldByOther);
    }
    const auto entries = [&] {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    QCOMPARE(entries(), QStringList{FOLDER_LOCK_FILE});
    unlockDataFolder();
    QCOMPARE(entries(), QStringList());
}

// A program started under a umask that keeps its files from other accounts
// still leaves a lock every account of the folder can read: a second start
// by another account is told the program runs, also where that account may
// not write the folder, and is never told to remove the file.
void tst_datasafety::lockFileReadableByEveryAccount_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::newRow("folder both may write") << 0777;
    QTest::newRow("folder the clerk may only read") << 0755;
}

void tst_datasafety::lockFileReadableByEveryAccount()
{
    QFETCH(int, folderMode);
    if (const QString why = clerkCannotRun(); !why.isEmpty())
        QSKIP(qPrintable(why));
    DataDir dir;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), mode_t(folderMode)) == 0);
    const mode_t umask = ::umask(077);
    std::unique_ptr<QProcess> first(startChild(QStringLiteral("program"), dir.path(), true));
    ::umask(umask);
    QString firstOut;
    QVERIFY2(waitForLine(first.get(), QStringLiteral("READY"), &firstOut), qPrintable(firstOut));
    struct stat lockFile = {};
    QVERIFY(::stat(QFile::encodeName(dir.file(FOLDER_LOCK_FILE)).constData(), &lockFile) == 0);
    QCOMPARE(lockFile.st_mode & 0777, mode_t(0644));

    const Child clerk = runChild(QStringLiteral("lock"), dir.path(), true, 20000);
    QVERIFY2(clerk.output.contains(
                 QStringLiteral("MESSAGE Program bu veri klasöründe zaten çalışıyor:")),
             qPrintable(clerk.output));
    first->write("commit\n");
    QVERIFY(waitForLine(first.get(), QStringLiteral("COMMITTED"), &firstOut));
    QVERIFY(first->waitForFinished(30000));
}

// What is no plain file at the lock file's place is told as unreadable,
// without opening it: a pipe would hold the start with no window, a link to
// a device would be read without end.
void tst_datasafety::noPlainFileAtTheLockPlace_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("dangling link") << "/nonexistent/PDKS.LCK";
    QTest::newRow("link to a device") << "/dev/zero";
}

void tst_datasafety::noPlainFileAtTheLockPlace()
{
    QFETCH(QString, what);
    DataDir dir;
    const QString lockPath = dir.file(FOLDER_LOCK_FILE);
    if (what == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(lockPath).constData(), 0644) == 0);
    else
        QVERIFY(QFile::link(what, lockPath));
    const Child start = runChild(QStringLiteral("lock"), dir.path(), false, 20000);
    QVERIFY2(start.finished, "the start hangs");
    QVERIFY2(
        start.output.contains(QStringLiteral("MESSAGE Veri klasörünün kilit dosyası okunamadı: %1 ")
                                  .arg(QDir::toNativeSeparators(lockPath))),
        qPrintable(start.output));
}

// A full or read-only disk is said as such; a lock that is there is judged
// first, so a program running on a full disk is said as running.
void tst_datasafety::startOnFullOrReadOnlyDisk_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("says"); // %1: the folder
    QTest::newRow("full disk") << true << false
                               << "MESSAGE Veri klasörüne yazılamıyor: %1 Diskte yer kalmadı.";
    QTest::newRow("read-only disk")
        << false << false << "MESSAGE Veri klasörüne yazılamıyor: %1 Klasör salt okunur olabilir.";
    QTest::newRow("full disk, program running")
        << true << true << "MESSAGE Program bu veri klasöründe zaten çalışıyor: %1 ";
}

void tst_datasafety::startOnFullOrReadOnlyDisk()
{
    QFETCH(bool, full);
    QFETCH(bool, running);
    QFETCH(QString, says);
    DataDir dir;
    SmallDisk disk(dir.path(), "size=64k");
    if (!disk.mounted())
        QSKIP("this process may not mount a file system");
    if (running)
        QVERIFY(!lockDataFolder());
    if (full)
        disk.fill();
    else
        disk.makeReadOnly();
    const Child start = runChild(QStringLiteral("lock"), dir.path(), false, 20000);
    QVERIFY2(start.output.contains(says.arg(QDir::toNativeSeparators(dir.path()))),
             qPrintable(start.output));
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .contains(FOLDER_LOCK_FILE),
             running);
    unlockDataFolder(); // before the disk goes
}

// The disk fills while a fresh folder's databases are made: the message
// names the database that could not be made.
void tst_datasafety::fullDiskNamesTheDatabaseNotMade_data()
{
    QTest::addColumn<QStringList>("made"); // before the disk fills
    QTest::addColumn<QString>("says");
    QTest::newRow("main database") << QStringList() << "PDKS.MDB veritabanı açılamadı.";
    QTest::newRow("report database")
        << QStringList{PDKS_MDB, GECICI_MDB} << "RAPOR.MDB veritabanı açılamadı.";
}

void tst_datasafety::fullDiskNamesTheDatabaseNotMade()
{
    QFETCH(QStringList, made);
    QFETCH(QString, says);
    DataDir dir;
    SmallDisk disk(dir.path(), "size=1m");
    if (!disk.mounted())
        QSKIP("this process may not mount a file system");
    QVERIFY(!lockDataFolder());
    for (const QString &file : made)
        openOrCreateDb(file);
    disk.fill();

    ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!startProgram());
    QVERIFY2(answer.text().startsWith(says + QStringLiteral(" Program kapatılacak.")),
             qPrintable(answer.text()));
    QVERIFY2(answer.text().contains(QStringLiteral("Diskte yer kalmadı")),
             qPrintable(answer.text()));
    unlockDataFolder(); // before the disk goes
}

void tst_datasafety::upkeepSurvivesKillsAtRandomMoments()
{
    DataDir dir;
    {
        Database db = openOrCreateDb(PDKS_MDB);
        Transaction t(db);
        insertPunches(db, 1, PUNCHES);
        t.commit();
        Database k = Database::create(dir.file(KISISELTAKVIM_MDB), {});
        k.execute(
            "CREATE TABLE KISISELTAKVIMT (VARDIYA INTEGER, TARIH TEXT, PERSONELDOSYANO REAL)");
        Transaction tk(k);
        for (int i = 0; i < CALENDAR_ROWS; ++i)
            k.execute("INSERT INTO KISISELTAKVIMT VALUES (?, '2026-12-14', ?)", {i % 5, i});
        tk.commit();
    }
    QVERIFY(writeFileAtomic(dir.file(BAKIM_INI), everyTaskEveryStart()));
    const qint64 n = PUNCHES;
    const qint64 renumbered = n * (n + 1) / 2, original = n * (n + 1);
    // The upkeep writes its own day: the test may pass midnight.
    const QDate started = QDate::currentDate();
    const auto aDayOfTheTest = [&](const QByteArray &line) {
        for (QDate d = started; d <= QDate::currentDate(); d = d.addDays(1))
            if (line == d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + "\r\n")
                return true;
        return false;
    };

    auto verifyFolder = [&](const QString &round) {
        {
            Database db = Database::open(dir.file(PDKS_MDB));
            db.verifyIntact(true);
            QCOMPARE(count(db, QStringLiteral("HAREKETT")), n);
            // The renumbering is all or nothing.
            const qint64 sum = db.scalar("SELECT sum(DOSYANO) FROM HAREKETT").toLongLong();
            QVERIFY2(sum == renumbered || sum == original, qPrintable(round));
            Database k = Database::open(dir.file(KISISELTAKVIM_MDB));
            k.verifyIntact(true);
            QCOMPARE(count(k, QStringLiteral("KISISELTAKVIMT")), CALENDAR_ROWS);
        }
        // No file named as a backup is ever an incomplete database.
        const QStringList copies = QDir(dir.path()).entryList({"backup*.mdb"}, QDir::Files);
        for (const QString &c : copies) {
            {
                Database b = Database::open(dir.file(c));
                b.verifyIntact(true);
                if (c.startsWith(QLatin1String("backupKISISELTAKVIM")))
                    QCOMPARE(count(b, QStringLiteral("KISISELTAKVIMT")), CALENDAR_ROWS);
                else
                    QCOMPARE(count(b, QStringLiteral("HAREKETT")), n);
            }
            QFile::remove(dir.file(c));
        }
        // The settings files are whole or absent.
        const auto backupIni = readFileBytes(dir.file(BACKUP_INI));
        QVERIFY(!backupIni || *backupIni == defaultBackupIni());
        const auto returnIni = readFileBytes(dir.file(RETURN_INI));
        QVERIFY2(!returnIni || *returnIni == defaultReturnIni() || aDayOfTheTest(*returnIni),
                 qPrintable(round));
        QFile::remove(dir.file(BACKUP_INI));
        QFile::remove(dir.file(RETURN_INI));
        // The user database: whole or absent, and the next start lets the
        // administrator in.
        if (QFileInfo::exists(dir.file(SISTEM_MDB))) {
            Database s = Database::open(dir.file(SISTEM_MDB));
            s.verifyIntact(true);
        }
        KULLANICIVERITABANINIBASTANYAP();
        {
            Database s = openDb(SISTEM_MDB);
            const auto admin = findUser(s, QStringLiteral("KOLYEN"));
            QVERIFY2(admin && admin->master, qPrintable(round));
            QVERIFY(passwordMatches(*admin, QStringLiteral("KOLYEN")));
            QCOMPARE(count(s, QStringLiteral("KULLANICIT")), 1);
        }
        QFile::remove(dir.file(SISTEM_MDB));
        // Temporaries of cut writes are hidden names, left for nobody to read.
        for (const QString &t : QDir(dir.path()).entryList({".*"}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.file(t));
    };

    // One whole run tells how much processor time the upkeep takes once the
    // program has started. Outputs, not exit codes, tell how a child ended: a
    // sanitizer's leak report at exit changes the code.
    const QRegularExpression doneLine(QStringLiteral("DONE (\\d+)"));
    qint64 duration = 0;
    {
        std::unique_ptr<QProcess> p(startChild(QStringLiteral("upkeep"), dir.path()));
        QString out;
        QVERIFY2(waitForLine(p.get(), QStringLiteral("LOCKED"), &out), qPrintable(out));
        QVERIFY2(waitForLine(p.get(), QStringLiteral("DONE"), &out), qPrintable(out));
        QVERIFY(p->waitForFinished(60000));
        out += QString::fromUtf8(p->readAll());
        QVERIFY2(!out.contains("MESSAGE"), qPrintable(out));
        const QRegularExpressionMatch done = doneLine.match(out);
        QVERIFY2(done.hasMatch(), qPrintable(out));
        duration = done.captured(1).toLongLong();
    }
    verifyFolder(QStringLiteral("whole run"));

    int kills = 0;
    QRandomGenerator rng(20261214);
    for (int round = 0; round < 24; ++round) {
        const qint64 delay =
            1 + qint64(rng.bounded(quint32(qMax<qint64>(duration * 85 / 100, 10))));
        std::unique_ptr<QProcess> p(
            startChild(QStringLiteral("upkeep"), dir.path(), false, false, delay));
        QString out;
        QVERIFY2(waitForLine(p.get(), QStringLiteral("LOCKED"), &out), qPrintable(out));
        QVERIFY(p->waitForFinished(60000));
        out += QString::fromUtf8(p->readAll());
        // A run that ended before its kill took less processor time than
        // the measure (a busy machine makes the same work cost more): the
        // next kills are drawn within it.
        if (const QRegularExpressionMatch done = doneLine.match(out); done.hasMatch())
            duration = qMin(duration, done.captured(1).toLongLong());
        else
            ++kills;
        QVERIFY2(!out.contains("NOLOCK") && !out.contains("MESSAGE"), qPrintable(out));
        verifyFolder(QStringLiteral("round %1, killed after %2 µs").arg(round).arg(delay));
    }
    qInfo("the upkeep takes %lld µs of processor time; %d of 24 runs killed", duration, kills);
    QVERIFY2(kills >= 20, qPrintable(QString::number(kills)));

    // The last killed child's lock does not keep the next start out.
    const Child last = runChild(QStringLiteral("upkeep"), dir.path());
    QVERIFY2(last.output.contains("DONE"), qPrintable(last.output));
    verifyFolder(QStringLiteral("after the kills"));
}

void tst_datasafety::damagedDatabaseStopsTheStart()
{
    DataDir dir;
    twentyPersons();
    damageTail(dir.file(PDKS_MDB), 3);
    const QByteArray damaged = readFileBytes(dir.file(PDKS_MDB)).value_or(QByteArray());

    const auto refusal = checkDatabases();
    QVERIFY(refusal);
    QVERIFY(refusal->message.text.startsWith(QStringLiteral("PDKS.MDB veritabanı bozuk")));
    QCOMPARE(refusal->message.title, QStringLiteral("Bozuk veritabanı"));

    ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!startProgram());
    QVERIFY(answer.text().contains(QStringLiteral("PDKS.MDB")));
    QCOMPARE(answer.title(), QStringLiteral("Bozuk veritabanı"));
    // Nothing was written into it, and no other database was made beside it.
    QCOMPARE(readFileBytes(dir.file(PDKS_MDB)).value_or(QByteArray()), damaged);
    QVERIFY(!QFileInfo::exists(dir.file(GECICI_MDB)));
    QVERIFY(!QFileInfo::exists(dir.file(SISTEM_MDB)));
    unlockDataFolder(); // before the folder goes
}

void tst_datasafety::damagedDatabaseIsNeitherCompactedNorBackedUp()
{
    DataDir dir;
    twentyPersons();
    const QDateTime monday(QDate(2026, 12, 14), QTime(14, 5, 9));
    // A good copy of an earlier start carries the very name this run would give.
    const QString goodCopy = dir.file(QStringLiteral("backup14-12-2026_14-05-09.mdb"));
    {
        Database db = Database::open(dir.file(PDKS_MDB));
        db.copyTo(goodCopy);
    }
    const QByteArray good = readFileBytes(goodCopy).value_or(QByteArray());
    damageTail(dir.file(PDKS_MDB), 3);
    const QByteArray damaged = readFileBytes(dir.file(PDKS_MDB)).value_or(QByteArray());

    QList<UserMessage> told;
    REPAIR_DATABASE([&](const UserMessage &m) { told << m; }, monday);
    QCOMPARE(told.size(), 1);
    QVERIFY(told[0].text.startsWith(QStringLiteral("PDKS.MDB veritabanı bozuk")));
    QVERIFY(told[0].text.contains(QStringLiteral("Yedeği alınmadı ve sıkıştırılmadı.")));
    QCOMPARE(told[0].title, QStringLiteral("Bozuk veritabanı"));
    QCOMPARE(readFileBytes(dir.file(PDKS_MDB)).value_or(QByteArray()), damaged);
    QCOMPARE(readFileBytes(goodCopy).value_or(QByteArray()), good);
    QCOMPARE(QDir(dir.path()).entryList({"*backup*"}, QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(goodCopy).fileName()});
}

void tst_datasafety::readStoppedByDamageIsAnError()
{
    DataDir dir;
    twentyPersons();
    damageTail(dir.file(PDKS_MDB), 3);
    Database db = Database::open(dir.file(PDKS_MDB));
    int rows = 0;
    int number = 0;
    try {
        // A column no index holds, so the read walks the table's own pages.
        QSqlQuery q = db.exec(QStringLiteral("SELECT DOSYANO, ADSOYAD FROM PERSONELT"));
        while (nextRow(q))
            ++rows;
    } catch (const DbError &e) {
        number = e.number();
    }
    // Not a short list: the read says it was cut.
    QCOMPARE(number, int(ErrNotADatabase));
    QVERIFY(rows < 20);
}

void tst_datasafety::emptyUserDatabaseGetsItsAdministrator()
{
    DataDir dir;
    // A first start killed after making the file, and one killed after its tables.
    for (const bool withTables : {false, true}) {
        QVERIFY(writeFileAtomic(dir.file(SISTEM_MDB), QByteArray()));
        if (withTables)
            openOrCreateDb(SISTEM_MDB);
        KULLANICIVERITABANINIBASTANYAP();
        Database db = openSystemDb();
        const auto admin = findUser(db, QStringLiteral("kolyen"));
        QVERIFY(admin && admin->master);
        QVERIFY(passwordMatches(*admin, QStringLiteral("KOLYEN")));
        QVERIFY(loginAsked(db));
        // A second completion adds nothing.
        KULLANICIVERITABANINIBASTANYAP();
        QCOMPARE(count(db, QStringLiteral("KULLANICIT")), 1);
        QCOMPARE(count(db, QStringLiteral("SIFREACILISAYARLARIT")), 1);
        db.close();
        QFile::remove(dir.file(SISTEM_MDB));
    }
}

void tst_datasafety::commonFailuresHaveTurkishMessages_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("start");
    QTest::newRow("in use") << int(ErrInUse) << "Veritabanı kullanımda"
                            << "PDKS.MDB veritabanı başka bir program tarafından kullanılıyor";
    QTest::newRow("read-only") << int(ErrReadOnly) << "Salt okunur veritabanı"
                               << "PDKS.MDB veritabanı salt okunur";
    QTest::newRow("disk full") << int(ErrDiskFull) << "Disk dolu"
                               << "Diskte yer kalmadı";
    QTest::newRow("damaged") << int(ErrNotADatabase) << "Bozuk veritabanı"
                             << "PDKS.MDB veritabanı bozuk";
}

void tst_datasafety::commonFailuresHaveTurkishMessages()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, start);
    DataDir dir;
    openOrCreateDb(PDKS_MDB);
    Database db = Database::open(dir.file(PDKS_MDB));
    // Each failure as SQLite reports it, through the one mapping of the layer.
    QSqlError raw(QStringLiteral("driver"), QStringLiteral("sqlite text"),
                  QSqlError::StatementError,
                  QString::number(number == ErrInUse      ? 5
                                  : number == ErrReadOnly ? 8
                                  : number == ErrDiskFull ? 13
                                                          : 11));
    const DbError e = Database::errorFrom(raw, QStringLiteral("INSERT ..."), db.path());
    QCOMPARE(e.number(), number);
    const auto m = commonDbFailure(e);
    QVERIFY(m);
    QCOMPARE(m->title, title);
    QVERIFY2(m->text.startsWith(start), qPrintable(m->text));
    QVERIFY(!m->text.contains(QStringLiteral("sqlite text")));
    QVERIFY(!m->text.contains(QStringLiteral("INSERT")));
}

int main(int argc, char **argv)
{
    initTestProcess();
    QApplication app(argc, argv);
    const QByteArray child = qgetenv("PDKS_CHILD");
    if (child == "program")
        return childProgram();
    if (child == "upkeep")
        return childUpkeep();
    if (child == "lock")
        return childLock();
    tst_datasafety tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_datasafety.moc"
