#pragma once

// What the terminal file import tests share: records and files as a
// terminal's program writes them, terminals, the punches read back, and shell
// scripts standing in for a vendor program.

#include "support/testenv.h"

#include "common/dbfiles.h"
#include "terminals/fileimport.h"
#include "terminals/terminaldefs.h"

#include <QDateTime>
#include <QStringList>

namespace pdks::test {

// A record of the given length with the texts at their 1-based positions.
QByteArray rec(int length, std::initializer_list<std::pair<int, const char *>> parts,
               char fill = '-');
// The lines, each ended by CR LF.
void writeLines(const QString &path, const QList<QByteArray> &lines);
QByteArray fileBytes(const QString &path);
// The file's non-empty lines without their line ends.
QStringList fileLines(const QString &path);
// HAREKETT as "card|yyyy-MM-dd HH:mm", in key order.
QStringList punches(Database &db);
qint64 addTerminal(Database &db, const QString &model, const QString &folder,
                   const QString &no = QStringLiteral("7"));
Terminal terminalOf(const QString &model, const QString &folder);
TerminalImport::Outcome runDirectAt(Database &db, const Terminal &t,
                                    const QDateTime &now = QDateTime::currentDateTime());
// A stand-in for a vendor program: a shell script under the program's name.
void writeScript(const QString &path, const QByteArray &body, bool executable = true);

} // namespace pdks::test
