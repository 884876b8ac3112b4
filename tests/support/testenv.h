#pragma once

// What every test needs: a fresh data folder, a private settings store and the
// Turkish locale pinned. Logic tests start no GUI (PDKS_GUILESS_TEST_MAIN);
// window tests use windowtest.h.

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace pdks::test {

// Call before the application object exists (the test mains do).
void initTestProcess();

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
