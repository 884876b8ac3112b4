#pragma once

// What every test needs: a fresh data folder, a private settings store and the
// Turkish locale pinned. Logic tests start no GUI (PDKS_GUILESS_TEST_MAIN);
// window tests use windowtest.h.

#include "common/progress.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/types.h>

namespace pdks::test {

// Call before the application object exists (the test mains do). Everything
// the test and its children make in the temporary folder then lies in one
// folder the test removes at its end, also what a killed child leaves.
void initTestProcess();

// This test program where another account may run it: a copy in a folder
// every account may enter, with the project's shared libraries it loads
// beside it (run it with LD_LIBRARY_PATH set to its folder). Empty, and why
// in `why`, where the account cannot reach it.
QString programForAccount(uid_t account, QString *why);

// A fresh, empty data folder, set as PDKS_DIR for the test's life.
class DataDir
{
public:
    DataDir();
    ~DataDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// Makes dir a fresh data folder (PDKS_DIR) holding a copy of the files of a
// folder built once for the test case; false when a file did not copy. The
// folder dir held before gives PDKS_DIR back first.
bool copyFolder(const DataDir &built, std::unique_ptr<DataDir> &dir);

// A run's progress that presses "Vazgeç" when the run reaches the given step.
Progress cancelAt(int step);

} // namespace pdks::test

#define PDKS_GUILESS_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        pdks::test::initTestProcess();                                                             \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
