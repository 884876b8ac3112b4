/*
 * Builds the Link transfer's output and drives the run it shares with the Sentez transfer.
 * PuantajTransfer::begin clears the notes, calls the subclass's prepare, and then sets up the
 * period, the pay sources and the PUANTAJ row writer. personEnd skips a person who has a profile
 * and lies outside the period; otherwise it adds a row and calls exportPerson. LINKAKTARIM's
 * prepare checks the folder and loads the department descriptions. Its exportPerson appends one
 * R42 record and two PRN lines to in-memory buffers. Its finish hands the four buffers to
 * finishFiles, and the same R42 bytes go to both R42 files.
 */
#include "transfers/link.h"

#include "common/paths.h"
#include "common/settings.h"
#include "platform/textcodec.h"
#include "reports/reportfmt.h"
#include "transfers/transfer.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <cmath>

namespace pdks {

namespace {

// The settings key read by linkExportFolder and written by setLinkExportFolder.
const QString FOLDER_KEY = QStringLiteral("Aktarim/LinkKlasoru");

// The first five characters of the department's description, blank-padded.
QByteArray departmentCode(const QString &description)
{
    // The description is cut to five characters before encoding, and leftJustified pads but never
    // truncates; "IK" gives "IK   ", and an empty description gives five blanks.
    return toCp1254(description.left(5)).leftJustified(5, ' ');
}

// The PRN line's parts before its figure.
QByteArray prnHead(const QString &department, qint64 sicil, FieldNotes *notes)
{
    // Gives 7 + 5 + 3 + 8 + 2 = 25 bytes when the number fits in eight digits; a longer number is
    // noted under "sicil numarası" and lengthens the head.
    return " 01    " + departmentCode(department) + "   " +
           notes->fit(zeroPadded(sicil, 8), 8, QStringLiteral("sicil numarası")) + "  ";
}

} // namespace

QString linkExportFolder()
{
    // The default applies only when the setting is absent.
    QString folder = Settings::value(FOLDER_KEY, QStringLiteral("Z8Link")).toString();
    // Lets a Windows-style setting such as "Aktarim\Link" resolve on any platform.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // absoluteFilePath leaves an absolute setting unchanged and joins a relative one to the data
    // folder; cleanPath then folds ".." and doubled separators.
    return QDir::cleanPath(QDir(dataDir()).absoluteFilePath(folder));
}

void setLinkExportFolder(const QString &folder)
{
    // The value is stored as given; separators and relative paths are resolved only when
    // linkExportFolder reads it.
    Settings::setValue(FOLDER_KEY, folder);
}

QByteArray hoursTenths(double minutes)
{
    // Rounding happens before the split, so 59.6 minutes counts as a whole hour.
    const qint64 m = std::llround(minutes);
    if (m < 0)
        return '-' + hoursTenths(double(-m));
    // Integer division in both parts: 95 minutes gives hour 1 and (35 * 10) / 60 = 5, so "001.5";
    // 59 minutes gives "000.9".
    return zeroPadded(double(m / 60), 3) + '.' + QByteArray::number((m % 60) * 10 / 60);
}

int linkPresenceDays(const PeriodTotals &t, int notEmployed)
{
    // For example, 2 absent days, 1.5 unpaid-excuse days and 3 days not employed give 23.5.
    const double days = 30 - t[DONEMDEVAMSIZGUN] - t[DONEMUCRETSIZMCGUN] - notEmployed;
    // llround rounds halves away from zero, so 23.5 becomes 24; a negative result is raised to 0.
    return std::max(0, int(std::llround(days)));
}

QByteArray linkR42Record(qint64 sicil, int presenceDays, const PeriodTotals &t, FieldNotes *notes)
{
    // The layout itself keeps the last four digits of a longer number.
    const QByteArray number = notes->cut(zeroPadded(double(sicil), 4), 4,
                                         QStringLiteral("sicil numarası"), FieldNotes::Keep::End);
    // Only the number's place and the presence days vary in this prefix; every later zero group is
    // fixed text.
    QByteArray r = "\"   \",\"     \",\"" + number + "    \"," + zeroPadded(presenceDays, 3) + ',' +
                   "000,000,000,000,000,000,000,000,000.0,000.0,000.0,000.0,000.0,000.0,";
    // Overtime 2 comes before overtime 1.
    const struct
    {
        // The period total printed in this slot.
        Donem total;
        // The label under which an over-wide value is noted.
        const char *name;
    } hours[] = {{DONEMBORC, "eksik süre"},
                 {DONEMFM2, "fazla mesai 2"},
                 {DONEMFM1, "fazla mesai 1"},
                 {DONEMFM3, "fazla mesai 3"}};
    // Each value is fitted to five places; the last one ends with "///" instead of a comma, and no
    // line end follows.
    for (const auto &h : hours)
        r += notes->fit(hoursTenths(t[h.total]), 5, QString::fromUtf8(h.name)) +
             (h.total == DONEMFM3 ? QByteArray("///") : QByteArray(","));
    // The record ends in "///" with no line end.
    return r;
}

QByteArray linkAbsenceLine(const QString &department, qint64 sicil, const PeriodTotals &t,
                           FieldNotes *notes)
{
    // The head's notes land in the same FieldNotes as the figure's notes.
    const QByteArray head = prnHead(department, sicil, notes);
    // The absent days are truncated by the cast before padding, so 2.7 days gives "002".
    return head +
           notes->fit(zeroPadded(qint64(t[DONEMDEVAMSIZGUN]), 3), 3,
                      QStringLiteral("devamsız gün")) +
           '"';
}

QByteArray linkOvertimeLine(const QString &department, qint64 sicil, const PeriodTotals &t,
                            FieldNotes *notes)
{
    // The head is rebuilt per line, so a long sicil is noted in each PRN file's notes.
    const QByteArray head = prnHead(department, sicil, notes);
    // The figure is in "HHH.T" form via hoursTenths, for example 750 minutes gives "012.5".
    return head +
           notes->fit(hoursTenths(double(netOvertimeMinutes(t))), 5,
                      QStringLiteral("net fazla mesai")) +
           '"';
}

// --- The shared run

ReportShape PuantajTransfer::shape(const ReportCriteria &) const
{
    // The PUANTAJ rows are written per exported person, and BESTANEBORDRO is the report shown at
    // the end.
    ReportShape s =
        perPersonTotalsShape(QStringLiteral("PUANTAJ"), QStringLiteral("BESTANEBORDRO"));
    // Every person is computed; the profile decides whether one outside the
    // period is exported.
    s.employment = ReportShape::NoTest;
    return s;
}

void PuantajTransfer::begin(ReportRun &run)
{
    // Cleared before prepare, so a second run on the same object starts with no notes.
    m_unfit.clear();
    prepare(run);
    // Criteria start and end bound both the employment test and the days not employed.
    m_period = PayPeriod{run.criteria().start, run.criteria().end};
    // m_start and m_end are formatted once and reused for every row.
    m_start = reportDate(m_period.S);
    m_end = reportDate(m_period.E);
    // emplace replaces any sources left from an earlier run.
    m_sources.emplace(run.pdks(), m_period, PaySources::NoLedgers);
    // The writer's two columns match the pair added in personEnd.
    m_writer = &run.writer({QStringLiteral("BASLAMATARIHI"), QStringLiteral("BITISTARIHI")});
}

void PuantajTransfer::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    // Stays 0 for a person without a profile, and that person is always exported.
    int notEmployed = 0;
    if (const ProfileRecord *profile = m_sources->profileOf(p)) {
        const PayPerson who{0, p.ISEGIRISTARIHI, p.ISTENCIKISTARIHI};
        // Returns before any row or export, so a skipped person leaves no trace in the files or
        // the row count.
        if (outsidePeriod(who, m_period))
            return;
        notEmployed = daysNotEmployed(who, m_period, *profile, DaysRule::Transfer);
    }
    // The row is added before the export, which lets rowsWritten in finishFiles count exported
    // persons.
    m_writer->add({m_start, m_end});
    exportPerson(p, r.totals, notEmployed);
}

void PuantajTransfer::note(const SelectedPerson &p, const QString &file, const FieldNotes &n)
{
    // Each call adds the notes of one file for one person, labelled with that file.
    m_unfit.add(p, n, file);
}

void PuantajTransfer::finishFiles(ReportRun &run, bool cancelled, const QString &package,
                                  const QList<ExportFile> &files)
{
    // The collected notes become the run's left-out message.
    finishExport(run, package, files, cancelled, m_unfit.note(), ExportEnd::OnReport);
    // One PUANTAJ row per exported person.
    run.setSummary(exportSummary(run.rowsWritten(), files));
}

// --- Link

void LINKAKTARIM::prepare(ReportRun &run)
{
    // Checked before any person is computed: the folder is never created here.
    m_folder = linkExportFolder();
    // Only an existing directory passes; whether abort stops the rest of prepare is up to
    // ReportRun.
    if (!QFileInfo(m_folder).isDir())
        run.abort({QStringLiteral("Link aktarım klasörü bulunamadı:\n%1\nKlasörü oluşturup "
                                  "işlemi tekrar başlatınız.")
                       .arg(QDir::toNativeSeparators(m_folder)),
                   QStringLiteral("Uyarı"), UserMessage::Warning});
    // The buffers are cleared here because begin calls prepare at the start of every run.
    m_r42.clear();
    m_absence.clear();
    m_overtime.clear();
    m_departments.clear();
    // Ordering by rowid makes the first stored row win in the loop below.
    QSqlQuery q = run.pdks().exec(
        QStringLiteral("SELECT DEPARTMANNO, ACIKLAMA FROM DEPARTMANT ORDER BY rowid"));
    // When a department number repeats, the later rows are ignored and the earlier description is
    // kept.
    while (q.next()) {
        const qint64 no = q.value(0).toLongLong();
        if (!m_departments.contains(no))
            m_departments.insert(no, q.value(1).toString());
    }
}

void LINKAKTARIM::exportPerson(const SelectedPerson &p, const PeriodTotals &t, int notEmployed)
{
    // The cast drops any fraction of the stored number.
    const qint64 sicil = qint64(p.SICILNO);
    // A number missing from DEPARTMANT gives an empty description, and the PRN head then carries
    // five blanks.
    const QString department = m_departments.value(p.DEPARTMAN);
    // A fresh FieldNotes for each output, reset between them, keeps each file's notes separate.
    FieldNotes n;
    // R42 records are joined with no line end between them; the closing "///" ends each one.
    m_r42 += linkR42Record(sicil, linkPresenceDays(t, notEmployed), t, &n);
    // One note covers both R42 files, since they receive the same record.
    note(p, QStringLiteral("DEVAMSIZ.R42, MESAI.R42"), n);
    n = {};
    m_absence += linkAbsenceLine(department, sicil, t, &n) + CRLF;
    note(p, QStringLiteral("DEVAMSIZ.PRN"), n);
    n = {};
    m_overtime += linkOvertimeLine(department, sicil, t, &n) + CRLF;
    note(p, QStringLiteral("MESAI.PRN"), n);
}

void LINKAKTARIM::finish(ReportRun &run, bool cancelled)
{
    // m_folder is the folder that prepare already checked.
    const QDir dir(m_folder);
    // LINK_FILES fixes the order: the two R42 files take m_r42, and the PRN files take the absence
    // and overtime lines.
    finishFiles(run, cancelled, QStringLiteral("Link"),
                {{dir.filePath(LINK_FILES[0]), m_r42},
                 {dir.filePath(LINK_FILES[1]), m_r42},
                 {dir.filePath(LINK_FILES[2]), m_absence},
                 {dir.filePath(LINK_FILES[3]), m_overtime}});
}

} // namespace pdks
