/*
 * Builds each selected person's annual leave page as text lines and writes them one row each.
 * leaveBookLines walks up to fifteen yearly service windows from the hire date, sums the days of
 * the leave entries that start in each window, and closes with the totals. YILLIKIZINDEFTERIRAPORU
 * gets the leave database from openOrCreateDb in begin; for each person it reads that person's
 * entries and adds one row per line. The `today` fixed at construction decides where the page
 * stops.
 */
#include "reports/leavebook.h"

#include "common/dbfiles.h"
#include "common/tables.h"
#include "common/timefmt.h"
#include "reports/textblock.h"

namespace pdks {

namespace {

constexpr int WINDOWS = 15;

// Days of leave earned in service window k (1..15).
int earnedIn(int k)
{
    // Windows 1 to 4 earn 14 days each and every later window earns 20.
    return k <= 4 ? 14 : 20;
}

// At least two digits, the sign before them.
QString twoDigits(int n)
{
    return TextBlock::count(QString::number(n));
}

} // namespace

QStringList leaveBookLines(const QString &name, double sicilNo, const QDate &hired,
                           const QList<LeaveEntry> &entries, const QDate &today)
{
    const QString rule(70, QLatin1Char('-'));
    QStringList lines;
    lines << QStringLiteral("Adı Soyadı:") + name + QStringLiteral(" Sicil No:") +
                 TextBlock::number(qint64(sicilNo));
    lines << QStringLiteral("İşe giriş tarihi:") + (hired.isValid() ? showDate(hired) : QString());
    lines << rule;

    int earned = 0, taken = 0;
    // The hire-date test sits in the loop condition, so a person without a hire date gets no year
    // lines and both totals stay 0.
    for (int k = 1; hired.isValid() && k <= WINDOWS; ++k) {
        // Window 1 runs from hire + 365 to hire + 730 days; window k from
        // hire + 365k + 1 to hire + 365(k + 1); both ends included.
        const QDate from = hired.addDays(k == 1 ? 365 : 365 * k + 1);
        const QDate to = hired.addDays(365 * (k + 1));
        int days = 0;
        bool any = false;
        for (const LeaveEntry &e : entries) {
            // An entry counts, with all its days, in the window where it starts, even if it runs
            // past that window's end. An entry that starts before hire + 365 falls in no window at
            // all.
            if (e.BASLAMATARIHI >= from && e.BASLAMATARIHI <= to) {
                days += e.GUN;
                any = true;
            }
        }
        // The year label is the hire year plus k: with hire year Y, window 3 shows Y + 3.
        const int year = hired.year() + k;
        const int e = earnedIn(k);
        const QString label = QLatin1Char(' ') + QString::number(year);
        // A window with entries shows earned, taken and the balance e - days, which is negative
        // when more was taken than earned. A window without entries either ends the page or shows
        // its earned days in full.
        if (any) {
            lines << label + QStringLiteral("|    %1    |   ").arg(e) + twoDigits(days) +
                         QStringLiteral("   |") + twoDigits(e - days) + QStringLiteral(" |");
            earned += e;
            taken += days;
        } else if (today.year() < year) {
            // Breaking here also drops every later window, even one that has entries.
            break;
        } else {
            // The same %1 fills both places, so the earned days also show as the balance.
            lines << label + QStringLiteral("|    %1    |         | %1 |").arg(e);
            earned += e;
        }
    }

    lines << rule;
    lines << QStringLiteral("Toplam Hakedilen Gün:") + TextBlock::number(earned) +
                 QStringLiteral(" Toplam kullanılan izin:") + TextBlock::number(taken) +
                 QStringLiteral(" Bakiye İzin:") + TextBlock::number(earned - taken);
    lines << rule;
    return lines;
}

ReportShape YILLIKIZINDEFTERIRAPORU::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("YILLIKIZINDEFTERI");
    s.templateName = s.table;
    s.course = ReportShape::PerPerson;
    s.employment = ReportShape::NoTest;
    s.listed = ReportShape::NoListedRows;
    return s;
}

void YILLIKIZINDEFTERIRAPORU::begin(ReportRun &run)
{
    m_leave = openOrCreateDb(YILLIKIZIN_MDB);
    // The writer has a single SATIR column, so each text line of a page becomes one row.
    m_rows = &run.writer({"SATIR"});
}

void YILLIKIZINDEFTERIRAPORU::person(ReportRun &, const SelectedPerson &p)
{
    // The person's entries are read again for each person from the database that begin obtained.
    const QStringList lines = leaveBookLines(p.ADSOYAD, p.SICILNO, p.ISEGIRISTARIHI,
                                             leaveEntries(m_leave, p.DOSYANO), m_today);
    for (const QString &l : lines)
        m_rows->add({l});
}

} // namespace pdks
