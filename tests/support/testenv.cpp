#include "testenv.h"

#include "common/progress.h"
#include "common/timerspeed.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

namespace pdks::test {

void initTestProcess()
{
    // A private settings store and runtime dir, fixed before the first QSettings.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QDir(config.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(config.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", config.filePath(QStringLiteral("runtime")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The splash's second of filling takes a tenth of it, in the same steps.
    setTimerSpeed(10);
}

DataDir::DataDir()
{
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
    dir.reset();
    dir = std::make_unique<DataDir>();
    for (const QString &f : QDir(built.path()).entryList(QDir::Files))
        if (!QFile::copy(built.file(f), dir->file(f)))
            return false;
    return true;
}

Progress cancelAt(int step)
{
    Progress p;
    p.step = [step](int value, const QString &) {
        if (value == step)
            Progress::cancel();
    };
    p.cancelled = Progress::cancelRequested;
    return p;
}

} // namespace pdks::test
