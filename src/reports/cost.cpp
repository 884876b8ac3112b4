/*
 * Computes the cost report in four steps. shape reads the two charges, creating MALIYET.INI when
 * it is missing. begin resets the totals and warns about any line it could not read. person keeps
 * the insured flag and the salary. day adds the salary share, the meal and the insurance for each
 * worked day, and end writes the single row. begin reads the charges that shape stored, so shape
 * must run first on each run.
 */
#include "reports/cost.h"

#include "common/paths.h"
#include "common/util.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "reports/reportfmt.h"

#include <QLocale>

namespace pdks {

// The Turkish locale reads a comma as the decimal sign and a dot as grouping, so "12,50" gives
// 12.5. On failure *out is left untouched, and readCostCharges relies on this to keep its zero
// default.
bool parseTurkishNumber(const QString &text, double *out)
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    bool ok = false;
    const double v = tr.toDouble(text.trimmed(), &ok);
    if (ok)
        *out = v;
    return ok;
}

CostCharges readCostCharges(const QString &path)
{
    CostCharges c;
    IniFile ini;
    // When the file is missing or cannot be loaded, two "0" lines are written and zero charges are
    // returned with no unreadable lines, so begin shows no warning.
    if (!DOSYAVARMI(path) || !ini.load(path)) {
        ini.parse(QByteArrayLiteral("0\r\n0\r\n"));
        ini.save(path);
        return c;
    }
    double *charges[] = {&c.meal, &c.insurance};
    for (int i = 0; i < 2; ++i) {
        // For example, a file with the single line "15" gives a meal charge of 15, records line
        // "2" as unreadable and leaves the insurance charge at 0.
        if (i >= ini.lines().size() || !parseTurkishNumber(ini.lines()[i], charges[i]))
            c.unreadable << QString::number(i + 1);
    }
    return c;
}

ReportShape MALIYETRAPORU::shape(const ReportCriteria &) const
{
    // The charges are read (or the file made) at the start of every run, also
    // one that selects nobody.
    m_charges = readCostCharges(dataPath(MALIYET_INI));
    ReportShape s;
    s.table = QStringLiteral("MALIYET");
    s.templateName = QStringLiteral("MALIYET");
    s.course = ReportShape::PerPersonDay;
    s.employment = ReportShape::NoTest;
    s.listed = ReportShape::NoListedRows;
    return s;
}

void MALIYETRAPORU::begin(ReportRun &run)
{
    m_days = m_labour = m_meal = m_insurance = 0;
    if (!m_charges.unreadable.isEmpty()) {
        // With both lines unreadable, the join gives "1. ve 2", which the template completes as
        // "1. ve 2. satırı".
        run.setMessage({QStringLiteral("%1 dosyasının %2. satırı okunamadı; değer 0 sayıldı.")
                            .arg(MALIYET_INI, m_charges.unreadable.join(QStringLiteral(". ve "))),
                        QStringLiteral("Uyarı"), UserMessage::Warning});
    }
}

void MALIYETRAPORU::person(ReportRun &, const SelectedPerson &p)
{
    const QVariant ssk = p.value(QStringLiteral("SSK"));
    m_insured = !ssk.isNull() && !ssk.toString().isEmpty();
    m_salary = p.value(QStringLiteral("MAAS")).toDouble();
}

void MALIYETRAPORU::day(ReportRun &, const SelectedPerson &, const PUANTAJSONUCU &r)
{
    // A holiday, or a day with no punches, adds nothing at all, not even a day.
    if (r.VT_TATILMI == 1 || r.VT_HAREKETSAYISI <= 0)
        return;
    m_days += 1;
    // Overtime of type 1 doubles the meal; a negative value is none.
    m_meal += r.fm1 > 0 ? 2 * m_charges.meal : m_charges.meal;
    if (m_insured)
        m_insurance += m_charges.insurance;
    // A salary of 3000 adds 100 for each worked day.
    m_labour += m_salary / 30;
}

void MALIYETRAPORU::end(ReportRun &run)
{
    // The row names the period's last day.
    run.writer({"BASLAMATARIHI", "BITISTARIHI", "TARIH", "TOPLAMGELENPERSONEL",
                "TOPLAMCALISANMALIYETI", "TOPLAMYEMEKMALIYETI", "TOPLAMSIGORTAMALIYETI",
                "TOPLAMMALIYET"})
        .add({reportDate(run.criteria().start), reportDate(run.criteria().end),
              reportDayText(run.criteria().end), m_days, m_labour, m_meal, m_insurance,
              m_labour + m_meal + m_insurance});
}

QStringList reportWrittenNames()
{
    return exactNames({MALIYET_INI});
}

} // namespace pdks
