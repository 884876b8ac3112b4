/*
 * Builds the Promaks export: one fixed-width line of 17 fields per person. The line is written to
 * PUANTAJ.TXT and also, together with each of its fields, as a row of PROMAKSBORDRO. begin reads
 * the switches from the settings file, creating that file when it is missing, and opens the row
 * writer. personEnd builds the line with promaksLine, keeps its field notes, adds the row and
 * appends the bytes. finish writes the file, with the notes and any settings warning. The Bordro
 * and Sakmen variants differ only in field 0.
 */
#include "transfers/promaks.h"

#include "common/paths.h"
#include "platform/textcodec.h"
#include "reports/reportfmt.h"
#include "transfers/transfer.h"

#include <QFileInfo>
#include <cmath>

namespace pdks {

namespace {

// Each field's place in the line.
constexpr std::array<int, PROMAKS_FIELDS> WIDTHS{9, 2, 2, 3, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 4, 4, 4};

// One label per switch, in switch order, used only when the default file is written;
// readPromaksSettings ignores the labels.
const char *const DEFAULT_LABELS[PROMAKS_SWITCHES] = {
    "SSKGUN",         "FIILIGUN",        "FIILISAAT",       "TATILGUNU",        "TATILSAAT",
    "SOSYALIZINGUNU", "SOSYALIZINSAATI", "DEVAMSIZLIKGUNU", "DEVAMSIZLIKSAATI", "YILLIKIZINGUN",
    "YILLIKIZINSAAT", "FAZLA MESAI1",    "FAZLA MESAI2",    "FAZLA MESAI3"};

// Minutes as tenths of an hour.
double tenthHours(double minutes)
{
    // 90 minutes gives 15 tenths of an hour.
    return minutes * 10.0 / 60.0;
}

} // namespace

QString promaksSettingsPath()
{
    // The same lookup serves both reading and creating, so a created file gets the name that
    // findFileNoCase returns.
    return findFileNoCase(dataDir(), PROMAKS_SETTINGS_FILE);
}

QByteArray promaksDefaultSettings()
{
    // Each label is followed by ",1" and CR LF, for example "SSKGUN,1".
    QByteArray b;
    for (const char *label : DEFAULT_LABELS)
        b += QByteArray(label) + ",1" + CRLF;
    return b;
}

PromaksSettings readPromaksSettings()
{
    PromaksSettings s;
    // All switches start on, so any line that is missing or unreadable leaves its column on.
    s.on.fill(true);
    const QString path = promaksSettingsPath();
    std::optional<QByteArray> bytes = readFileBytes(path);
    // When the read fails, the defaults are written, but the switches stay all on whether or not
    // the write succeeds.
    if (!bytes) {
        QString error;
        if (writeFileAtomic(path, promaksDefaultSettings(), &error))
            s.warning = QStringLiteral("Promaks aktarım ayarları dosyası (PROMAKSBORDRO.INI) "
                                       "bulunamadı; bütün sütunlar açık olarak yeniden "
                                       "oluşturuldu.");
        else
            s.warning = QStringLiteral("Promaks aktarım ayarları dosyası (PROMAKSBORDRO.INI) "
                                       "bulunamadı ve oluşturulamadı (%1); bütün sütunlar açık "
                                       "alındı.")
                            .arg(error);
        return s;
    }
    // By position: the label before the comma is not looked at.
    const QStringList lines = textLines(fromCp1254(*bytes));
    QStringList bad;
    for (int i = 0; i < PROMAKS_SWITCHES; ++i) {
        // A file shorter than 14 lines gives an empty line here, which has no comma and so is
        // reported as bad.
        const QString line = i < lines.size() ? lines[i].trimmed() : QString();
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        bool ok = false;
        // With no comma, ok stays false, so the line counts as bad rather than as switched off.
        const double flag = comma < 0 ? 0 : line.mid(comma + 1).trimmed().toDouble(&ok);
        // Only a value equal to 1 turns a column on: "X,0" and "X,2" turn it off, and "X, 1.0"
        // turns it on.
        if (ok)
            s.on[size_t(i)] = flag == 1;
        else
            bad << QString::number(i + 1);
    }
    // A bad line keeps its switch on, as the fill above set it.
    if (!bad.isEmpty())
        s.warning = QStringLiteral("Promaks aktarım ayarları dosyasının (PROMAKSBORDRO.INI) %1. "
                                   "satır(lar)ı okunamadı; bu sütunlar açık alındı.")
                        .arg(bad.join(QStringLiteral(", ")));
    return s;
}

const std::array<QString, PROMAKS_FIELDS> &promaksColumns()
{
    // Field i is written to column i; personEnd and begin depend on this order.
    static const std::array<QString, PROMAKS_FIELDS> c{
        QStringLiteral("dPersonelid"),   QStringLiteral("hYil"),
        QStringLiteral("hAyKodu"),       QStringLiteral("hSskGun"),
        QStringLiteral("hFiilGun"),      QStringLiteral("dcFiilSaat"),
        QStringLiteral("hHafTGun"),      QStringLiteral("dcHafTSaat"),
        QStringLiteral("hUcrIzinGun"),   QStringLiteral("dcUcrIzinSaat"),
        QStringLiteral("hDevamsizGun"),  QStringLiteral("dcDevamsizSaat"),
        QStringLiteral("hYilIzinGun"),   QStringLiteral("dcYilIzinSaat"),
        QStringLiteral("dcFazMesSaat1"), QStringLiteral("dcFazMesSaat2"),
        QStringLiteral("dcFazMesSaat3")};
    return c;
}

const std::array<QString, PROMAKS_FIELDS> &promaksCaptions()
{
    // Used as the field names in notes, for example "Sicil No" when the registration number does
    // not fit.
    static const std::array<QString, PROMAKS_FIELDS> c{QStringLiteral("Sicil No"),
                                                       QStringLiteral("Yıl"),
                                                       QStringLiteral("Ay"),
                                                       QStringLiteral("SSK Gün"),
                                                       QStringLiteral("Fiili Gün"),
                                                       QStringLiteral("Fiili Saat"),
                                                       QStringLiteral("Hafta Tatili Gün"),
                                                       QStringLiteral("Hafta Tatili Saat"),
                                                       QStringLiteral("Ücretli İzin Gün"),
                                                       QStringLiteral("Ücretli İzin Saat"),
                                                       QStringLiteral("Devamsızlık Gün"),
                                                       QStringLiteral("Devamsızlık Saat"),
                                                       QStringLiteral("Yıllık İzin Gün"),
                                                       QStringLiteral("Yıllık İzin Saat"),
                                                       QStringLiteral("Fazla Mesai 1 Saat"),
                                                       QStringLiteral("Fazla Mesai 2 Saat"),
                                                       QStringLiteral("Fazla Mesai 3 Saat")};
    return c;
}

PromaksLine promaksLine(PromaksVariant variant, double sicil, const QDate &start,
                        const PeriodTotals &t, const PromaksSettings &s)
{
    PromaksLine l;
    auto &f = l.fields;
    if (variant == PromaksVariant::Bordro) {
        // Nine zero-padded digits; a longer number is only noted by the fit loop below.
        f[0] = zeroPadded(sicil, 9);
    } else {
        // Sakmen's layout itself keeps the first 9 digits of a longer number.
        const QByteArray digits = QByteArray::number(qint64(std::round(sicil)));
        f[0] = l.notes.cut(digits, WIDTHS[0], promaksCaptions()[0], FieldNotes::Keep::Start)
                   .leftJustified(WIDTHS[0], ' ');
    }
    // The year is reduced modulo 100 to two digits, and the month is written as two digits.
    f[1] = zeroPadded(start.year() % 100, 2);
    f[2] = zeroPadded(start.month(), 2);
    // A switched-off column keeps its zeros; switches 6, 7, 10 and 11 have
    // no figure behind them.
    const auto day = [&](int field, double days) {
        f[size_t(field)] = s.on[size_t(field - 3)] ? zeroPadded(days * 10, 3) : "000";
    };
    // 9000 minutes give 1500 tenths of an hour, "1500".
    const auto hour = [&](int field, double minutes) {
        f[size_t(field)] = s.on[size_t(field - 3)] ? zeroPadded(tenthHours(minutes), 4) : "0000";
    };
    // SSK days are 30 less the absent days, and this figure too can be switched off.
    day(3, 30 - t[DONEMDEVAMSIZGUN]);
    day(4, t[DONEMCALISILANGUN]);
    // Actual hours add normal time, VHT and paid-excuse time.
    hour(5, t[DONEMNORMAL] + t[DONEMVHT] + t[DONEMUCRETLIMCSURE]);
    day(6, t[DONEMHTGUN]);
    hour(7, t[DONEMVHT]);
    // Written as zeros whatever the switch says.
    f[8] = "000";
    f[9] = "0000";
    day(10, t[DONEMDEVAMSIZGUN]);
    hour(11, t[DONEMBORC]);
    // Written as zeros whatever the switch says.
    f[12] = "000";
    f[13] = "0000";
    hour(14, t[DONEMFM1]);
    hour(15, t[DONEMFM2]);
    hour(16, t[DONEMFM3]);
    // An over-wide field is written in full, shifting the fields after it, and is noted under its
    // caption; when every field fits, the line is 63 bytes.
    for (size_t i = 0; i < PROMAKS_FIELDS; ++i) {
        l.line += f[i];
        l.notes.fit(f[i], WIDTHS[i], promaksCaptions()[i]);
    }
    return l;
}

ReportShape PromaksRoutine::shape(const ReportCriteria &) const
{
    // Both the table that is written and the report shown are PROMAKSBORDRO.
    return perPersonTotalsShape(QStringLiteral("PROMAKSBORDRO"), QStringLiteral("PROMAKSBORDRO"));
}

void PromaksRoutine::begin(ReportRun &run)
{
    // Cleared at each begin, so a repeated run starts with an empty file and no notes.
    m_bytes.clear();
    m_unfit.clear();
    // The file is read again for every run, so changes to the switches apply on the next run.
    m_settings = readPromaksSettings();
    // SATIR holds the whole line, followed by the 17 field columns and then three more: 21 in all,
    // matching the values in personEnd.
    QStringList columns{QStringLiteral("SATIR")};
    for (const QString &c : promaksColumns())
        columns << c;
    columns << QStringLiteral("hSiraNo") << QStringLiteral("dtBasTar")
            << QStringLiteral("dtBitTar");
    m_rows = &run.writer(columns);
}

void PromaksRoutine::personEnd(ReportRun &run, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    const PromaksLine l =
        promaksLine(m_variant, p.SICILNO, run.criteria().start, r.totals, m_settings);
    m_unfit.add(p, l.notes);
    // The values must follow the column order in begin: the whole line, each field, then hSiraNo,
    // start and end.
    QVariantList values{fromCp1254(l.line)};
    for (const QByteArray &f : l.fields)
        values << fromCp1254(f);
    // hSiraNo is always 1.
    values << 1 << reportDate(run.criteria().start) << reportDate(run.criteria().end);
    m_rows->add(values);
    // Each line ends with CR LF in the file, while the SATIR column holds it without one.
    m_bytes += l.line + CRLF;
}

void PromaksRoutine::finish(ReportRun &run, bool cancelled)
{
    QString notes = m_unfit.note();
    // The settings warning comes after the field notes, separated by a blank line.
    if (!m_settings.warning.isEmpty())
        notes += QStringLiteral("\n\n") + m_settings.warning;
    finishExportFile(run, QStringLiteral("Promaks"), PROMAKS_FILE, m_bytes, cancelled, notes,
                     ExportEnd::OnReport);
}

} // namespace pdks
