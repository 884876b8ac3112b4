/*
 * Produces the Logo Tiger transfer file. The settings file lists rows of (c5, field, c75), and
 * each person gets an "@1" line followed by one "@2" line per row. That "@2" line carries the day
 * or hour total chosen by field. readTigerSettings, ensureTigerSettings and saveTigerSettings
 * read, create and rewrite the settings file. TIGERAKTARIM::begin writes the header and reads the
 * settings, personEnd appends each person's block, and finish writes the month-named file with a
 * note of the values left out.
 */
#include "transfers/tiger.h"

#include "common/paths.h"
#include "platform/textcodec.h"
#include "transfers/transfer.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace pdks {

namespace {

// The Latin-1 form of tigerNumberText, for the byte lines of the file.
QByteArray numberText(double v)
{
    return tigerNumberText(v).toLatin1();
}

// Accepts a decimal comma, so "1,5" reads as 1.5.
std::optional<double> readNumber(const QString &s)
{
    bool ok = false;
    const double v = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

QString tigerNumberText(double v)
{
    // A whole value prints with no decimals, for example 3 gives "3".
    if (v == std::trunc(v))
        return QString::number(v, 'f', 0);
    // A fractional value keeps up to 15 significant digits with a decimal comma, so 2.5 gives
    // "2,5".
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

double tigerBoxNumber(const QString &text)
{
    // Only the leading whole number counts: " 12abc" gives 12, "1.5" gives 1, and "abc" gives 0.
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

QStringList tigerFieldCaptions()
{
    // Indexed by a row's field value (0-7), both for the "@2" line and for left-out notes.
    return {QStringLiteral("Normal Gün"),    QStringLiteral("HT Gün"),
            QStringLiteral("Devamsız"),      QStringLiteral("Borç"),
            QStringLiteral("Fazla Mesai 1"), QStringLiteral("Fazla Mesai 2"),
            QStringLiteral("Fazla Mesai 3"), QStringLiteral("Boş Satır")};
}

QString tigerSettingsPath()
{
    // The file is found in the data folder whatever its letter case.
    return findFileNoCase(dataDir(), TIGER_INI);
}

TigerSettings readTigerSettings()
{
    TigerSettings s;
    // A missing file leaves lines empty, so every row below falls back to the default TigerRow.
    const std::optional<QByteArray> bytes = readFileBytes(tigerSettingsPath());
    QStringList lines;
    if (bytes)
        lines = textLines(fromCp1254(*bytes));
    // Blanks, commas, CRs and tabs all separate, so "1,0,1" and " 1     0     1 " each split into
    // three parts.
    static const QRegularExpression sep(QStringLiteral("[ ,\\r\\t]+"));
    QList<int> bad;
    for (int i = 0; i < TIGER_ROWS; ++i) {
        TigerRow row;
        const QStringList parts =
            i < lines.size() ? lines[i].split(sep, Qt::SkipEmptyParts) : QStringList{};
        std::optional<double> a, b, c;
        // Anything other than exactly three parts leaves the row bad.
        if (parts.size() == 3) {
            a = readNumber(parts[0]);
            b = readNumber(parts[1]);
            c = readNumber(parts[2]);
        }
        // The field must be a whole number and is clamped to plus or minus 1e9 before the int
        // conversion; "1 2.5 1" is bad.
        if (a && b && c && *b == std::trunc(*b)) {
            row = {*a, int(std::clamp(*b, -1e9, 1e9)), *c};
        } else {
            // Stores the line number counted from 1; the row keeps its default values.
            bad << i + 1;
        }
        // Every index adds a row, good or bad, so rows always holds TIGER_ROWS entries.
        s.rows << row;
    }
    // A missing file gives one warning; otherwise only bad lines are reported.
    if (!bytes)
        s.warning = QStringLiteral("Tiger aktarım ayarları dosyası (TIGER.INI) bulunamadı; "
                                   "bütün satırlar varsayılan (1, Normal Gün, 1) alındı.");
    else if (!bad.isEmpty()) {
        QStringList n;
        for (int i : bad)
            n << QString::number(i);
        s.warning = QStringLiteral("Tiger aktarım ayarları dosyasının (TIGER.INI) %1. "
                                   "satır(lar)ı okunamadı; bu satırlar varsayılan "
                                   "(1, Normal Gün, 1) alındı.")
                        .arg(n.join(QStringLiteral(", ")));
    }
    return s;
}

bool ensureTigerSettings()
{
    const QString path = tigerSettingsPath();
    // An existing file, found in any letter case, is left untouched.
    if (QFileInfo::exists(path))
        return true;
    QByteArray b;
    for (int i = 0; i < TIGER_ROWS; ++i)
        b += "1,0,1" + CRLF;
    // Each default line is "1,0,1", written to lower-case "tiger.ini" in the data folder; the
    // result of the write is returned.
    return writeFileAtomic(dataPath(QStringLiteral("tiger.ini")), b);
}

QByteArray tigerSavedLine(const TigerRow &row)
{
    // Each number takes a sign place (blank or minus) and a trailing blank;
    // the next starts at the next 14-column zone.
    auto item = [](double v) {
        // Fractional values use the decimal-comma form, which a reader splitting on commas would
        // see as two parts.
        QByteArray t = numberText(std::fabs(v));
        return (v < 0 ? QByteArray("-") : QByteArray(" ")) + t + ' ';
    };
    QByteArray line;
    // The field is printed through numberText as a whole number.
    const QList<double> values{row.c5, double(row.field), row.c75};
    for (int i = 0; i < values.size(); ++i) {
        // For the row (1, 0, 1): " 1 " takes 3 columns, 11 blanks reach 14, " 0 " ends at 17, and
        // 11 blanks reach 28 before the last " 1 ".
        if (i > 0 && line.size() % 14 != 0)
            line += blanks(14 - line.size() % 14);
        line += item(values[i]);
    }
    return line + CRLF;
}

// Writes one zoned line per row; an earlier file is overwritten.
bool saveTigerSettings(const QList<TigerRow> &rows)
{
    QByteArray b;
    for (const TigerRow &r : rows)
        b += tigerSavedLine(r);
    // Writes to the file found in any case, or, when there is none, to the path findFileNoCase
    // gives.
    return writeFileAtomic(tigerSettingsPath(), b);
}

QString tigerFileName(const QDate &start)
{
    // The name is the start month as MM, then the four-digit year, then ".LTX".
    return start.toString(QStringLiteral("MMyyyy")) + QStringLiteral(".LTX");
}

QByteArray tigerPersonLine(double sicil)
{
    // "@1", 16 blanks, the number in pattern "#####00000", then 3 blanks.
    return "@1" + blanks(16) + formatFigureBytes(sicil, u"#####00000") + blanks(3);
}

std::optional<QByteArray> tigerRowLine(const TigerRow &row, const PeriodTotals &t, bool *tooLarge)
{
    // Reset first, so a false flag with no line means the field was out of range.
    if (tooLarge)
        *tooLarge = false;
    // A field outside 0-7 gives no line and no note.
    if (row.field < 0 || row.field > 7)
        return std::nullopt;
    static const Donem days[] = {DONEMCALISILANGUN, DONEMHTGUN, DONEMDEVAMSIZGUN};
    static const Donem hours[] = {DONEMBORC, DONEMFM1, DONEMFM2, DONEMFM3};
    qint64 day = 0, hour = 0;
    // Fields 0-2 take whole days (fraction truncated); field 7 leaves both day and hour at 0.
    if (row.field <= 2)
        day = qint64(std::trunc(t[days[row.field]]));
    else if (row.field <= 6) {
        // Fields 3-6 take whole hours truncated from minutes; 1000 hours or more drops the line
        // and sets the flag.
        hour = qint64(std::trunc(t[hours[row.field - 3]] / 60.0));
        if (hour >= 1000) {
            if (tooLarge)
                *tooLarge = true;
            return std::nullopt;
        }
    }
    // The line starts with "@2", 2 blanks, the c5 text and 6 blanks.
    QByteArray line = "@2" + blanks(2) + numberText(row.c5) + blanks(6);
    // A one-digit day takes 20 blanks and a two-digit day 19, so both reach the same column; for
    // hour fields, day is "0" with 20 blanks.
    line += QByteArray::number(day) + blanks(row.field <= 2 && day >= 10 ? 19 : 20);
    const QByteArray h = QByteArray::number(hour);
    // Pads the hour so that it and its blanks fill 42 columns, with at least one blank: "0" gets
    // 41 blanks.
    line += h + blanks(std::max<qsizetype>(1, 42 - h.size()));
    // c75 closes the line in the pattern "##00".
    return line + formatFigureBytes(row.c75, u"##00");
}

ReportShape TIGERAKTARIM::shape(const ReportCriteria &) const
{
    // Every Tiger run leaves the Link Güneş table empty.
    return perPersonTotalsShape(QStringLiteral("LINKGUNES"));
}

void TIGERAKTARIM::begin(ReportRun &run)
{
    m_fileName = tigerFileName(run.criteria().start);
    // The two header lines and an empty line come before the first person.
    m_bytes = "#Logo Data Transfer File#" + CRLF + "#Type PNT.DEF#" + CRLF + CRLF;
    // The settings are read once per run and are used for every person.
    m_settings = readTigerSettings();
    m_unfit.clear();
    // The run ends without showing its report.
    run.setShowReport(false);
}

QByteArray tigerPersonBlock(const SelectedPerson &p, const QList<TigerRow> &rows,
                            const PeriodTotals &t, QStringList *leftOut)
{
    // The person line is written even when every row line is dropped.
    QByteArray block = tigerPersonLine(p.SICILNO) + CRLF;
    const QStringList captions = tigerFieldCaptions();
    for (const TigerRow &row : rows) {
        bool tooLarge = false;
        // Only rows over 1000 hours are listed, by caption; rows with a field outside 0-7 are
        // skipped silently.
        if (const auto line = tigerRowLine(row, t, &tooLarge))
            block += *line + CRLF;
        else if (tooLarge && leftOut)
            *leftOut << leftOutItem(p, captions.value(row.field));
    }
    return block;
}

void TIGERAKTARIM::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    // The left-out items gather in m_unfit across all persons.
    m_bytes += tigerPersonBlock(p, m_settings.rows, r.totals, &m_unfit);
}

QString TIGERAKTARIM::leftOutText() const
{
    QString t =
        leftOutNote(QStringLiteral("1000 saati aştığı için dosyaya yazılmayan değerler:"), m_unfit);
    if (!m_settings.warning.isEmpty())
        t += QStringLiteral("\n\n") + m_settings.warning;
    return t;
}

void TIGERAKTARIM::finish(ReportRun &run, bool cancelled)
{
    // Asks the run to close the criteria window after this transfer.
    run.setCloseCriteriaWindow(true);
    finishExportFile(run, QStringLiteral("LOGO TIGER"), m_fileName, m_bytes, cancelled,
                     leftOutText());
}

} // namespace pdks
