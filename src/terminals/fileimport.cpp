/*
 * Imports punches from terminal export files into the database. methodOf maps a model name to a
 * method; file-based methods find the source in the terminal's folder, and importFile splits it
 * into lines. In importFile, RecordReader turns each line into a record by the model's layout and
 * then into a punch, and every insert runs in one transaction before the records are appended to
 * YEDEK.TXT. Once an import succeeds, each model removes, truncates, copies with a stamp or keeps
 * its source. The public run functions wrap their bodies in guarded, which turns every thrown
 * error into a message in the returned Outcome. Helpers at the end start vendor programs and read
 * their RETURN.TXT results.
 */
#include "terminals/fileimport.h"

#include "common/dbfiles.h"
#include "common/paths.h"
#include "common/settings.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "platform/database.h"
#include "platform/fileio.h"
#include "platform/textcodec.h"
#include "terminals/attendancedb.h"
#include "terminals/hex2dec.h"
#include "terminals/punches.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <vector>

namespace pdks::TerminalImport {

namespace {

// The run ends without a message (an empty source, a missing file that the
// format passes over).
struct QuietEnd
{
};

// A line of the file: its bytes without the line end.
struct Line
{
    const char *data;
    // A size of -1 marks a field that is not there (see record for Parite).
    int size;
};

std::vector<Line> splitLines(const QByteArray &bytes)
{
    std::vector<Line> out;
    const std::vector<QByteArrayView> lines = byteLines(bytes);
    out.reserve(lines.size());
    for (const QByteArrayView &l : lines)
        out.push_back({l.data(), int(l.size())});
    // An end-of-file mark some DOS programs leave is not a line.
    if (!out.empty() && out.back().size == 1 && out.back().data[0] == 0x1A)
        out.pop_back();
    return out;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Delimited fields of a line: leading blanks dropped, each ending at a comma
// or the end of the line.
int splitFields(const Line &l, Line *fields, int wanted)
{
    // Fields not found are not written, so callers compare the count. Only leading blanks are
    // dropped. For example, "A ,B" with 2 wanted gives "A " and "B", "X" gives 1 field, and "A,"
    // gives "A" plus an empty second field.
    int n = 0;
    int i = 0;
    while (n < wanted) {
        while (i < l.size && isBlank(l.data[i]))
            ++i;
        const int start = i;
        while (i < l.size && l.data[i] != ',')
            ++i;
        fields[n++] = {l.data + start, i - start};
        if (i >= l.size)
            break;
        ++i; // the comma
    }
    return n;
}

// Columns a to b (1-based, inclusive) of a record; shorter when the record ends first.
QString col(const Line &r, int a, int b)
{
    // For a 20-byte record, col(r, 18, 25) gives columns 18 to 20 (3 characters), and col(r, 21,
    // 25) gives an empty string. Bytes are read as Latin-1.
    if (a > r.size)
        return {};
    const int len = qMin(b, r.size) - a + 1;
    return QString::fromLatin1(r.data + a - 1, len);
}

bool allBlank(const Line &l)
{
    for (int i = 0; i < l.size; ++i)
        if (!isBlank(l.data[i]))
            return false;
    return true;
}

struct Columns
{
    // Each pair holds the first and last 1-based column. Records shorter than minLength are
    // rejected before any column is read.
    int card[2], day[2], month[2], year[2], hour[2], minute[2];
    int minLength;
};

// Layouts without a table get all zeros. Acroprint and Tr510 are read by their own code, which
// punch reaches before it checks minLength.
Columns columnsOf(Layout layout)
{
    switch (layout) {
    case Layout::Parite:
        return {{30, 34}, {11, 12}, {14, 15}, {19, 20}, {23, 24}, {26, 27}, 34};
    case Layout::Bks:
        return {{18, 22}, {8, 9}, {6, 7}, {4, 5}, {10, 11}, {12, 13}, 22};
    case Layout::ArexTek:
        return {{1, 6}, {23, 24}, {21, 22}, {17, 20}, {25, 26}, {27, 28}, 28};
    case Layout::Tr530:
        return {{4, 7}, {19, 20}, {16, 17}, {11, 14}, {22, 23}, {25, 26}, 26};
    case Layout::Saho:
        return {{3, 10}, {22, 23}, {20, 21}, {16, 19}, {12, 13}, {14, 15}, 23};
    case Layout::Tmc4:
        return {{1, 4}, {11, 12}, {13, 14}, {15, 18}, {7, 8}, {9, 10}, 18};
    case Layout::Tmc5:
        return {{1, 5}, {11, 12}, {13, 14}, {15, 18}, {7, 8}, {9, 10}, 18};
    case Layout::Tmc6:
        return {{1, 6}, {11, 12}, {13, 14}, {15, 18}, {7, 8}, {9, 10}, 18};
    case Layout::Mh5:
        return {{9, 13}, {15, 16}, {18, 19}, {21, 22}, {24, 25}, {27, 28}, 28};
    case Layout::Mh10:
        return {{11, 18}, {20, 21}, {23, 24}, {26, 27}, {29, 30}, {32, 33}, 33};
    default:
        return {};
    }
}

bool wholeBytes(const Line &r, int a, int b, int *out);

// Day, month, year, hour and minute from their columns; the card is the caller's.
Punch fromColumns(const Line &r, const Columns &c)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    // The year column goes through sourceYear before QDate checks the whole date, so a day that
    // the month lacks is rejected.
    if (!wholeBytes(r, c.year[0], c.year[1], &y) || !wholeBytes(r, c.month[0], c.month[1], &mo) ||
        !wholeBytes(r, c.day[0], c.day[1], &d) || !QDate(sourceYear(y), mo, d).isValid())
        throw PunchError(QStringLiteral("Geçersiz tarih: %1.%2.%3")
                             .arg(col(r, c.day[0], c.day[1]), col(r, c.month[0], c.month[1]),
                                  col(r, c.year[0], c.year[1])));
    // wholeBytes already rejects signs and non-digits, so only the upper bounds need checking
    // here.
    if (!wholeBytes(r, c.hour[0], c.hour[1], &h) || !wholeBytes(r, c.minute[0], c.minute[1], &mi) ||
        h > 23 || mi > 59)
        throw PunchError(QStringLiteral("Geçersiz saat: %1:%2")
                             .arg(col(r, c.hour[0], c.hour[1]), col(r, c.minute[0], c.minute[1])));
    return Punch{0, QDate(sourceYear(y), mo, d), h, mi};
}

bool numberedLayout(Layout l)
{
    return l == Layout::Mh5 || l == Layout::Mh10;
}

// A date or time column: blanks around it allowed, otherwise only digits.
bool wholeBytes(const Line &r, int a, int b, int *out)
{
    // For columns 3 to 5 of "ab 7 x", the blanks on both sides are trimmed and the value is 7. An
    // empty or all-blank column fails, and so does one of more than 9 digits, which keeps v inside
    // an int.
    int i = a - 1;
    int e = qMin(b, r.size);
    while (i < e && isBlank(r.data[i]))
        ++i;
    while (e > i && isBlank(r.data[e - 1]))
        --e;
    if (i >= e || e - i > 9)
        return false;
    int v = 0;
    for (; i < e; ++i) {
        const char ch = r.data[i];
        if (ch < '0' || ch > '9')
            return false;
        v = v * 10 + (ch - '0');
    }
    *out = v;
    return true;
}

// A decimal card column by the leading-number rule: blanks skipped, digits
// taken up to the first character that cannot continue a number; none give 0.
double cardBytes(const Line &r, int a, int b)
{
    // Builds a string for strtod from an optional leading sign, digits and a single point. Blanks
    // are skipped anywhere, so "1 23" reads 123 and " 12.5x" reads 12.5. The stop at 62 characters
    // leaves room for the terminator.
    char buf[64];
    int n = 0;
    bool digits = false, point = false;
    const int e = qMin(b, r.size);
    for (int i = a - 1; i < e && n < 62; ++i) {
        const char ch = r.data[i];
        if (isBlank(ch))
            continue;
        if ((ch == '-' || ch == '+') && n == 0) {
            buf[n++] = ch;
            continue;
        }
        if (ch >= '0' && ch <= '9') {
            buf[n++] = ch;
            digits = true;
            continue;
        }
        if (ch == '.' && !point) {
            buf[n++] = ch;
            point = true;
            continue;
        }
        break;
    }
    buf[n] = 0;
    // Without any digit the value is 0, even when a sign or point was taken.
    return digits ? strtod(buf, nullptr) : 0.0;
}

[[noreturn]] void shortRecord()
{
    throw PunchError(QStringLiteral("Kayıt eksik."));
}

// Turns one source line into the record as the format reads it, then into a
// punch. Returns false for a record the format skips.
class RecordReader
{
public:
    // The column table is fixed for the reader's whole life.
    explicit RecordReader(Layout layout)
        : m_layout(layout)
        , m_cols(columnsOf(layout))
    {
    }

    // The record as read (what YEDEK.TXT keeps).
    Line record(const Line &line) const
    {
        // Acroprint, Mh5, Mh10 and Tr510 keep the whole line. Parite takes the second comma field,
        // with size -1 when it is missing so that punch can report it. All other layouts take the
        // first field.
        Line f[2];
        switch (m_layout) {
        case Layout::Acroprint:
        case Layout::Mh5:
        case Layout::Mh10:
        case Layout::Tr510:
            return line;
        case Layout::Parite:
            if (splitFields(line, f, 2) < 2)
                return {line.data, -1};
            return f[1];
        default:
            splitFields(line, f, 1);
            return f[0];
        }
    }

    bool punch(const Line &line, const Line &rec, Punch *out)
    {
        // Acroprint and Tr510 are handled before the -1 check because they do not use the Parite
        // field.
        if (m_layout == Layout::Acroprint)
            return acroprint(rec, out);
        if (m_layout == Layout::Tr510)
            return tr510(line, out);
        if (rec.size < 0)
            throw PunchError(QStringLiteral("İkinci alan yok."));
        // BKS records that do not start with 130 or 132 are skipped rather than reported as
        // errors.
        if (m_layout == Layout::Bks && !(rec.size >= 3 && (memcmp(rec.data, "130", 3) == 0 ||
                                                           memcmp(rec.data, "132", 3) == 0)))
            return false;
        // The length is checked before fromColumns reads any column.
        if (rec.size < m_cols.minLength)
            shortRecord();
        const Columns &c = m_cols;
        Punch p = fromColumns(rec, c);
        if (m_layout == Layout::Mh10) {
            // The Mh10 card column is passed with base 16.
            p.card = HEX2DEC::ONLUGACEVIR(col(rec, c.card[0], c.card[1]), 16);
        } else if (m_layout == Layout::Mh5) {
            int v = 0;
            // Mh5 cards must be plain digits; any other character is an error.
            if (!wholeBytes(rec, c.card[0], c.card[1], &v))
                throw PunchError(QStringLiteral("Kart numarası sayı değil: ") +
                                 col(rec, c.card[0], c.card[1]));
            p.card = v;
        } else {
            // All remaining layouts read the card by the lenient leading-number rule.
            p.card = cardBytes(rec, c.card[0], c.card[1]);
        }
        checkPunch(p);
        *out = p;
        return true;
    }

private:
    bool tr510(const Line &line, Punch *out)
    {
        // The raw line is used here, not the record. Field 2 holds the card, field 4 the date
        // (year, month and day at fixed offsets 1-4, 6-7 and 9-10) and field 5 the time (hour 1-2,
        // minute 4-5).
        Line f[5];
        if (splitFields(line, f, 5) < 5)
            throw PunchError(QStringLiteral("Alan sayısı eksik."));
        const Line &d = f[3];
        const Line &t = f[4];
        if (d.size < 10 || t.size < 5)
            shortRecord();
        Punch p = punchFromFields(QString(), col(d, 1, 4), col(d, 6, 7), col(d, 9, 10),
                                  col(t, 1, 2), col(t, 4, 5));
        p.card = readCard(QString::fromLatin1(f[1].data, f[1].size));
        checkPunch(p);
        *out = p;
        return true;
    }

    bool acroprint(const Line &rec, Punch *out)
    {
        // A 19-byte line carries a date, which holds for the time lines after it. It only sets
        // m_date and is not a punch.
        if (rec.size == 19) {
            const Punch d =
                punchFromFields(QString(), col(rec, 10, 13), col(rec, 14, 15), col(rec, 16, 17),
                                QStringLiteral("0"), QStringLiteral("0"));
            m_date = d.day;
            return false;
        }
        // Only 30-byte lines are punches, and lines of any other length are skipped. The card
        // comes from columns 10-13 and the time from columns 1-4.
        if (rec.size != 30)
            return false;
        if (!m_date.isValid())
            throw PunchError(QStringLiteral("Saat satırından önce tarih satırı yok."));
        Punch p = punchFromFields(col(rec, 10, 13), QString::number(m_date.year()),
                                  QString::number(m_date.month()), QString::number(m_date.day()),
                                  col(rec, 1, 2), col(rec, 3, 4));
        *out = p;
        return true;
    }

    Layout m_layout;
    Columns m_cols;
    QDate m_date; // the Acroprint date line in force
};

qint64 recordNumber(const Line &l)
{
    // The record number sits in columns 1-7.
    return qint64(readNumber(col(l, 1, 7)));
}

QString counterText(qint64 done, qint64 total, int digits)
{
    static const char *const seps[] = {" / ", " \u2014 ", " \\ ", " | "};
    return padNumber(done, digits) + QString::fromUtf8(seps[(done - 1) % 4]) +
           padNumber(total, digits) + QStringLiteral(" bilgiler aktarılıyor.Lütfen bekleyiniz...");
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

UserMessage deleteFailed(const QString &path)
{
    return {QStringLiteral("Bilgiler programa aktarıldı, fakat %1 dosyası silinemedi. "
                           "Dosyayı silmeden önce bu işlemi tekrarlarsanız aynı bilgiler "
                           "yeniden eklenmez.")
                .arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Uyarı"), UserMessage::Warning};
}

// A dated copy the import leaves beside a file it read in a terminal's
// folder: the read file's name (a pattern), then the moment in this stamp.
struct StampedCopy
{
    QString source;
    QString stamp;
};
// The stamp is a QDateTime format string. Its length (12 or 14) is also the number of digits a
// copy's name ends with.
const StampedCopy BKS_COPY{QStringLiteral("evt-[0-9]{4}\\.txt"), QStringLiteral("ddMMyyHHmmss")};
const StampedCopy NEWREC_COPY{QStringLiteral("NEWREC\\.TXT"), QStringLiteral("ddMMyyyyHHmmss")};

// Copies a file read to its name with the moment's stamp, beside it. The
// start's sweep never reaches a terminal's folder: what a copy cut off there
// left behind goes first.
void stampedCopy(const QString &path, const QDateTime &now, const StampedCopy &copy)
{
    // Patterns for both kinds of copy are built on every call, so a call for one kind also clears
    // leftovers of the other kind in that folder.
    QStringList copies;
    for (const StampedCopy &c : {BKS_COPY, NEWREC_COPY})
        copies << c.source + QStringLiteral("[0-9]{%1}").arg(c.stamp.size());
    const QRegularExpression unfinished = temporaryNames(copies);
    const QDir folder = QFileInfo(path).dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        if (unfinished.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    // The copy's name is the source path with the stamp added, for example NEWREC.TXT followed by
    // 14 digits.
    copyFileSafely(path, path + now.toString(copy.stamp));
}

void removeSource(const QString &path)
{
    // A source that is already gone counts as removed.
    if (QFile::exists(path) && !QFile::remove(path))
        throw UserError(deleteFailed(path));
}

// The records of a file as YEDEK.TXT keeps them, each ended by CR LF: all of
// them or, with the user told, none (the source is then kept).
void appendYedek(const QByteArray &out)
{
    // Nothing is collected when the job keeps no YEDEK records.
    if (out.isEmpty())
        return;
    QString error;
    // The punches are already committed at this point. Because this throws, the callers'
    // removeSource never runs, so the source stays.
    if (!appendFileWhole(findFileNoCase(dataDir(), QStringLiteral("YEDEK.TXT")), out, &error))
        throw UserError(UserMessage{
            QStringLiteral("Bilgiler programa aktarıldı, fakat kopyaları YEDEK.TXT dosyasına "
                           "yazılamadı:\n%1\nKaynak dosya silinmedi; yer açıp bu işlemi "
                           "tekrarlarsanız aynı bilgiler yeniden eklenmez.")
                .arg(error),
            QStringLiteral("Uyarı"), UserMessage::Warning});
}

qint64 readKayitno()
{
    const auto bytes = readFileBytes(findFileNoCase(dataDir(), KAYITNO_FILE));
    // A missing position file gives position 0.
    if (!bytes)
        return 0;
    return qint64(readNumber(firstLine(fromCp1254(*bytes))));
}

void writeKayitno(qint64 n)
{
    const QString path = findFileNoCase(dataDir(), KAYITNO_FILE);
    // The position file is replaced whole.
    if (!writeFileAtomic(path, QByteArray::number(n) + "\r\n"))
        throw ImportError{
            75, QStringLiteral("%1 dosyası yazılamadı.").arg(QDir::toNativeSeparators(path))};
}

qint64 fileLines(const QString &path)
{
    // -1 means unreadable, which is kept apart from 0 for an empty file. Lines are counted after
    // the 0x1A mark is dropped, so a file holding only that mark counts as empty.
    const auto bytes = readFileBytes(path);
    if (!bytes)
        return -1;
    return qint64(splitLines(*bytes).size());
}

Outcome endWith(const FileResult &r)
{
    // Only the counts are carried over, and the message stays empty.
    Outcome o;
    o.added = r.added;
    o.skipped = r.skipped;
    return o;
}

// A file read by the common course; the after-treatment is the caller's.
FileResult readFile(Context &ctx, const QString &name, Layout layout, bool yedek,
                    const QString &status)
{
    const QString path = sourcePath(ctx.terminal.yol, name);
    // A missing path and an unreadable file both give the not-found message.
    const qint64 n = QFileInfo(path).isFile() ? fileLines(path) : -1;
    if (n < 0)
        throw UserError(notFoundMessage(ctx.now.date()));
    // An empty source ends the run quietly and is left as it is, whether or
    // not the format tests for it.
    if (n == 0)
        throw QuietEnd{};
    FileJob job{path, layout, yedek, status};
    return importFile(ctx.db, job, ctx.progress);
}

Outcome monthlyFiles(Context &ctx, bool parite)
{
    // Parite names its file by two-digit month and four-digit year. BKS names it evt- followed by
    // a two-digit year and month.
    auto name = [parite](const QDate &d) {
        return parite ? d.toString(QStringLiteral("MM-yyyy")) + QStringLiteral(".txt")
                      : QStringLiteral("evt-") + d.toString(QStringLiteral("yyMM")) +
                            QStringLiteral(".txt");
    };
    const QDate today = ctx.now.date();
    // Starting from the 1st makes prev the first day of the preceding month, whatever today's day
    // is.
    const QDate prev = QDate(today.year(), today.month(), 1).addMonths(-1);
    Outcome o;

    const QString prevPath = sourcePath(ctx.terminal.yol, name(prev));
    // The previous month is imported without YEDEK records. BKS leaves that file in place, while
    // Parite removes it.
    if (QFileInfo(prevPath).isFile()) {
        const qint64 n = fileLines(prevPath);
        if (n > 0) {
            const FileResult r = importFile(ctx.db,
                                            {prevPath, parite ? Layout::Parite : Layout::Bks, false,
                                             parite ? STATUS_INFO : STATUS_TRANSFER},
                                            ctx.progress);
            o.added += r.added;
            o.skipped += r.skipped;
        }
        // An empty previous month is passed over, and removed where read files are.
        if (parite)
            removeSource(prevPath);
    }

    const QString curPath = sourcePath(ctx.terminal.yol, name(today));
    // The previous month's counts stay in the Outcome beside the message.
    if (!QFileInfo(curPath).isFile()) {
        o.message = UserMessage{QStringLiteral("Transfer edilmiş bilgi bulunamadı."),
                                QStringLiteral("Bilgi yok"), UserMessage::Critical};
        return o;
    }
    // An empty current file ends quietly and stays in place.
    if (fileLines(curPath) == 0)
        return o;
    const FileResult r = importFile(
        ctx.db, {curPath, parite ? Layout::Parite : Layout::Bks, false, STATUS_INFO}, ctx.progress);
    o.added += r.added;
    o.skipped += r.skipped;
    // BKS keeps a stamped copy before the source is removed.
    if (!parite)
        stampedCopy(curPath, ctx.now, BKS_COPY);
    removeSource(curPath);
    return o;
}

Outcome positionFile(Context &ctx, Layout layout)
{
    const QString path = sourcePath(ctx.terminal.yol, QStringLiteral("RECORD.TXT"));
    if (!QFileInfo(path).isFile())
        throw UserError(notFoundMessage(ctx.now.date()));
    FileJob job{path, layout, true, STATUS_TRANSFER};
    // Records up to the stored number are skipped. The last record number is written back only
    // after the import and the YEDEK append succeed.
    job.afterRecord = readKayitno();
    const FileResult r = importFile(ctx.db, job, ctx.progress);
    writeKayitno(r.lastRecordNo);
    return endWith(r);
}

Outcome fileMethod(Context &ctx)
{
    const QString &m = ctx.terminal.model;
    // The fourth argument is not used.
    auto one = [&](const QString &name, Layout layout, bool yedek, bool /*emptyTest*/) {
        return readFile(ctx, name, layout, yedek, STATUS_TRANSFER);
    };
    if (m == QStringLiteral("Parite 6016"))
        return monthlyFiles(ctx, true);
    if (m == QStringLiteral("BKS-4700"))
        return monthlyFiles(ctx, false);
    if (m == QStringLiteral("ArexTek TR3800")) {
        const FileResult r = one(QStringLiteral("DATA.TXT"), Layout::ArexTek, true, false);
        // The source is removed only after importFile returns, so a failed import leaves it in
        // place.
        removeSource(sourcePath(ctx.terminal.yol, QStringLiteral("DATA.TXT")));
        return endWith(r);
    }
    if (m == QStringLiteral("Promag TR-530")) {
        const FileResult r = one(QStringLiteral("temp.hst"), Layout::Tr530, false, true);
        removeSource(sourcePath(ctx.terminal.yol, QStringLiteral("temp.hst")));
        return endWith(r);
    }
    if (m == QStringLiteral("SAHO DM-272")) {
        const QString path = sourcePath(ctx.terminal.yol, QStringLiteral("data.272"));
        const FileResult r = one(QStringLiteral("data.272"), Layout::Saho, true, true);
        // SAHO's file is emptied rather than removed. A failure to open it for truncation is
        // reported as a failed delete.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw UserError(deleteFailed(path));
        return endWith(r);
    }
    if (m.startsWith(QStringLiteral("TMC "))) {
        // Any other model starting with "TMC " is read as Tmc6.
        const Layout l = m == QStringLiteral("TMC 4 HANE")   ? Layout::Tmc4
                         : m == QStringLiteral("TMC 5 HANE") ? Layout::Tmc5
                                                             : Layout::Tmc6;
        const FileResult r = one(QStringLiteral("BILGI.TXT"), l, true, false);
        removeSource(sourcePath(ctx.terminal.yol, QStringLiteral("BILGI.TXT")));
        return endWith(r);
    }
    // "Promag TR-510": today's day file, kept.
    const QString day =
        ctx.now.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".TXT");
    return endWith(one(day, Layout::Tr510, false, false));
}

// QuietEnd gives an empty Outcome, and UserError gives its own message. Other errors become the
// short tick message when inTick is set (importAfterResult) or the general message with an error
// number. Specific types are caught before std::exception.
template <typename F> Outcome guarded(F &&body, bool inTick)
{
    try {
        return body();
    } catch (const QuietEnd &) {
        return {};
    } catch (const UserError &e) {
        return {e.message()};
    } catch (const ImportError &e) {
        return {inTick ? tickErrorMessage(e.description)
                       : generalErrorMessage(e.number, e.description)};
    } catch (const PunchError &e) {
        return {inTick ? tickErrorMessage(e.description())
                       : generalErrorMessage(e.number(), e.description())};
    } catch (const DbError &e) {
        return {inTick ? tickErrorMessage(e.description())
                       : generalErrorMessage(e.number(), e.description())};
    } catch (const std::exception &e) {
        const QString what = QString::fromLocal8Bit(e.what());
        return {inTick ? tickErrorMessage(what) : generalErrorMessage(ErrUnknown, what)};
    }
}

} // namespace

Method methodOf(const QString &model)
{
    // Names match exactly and by case, so "MikroHendese 5 Hane" and "MikroHENDESE 5 Hane
    // Multiport" map to different methods. Unknown models give None.
    static const QList<QPair<QString, Method>> table = {
        {QStringLiteral("Parite 6016"), Method::File},
        {QStringLiteral("BKS-4700"), Method::File},
        {QStringLiteral("MikroHENDESE 10 Hane Multiport"), Method::VendorResult},
        {QStringLiteral("ArexTek TR3800"), Method::File},
        {QStringLiteral("Fingerprint 4"), Method::AttendanceDb},
        {QStringLiteral("Promag TR-530"), Method::File},
        {QStringLiteral("Acroprint"), Method::VendorWait},
        {QStringLiteral("MikroHENDESE 5 Hane Multiport"), Method::VendorResult},
        {QStringLiteral("MikroHendese 5 Hane ver 1.9"), Method::VendorResult},
        {QStringLiteral("SAHO DM-272"), Method::File},
        {QStringLiteral("MikroHendese"), Method::Position},
        {QStringLiteral("MikroHendese 5 Hane"), Method::Position},
        {QStringLiteral("TMC 4 HANE"), Method::File},
        {QStringLiteral("TMC 5 HANE"), Method::File},
        {QStringLiteral("TMC 6 HANE"), Method::File},
        {QStringLiteral("Promag TR-510"), Method::File},
    };
    for (const auto &row : table)
        if (row.first == model)
            return row.second;
    return Method::None;
}

FileResult importFile(Database &db, const FileJob &job, const Progress &progress)
{
    const auto bytes = readFileBytes(job.path);
    if (!bytes)
        throw UserError(notFoundMessage(QDate::currentDate()));
    const std::vector<Line> lines = splitLines(*bytes);
    FileResult result;
    result.lines = qint64(lines.size());
    const bool numbered = numberedLayout(job.layout);
    qint64 after = job.afterRecord;
    // For numbered layouts, the last line's number is the file's last record number, or 0 when
    // there are no lines.
    if (numbered && !lines.empty())
        result.lastRecordNo = recordNumber(lines.back());
    // A record file numbered anew ends below the remembered position: read it
    // from its start; the insertion rule skips what is already stored.
    if (after > 0 && result.lastRecordNo < after)
        after = 0;

    const qint64 total = result.lines;
    progress.start(int(qMin<qint64>(total, INT_MAX)), job.status);
    // With 10000 lines the bar moves every 50 lines. Under 200 lines it moves on every line.
    const qint64 every = qMax<qint64>(1, total / 200);

    QByteArray yedek;
    if (job.yedek)
        yedek.reserve(bytes->size() + qsizetype(lines.size()) * 2);
    RecordReader reader(job.layout);
    {
        // Commit happens only after the last line, so a throw from any line leaves the block
        // uncommitted.
        Transaction tx(db);
        PunchInserter inserter(db);
        qint64 i = 0;
        for (const Line &line : lines) {
            ++i;
            const Line rec = reader.record(line);
            // Every line's record is kept, including blank, skipped and already-stored ones. A
            // missing Parite field adds only the line end.
            if (job.yedek)
                yedek.append(rec.data, qMax(0, rec.size)).append("\r\n", 2);
            // A blank line is no record (a numbered one counts as number 0).
            const bool skipBlank = allBlank(line);
            const bool beforePosition = after >= 0 && numbered && recordNumber(line) <= after;
            if (!skipBlank && !beforePosition) {
                Punch p;
                try {
                    if (reader.punch(line, rec, &p))
                        inserter.HAREKETEKLE(p);
                } catch (const PunchError &e) {
                    // The number and line are 1-based, and the error ends the whole file before
                    // commit.
                    throw ImportError{e.number(),
                                      QStringLiteral("%1 dosyasının %2. satırı okunamadı: %3")
                                          .arg(fileName(job.path))
                                          .arg(i)
                                          .arg(e.description())};
                }
            }
            // A counter job updates the text on every line.
            if (job.counterDigits > 0)
                progress.advance(int(i), counterText(i, total, job.counterDigits));
            else if (i % every == 0 || i == total)
                progress.advance(int(i));
        }
        result.added = inserter.added();
        result.skipped = inserter.skipped();
        tx.commit();
    }
    // Runs after the transaction has been committed and closed.
    appendYedek(yedek);
    return result;
}

Outcome runDirect(Context &ctx)
{
    return guarded(
        [&]() -> Outcome {
            switch (methodOf(ctx.terminal.model)) {
            case Method::File:
                return fileMethod(ctx);
            case Method::Position:
                return positionFile(ctx, ctx.terminal.model == QStringLiteral("MikroHendese")
                                             ? Layout::Mh10
                                             : Layout::Mh5);
            case Method::AttendanceDb:
                return importAttendanceDb(ctx);
            default:
                return {noSoftwareMessage()};
            }
        },
        false);
}

Outcome importAfterResult(Context &ctx)
{
    return guarded(
        [&]() -> Outcome {
            const QString &m = ctx.terminal.model;
            // A missing NEWREC.TXT gives an empty Outcome, with no message.
            if (m == QStringLiteral("MikroHENDESE 5 Hane Multiport")) {
                const QString path = sourcePath(ctx.terminal.yol, QStringLiteral("NEWREC.TXT"));
                if (!QFileInfo(path).isFile())
                    return {};
                FileJob job{path, Layout::Mh5, true, STATUS_INFO, 5};
                const FileResult r = importFile(ctx.db, job, ctx.progress);
                stampedCopy(path, ctx.now, NEWREC_COPY);
                removeSource(path);
                return endWith(r);
            }
            const bool ten = m == QStringLiteral("MikroHENDESE 10 Hane Multiport");
            const QString path = sourcePath(ctx.terminal.yol, QStringLiteral("RECORD.TXT"));
            if (!QFileInfo(path).isFile()) {
                Outcome o;
                o.keepOpen = true; // nothing came; the window waits to be closed
                return o;
            }
            FileJob job{path, ten ? Layout::Mh10 : Layout::Mh5, true,
                        ten ? STATUS_INFO : STATUS_TRANSFER, ten ? 4 : 0};
            return endWith(importFile(ctx.db, job, ctx.progress));
        },
        true);
}

Outcome importAfterWait(Context &ctx)
{
    return guarded(
        [&]() -> Outcome {
            const QString path = sourcePath(ctx.terminal.yol, QStringLiteral("DATALOG.DAT"));
            if (!QFileInfo(path).isFile())
                throw UserError(notFoundMessage(ctx.now.date()));
            // An unreadable file (-1 lines) passes this test and reaches importFile, which reports
            // it as not found.
            if (QFileInfo(path).size() == 0 || fileLines(path) == 0)
                return {UserMessage{QStringLiteral("Bilgi yok ya da bağlantı kopuk"), QString(),
                                    UserMessage::None}};
            FileJob job{path, Layout::Acroprint, true, STATUS_TRANSFER};
            Outcome o = endWith(importFile(ctx.db, job, ctx.progress));
            // After the import the vendor program is started again with -r. A start failure
            // replaces the message, but the counts stay.
            if (auto failed = startVendor(ctx.terminal,
                                          {QStringLiteral("acrocomm.exe"), {QStringLiteral("-r")}}))
                o.message = failed;
            return o;
        },
        false);
}

std::optional<VendorCall> vendorCall(const Terminal &t)
{
    // The terminal number is zero-padded to 3 digits, for example 7 becomes "007".
    const QString no = padNumber(qint64(readNumber(t.no)), 3);
    if (t.model == QStringLiteral("MikroHENDESE 10 Hane Multiport") ||
        t.model == QStringLiteral("MikroHENDESE 5 Hane Multiport"))
        return VendorCall{QStringLiteral("Multiport.EXE"), {QStringLiteral("T"), no}};
    if (t.model == QStringLiteral("MikroHendese 5 Hane ver 1.9"))
        return VendorCall{QStringLiteral("PDKSMONITOR.EXE"),
                          {QStringLiteral("T"), QStringLiteral("D")}};
    if (t.model == QStringLiteral("Acroprint"))
        return VendorCall{QStringLiteral("acrocomm.exe"),
                          {QStringLiteral("-s"), QStringLiteral("-ec:\\acrocomm\\Datalog.dat")}};
    return std::nullopt;
}

std::optional<UserMessage> startVendor(const Terminal &t, const VendorCall &call)
{
    // The program is looked up in the terminal's folder, started detached with that folder as
    // working directory, and not waited for.
    const QString program = sourcePath(t.yol, call.program);
    if (!QFileInfo(program).isFile())
        return notFoundMessage(QDate::currentDate());
    // An argument list, never a command line through a shell.
    if (!QProcess::startDetached(program, call.arguments, QFileInfo(program).absolutePath()))
        return generalErrorMessage(
            53,
            QStringLiteral("%1 programı başlatılamadı.").arg(QDir::toNativeSeparators(program)));
    return std::nullopt;
}

void deleteResultFile(const QString &folder)
{
    const QString path = sourcePath(folder, QStringLiteral("RETURN.TXT"));
    if (QFileInfo(path).isFile())
        QFile::remove(path);
}

std::optional<int> readResultFile(const QString &folder)
{
    const QString path = sourcePath(folder, QStringLiteral("RETURN.TXT"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads at most 64 bytes and keeps the trimmed first line.
    const QString text = firstLine(QString::fromLatin1(f.read(64))).trimmed();
    // A file the program has created but not yet written is no result yet
    // (read as 0 it would pass for a communication error).
    const QString digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    // An optional leading minus followed by a digit is required. "-2" gives -2, while an empty
    // text or "x" gives no result.
    if (digits.isEmpty() || !digits.at(0).isDigit())
        return std::nullopt;
    return int(readNumber(text));
}

std::optional<UserMessage> resultMessage(int code)
{
    // Codes -2, -1 and 0 are the failures. Any other code gives no message.
    switch (code) {
    case -1:
        return UserMessage{QStringLiteral("Dosya hatası oluştu. Daha sonra tekrar deneyiniz."),
                           QStringLiteral("Dosya Hatası"), UserMessage::Critical};
    case 0:
        return UserMessage{QStringLiteral("Haberleşme hatası oluştu. Daha sonra tekrar deneyiniz."),
                           QStringLiteral("Haberleşme Hatası"), UserMessage::Critical};
    case -2:
        return UserMessage{QStringLiteral("Yetersiz bellek. Daha sonra tekrar deneyiniz."),
                           QStringLiteral("Yetersiz bellek"), UserMessage::Critical};
    default:
        return std::nullopt;
    }
}

std::optional<QString> largeNewrecQuestion(const QString &folder)
{
    const QFileInfo info(sourcePath(folder, QStringLiteral("NEWREC.TXT")));
    // Only a file above 150000 bytes asks. Its size is shown in whole KB.
    if (!info.isFile() || info.size() <= 150000)
        return std::nullopt;
    return QStringLiteral("İletişim dosyasında ") + QString::number(info.size() / 1024) +
           QStringLiteral(" KB bilgi var.\nEğer yeni bir kurulum ise işleme devam edebilirsiniz.\n"
                          "Fakat bir güncelleme yapıldıysa önceden alınmış bilgilerde programa "
                          "aktarılacaktır.\n\nİşlemi sürdürmek istiyor musunuz?\n\nDaha fazla "
                          "bilgi için satıcınıza başvurun.");
}

int resultWaitSeconds()
{
    // The wait is at least 1 second, with a default of 600. The Acroprint wait below may be 0.
    return qMax(1,
                Settings::value(QStringLiteral("TerminalImport/resultWaitSeconds"), 600).toInt());
}

int acroprintWaitSeconds()
{
    return qMax(
        0, Settings::value(QStringLiteral("TerminalImport/acroprintWaitSeconds"), 600).toInt());
}

UserMessage resultTimeoutMessage(int seconds)
{
    return {QStringLiteral("İletişim programından %1 saniye içinde sonuç alınamadı. "
                           "Daha sonra tekrar deneyiniz.")
                .arg(seconds),
            QStringLiteral("Haberleşme Hatası"), UserMessage::Critical};
}

UserMessage noSoftwareMessage()
{
    return {QStringLiteral("Seçmiz olduğunuz terminal ile ilgili transfer\nyazılımı mevcut "
                           "değildir. Daha fazla bilgi için\nsatıcı firmaya başvurunuz."),
            QStringLiteral("Uyarı"), UserMessage::Information};
}

UserMessage generalErrorMessage(int number, const QString &description)
{
    return {QStringLiteral("Programın çalışmasında bir hata oluştu.Hata kodu:") +
                QString::number(number) + QStringLiteral("\nHata açıklaması :") + description +
                QStringLiteral("\nHata kodunu satıcınıza bildiriniz."),
            QString(), UserMessage::None};
}

UserMessage tickErrorMessage(const QString &description)
{
    return {QStringLiteral("Bilinmeyen bir hata oluştu. Hata açıklaması:") + description,
            QStringLiteral("Hata"), UserMessage::Warning};
}

Outcome runDirect(const Terminal &t, const Progress &progress)
{
    // Each wrapper opens its own database for the call and builds the Context around it.
    Database pdks = openDb(PDKS_MDB);
    Context ctx{pdks, t, progress};
    return runDirect(ctx);
}

Outcome importAfterResult(const Terminal &t, const Progress &progress)
{
    Database pdks = openDb(PDKS_MDB);
    Context ctx{pdks, t, progress};
    return importAfterResult(ctx);
}

Outcome importAfterWait(const Terminal &t, const Progress &progress)
{
    Database pdks = openDb(PDKS_MDB);
    Context ctx{pdks, t, progress};
    return importAfterWait(ctx);
}

QStringList importWrittenNames()
{
    // Names the files the import writes: the position file by its exact name, and the stamped
    // copies of ATT2000_FILE.
    return exactNames({KAYITNO_FILE}) +
           QStringList{QRegularExpression::escape(ATT2000_FILE) +
                       QStringLiteral("[0-9]{%1}").arg(ATT2000_COPY_STAMP.size())};
}

} // namespace pdks::TerminalImport
