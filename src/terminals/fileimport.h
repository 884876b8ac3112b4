#pragma once

// The terminal file import: punches that the terminal makers' own programs
// leave in a terminal's folder (fixed-column files, numbered record files,
// the fingerprint program's attendance database) brought into HAREKETT
// through HAREKETEKLE. Each file is one transaction: its punches all land or
// none do, and the file is deleted, emptied, copied or its position rewritten
// only after the commit. The vendor programs are started here; the waits on
// them belong to the window.

#include "terminals/importrun.h"

#include <QStringList>
#include <optional>

namespace pdks::TerminalImport {

enum class Method {
    None,         // no transfer software for the model
    File,         // a punch file read directly
    Position,     // RECORD.TXT read from the position in KAYITNO
    VendorResult, // the vendor program started, RETURN.TXT polled
    VendorWait,   // the vendor program started, a fixed wait ("Acroprint")
    AttendanceDb, // the fingerprint program's ATT2000.MDB
};

// The ways a record's columns are laid out.
enum class Layout {
    Parite,
    Bks,
    ArexTek,
    Tr530,
    Saho,
    Tmc4,
    Tmc5,
    Tmc6,
    Tr510,
    Acroprint,
    Mh5,
    Mh10
};

Method methodOf(const QString &model);

// One punch file read in one transaction.
struct FileJob
{
    QString path;
    Layout layout = Layout::Tmc5;
    bool yedek = false;      // every record read is appended to YEDEK.TXT
    QString status;          // the status text while reading
    int counterDigits = 0;   // >0: the running counter of the Multiport imports
    qint64 afterRecord = -1; // >=0: only records numbered above it (KAYITNO)
};

struct FileResult
{
    qint64 lines = 0;
    qint64 added = 0;
    qint64 skipped = 0;
    qint64 lastRecordNo = 0; // record number of the last line (numbered layouts)
};

// Reads, converts and commits one file; throws ImportError naming the file
// and line for a record that is not a punch (nothing of the file is kept
// then) and DbError for the database. The source is not touched.
FileResult importFile(Database &db, const FileJob &job, const Progress &progress);

// The direct methods: File, Position and AttendanceDb.
Outcome runDirect(Context &ctx);
// The import after the vendor program reported success (RETURN.TXT holding 1).
Outcome importAfterResult(Context &ctx);
// "Acroprint" after its fixed wait: DATALOG.DAT read, then the program started with "-r".
Outcome importAfterWait(Context &ctx);
// The same three, each opening PDKS.MDB for its run.
Outcome runDirect(const Terminal &t, const Progress &progress);
Outcome importAfterResult(const Terminal &t, const Progress &progress);
Outcome importAfterWait(const Terminal &t, const Progress &progress);

// The vendor program of a model and its arguments.
struct VendorCall
{
    QString program;
    QStringList arguments;
};
std::optional<VendorCall> vendorCall(const Terminal &t);
// Starts the vendor program detached in the terminal's folder. A missing
// program gives the dated "not found" message, one that cannot be started
// the general error message.
std::optional<UserMessage> startVendor(const Terminal &t, const VendorCall &call);
// Removes an old result file; a missing one is no error.
void deleteResultFile(const QString &folder);
// The whole number at the start of RETURN.TXT; none while the file is missing.
std::optional<int> readResultFile(const QString &folder);
// The message for a failure code of the result file (-1, 0, -2); none for others.
std::optional<UserMessage> resultMessage(int code);
// The question asked before a Multiport wait over a large NEWREC.TXT; none
// when the file is missing or holds at most 150,000 bytes.
std::optional<QString> largeNewrecQuestion(const QString &folder);

// How long a wait on a vendor program's result file lasts before it gives up
// (setting "TerminalImport/resultWaitSeconds", 600 by default), and the
// fixed wait of "Acroprint" ("TerminalImport/acroprintWaitSeconds", 600).
int resultWaitSeconds();
int acroprintWaitSeconds();
UserMessage resultTimeoutMessage(int seconds);

// The record counter of the position-reading models, in the data folder.
inline const QString KAYITNO_FILE = QStringLiteral("KAYITNO");
// The names of the files the import writes through a temporary into the data
// and backup folders (the counter, the dated copies of the attendance
// database), as regular expressions, for the start's sweep of those folders.
// The dated copies it leaves in a terminal's own folder it sweeps itself,
// before it copies there again.
QStringList importWrittenNames();

// Messages of the run.
UserMessage noSoftwareMessage();
UserMessage generalErrorMessage(int number, const QString &description);
UserMessage tickErrorMessage(const QString &description);

} // namespace pdks::TerminalImport
