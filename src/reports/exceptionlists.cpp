/*
 * Implements the seven daily exception lists in one class chosen by a Kind. shape takes the table,
 * the employment test and the closing rows from a per-kind row. begin opens the writer with that
 * kind's fields and builds the day texts of the period once. day runs qualifies on each computed
 * person-day and writes one row in the field order begin chose. The tables in member and begin are
 * both indexed by Kind, so their rows must stay in the enum's order.
 */
#include "reports/exceptionlists.h"

#include "reports/reportfmt.h"

namespace pdks {

// Drops the seconds, so the clock shows whole minutes. A moment 29142 seconds into its day gives
// minute 485, which is passed on as 29100 and shown as "08:05".
QString momentClock(Moment m)
{
    if (m == NO_MOMENT)
        return {};
    const qint64 minute = (m - dayOf(m) * SECONDS_PER_DAY) / 60;
    return hhmm(minute * 60);
}

QString fixedWidth(const QString &s, int n)
{
    // Cutting comes before padding, so the result is always exactly n characters long. For
    // example, "Ayşe" with n = 6 becomes "Ayşe" followed by two blanks.
    return s.left(n).leftJustified(n, QLatin1Char(' '));
}

namespace {

struct Member
{
    const char *table;
    ReportShape::Employment employment;
    bool closingRows;
};

// Indexed directly by Kind with no range check. EKSIKKART is the only member with SkipBefore, and
// GELENLER is the only one without closing rows.
const Member &member(ExceptionList::Kind k)
{
    static const Member members[] = {
        {"GELENLER", ReportShape::NoTest, false},     {"GELMEYENLER", ReportShape::NoTest, true},
        {"GECKALANLAR", ReportShape::NoTest, true},   {"ERKENCIKANLAR", ReportShape::NoTest, true},
        {"FMESAI", ReportShape::NoTest, true},        {"MAZERET", ReportShape::NoTest, true},
        {"EKSIKKART", ReportShape::SkipBefore, true},
    };
    return members[k];
}

QString firstPunch(const PUANTAJSONUCU &r)
{
    // A day with no punches gives an empty entry text.
    return r.VT_HAREKETSAYISI > 0 ? momentClock(r.hareketler[0]) : QString();
}

const QString ZERO = QStringLiteral("00:00");

} // namespace

ReportShape ExceptionList::shape(const ReportCriteria &) const
{
    const Member &m = member(m_kind);
    ReportShape s;
    s.table = QString::fromLatin1(m.table);
    s.templateName = s.table;
    s.course = ReportShape::PerPersonDay;
    s.employment = m.employment;
    s.listed = m.closingRows ? ReportShape::BothRows : ReportShape::NoListedRows;
    s.count = ReportShape::Rows;
    return s;
}

void ExceptionList::begin(ReportRun &run)
{
    // Each row of fields must match the value order of the matching case in day. FazlaMesai puts
    // SICILNO before KARTNO, and EksikKart puts TARIH after KARTNO.
    static const QStringList fields[] = {
        {"BASLAMATARIHI", "BITISTARIHI", "TARIH", "ADSOYAD", "KARTNO", "SICILNO", "GIRIS", "MC",
         "DEPARTMAN"},
        {"BASLAMATARIHI", "BITISTARIHI", "TARIH", "ADSOYAD", "KARTNO", "SICILNO", "DEPARTMAN"},
        {"BASLAMATARIHI", "BITISTARIHI", "TARIH", "ADSOYAD", "KARTNO", "SICILNO", "GECKALMASURESI",
         "STDBASLAMA", "GIRIS", "DEPARTMAN", "MAZERETADI", "MAZERETBASLAMA", "MAZERETBITIS"},
        {"BASLAMATARIHI", "BITISTARIHI", "TARIH", "ADSOYAD", "KARTNO", "SICILNO",
         "ERKENCIKMASURESI", "STDBITIS", "CIKIS", "DEPARTMAN"},
        {"BASLAMATARIHI", "BITISTARIHI", "TARIH", "ADSOYAD", "SICILNO", "KARTNO", "FM1", "FM2",
         "FM3", "DEPARTMAN"},
        {"BASLAMATARIHI", "BITISTARIHI", "TARIH", "AD", "SICILNO", "ISEGIRIS", "MAZERET",
         "DEPARTMAN", "MAZERETBASLAMA", "MAZERETBITIS"},
        {"BASLAMATARIHI", "BITISTARIHI", "AD", "DEPARTMAN", "SICILNO", "KARTNO", "TARIH",
         "HAREKETSAYISI"},
    };
    // The writer pointer is kept so that day can add rows without looking the writer up again.
    m_rows = &run.writer(fields[m_kind]);
    m_excuse = run.criteria().excuse;
    m_start = reportDate(run.criteria().start);
    m_end = reportDate(run.criteria().end);
    m_firstDay = run.criteria().start;
    m_days.clear();
    for (QDate d = run.criteria().start; d <= run.criteria().end; d = d.addDays(1))
        m_days << reportDayText(d);
}

QString ExceptionList::dayText(const QDate &day) const
{
    // Reuses the text made in begin. A day before the start, past the end, or with no valid start
    // is formatted anew. With a start on 1 March, 3 March maps to index 2.
    const qint64 i = m_firstDay.isValid() ? m_firstDay.daysTo(day) : -1;
    return i >= 0 && i < m_days.size() ? m_days[i] : reportDayText(day);
}

bool ExceptionList::qualifies(const PUANTAJSONUCU &r) const
{
    const bool working = r.VT_TATILMI != 1;
    switch (m_kind) {
    case Gelenler:
        return working && r.VT_HAREKETSAYISI > 0;
    case Gelmeyenler:
        // Only the first entry and the excuse are checked, so a day with a later punch but no
        // first entry still counts as not having come.
        return working && r.VT_GIRISCIKIS(1).isEmpty() && r.VT_MAZERET.isEmpty();
    // Only a value above zero counts: a negative one lists no day.
    case GecKalanlar:
        return working && r.gecKalma > 0;
    case ErkenCikanlar:
        return working && r.erkenCikma > 0;
    case FazlaMesai: {
        // A positive value whose clock text is "00:00" lists nothing. This list has no holiday
        // test, so holiday overtime is listed too.
        const auto some = [](qint64 fm) { return fm > 0 && hhmm(fm) != ZERO; };
        return some(r.fm1) || some(r.fm2) || some(r.fm3);
    }
    case Mazeret:
        // With "(Hepsi)", any excuse text counts except an empty one or three blanks. Otherwise
        // only the chosen type's key matches, on holidays as well.
        if (m_excuse == 0)
            return !r.VT_MAZERET.isEmpty() && r.VT_MAZERET != QStringLiteral("   ");
        return r.VT_MAZERETDOSYANO == m_excuse;
    case EksikKart:
        // An odd punch count means a missing entry or exit. A negative odd count has remainder −1
        // in C++, so it is not listed.
        return r.VT_HAREKETSAYISI % 2 == 1;
    }
    return false;
}

void ExceptionList::day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    if (!qualifies(r))
        return;
    const QString tarih = dayText(r.day);
    switch (m_kind) {
    case Gelenler:
        m_rows->add({m_start, m_end, tarih, r.VT_ADSOYAD, r.VT_KARTNO, r.VT_SICILNO, firstPunch(r),
                     r.VT_MAZERET, r.VT_DEPARTMANADI});
        break;
    case Gelmeyenler:
        m_rows->add(
            {m_start, m_end, tarih, r.VT_ADSOYAD, r.VT_KARTNO, r.VT_SICILNO, r.VT_DEPARTMANADI});
        break;
    case GecKalanlar:
        m_rows->add({m_start, m_end, tarih, r.VT_ADSOYAD, r.VT_KARTNO, r.VT_SICILNO,
                     hhmm(r.gecKalma), momentClock(r.VT_STDBASLAMA), firstPunch(r),
                     r.VT_DEPARTMANADI, r.VT_MAZERET, r.VT_MAZERETBASLAMA(), r.VT_MAZERETBITIS()});
        break;
    case ErkenCikanlar:
        m_rows->add({m_start, m_end, tarih, r.VT_ADSOYAD, r.VT_KARTNO, r.VT_SICILNO,
                     hhmm(r.erkenCikma), momentClock(r.VT_STDBITIS), momentClock(r.VT_SONCIKIS),
                     r.VT_DEPARTMANADI});
        break;
    case FazlaMesai:
        m_rows->add({m_start, m_end, tarih, fixedWidth(r.VT_ADSOYAD, 40),
                     fixedWidth(r.VT_SICILNO, 15), fixedWidth(r.VT_KARTNO, 15), hhmm(r.fm1),
                     hhmm(r.fm2), hhmm(r.fm3), r.VT_DEPARTMANADI});
        break;
    case Mazeret:
        m_rows->add({m_start, m_end, tarih, r.VT_ADSOYAD, r.VT_SICILNO, r.VT_ISEGIRIS, r.VT_MAZERET,
                     r.VT_DEPARTMANADI, r.VT_MAZERETBASLAMA(), r.VT_MAZERETBITIS()});
        break;
    case EksikKart:
        m_rows->add({m_start, m_end, r.VT_ADSOYAD, r.VT_DEPARTMANADI, r.VT_SICILNO, r.VT_KARTNO,
                     tarih,
                     QStringLiteral("Tarihinde  %1 defa kart okutmuş.").arg(r.VT_HAREKETSAYISI)});
        break;
    }
}

} // namespace pdks
