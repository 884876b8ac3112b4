#pragma once

// What the report viewer shows of a RAPOR.MDB table: the columns (those a
// template file beside the program names, else every column), the rows in
// insertion order as texts, the period and the count lines. The two period
// dates go to the heading and the listed-person field to lines of their own.

#include "reports/reportcolumns.h"
#include "reports/reportrun.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

namespace pdks {

struct ReportColumn
{
    QString field;
    QString caption; // the template's caption, else the column table's heading
    ColumnStyle style = {};
};

struct ReportLine
{
    QStringList cells; // one per column; empty for a note line
    QString note;      // a listed-person text, on a line of its own
};

struct ReportData
{
    QString title;
    QString period; // "01.03.2026 - 31.03.2026"
    QList<ReportColumn> columns;
    QList<ReportLine> lines;
    // The column holding text blocks (SATIR), printed in a fixed-pitch font
    // line by line; -1 when the table has none.
    int textColumn = -1;
    // How many lines open every text block (the person line and the column
    // titles of a timesheet): a block that goes on over a page break repeats
    // them on the new page. 0: the blocks have no such heading.
    int blockHeadingLines = 0;
    // Where a text block may go on over a page break: before the lines this
    // accepts (a timesheet's day lines, so that a day's punch lines and the
    // totals stay with their day). None: before any line.
    std::function<bool(const QString &line)> breaksBefore;
    QList<QPair<QString, double>> bars; // the chart, when the report has one
};

// A template file (the name plus ".RPT", any letter case) lists the columns
// to show, one "FIELD" or "FIELD=Caption" a line (the caption empty where the
// line gives none); lines naming no column of the table are passed over, and
// a file that names none (or a file that is not text) shows every column.
QList<ReportColumn> templateColumns(const QString &templateName, const QStringList &tableFields);

// Reads the table of the view; a view with a summary shows its lines as notes
// instead. Throws DbError.
ReportData loadReport(const ReportView &view);

// A text block's lines: broken at CR LF, CR or LF.
QStringList textBlockLines(const QString &block);

} // namespace pdks
