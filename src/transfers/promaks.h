#pragma once

// The Promaks transfers: one fixed-layout line of 17 figures per person in
// PUANTAJ.TXT, the same line and its fields in the table PROMAKSBORDRO, and
// the report over that table. PROMAKSBORDRO.INI switches the figure columns
// on and off. The two variants differ only in how the registration number is
// written.

#include "engine/puantaj.h"
#include "reports/reportrun.h"
#include "transfers/transfer.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <array>

namespace pdks {

enum class PromaksVariant { Bordro, Sakmen };

inline constexpr int PROMAKS_SWITCHES = 14;
inline constexpr int PROMAKS_FIELDS = 17;

struct PromaksSettings
{
    // Switch i (0-13) turns field i + 4 (1-based) on or off.
    std::array<bool, PROMAKS_SWITCHES> on{};
    // Set when the file was missing (and created), short or malformed: those
    // switches read as on.
    QString warning;
};

inline const QString PROMAKS_SETTINGS_FILE = QStringLiteral("PROMAKSBORDRO.INI");
// The settings file in the data folder, found whatever its letter case.
QString promaksSettingsPath();
// The 14 default lines, every switch on, CR LF after each.
QByteArray promaksDefaultSettings();
// Reads the switches; a missing file is created with the default lines first.
PromaksSettings readPromaksSettings();

struct PromaksLine
{
    std::array<QByteArray, PROMAKS_FIELDS> fields;
    QByteArray line; // the fields joined, no line end
    // The fields written wider than their places; the Sakmen registration
    // number is cut as its layout says.
    FieldNotes notes;
};

PromaksLine promaksLine(PromaksVariant variant, double sicil, const QDate &start,
                        const PeriodTotals &t, const PromaksSettings &s);

// The table column of each field, in field order.
const std::array<QString, PROMAKS_FIELDS> &promaksColumns();
// Each field's name in messages, in field order.
const std::array<QString, PROMAKS_FIELDS> &promaksCaptions();

inline const QString PROMAKS_FILE = QStringLiteral("PUANTAJ.TXT");

class PromaksRoutine : public TransferRoutine
{
public:
    explicit PromaksRoutine(PromaksVariant v)
        : m_variant(v)
    {
    }
    ReportShape shape(const ReportCriteria &c) const override;
    void begin(ReportRun &run) override;
    void personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r) override;

private:
    void finish(ReportRun &run, bool cancelled) override;

    PromaksVariant m_variant;
    QByteArray m_bytes;
    PromaksSettings m_settings;
    RowWriter *m_rows = nullptr;
    UnfitFields m_unfit;
};

class PROMAKSAKTARIM : public PromaksRoutine
{
public:
    PROMAKSAKTARIM()
        : PromaksRoutine(PromaksVariant::Bordro)
    {
    }
};

class PROMAKSSAKMENAKTARIM : public PromaksRoutine
{
public:
    PROMAKSSAKMENAKTARIM()
        : PromaksRoutine(PromaksVariant::Sakmen)
    {
    }
};

} // namespace pdks
