// 1,000,000 punches of 1,000 cards through HAREKETEKLE (duplicate test and
// all) in one transaction, beside a bare prepared insert of the same rows
// into an equal table, the same without the table's index, and the bare
// insert through QSqlQuery.

#include "common/dbfiles.h"
#include "common/tables.h"
#include "measure.h"
#include "platform/rawstatement.h"
#include "terminals/punches.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace pdks;

namespace {

// The rows as a terminal file holds them: in time order, the cards interleaved.
std::vector<Punch> makePunches(int cards, int perCard)
{
    std::vector<Punch> out;
    out.reserve(size_t(cards) * perCard);
    const QDate first(2026, 1, 1);
    for (int i = 0; i < perCard; ++i) {
        const QDate day = first.addDays(i / 4);
        const int slot = i % 4; // four punches a day
        for (int c = 1; c <= cards; ++c) {
            const int minute = 6 * 60 + slot * 240 + c % 120;
            out.push_back({double(100000 + c), day, minute / 60, minute % 60});
        }
    }
    return out;
}

void put(char *p, int v, int w)
{
    for (int i = w - 1; i >= 0; --i) {
        p[i] = char('0' + v % 10);
        v /= 10;
    }
}

void moment(char *p, const Punch &x)
{
    int y, m, d;
    x.day.getDate(&y, &m, &d);
    put(p, y, 4);
    p[4] = '-';
    put(p + 5, m, 2);
    p[7] = '-';
    put(p + 8, d, 2);
    p[10] = ' ';
    put(p + 11, x.hour, 2);
    p[13] = ':';
    put(p + 14, x.minute, 2);
    p[16] = ':';
    p[17] = p[18] = '0';
}

Database freshDb(const QString &folder)
{
    QDir().mkpath(folder);
    qputenv("PDKS_DIR", folder.toUtf8());
    Database db = openOrCreateDb(PDKS_MDB);
    // The same page cache that HAREKETEKLE's run takes.
    db.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    return db;
}

// The rows through a bare prepared insert in one transaction; the time taken in ms.
qint64 bareInsert(Database &db, const std::vector<Punch> &punches)
{
    QElapsedTimer timer;
    timer.start();
    Transaction t(db);
    RawStatement ins(db, QStringLiteral("INSERT INTO HAREKETT (DOSYANO, TARIH, SAAT, KART) "
                                        "VALUES (?1, ?2, ?3, ?4)"));
    qint64 key = 0;
    char m[19];
    for (const Punch &p : punches) {
        moment(m, p);
        ins.bind(1, ++key);
        ins.bindAscii(2, m, 10);
        ins.bindAscii(3, m, 19);
        ins.bind(4, p.card);
        ins.step();
        ins.reset();
    }
    t.commit();
    return timer.elapsed();
}

double rate(qint64 rows, qint64 ms)
{
    return ms > 0 ? rows * 1000.0 / ms : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int cards = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int perCard = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    QTemporaryDir dir;
    const std::vector<Punch> punches = makePunches(cards, perCard);
    const qint64 n = qint64(punches.size());
    QElapsedTimer timer;

    // HAREKETEKLE: the duplicate test and the append for every punch.
    qint64 ruleMs = 0, added = 0;
    {
        Database db = freshDb(dir.filePath(QStringLiteral("rule")));
        timer.start();
        {
            Transaction t(db);
            PunchInserter ins(db);
            for (const Punch &p : punches)
                ins.HAREKETEKLE(p);
            added = ins.added();
            t.commit();
        }
        ruleMs = timer.elapsed();
    }

    // The same rows through a bare prepared insert.
    qint64 bareMs = 0;
    {
        Database db = freshDb(dir.filePath(QStringLiteral("bare")));
        bareMs = bareInsert(db, punches);
    }

    // The same bare insert into a table without the card-and-moment index,
    // to show what the index costs.
    qint64 noIndexMs = 0;
    {
        Database db = freshDb(dir.filePath(QStringLiteral("noindex")));
        db.exec(QStringLiteral("DROP INDEX IX_HAREKETT_KART_SAAT"));
        noIndexMs = bareInsert(db, punches);
    }

    // And through QSqlQuery, for scale.
    qint64 qtMs = 0;
    {
        Database db = freshDb(dir.filePath(QStringLiteral("qt")));
        timer.start();
        {
            Transaction t(db);
            QSqlQuery ins = db.prepare(QStringLiteral("INSERT INTO HAREKETT (DOSYANO, TARIH, "
                                                      "SAAT, KART) VALUES (?, ?, ?, ?)"));
            qint64 key = 0;
            char m[19];
            for (const Punch &p : punches) {
                moment(m, p);
                Database::run(
                    ins, {++key, QString::fromLatin1(m, 10), QString::fromLatin1(m, 19), p.card});
            }
            t.commit();
        }
        qtMs = timer.elapsed();
    }

    std::printf("punches: %lld (%d cards), added: %lld\n", n, cards, added);
    std::printf("HAREKETEKLE:           %7lld ms  %10.0f rows/s\n", ruleMs, rate(n, ruleMs));
    std::printf("bare prepared insert:  %7lld ms  %10.0f rows/s\n", bareMs, rate(n, bareMs));
    std::printf("bare, without the index: %5lld ms  %10.0f rows/s\n", noIndexMs,
                rate(n, noIndexMs));
    std::printf("bare insert (QSqlQuery): %5lld ms  %10.0f rows/s\n", qtMs, rate(n, qtMs));
    std::printf("HAREKETEKLE / bare:    %.2fx\n", bareMs > 0 ? double(ruleMs) / bareMs : 0.0);
    pdks::bench::printBench("punch_insertion", ruleMs / 1000.0, bareMs / 1000.0);
    return added == n ? 0 : 1;
}
