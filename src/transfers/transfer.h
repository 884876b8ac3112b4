#pragma once

// What every transfer to a payroll package shares: the shape of its run,
// figures written with the packages' format strings, blanks and line ends of
// their fixed layouts, and the export file written whole at the end of a run
// with its closing message.

#include "reports/reportrun.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pdks {

inline const QByteArray CRLF = QByteArrayLiteral("\r\n");

inline QByteArray blanks(qsizetype n)
{
    return QByteArray(n < 0 ? 0 : n, ' ');
}

// A number written with a format string of '#' (a digit shown only when
// needed), '0' (a digit always shown) and at most one '.': "##00" gives at
// least two whole digits, "####0.0" one whole digit and one decimal, "####.0"
// no whole digit below one, "###.#0" two decimals. Rounded to the decimals
// shown, halves away from zero; the decimal separator is the Turkish comma;
// a larger value prints all its digits; a negative one has a leading minus.
QString formatFigure(double value, QStringView pattern);
QByteArray formatFigureBytes(double value, QStringView pattern);
// A figure with at least `digits` digits and leading zeros, rounded to a
// whole number with halves away from zero; a minus sign goes before the
// digits and a larger value prints in full.
QByteArray zeroPadded(double value, int digits);

// The period's overtime 1 less its missing time, each rounded to whole
// minutes; never below 0.
qint64 netOvertimeMinutes(const PeriodTotals &t);

// The fields of one person's line or record that its layout could not hold.
struct FieldNotes
{
    QStringList wider;     // written in full, wider than their field
    QStringList shortened; // written cut, as the layout itself cuts them

    // The one rule for a figure in a fixed-width field: a text wider than
    // `width` is written in full all the same, pushing the later fields to
    // the right; it is noted under `field` so that the clerk checks the line.
    // Gives the text.
    const QByteArray &fit(const QByteArray &text, qsizetype width, const QString &field);
    // A value the layout itself cuts to `width`: its first or last `width`
    // characters, noted as shortened under `field` when it was longer.
    enum class Keep { Start, End };
    QByteArray cut(const QByteArray &text, qsizetype width, const QString &field, Keep keep);
};

// A transfer whose end after the last person and after a cancel differ only
// in what its message says.
class TransferRoutine : public ReportRoutine
{
public:
    void end(ReportRun &run) final { finish(run, false); }
    void cancelled(ReportRun &run) final { finish(run, true); }

protected:
    virtual void finish(ReportRun &run, bool cancelled) = 0;
};

// A value left out or cut, as the closing message names it: "name (number): field".
QString leftOutItem(const SelectedPerson &p, const QString &field);
// A note listing values that do not fit their fields, one per line after the
// heading; empty when there is none.
QString leftOutNote(const QString &heading, const QStringList &items);

// The persons and fields of a run that did not fit, named at its end: the
// figures written wider than their fields first, then the values written cut.
class UnfitFields
{
public:
    void clear();
    // A person's notes; `file` (if any) goes before each field's name.
    void add(const SelectedPerson &p, const FieldNotes &n, const QString &file = {});
    bool isEmpty() const { return m_wider.isEmpty() && m_shortened.isEmpty(); }
    QString note() const;

private:
    QStringList m_wider, m_shortened;
};

struct ExportFile
{
    QString path;
    QByteArray bytes;
};

// The files' names without folder: "A", "A ve B", "A, B ve C".
QString exportFileNames(const QList<ExportFile> &files);
// What a transfer that ends on its report shows: the persons exported, the
// files written and their folder.
QStringList exportSummary(int persons, const QList<ExportFile> &files);

// The end of a transfer: the files are written whole (an earlier file stays
// when that fails, and the run ends undone with a message naming it), then
// the run's message says the files were made or, after a cancel, that the run
// was cancelled and they hold only the persons finished before it. `package`
// names the transfer in the message ("ETA6"); `notes` is added to it. A
// transfer that ends on its report says nothing after a clean run
// (`OnReport`): only a note makes it say it was done.
enum class ExportEnd { Message, OnReport };
void finishExport(ReportRun &run, const QString &package, const QList<ExportFile> &files,
                  bool cancelled, const QString &notes = {}, ExportEnd end = ExportEnd::Message);
// One file in the data folder.
void finishExportFile(ReportRun &run, const QString &package, const QString &fileName,
                      const QByteArray &bytes, bool cancelled, const QString &notes = {},
                      ExportEnd end = ExportEnd::Message);

} // namespace pdks
