#pragma once

// The lists read from the personnel file alone, one row per listed person:
// the personnel list (PERSONELLISTESI), the salary list (PERSONELMAASLISTESI)
// and the blood-group list or its chart (KANGRUBULISTESI).

#include "reports/reportrun.h"

namespace pdks {

// Department and group names of the persons, read once per key.
class PersonNames
{
public:
    void open(Database &pdks);
    QString department(qint64 no);
    QString group(qint64 code);

private:
    QSqlQuery m_dept, m_group;
    QHash<qint64, QString> m_depts, m_groups;
};

// The person's numbers as texts: decimal without leading zeros.
QString numberText(double n);

class PERSONELLISTESIRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;

private:
    PersonNames m_names;
    RowWriter *m_rows = nullptr;
};

class PERSONELMAASLISTESIRAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;

private:
    PersonNames m_names;
    RowWriter *m_rows = nullptr;
};

// The blood groups of the criteria window's list and the chart's row order.
QStringList bloodGroups();
QStringList bloodGroupChartOrder();
inline const QString NO_BLOOD_GROUP = QStringLiteral("(Yok)");

class KANGRUBURAPORU : public ReportRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void person(ReportRun &run, const SelectedPerson &p) override;
    void end(ReportRun &run) override;

private:
    PersonNames m_names;
    RowWriter *m_rows = nullptr;
    bool m_chart = false;
    QString m_only; // the chosen group; empty: every known group
    QHash<QString, int> m_counts;
};

} // namespace pdks
