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
    return B::padCut(r.VT_MAZERET, 25, 25);
}

// Entry and exit of a pair (first punch 1..9); the exit is blank when the
// day's punches end on the entry.
QString pairCells(const PUANTAJSONUCU &r, int entry)
{
    const auto punch = [&r](int n) {
        return n <= r.VT_HAREKETSAYISI && n <= 10 ? B::punch(r.hareketler[size_t(n - 1)])
                                                  : B::BLANK_CELL;
    };
    return punch(entry) + B::SEP + punch(entry + 1);
}

QString mcWork(const PUANTAJSONUCU &r, qint64 seconds)
{
    return r.mcCalismaSet ? B::time0(seconds) : B::BLANK_CELL;
}

} // namespace

DayKind dayKind(const PUANTAJSONUCU &r)
{
    const bool punched = r.VT_HAREKETSAYISI > 0;
    if (r.VT_TATILMI != 0)
        return punched ? DayKind::HolidayPunched : DayKind::HolidayNoPunch;
    if (punched)
        return DayKind::Punched;
    return r.VT_MAZERET.isEmpty() ? DayKind::Absent : DayKind::Excused;
}

// --- TimesheetLayout

QString TimesheetLayout::rule(Width w)
{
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
    s += t.metin(DONEMFM3) + QStringLiteral(" |                           |");
    for (Donem d : {DONEMUCRETLIMCSURE, DONEMUCRETSIZMCSURE, DONEMMAZERETLIIKENUCRETLICALISMA,
                    DONEMMAZERETLIIKENUCRETSIZCALISMA})
        put(d);
    return s;
}

QStringList TimesheetLayout::dayCountLines(const PeriodTotals &t)
{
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
    m_block.line(personLine(m_width, first)).line(r).line(columnTitles(m_width)).line(r);
}

void TimesheetLayout::day(const PUANTAJSONUCU &r)
{
    const QString blank = B::BLANK_CELL;
    const DayKind kind = dayKind(r);
    const bool punched = kind == DayKind::Punched || kind == DayKind::HolidayPunched;
    const bool holiday = kind == DayKind::HolidayPunched || kind == DayKind::HolidayNoPunch;

    QString pair;
    if (punched)
        pair = pairCells(r, 1);
    else if (kind == DayKind::Absent)
        pair = B::ABSENT_PAIR;
    else
        pair = B::EMPTY_PAIR;

    // Durations by the kind of the day.
    const QString toplam = punched ? B::time0(r.toplam) : blank;
    const QString normal = kind == DayKind::Punched ? B::time0(r.normal) : blank;
    const QString vht = holiday ? B::time(r.vht) : blank;
    const bool borcShown =
        kind == DayKind::Punched || kind == DayKind::HolidayNoPunch || kind == DayKind::Absent;
    const QString borc = borcShown ? B::time0(r.borc) : blank;
    const QString fm1 = punched ? B::time0(r.fm1) : blank;
    const QString fm2 = punched ? B::time0(r.fm2) : blank;
    const QString fm3 = punched ? B::time0(r.fm3) : blank;

    QStringList cells{B::date(r.day), pair, toplam, normal, vht};
    if (m_width == Detailed) {
        const bool working = kind == DayKind::Punched;
        cells << (working ? B::time0(r.gecKalma) : blank)
              << (working ? B::time0(r.erkenCikma) : blank);
    }
    cells << borc << fm1 << fm2 << fm3 << excuseCell(r);
    if (m_width == Detailed) {
        cells << B::time0(r.ucretliMcSure) << B::time0(r.ucretsizMcSure)
              << mcWork(r, r.mcUcretliCalisma) << mcWork(r, r.mcUcretsizCalisma);
        m_block.line(cells.join(B::SEP) + QStringLiteral(" |"));
    } else {
        m_block.row(cells);
    }

    // A line for each further pair of punches.
    const QString noExcuse(25, QLatin1Char(' '));
    for (int entry = 3; entry <= 9 && r.VT_HAREKETSAYISI > entry - 1; entry += 2) {
        QStringList p{B::BLANK_DATE, pairCells(r, entry)};
        const int blanks = m_width == Plain ? 7 : 9;
        for (int i = 0; i < blanks; ++i)
            p << blank;
        p << noExcuse;
        if (m_width == Detailed) {
            p << blank << blank << blank << blank;
            m_block.line(p.join(B::SEP) + QStringLiteral(" |"));
        } else {
            m_block.row(p);
        }
    }
}

void TimesheetLayout::closing(const PeriodTotals &t)
{
    const QString r = rule(m_width);
    m_block.line(r).line(totalsLine(m_width, t)).line(r);
    for (const QString &l : dayCountLines(t))
        m_block.line(l);
}

// --- The two reports

ReportShape PUANTAJRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = m_table;
    s.templateName = m_table;
    s.zeroTotalsPerPerson = true;
    s.listed = ReportShape::NoListedRows;
    return s;
}

void PUANTAJRAPORU::begin(ReportRun &run)
{
    m_rows = &run.writer({"BASLAMATARIHI", "BITISTARIHI", "SATIR"});
    m_start = reportDate(run.criteria().start);
    m_end = reportDate(run.criteria().end);
}

void PUANTAJRAPORU::person(ReportRun &, const SelectedPerson &)
{
    m_layout.take();
    m_headed = false;
}

void PUANTAJRAPORU::day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    if (!m_headed) {
        m_layout.heading(r);
        m_headed = true;
    }
    m_layout.day(r);
}

void PUANTAJRAPORU::personEnd(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    m_layout.closing(r.totals);
    m_rows->add({m_start, m_end, m_layout.take()});
    m_headed = false;
}

} // namespace pdks
