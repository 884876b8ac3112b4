#pragma once

// The daily exception lists: every selected person's every day of the period
// computed, one row per person-day that meets the list's test. The members
// differ in their test, their fields, the employment test (EKSIKKART only)
// and the two closing rows with the row count (all but GELENLER).

#include "reports/reportrun.h"

namespace pdks {

class ExceptionList : public ReportRoutine
{
public:
    enum Kind { Gelenler, Gelmeyenler, GecKalanlar, ErkenCikanlar, FazlaMesai, Mazeret, EksikKart };
    explicit ExceptionList(Kind kind)
        : m_kind(kind)
    {
    }
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void day(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

    // The list's test of one computed day.
    bool qualifies(const PUANTAJSONUCU &r) const;

private:
    QString dayText(const QDate &day) const;
    Kind m_kind;
    qint64 m_excuse = 0; // MAZERET: the chosen excuse type; 0 = "(Hepsi)"
    RowWriter *m_rows = nullptr;
    QVariant m_start, m_end;
    QDate m_firstDay;
    QStringList m_days;
};

struct GELENLERRAPORU : ExceptionList
{
    GELENLERRAPORU()
        : ExceptionList(Gelenler)
    {
    }
};
struct GELMEYENLERRAPORU : ExceptionList
{
    GELMEYENLERRAPORU()
        : ExceptionList(Gelmeyenler)
    {
    }
};
struct GECKALANLARRAPORU : ExceptionList
{
    GECKALANLARRAPORU()
        : ExceptionList(GecKalanlar)
    {
    }
};
struct ERKENCIKANLARRAPORU : ExceptionList
{
    ERKENCIKANLARRAPORU()
        : ExceptionList(ErkenCikanlar)
    {
    }
};
struct FAZLAMESAIYAPANLARRAPORU : ExceptionList
{
    FAZLAMESAIYAPANLARRAPORU()
        : ExceptionList(FazlaMesai)
    {
    }
};
struct MAZERETRAPORU : ExceptionList
{
    MAZERETRAPORU()
        : ExceptionList(Mazeret)
    {
    }
};
struct EKSIKKARTBASANLARRAPORU : ExceptionList
{
    EKSIKKARTBASANLARRAPORU()
        : ExceptionList(EksikKart)
    {
    }
};

// "HH:MM" of the time of day of a moment; empty when there is none.
QString momentClock(Moment m);
// A text cut or padded with blanks on the right to exactly n characters.
QString fixedWidth(const QString &s, int n);

} // namespace pdks
