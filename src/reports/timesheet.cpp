/*
 * Lays out the per-person timesheet as one text block. A heading is written from the first day,
 * then one or more lines per day, then a rule, the totals line and the day counts. PUANTAJRAPORU
 * drives the layout: person() clears it, day() writes the heading once and then each day's lines,
 * and personEnd() closes the block and writes it as the SATIR of one row. The plain and detailed
 * widths differ only in which columns appear and whether short values are filled out. dayKind
 * decides which duration cells each day shows.
 */
#include "reports/timesheet.h"

#include "reports/reportfmt.h"

namespace pdks {

namespace {

using B = TextBlock;

QString dashes(int n)
{
    return QString(n, QLatin1Char('-'));
}

// The excuse column: the name followed by blanks, cut to 25.
QString excuseCell(const PUANTAJSONUCU &r)
{
    // The value plus 25 blanks, cut to 25, always gives exactly 25 characters whatever the excuse
    // name's length.
    return B::padCut(r.VT_MAZERET, 25, 25);
}

// Entry and exit of a pair (first punch 1..9); the exit is blank when the
// day's punches end on the entry.
QString pairCells(const PUANTAJSONUCU &r, int entry)
{
    const auto punch = [&r](int n) {
        // Punch n is shown only if the day has at least n punches and n is at most 10, and it is
        // read from index n-1. With 3 punches, entry 3 shows punch 3 and a blank exit.
        return n <= r.VT_HAREKETSAYISI && n <= 10 ? B::punch(r.hareketler[size_t(n - 1)])
                                                  : B::BLANK_CELL;
    };
    return punch(entry) + B::SEP + punch(entry + 1);
}

} // namespace

DayKind dayKind(const PUANTAJSONUCU &r)
{
    const bool punched = r.VT_HAREKETSAYISI > 0;
    // The holiday test comes first, so a holiday with punches is HolidayPunched and never Punched.
    // The excuse decides only days that have neither a holiday nor punches.
    if (r.VT_TATILMI != 0)
        return punched ? DayKind::HolidayPunched : DayKind::HolidayNoPunch;
    if (punched)
        return DayKind::Punched;
    return r.VT_MAZERET.isEmpty() ? DayKind::Absent : DayKind::Excused;
}

// --- TimesheetLayout

QString TimesheetLayout::rule(Width w)
{
    // The plain rule is 15 + 9×8 + 37 = 124 characters wide. The detailed one is 15 + 11×8 + 28 +
    // 4×8 + 1 = 164 characters, ending in '+'.
    QString s = dashes(15);
    const int columns = w == Plain ? 9 : 11;
    for (int i = 0; i < columns; ++i)
        s += QLatin1Char('+') + dashes(7);
    if (w == Plain)
        return s + QLatin1Char('+') + dashes(36);
    s += QLatin1Char('+') + dashes(27);
    for (int i = 0; i < 4; ++i)
        s += QLatin1Char('+') + dashes(7);
    return s + QLatin1Char('+');
}

QString TimesheetLayout::columnTitles(Width w)
{
    if (w == Plain)
        return QStringLiteral("  TARİH        | GİRİŞ | ÇIKIŞ | TOPLAM| NORMAL|  VHT  |  BORC |  "
                              "FM1  |  FM2  |  FM3  |  MAZERET");
    return QStringLiteral("    TARİH      | GİRİŞ | ÇIKIŞ | TOPLAM| NORMAL|  VHT  |GEÇ KL.|ERK.ÇK."
                          "|  BORC |  FM1  |  FM2  |  FM3  |        MAZERET            |U.Lİ S."
                          "|Ü.SİZ S|M.Ç.ÜLİ|M.Ç.ÜSZ|");
}

QString TimesheetLayout::personLine(Width w, const PUANTAJSONUCU &r)
{
    // The plain block runs short values together (the value and a few blanks);
    // the detailed one gives every value its full width.
    const auto cell = [w](const QString &v, int pad, int width) {
        // With the plain width, "Ali Veli" gives an 8 + 20 = 28 character cell. With the detailed
        // width it is filled to 40.
        return w == Plain ? B::padCut(v, pad, width) : B::field(v, width);
    };
    return QStringLiteral("AD SOYAD:") + cell(r.VT_ADSOYAD, 20, 40) + QStringLiteral("GRUP:") +
           cell(r.VT_GRUPADI, 15, 25) + QStringLiteral("KART NUMARASI:") +
           cell(r.VT_KARTNO, 13, 15) + QStringLiteral("SİCİL NUMARASI:") +
           cell(r.VT_SICILNO, 13, 15);
}

QString TimesheetLayout::totalsLine(Width w, const PeriodTotals &t)
{
    // The texts are neither cut nor filled: a total of 1000 hours or more
    // moves the later bars to the right.
    QString s = QStringLiteral("               |       |       |");
    // Each total is followed by " |", so the bars line up only while every text keeps its usual
    // length.
    const auto put = [&s, &t](Donem d) { s += t.metin(d) + QStringLiteral(" |"); };
    if (w == Plain) {
        for (Donem d :
             {DONEMTOPLAM, DONEMNORMAL, DONEMVHT, DONEMBORC, DONEMFM1, DONEMFM2, DONEMFM3})
            put(d);
        return s;
    }
    for (Donem d : {DONEMTOPLAM, DONEMNORMAL, DONEMVHT, DONEMGECKALMA, DONEMERKENCIKMA, DONEMBORC,
                    DONEMFM1, DONEMFM2})
        put(d);
    // In the detailed line, FM3 is followed by an empty 27-character excuse column before the MC
    // totals.
    s += t.metin(DONEMFM3) + QStringLiteral(" |                           |");
    for (Donem d : {DONEMUCRETLIMCSURE, DONEMUCRETSIZMCSURE, DONEMMAZERETLIIKENUCRETLICALISMA,
                    DONEMMAZERETLIIKENUCRETSIZCALISMA})
        put(d);
    return s;
}

QStringList TimesheetLayout::dayCountLines(const PeriodTotals &t)
{
    // Each count goes through B::count, so a single digit is padded to two.
    return {QStringLiteral("Çalışılan gün sayısı.....:") + B::count(t.metin(DONEMCALISILANGUN)) +
                QStringLiteral("  Hafta tatili gün sayısı....:") + B::count(t.metin(DONEMHTGUN)),
            QStringLiteral("Ücretli MC gün sayısı....:") + B::count(t.metin(DONEMUCRETLIMCGUN)) +
                QStringLiteral("  Ücretsiz MC gün sayısı.....:") +
                B::count(t.metin(DONEMUCRETSIZMCGUN)),
            QStringLiteral("Devamsız gün sayısı......:") + B::count(t.metin(DONEMDEVAMSIZGUN))};
}

void TimesheetLayout::heading(const PUANTAJSONUCU &first)
{
    const QString r = rule(m_width);
    // The person line, rule, titles and rule are written in this order above the first day line.
    m_block.line(personLine(m_width, first)).line(r).line(columnTitles(m_width)).line(r);
}

namespace {

// One line of cells joined by " | ", written in place: a run lays out tens
// of thousands of day lines.
class LineWriter
{
public:
    explicit LineWriter(QString &out)
        : m_out(out)
    {
    }
    void cell(const QString &c)
    {
        sep();
        m_out += c;
    }
    void blank() { cell(B::BLANK_CELL); }
    // "HH:MM" always, or blank when it reads 00:00.
    void time(qint64 seconds, bool blankWhenZero)
    {
        sep();
        const qint64 minutes = seconds / 60;
        // blankWhenZero is false only for the holiday VHT cell, which shows "00:00" rather than
        // blanks.
        if (blankWhenZero && minutes == 0) {
            m_out += B::BLANK_CELL;
            return;
        }
        // Negative values, and values of 100 hours or more, fall back to B::time. Everything else
        // is built from two-digit hours and minutes directly, so 5430 seconds is 90 minutes and
        // gives "01:30".
        if (seconds < 0 || minutes >= 100 * 60) {
            m_out += B::time(seconds);
            return;
        }
        const int h = int(minutes / 60), m = int(minutes % 60);
        const QChar digits[5] = {QChar(u'0' + h / 10), QChar(u'0' + h % 10), QChar(u':'),
                                 QChar(u'0' + m / 10), QChar(u'0' + m % 10)};
        m_out.append(digits, 5);
    }

private:
    void sep()
    {
        // The first cell of the line gets no separator in front of it.
        if (!m_first)
            m_out += B::SEP;
        m_first = false;
    }
    QString &m_out;
    bool m_first = true;
};

} // namespace

const QString &TimesheetLayout::dateCell(const QDate &day)
{
    // Dates are cached by their Julian day, so each date's text is built once for each layout.
    auto it = m_dates.find(day.toJulianDay());
    if (it == m_dates.end())
        it = m_dates.insert(day.toJulianDay(), B::date(day));
    return *it;
}

void TimesheetLayout::day(const PUANTAJSONUCU &r)
{
    const DayKind kind = dayKind(r);
    const bool punched = kind == DayKind::Punched || kind == DayKind::HolidayPunched;
    const bool holiday = kind == DayKind::HolidayPunched || kind == DayKind::HolidayNoPunch;
    const bool working = kind == DayKind::Punched;
    // The BORC cell is shown on working days, on holidays without punches and on absent days. It
    // is blank on punched holidays and on excused days.
    const bool borcShown = working || kind == DayKind::HolidayNoPunch || kind == DayKind::Absent;

    QString line;
    // The reserve is about one line's length at this width, so appending the cells does not
    // reallocate.
    line.reserve(m_width == Plain ? 116 : 166);
    LineWriter w(line);
    w.cell(dateCell(r.day));
    if (punched)
        w.cell(pairCells(r, 1));
    else
        w.cell(kind == DayKind::Absent ? B::ABSENT_PAIR : B::EMPTY_PAIR);

    // Durations by the kind of the day.
    punched ? w.time(r.toplam, true) : w.blank();
    working ? w.time(r.normal, true) : w.blank();
    // VHT is shown on holidays only. It is given the non-blanking form, so a holiday with no VHT
    // still reads "00:00".
    holiday ? w.time(r.vht, false) : w.blank();
    if (m_width == Detailed) {
        working ? w.time(r.gecKalma, true) : w.blank();
        working ? w.time(r.erkenCikma, true) : w.blank();
    }
    borcShown ? w.time(r.borc, true) : w.blank();
    for (qint64 fm : {r.fm1, r.fm2, r.fm3})
        punched ? w.time(fm, true) : w.blank();
    w.cell(excuseCell(r));
    if (m_width == Detailed) {
        // The detailed MC durations are printed on every day whatever its kind. The MC working
        // cells depend only on mcCalismaSet.
        w.time(r.ucretliMcSure, true);
        w.time(r.ucretsizMcSure, true);
        r.mcCalismaSet ? w.time(r.mcUcretliCalisma, true) : w.blank();
        r.mcCalismaSet ? w.time(r.mcUcretsizCalisma, true) : w.blank();
        // The closing " |" lines up with the trailing '+' of the detailed rule.
        line += QStringLiteral(" |");
    }
    m_block.line(line);

    // A line for each further pair of punches.
    const QString noExcuse(25, QLatin1Char(' '));
    // Entries 3, 5, 7 and 9 get a line while the day has at least that many punches. With 5
    // punches there are lines for pairs 3–4 and 5–6, and the second line has a blank exit.
    for (int entry = 3; entry <= 9 && r.VT_HAREKETSAYISI > entry - 1; entry += 2) {
        QStringList p{B::BLANK_DATE, pairCells(r, entry)};
        // The blank cells stand for the plain width's 7 duration columns or the detailed width's
        // 9, from TOPLAM to FM3.
        const int blanks = m_width == Plain ? 7 : 9;
        for (int i = 0; i < blanks; ++i)
            p << B::BLANK_CELL;
        p << noExcuse;
        if (m_width == Detailed) {
            p << B::BLANK_CELL << B::BLANK_CELL << B::BLANK_CELL << B::BLANK_CELL;
            m_block.line(p.join(B::SEP) + QStringLiteral(" |"));
        } else {
            m_block.row(p);
        }
    }
}

bool TimesheetLayout::opensDay(const QString &line)
{
    // A day's first line starts with the date's digits. Continuation lines start with the blank
    // date cell, so this test tells the two apart.
    return !line.isEmpty() && line.at(0).isDigit();
}

void TimesheetLayout::closing(const PeriodTotals &t)
{
    const QString r = rule(m_width);
    // The totals line sits between two rules, and the day counts follow below them.
    m_block.line(r).line(totalsLine(m_width, t)).line(r);
    for (const QString &l : dayCountLines(t))
        m_block.line(l);
}

// --- The two reports

ReportShape PUANTAJRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    // The table's name also serves as the template's name.
    s.table = m_table;
    s.templateName = m_table;
    s.zeroTotalsPerPerson = true;
    // A timesheet adds no listed-person rows to its table.
    s.listed = ReportShape::NoListedRows;
    return s;
}

void PUANTAJRAPORU::begin(ReportRun &run)
{
    // The run owns the writer for the run's whole life, so keeping this pointer in the routine is
    // valid until the run ends.
    m_rows = &run.writer({"BASLAMATARIHI", "BITISTARIHI", "SATIR"});
    m_start = reportDate(run.criteria().start);
    m_end = reportDate(run.criteria().end);
}

void PUANTAJRAPORU::person(ReportRun &, const SelectedPerson &)
{
    // Any text left over from the previous person is discarded before this person's first day.
    m_layout.take();
    m_headed = false;
}

void PUANTAJRAPORU::day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    if (!m_headed) {
        // The heading takes the name, group, card and registration number from the person's first
        // computed day.
        m_layout.heading(r);
        m_headed = true;
    }
    m_layout.day(r);
}

void PUANTAJRAPORU::personEnd(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    m_layout.closing(r.totals);
    // The whole block goes into one row per person, alongside the period's start and end.
    m_rows->add({m_start, m_end, m_layout.take()});
    // Cleared so that the next person's first day writes its own heading.
    m_headed = false;
}

} // namespace pdks
