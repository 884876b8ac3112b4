// A 200,000-line terminal file of one fixed-column model ("TMC 6 HANE")
// imported through the terminal file import (one transaction, HAREKETEKLE
// per line, the YEDEK.TXT copy, the source deleted), beside reading the same
// file and splitting every line into its fields alone, in the same run.

#include "common/dbfiles.h"
#include "common/tables.h"
#include "measure.h"
#include "platform/textcodec.h"
#include "terminals/fileimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace pdks;

namespace {

QByteArray makeFile(int lines)
{
    QByteArray out;
    out.reserve(lines * 20);
    char buf[32];
    for (int i = 0; i < lines; ++i) {
        const int card = 100000 + i % 1000;
        const int slot = i / 1000;         // 200 punches a card
        const int day = 1 + slot / 4 % 28; // four a day
        const int month = 1 + slot / 112;  // then the next month
        const int minute = 6 * 60 + slot % 4 * 240 + i % 120;
        snprintf(buf, sizeof buf, "%06d%02d%02d%02d%02d2026\r\n", card, minute / 60, minute % 60,
                 day, month);
        out += buf;
    }
    return out;
}

double rate(qint64 n, qint64 ms)
{
    return ms > 0 ? n * 1000.0 / ms : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int lines = argc > 1 ? atoi(argv[1]) : 200000;
    QTemporaryDir dir;
    qputenv("PDKS_DIR", dir.path().toUtf8());
    QDir(dir.path()).mkdir(QStringLiteral("term"));
    const QString src = dir.filePath(QStringLiteral("term/BILGI.TXT"));
    const QByteArray content = makeFile(lines);
    {
        QFile f(src);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }

    // Reading and splitting alone: every line cut into its six fields.
    QElapsedTimer t;
    t.start();
    qint64 fields = 0;
    {
        const QByteArray bytes = *readFileBytes(src);
        for (const QByteArray &line : bytes.split('\n')) {
            const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
            if (l.isEmpty())
                continue;
            const QString s = fromCp1254(l);
            const QString parts[] = {s.mid(0, 6),  s.mid(6, 2),  s.mid(8, 2),
                                     s.mid(10, 2), s.mid(12, 2), s.mid(14, 4)};
            for (const QString &p : parts)
                fields += p.size();
        }
    }
    const qint64 readMs = t.elapsed();

    Database db = openOrCreateDb(PDKS_MDB);
    Terminal term;
    term.adi = QStringLiteral("bench");
    term.model = QStringLiteral("TMC 6 HANE");
    term.yol = dir.filePath(QStringLiteral("term"));
    t.restart();
    TerminalImport::Context ctx{db, term, Progress{}};
    const TerminalImport::Outcome o = TerminalImport::runDirect(ctx);
    const qint64 importMs = t.elapsed();
    if (o.message) {
        fprintf(stderr, "import failed: %s\n", qPrintable(o.message->text));
        return 1;
    }

    printf("lines: %d (fields read: %lld), punches added: %lld\n", lines, fields, o.added);
    printf("read and split alone: %6lld ms  %10.0f lines/s\n", readMs, rate(lines, readMs));
    printf("import:               %6lld ms  %10.0f lines/s\n", importMs, rate(lines, importMs));
    printf("import / bare read:   %.1fx\n", readMs > 0 ? double(importMs) / readMs : 0.0);
    pdks::bench::printBench("fileimport", importMs / 1000.0, readMs / 1000.0);
    return 0;
}
