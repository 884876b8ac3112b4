#pragma once

// The Logo Tiger transfer: a "PNT.DEF" data-transfer file of the period's
// figures, one "@1" line per person and one "@2" line per row of TIGER.INI.

#include "engine/puantaj.h"
#include "reports/reportrun.h"
#include "transfers/transfer.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

namespace pdks {

// One settings row: the code printed at column 5, the figure the line carries
// (0-7, -1 none) and the code printed at columns 75-76.
struct TigerRow
{
    double c5 = 1;
    int field = 0;
    double c75 = 1;
    bool operator==(const TigerRow &) const = default;
};

inline constexpr int TIGER_ROWS = 13;

// The captions of the field index, in index order.
QStringList tigerFieldCaptions();

struct TigerSettings
{
    QList<TigerRow> rows; // always 13
    // Set when the file was missing, short or malformed: those rows read as
    // the default (1, "Normal Gün", 1). A whole field index outside 0-7 is
    // read as it stands (its row gives no line).
    QString warning;
};

// A settings number as the file and the boxes write it: a whole number as
// all its digits, another with a decimal comma.
QString tigerNumberText(double v);
// A box read by the leading-number rule: blanks skipped, the leading whole
// number taken ("-3,5" gives -3, "12abc" 12), 0 when the box does not begin
// with one. A whole number is what a saved line reads back as it was.
double tigerBoxNumber(const QString &text);

inline const QString TIGER_INI = QStringLiteral("TIGER.INI");
// The settings file in the data folder, found whatever its letter case.
QString tigerSettingsPath();
TigerSettings readTigerSettings();
// The file of 13 default lines, created when missing; false when it cannot be written.
bool ensureTigerSettings();
// The saved form: three numbers in 14-column print zones, CR LF after each line.
QByteArray tigerSavedLine(const TigerRow &row);
bool saveTigerSettings(const QList<TigerRow> &rows);

// "MMYYYY.LTX" of the period start.
QString tigerFileName(const QDate &start);
// Those names, as a regular expression.
inline const QString TIGER_FILE_NAMES = QStringLiteral("[0-9]{6}\\.LTX");
QByteArray tigerPersonLine(double sicil);
// The "@2" line of a row (without line end), or nothing: a field index
// outside 0-7 gives no line; an hour figure of 1000 or more gives none
// either and sets *tooLarge.
std::optional<QByteArray> tigerRowLine(const TigerRow &row, const PeriodTotals &t,
                                       bool *tooLarge = nullptr);

// A person's block: the "@1" line and the "@2" lines of the rows, CR LF after
// each; rows whose hour figure does not fit are added to *leftOut as
// "name (number): field".
QByteArray tigerPersonBlock(const SelectedPerson &p, const QList<TigerRow> &rows,
                            const PeriodTotals &t, QStringList *leftOut);

class TIGERAKTARIM : public TransferRoutine
{
public:
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    void finish(ReportRun &run, bool cancelled) override;
    QString leftOutText() const;

    QString m_fileName;
    QByteArray m_bytes;
    TigerSettings m_settings;
    QStringList m_unfit; // "name: field" of hour figures that did not fit
};

} // namespace pdks
