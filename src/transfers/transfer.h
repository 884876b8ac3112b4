#pragma once

// What every transfer to a payroll package shares: the shape of its run,
// figures written with the packages' format strings, blanks and line ends of
// their fixed layouts, and the export file written whole at the end of a run
// with its closing message.

#include "reports/reportrun.h"

#include <QByteArray>
#include <QString>

namespace pdks {

// A transfer's run: per person and day, the totals zeroed before each person,
// a person outside the period skipped before any day, no listed-person rows;
// `table` is emptied at the start, `templateName` shown at the end (if any).
ReportShape transferShape(const QString &table, const QString &templateName = {});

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

// The end of a transfer that writes one file into the data folder: the bytes
// are written whole (an earlier file stays when that fails), then the run's
// message says the file was made or, after a cancel, that the run was
// cancelled and the file holds only the persons finished before it. `package`
// names the transfer in the message ("ETA6"); `notes` is added to it.
void finishExportFile(ReportRun &run, const QString &package, const QString &fileName,
                      const QByteArray &bytes, bool cancelled, const QString &notes = {});

// A value left out or cut, as the closing message names it: "name (number): field".
QString leftOutItem(const SelectedPerson &p, const QString &field);
// A note listing values that do not fit their fields, one per line after the
// heading; empty when there is none.
QString leftOutNote(const QString &heading, const QStringList &items);

} // namespace pdks
