/*
 * Helpers for the terminal file import tests. They build fixed-width records, write and read files
 * with CR LF line ends, and read punches back from HAREKETT. They also add terminals, run a direct
 * import at a chosen time and write shell scripts in place of a vendor program.
 */
#include "builders_fileimport.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

namespace pdks::test {

// A record of the given length with the texts at their 1-based positions.
QByteArray rec(int length, std::initializer_list<std::pair<int, const char *>> parts, char fill)
{
    // Text placed near the end can lengthen the array, and left(length) cuts it back. rec(10, {{3,
    // "AB"}}) gives "--AB------".
    QByteArray r(length, fill);
    for (const auto &[pos, text] : parts) {
        const QByteArray t(text);
        r.replace(pos - 1, t.size(), t);
    }
    return r.left(length);
}

void writeLines(const QString &path, const QList<QByteArray> &lines)
{
    QFile f(path);
    // On an open failure QVERIFY records the failure and returns from this function, so no lines
    // are written.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &l : lines)
        f.write(l + "\r\n");
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList fileLines(const QString &path)
{
    QStringList out;
    const QByteArray b = fileBytes(path);
    // Splitting on LF and then removing CR accepts both LF and CR LF files; empty lines are
    // dropped.
    for (const QByteArray &l : b.split('\n'))
        if (!l.isEmpty())
            out << QString::fromLatin1(l).remove(QLatin1Char('\r'));
    return out;
}

// HAREKETT as "card|yyyy-MM-dd HH:mm", in key order.
QStringList punches(Database &db)
{
    QStringList out;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT KART, SAAT, TARIH FROM HAREKETT ORDER BY DOSYANO"));
    while (q.next()) {
        // SAAT is cut to its first 16 characters, which drops seconds from "yyyy-MM-dd HH:mm:ss".
        out << QStringLiteral("%1|%2")
                   .arg(q.value(0).toLongLong())
                   .arg(q.value(1).toString().left(16));
        // A TARIH that does not equal SAAT's date part adds an extra line, so a test comparing
        // lists sees the mismatch.
        if (q.value(2).toString() != q.value(1).toString().left(10))
            out << QStringLiteral("TARIH mismatch");
    }
    return out;
}

qint64 addTerminal(Database &db, const QString &model, const QString &folder, const QString &no)
{
    Terminal t;
    // The name is the model cut to 30 characters; the return value is whatever Terminals::write
    // returns for the new row.
    t.adi = model.left(30);
    t.model = model;
    t.yol = folder;
    t.no = no;
    return Terminals::write(db, t);
}

Terminal terminalOf(const QString &model, const QString &folder)
{
    Terminal t;
    t.adi = model.left(30);
    t.model = model;
    t.yol = folder;
    t.no = QStringLiteral("7");
    return t;
}

TerminalImport::Outcome runDirectAt(Database &db, const Terminal &t, const QDateTime &now)
{
    // A default Progress is used and now is given explicitly, so a test can fix the time the
    // import sees.
    TerminalImport::Context ctx{db, t, Progress{}, now};
    return TerminalImport::runDirect(ctx);
}

// A stand-in for a vendor program: a shell script under the program's name.
void writeScript(const QString &path, const QByteArray &body, bool executable)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    // Without execute permission the file is only owner read/write, so starting it fails as a test
    // of that case.
    QFile::setPermissions(path, executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ExeGroup
                                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace pdks::test
