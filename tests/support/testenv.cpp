/*
 * Prepares the process every test runs in and hands out fresh data folders. initTestProcess must
 * run before the application object. It makes one scratch folder in the system temporary folder
 * and points TMPDIR at a shared sticky folder inside it. It also sets private config and runtime
 * folders, the offscreen platform, the Turkish locale and a faster timer speed. Child processes
 * inherit PDKS_TEST_SCRATCH and so reuse the parent's folder. programForAccount copies the test
 * program and its build-tree libraries into that folder, checks in a forked child that the account
 * can reach the copy, and remembers the result per account.
 */
#include "testenv.h"

#include "common/progress.h"
#include "common/timerspeed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <grp.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pdks::test {

namespace {

// The test's own temporary folder, which every account may enter; its
// children's temporary folder inside it. Inherited by the children.
const char *const SCRATCH = "PDKS_TEST_SCRATCH";

// The QTemporaryDir is static, so the folder lives as long as the process and is removed with it.
// A child sees SCRATCH already set and returns before making its own folder. If any step fails
// nothing is exported, SCRATCH stays unset, and copyForAccount later reports that.
void makeScratchFolder()
{
    if (qEnvironmentVariableIsSet(SCRATCH))
        return; // a child: its parent's folder holds its things
    static QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/pdks-test-XXXXXX"));
    const QString tmp = scratch.filePath(QStringLiteral("tmp"));
    // 0755 lets other accounts walk into the folder. 01777 adds the sticky bit, so any account may
    // create files in tmp while only a file's owner may delete it.
    if (!scratch.isValid() || !QDir().mkdir(tmp) ||
        ::chmod(QFile::encodeName(scratch.path()).constData(), 0755) != 0 ||
        ::chmod(QFile::encodeName(tmp).constData(), 01777) != 0)
        return;
    qputenv(SCRATCH, QFile::encodeName(scratch.path()));
    qputenv("TMPDIR", QFile::encodeName(tmp));
}

// The project's shared libraries this process has loaded (none when it is
// linked whole).
QStringList projectLibraries()
{
    // dl_iterate_phdr calls the lambda once per loaded object, and returning 0 continues the walk.
    // Both paths are canonicalised, so a symlinked build folder still matches. The trailing slash
    // keeps a sibling folder, whose name only starts with the build path, from matching.
    QStringList found;
    ::dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *out) {
            const QString path = QFileInfo(QFile::decodeName(info->dlpi_name)).canonicalFilePath();
            if (path.startsWith(QFileInfo(QStringLiteral(PDKS_BUILD_DIR)).canonicalFilePath() +
                                QLatin1Char('/')))
                static_cast<QStringList *>(out)->append(path);
            return 0;
        },
        &found);
    return found;
}

// Whether the account may run `program` and read the files beside it.
bool accountReaches(uid_t account, const QString &program)
{
    const QByteArray path = QFile::encodeName(program);
    const QByteArray folder = QFile::encodeName(QFileInfo(program).absolutePath());
    // The check runs in a forked child because setuid cannot be undone in the test itself. The
    // child drops supplementary groups and sets the group before the user, since after setuid it
    // could no longer change its group. It reports through its exit status, and a failed fork
    // (child < 0) counts as unreachable.
    const pid_t child = ::fork();
    if (child == 0) {
        const bool reaches = ::setgroups(0, nullptr) == 0 && ::setgid(account) == 0 &&
                             ::setuid(account) == 0 && ::access(path.constData(), X_OK) == 0 &&
                             ::access(folder.constData(), R_OK | X_OK) == 0;
        ::_exit(reaches ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

bool copyReadable(const QString &from, const QString &to)
{
    // An existing target is kept, not copied over, so repeated calls reuse the copy; the mode is
    // set to 0755 either way.
    return (QFileInfo::exists(to) || QFile::copy(from, to)) &&
           ::chmod(QFile::encodeName(to).constData(), 0755) == 0;
}

QString copyForAccount(uid_t account, QString *why)
{
    const QString scratch = qEnvironmentVariable(SCRATCH);
    if (scratch.isEmpty()) {
        *why = QStringLiteral("no test folder every account may enter could be made in %1")
                   .arg(QDir::tempPath());
        return {};
    }
    const QString folder = QDir(scratch).filePath(QStringLiteral("program"));
    const QString program =
        QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // Each step short-circuits, so once one copy fails the later libraries are not copied at all.
    bool copied = QDir().mkpath(folder) &&
                  ::chmod(QFile::encodeName(folder).constData(), 0755) == 0 &&
                  copyReadable(QCoreApplication::applicationFilePath(), program);
    for (const QString &library : projectLibraries())
        copied =
            copied && copyReadable(library, QDir(folder).filePath(QFileInfo(library).fileName()));
    if (!copied) {
        *why = QStringLiteral("the test program could not be copied to %1").arg(folder);
        return {};
    }
    if (!accountReaches(account, program)) {
        *why = QStringLiteral("the account %1 cannot reach %2: a folder on its way lets no "
                              "other account in (set TMPDIR to a folder every account may enter)")
                   .arg(account)
                   .arg(program);
        return {};
    }
    return program;
}

} // namespace

QString programForAccount(uid_t account, QString *why)
{
    // Made once for the test's life.
    static QMap<uid_t, std::pair<QString, QString>> made;
    // The program path and the reason are both cached, so an account that failed once gets the
    // same empty path and reason again without another copy or fork.
    if (const auto it = made.constFind(account); it != made.cend()) {
        *why = it->second;
        return it->first;
    }
    const QString program = copyForAccount(account, why);
    made.insert(account, {program, *why});
    return program;
}

void initTestProcess()
{
    // makeScratchFolder must come first: it sets TMPDIR, so the QTemporaryDir below is made inside
    // the scratch folder and is removed with it.
    makeScratchFolder();
    // A private settings store and runtime dir, fixed before the first QSettings.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QDir(config.path()).mkpath(QStringLiteral("runtime"));
    // Owner-only access, as the XDG rules expect for a runtime directory.
    QFile::setPermissions(config.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", config.filePath(QStringLiteral("runtime")).toUtf8());
    // A platform chosen from outside is kept, so a run can still use a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The splash's second of filling takes a tenth of it, in the same steps.
    setTimerSpeed(10);
}

DataDir::DataDir()
{
    // The previous value is saved for the destructor; an unset and an empty variable both come
    // back as unset.
    m_old = qgetenv("PDKS_DIR");
    qputenv("PDKS_DIR", m_dir.path().toUtf8());
}

DataDir::~DataDir()
{
    if (m_old.isEmpty())
        qunsetenv("PDKS_DIR");
    else
        qputenv("PDKS_DIR", m_old);
}

bool copyFolder(const DataDir &built, std::unique_ptr<DataDir> &dir)
{
    // The reset runs the old DataDir's destructor before the new one saves PDKS_DIR. Otherwise the
    // new folder would be made first, and the old one's destructor would then set PDKS_DIR back
    // over it.
    dir.reset();
    dir = std::make_unique<DataDir>();
    // Only plain files are copied, not subfolders. The first failure returns false and leaves dir
    // partly filled.
    for (const QString &f : QDir(built.path()).entryList(QDir::Files))
        if (!QFile::copy(built.file(f), dir->file(f)))
            return false;
    return true;
}

Progress cancelAt(int step)
{
    Progress p;
    // Cancel is requested only at the step whose value equals `step` exactly, so a step value that
    // is never reported never cancels. cancelled reads the same flag that Progress::cancel sets.
    p.step = [step](int value, const QString &) {
        if (value == step)
            Progress::cancel();
    };
    p.cancelled = Progress::cancelRequested;
    return p;
}

} // namespace pdks::test
