/*
 * Turns a table of RAPOR.MDB into the texts the report viewer prints. loadReport picks the
 * columns: those a template file lists, found through templateColumns, or else every field except
 * the two period dates and the listed-person field. It gives each column its style and caption,
 * then reads the rows in rowid order and formats each cell with columnText. A row whose cells all
 * print empty but whose listed-person field holds a value becomes a note line, and a row with a
 * chart label adds a bar. The two timesheet tables, when they have a SATIR column, also get the
 * heading-line count and the break rule that the layout uses for text blocks.
 */
#include "reports/reportdata.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/schema.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "platform/textcodec.h"
#include "reports/timesheet.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace pdks {

namespace {

const QString START = QStringLiteral("BASLAMATARIHI");
const QString END = QStringLiteral("BITISTARIHI");
const QString SATIR = QStringLiteral("SATIR");

} // namespace

QStringList textBlockLines(const QString &block)
{
    // The layout and the column-width pass both split blocks through this one function, so they
    // break lines the same way.
    return textLines(block);
}

QList<ReportColumn> templateColumns(const QString &templateName, const QStringList &tableFields)
{
    QList<ReportColumn> out;
    if (templateName.isEmpty())
        return out;
    // The file is looked up in the data directory without regard to letter case. A missing or
    // unreadable file, or one over 65536 bytes, yields no columns, and the caller then falls back
    // to every field.
    QFile f(findFileNoCase(dataDir(), templateName + QStringLiteral(".RPT")));
    if (f.size() > 65536 || !f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = f.readAll();
    if (bytes.contains('\0'))
        return out; // not a text file
    // A line must be a bare identifier, optionally followed by '=' and a caption. "AD=Ad Soyad"
    // gives field AD with that caption; "AD" alone gives an empty caption, which is filled later
    // from the column style.
    static const QRegularExpression line(QStringLiteral("^\\s*([A-Za-z0-9_]+)\\s*(?:=(.*))?$"));
    for (const QString &l : textBlockLines(QString::fromUtf8(bytes))) {
        const QRegularExpressionMatch m = line.match(l);
        if (!m.hasMatch())
            continue;
        // The name is upper-cased to match tableFields, which loadReport upper-cases before
        // passing; a name the table lacks is dropped.
        const QString field = m.captured(1).toUpper();
        if (!tableFields.contains(field))
            continue;
        const QString caption = m.captured(2).trimmed();
        out.append({field, caption});
    }
    return out;
}

ReportData loadReport(const ReportView &view)
{
    ReportData d;
    d.title = view.title;
    // The period shows only when a start date is set; the end date is then shown as given.
    if (view.start.isValid())
        d.period = showDate(view.start) + QStringLiteral(" - ") + showDate(view.end);

    // A summary replaces the table entirely: each text becomes a note line, with no columns and no
    // database access.
    if (!view.summary.isEmpty()) {
        for (const QString &s : view.summary)
            d.lines.append({{}, s});
        return d;
    }

    Database rapor = openDb(RAPOR_MDB);
    QStringList fields = rapor.fields(view.table);
    for (QString &f : fields)
        f = f.toUpper();
    // Field types come from the schema; a field it does not describe, or a table it lacks, counts
    // as text.
    const TableDef *def = Schema::instance().table(RAPOR_MDB, view.table);
    auto typeOf = [def](const QString &field) {
        const FieldDef *f = def ? def->field(field) : nullptr;
        return f ? f->type : FieldType::Text;
    };

    d.columns = templateColumns(view.templateName, fields);
    if (d.columns.isEmpty()) {
        for (const QString &f : std::as_const(fields))
            if (f != START && f != END && f != LISTED_FIELD)
                d.columns.append({f, {}});
    }
    for (int i = 0; i < d.columns.size(); ++i) {
        ReportColumn &c = d.columns[i];
        c.style = columnStyle(view.table, c.field, typeOf(c.field));
        // A template caption takes precedence; an empty one takes the style's heading.
        if (c.caption.isEmpty())
            c.caption = c.style.heading;
        if (c.field == SATIR)
            d.textColumn = i;
    }
    const QString table = view.table.toUpper();
    // Only the two timesheet tables get block headings and day-based breaks; any other table with
    // SATIR may break its blocks before any line.
    if (d.textColumn >= 0 &&
        (table == QLatin1String("PUANTAJ") || table == QLatin1String("DETAYLIPUANTAJ"))) {
        d.blockHeadingLines = TimesheetLayout::HEADING_LINES;
        d.breaksBefore = &TimesheetLayout::opensDay;
    }

    QSqlQuery q = rapor.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(view.table));
    const QSqlRecord rec = q.record();
    QList<int> at;
    QList<FieldType> types;
    for (const ReportColumn &c : std::as_const(d.columns)) {
        // Positions are looked up once. A field missing from the result set gives -1 and prints as
        // an empty cell.
        at << rec.indexOf(c.field);
        types << typeOf(c.field);
    }
    const int listed = rec.indexOf(LISTED_FIELD);
    const int label = view.chartLabel.isEmpty() ? -1 : rec.indexOf(view.chartLabel);
    const int value = view.chartValue.isEmpty() ? -1 : rec.indexOf(view.chartValue);
    while (q.next()) {
        ReportLine line;
        bool any = false;
        for (int i = 0; i < at.size(); ++i) {
            line.cells << (at[i] < 0
                               ? QString()
                               : columnText(q.value(at[i]), types[i], d.columns[i].style.kind));
            any = any || !line.cells.last().isEmpty();
        }
        // The listed row a run writes last holds only text such as " 8 Personel listelendi." in
        // the listed field, so every column prints empty and the row becomes that note.
        if (!any && listed >= 0 && !q.value(listed).isNull()) {
            line.cells.clear();
            line.note = q.value(listed).toString().trimmed();
        }
        // A bar needs a non-null label; a null value converts to 0.
        if (label >= 0 && value >= 0 && !q.value(label).isNull())
            d.bars.append({q.value(label).toString(), q.value(value).toDouble()});
        d.lines.append(std::move(line));
    }
    return d;
}

} // namespace pdks
