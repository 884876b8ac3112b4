#pragma once

// A data folder built once per test program and copied afresh for each test.

#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

namespace pdks::test {

class FolderCopies
{
public:
    // Fills a new data folder once; `fill` runs with it as the data folder.
    void build(void (*fill)())
    {
        m_built = std::make_unique<DataDir>();
        fill();
    }
    // A copy of the built folder's files as the data folder of the next test.
    void fresh()
    {
        m_dir = std::make_unique<DataDir>();
        for (const QString &f : QDir(m_built->path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(m_built->file(f), m_dir->file(f)));
    }
    void drop() { m_dir.reset(); }

    const DataDir &built() const { return *m_built; }
    const DataDir &dir() const { return *m_dir; }

private:
    std::unique_ptr<DataDir> m_built, m_dir;
};

} // namespace pdks::test
