#pragma once

// The Link (xa/ap) transfer: absence and overtime figures in two files of R42
// records and two files of PRN lines in the Link export folder. Its run is
// shared with the Sentez transfer (sentez.h): every selected person computed,
// the employment test and the days not employed by the salary profile, one
// PUANTAJ row per exported person and BESTANEBORDRO shown at the end.

#include "engine/puantaj.h"
#include "payroll_reports/sources.h"
#include "reports/reportrun.h"
#include "transfers/transfer.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <optional>

namespace pdks {

// The folder the Link files go to: a setting, by default "Z8Link" in the data
// folder; a relative setting lies in the data folder, "\" reads as "/".
QString linkExportFolder();
void setLinkExportFolder(const QString &folder);

inline const QStringList LINK_FILES = {QStringLiteral("DEVAMSIZ.R42"), QStringLiteral("MESAI.R42"),
                                       QStringLiteral("DEVAMSIZ.PRN"), QStringLiteral("MESAI.PRN")};

// "HHH.T" of a number of minutes (rounded to whole minutes first): hours of at
// least three digits, a point, the tenths rounded down. 1000 hours or more
// print all their digits; a negative total is the text of its size after a
// minus ("-001.5").
QByteArray hoursTenths(double minutes);

// 30 less the absent days, the whole days of unpaid excuse and the days not
// employed; never below 0.
int linkPresenceDays(const PeriodTotals &t, int notEmployed);

// One person's R42 record (no line end); `notes` (fresh for each line) gets
// the fields written wider than their places, by name.
QByteArray linkR42Record(qint64 sicil, int presenceDays, const PeriodTotals &t, FieldNotes *notes);
// The PRN lines (without line end): absent days, and overtime 1 less the
// missing time (0 when less).
QByteArray linkAbsenceLine(const QString &department, qint64 sicil, const PeriodTotals &t,
                           FieldNotes *notes);
QByteArray linkOvertimeLine(const QString &department, qint64 sicil, const PeriodTotals &t,
                            FieldNotes *notes);

// The run of the Link and Sentez transfers; the output is the subclass's.
class PuantajTransfer : public TransferRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

protected:
    // Before the first person; may end the run (ReportRun::abort).
    virtual void prepare(ReportRun &run) = 0;
    // An exported person, with the days not employed (0 without a profile).
    virtual void exportPerson(const SelectedPerson &p, const PeriodTotals &t, int notEmployed) = 0;

    // The person's notes as "name (number): file field" lines.
    void note(const SelectedPerson &p, const QString &file, const FieldNotes &n);
    // Writes the files and says what the run left out; the run ends on its
    // report, which tells the persons exported and the files written.
    void finishFiles(ReportRun &run, bool cancelled, const QString &package,
                     const QList<ExportFile> &files);

private:
    PayPeriod m_period;
    QVariant m_start, m_end;
    std::optional<PaySources> m_sources;
    RowWriter *m_writer = nullptr;
    UnfitFields m_unfit;
};

class LINKAKTARIM : public PuantajTransfer
{
protected:
    void prepare(ReportRun &run) override;
    void exportPerson(const SelectedPerson &p, const PeriodTotals &t, int notEmployed) override;
    void finish(ReportRun &run, bool cancelled) override;

private:
    QString m_folder;
    QHash<qint64, QString> m_departments; // DEPARTMANNO -> ACIKLAMA
    QByteArray m_r42, m_absence, m_overtime;
};

} // namespace pdks
