#pragma once

// The timesheet (PUANTAJ) and the detailed timesheet (DETAYLIPUANTAJ): one
// fixed-width text block per person, one row each, lines ended by CR LF. The
// detailed one widens the day table by lateness, early leaving and the four
// excuse-time columns.

#include "reports/reportrun.h"
#include "reports/textblock.h"

namespace pdks {

// How a day is laid out, decided in this order: a holiday without punches, a
// holiday with punches, another day with punches, a day without punches that
// has an excuse (or lies outside the employment), an absence.
enum class DayKind { HolidayNoPunch, HolidayPunched, Punched, Excused, Absent };
DayKind dayKind(const PUANTAJSONUCU &r);

// One person's timesheet block.
class TimesheetLayout
{
public:
    enum Width { Plain, Detailed };
    explicit TimesheetLayout(Width w)
        : m_width(w)
    {
    }

    // The person line, a rule, the column titles and a rule, from the
    // person's first day of the period.
    void heading(const PUANTAJSONUCU &first);
    static constexpr int HEADING_LINES = 4;
    // The day line and its pair lines.
    void day(const PUANTAJSONUCU &r);
    // Whether a line of a block is a day line: it opens with the date.
    static bool opensDay(const QString &line);
    // A rule, the totals line, a rule and the three day-count lines.
    void closing(const PeriodTotals &t);
    QString take() { return m_block.take(); }

    static QString rule(Width w);
    static QString columnTitles(Width w);
    static QString personLine(Width w, const PUANTAJSONUCU &r);
    static QString totalsLine(Width w, const PeriodTotals &t);
    static QStringList dayCountLines(const PeriodTotals &t);

private:
    const QString &dateCell(const QDate &day); // made once per day of the run
    Width m_width;
    TextBlock m_block{TextBlock::CrLf};
    QHash<qint64, QString> m_dates;
};

class PUANTAJRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void day(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

protected:
    explicit PUANTAJRAPORU(TimesheetLayout::Width w, const char *table)
        : m_layout(w)
        , m_table(QString::fromLatin1(table))
    {
    }

public:
    PUANTAJRAPORU()
        : PUANTAJRAPORU(TimesheetLayout::Plain, "PUANTAJ")
    {
    }

private:
    TimesheetLayout m_layout;
    QString m_table;
    RowWriter *m_rows = nullptr;
    QVariant m_start, m_end;
    bool m_headed = false;
};

class DETAYLIPUANTAJRAPORU : public PUANTAJRAPORU
{
public:
    DETAYLIPUANTAJRAPORU()
        : PUANTAJRAPORU(TimesheetLayout::Detailed, "DETAYLIPUANTAJ")
    {
    }
};

} // namespace pdks
