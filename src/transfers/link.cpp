#include "transfers/link.h"

#include "common/paths.h"
#include "common/settings.h"
#include "platform/textcodec.h"
#include "reports/reportfmt.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <cmath>

namespace pdks {

namespace {

const QByteArray CRLF = QByteArrayLiteral("\r\n");
const QString FOLDER_KEY = QStringLiteral("Aktarim/LinkKlasoru");

// At least `digits` digits with leading zeros.
QByteArray zeroPadded(qint64 n, int digits)
{
    return QByteArray::number(n).rightJustified(digits, '0');
}

qint64 wholeMinutes(double minutes)
{
    return std::llround(minutes);
}

// The first five characters of the department's description, blank-padded.
QByteArray departmentCode(const QString &description)
{
    return toCp1254(description.left(5)).leftJustified(5, ' ');
}

// The PRN line's parts before its figure.
QByteArray prnHead(const QString &department, qint64 sicil, FieldNotes *notes)
{
    const QByteArray number = zeroPadded(sicil, 8);
    if (number.size() > 8)
        notes->unfit << QStringLiteral("sicil numarası");
    return " 01    " + departmentCode(department) + "   " + number + "  ";
}

} // namespace

QString linkExportFolder()
{
    QString folder = Settings::value(FOLDER_KEY, QStringLiteral("Z8Link")).toString();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(dataDir()).absoluteFilePath(folder));
}

void setLinkExportFolder(const QString &folder)
{
    Settings::setValue(FOLDER_KEY, folder);
}

std::optional<QByteArray> hoursTenths(double minutes)
{
    const qint64 m = wholeMinutes(minutes);
    if (m < 0 || m / 60 >= 1000)
        return std::nullopt;
    return zeroPadded(m / 60, 3) + '.' + QByteArray::number((m % 60) * 10 / 60);
}

int linkPresenceDays(const PeriodTotals &t, int notEmployed)
{
    const double days = 30 - t[DONEMDEVAMSIZGUN] - t[DONEMUCRETSIZMCGUN] - notEmployed;
    return std::max(0, int(std::llround(days)));
}

std::optional<QByteArray> linkR42Record(qint64 sicil, int presenceDays, const PeriodTotals &t,
                                        FieldNotes *notes)
{
    QByteArray number = zeroPadded(sicil, 4);
    if (number.size() > 4) {
        notes->shortened << QStringLiteral("sicil numarası");
        number = number.right(4);
    }
    QByteArray r = "\"   \",\"     \",\"" + number + "    \"," + zeroPadded(presenceDays, 3) + ',' +
                   "000,000,000,000,000,000,000,000,000.0,000.0,000.0,000.0,000.0,000.0,";
    // Overtime 2 comes before overtime 1.
    const struct
    {
        Donem total;
        const char *name;
    } hours[] = {{DONEMBORC, "eksik süre"},
                 {DONEMFM2, "fazla mesai 2"},
                 {DONEMFM1, "fazla mesai 1"},
                 {DONEMFM3, "fazla mesai 3"}};
    bool fits = true;
    for (const auto &h : hours) {
        const auto v = hoursTenths(t[h.total]);
        if (!v) {
            notes->unfit << QString::fromUtf8(h.name);
            fits = false;
            continue;
        }
        r += *v + (h.total == DONEMFM3 ? QByteArray("///") : QByteArray(","));
    }
    return fits ? std::optional<QByteArray>(r) : std::nullopt;
}

std::optional<QByteArray> linkAbsenceLine(const QString &department, qint64 sicil,
                                          const PeriodTotals &t, FieldNotes *notes)
{
    const qsizetype before = notes->unfit.size();
    QByteArray line = prnHead(department, sicil, notes);
    const QByteArray days = zeroPadded(qint64(t[DONEMDEVAMSIZGUN]), 3);
    if (days.size() > 3)
        notes->unfit << QStringLiteral("devamsız gün");
    if (notes->unfit.size() > before)
        return std::nullopt;
    return line + days + '"';
}

std::optional<QByteArray> linkOvertimeLine(const QString &department, qint64 sicil,
                                           const PeriodTotals &t, FieldNotes *notes)
{
    const qsizetype before = notes->unfit.size();
    QByteArray line = prnHead(department, sicil, notes);
    const double net = wholeMinutes(t[DONEMFM1]) - wholeMinutes(t[DONEMBORC]);
    const auto figure = hoursTenths(std::max(0.0, net));
    if (!figure)
        notes->unfit << QStringLiteral("net fazla mesai");
    if (notes->unfit.size() > before)
        return std::nullopt;
    return line + *figure + '"';
}

// --- The shared run

ReportShape PuantajTransfer::shape(const ReportCriteria &) const
{
    ReportShape s;
    s.table = QStringLiteral("PUANTAJ");
    s.templateName = QStringLiteral("BESTANEBORDRO");
    s.course = ReportShape::PerPersonDay;
    // Every person is computed; the profile decides whether one outside the
    // period is exported.
    s.employment = ReportShape::NoTest;
    s.listed = ReportShape::NoListedRows;
    s.zeroTotalsPerPerson = true;
    return s;
}

void PuantajTransfer::begin(ReportRun &run)
{
    m_unfit.clear();
    m_shortened.clear();
    prepare(run);
    m_period = PayPeriod{run.criteria().start, run.criteria().end};
    m_start = reportDate(m_period.S);
    m_end = reportDate(m_period.E);
    m_sources.emplace(run.pdks(), m_period, PaySources::NoLedgers);
    m_writer = &run.writer({QStringLiteral("BASLAMATARIHI"), QStringLiteral("BITISTARIHI")});
}

void PuantajTransfer::personEnd(ReportRun &, const SelectedPerson &p, const PUANTAJSONUCU &r)
{
    int notEmployed = 0;
    if (const ProfileRecord *profile =
            m_sources->profile(p.value(QStringLiteral("MAASTANIMI")).toLongLong())) {
        const PayPerson who{0, p.ISEGIRISTARIHI, p.ISTENCIKISTARIHI};
        if (outsidePeriod(who, m_period))
            return;
        notEmployed = daysNotEmployed(who, m_period, *profile, DaysRule::Transfer);
    }
    m_writer->add({m_start, m_end});
    exportPerson(p, r.totals, notEmployed);
}

void PuantajTransfer::note(const SelectedPerson &p, const QString &file, const FieldNotes &n)
{
    const QString who =
        QStringLiteral("%1 (%2): %3 ").arg(p.ADSOYAD, QString::number(qint64(p.SICILNO)), file);
    for (const QString &f : n.unfit)
        m_unfit << who + f;
    for (const QString &f : n.shortened)
        m_shortened << who + f;
}

QString PuantajTransfer::notesText() const
{
    QString t;
    if (!m_unfit.isEmpty())
        t += QStringLiteral("\n\nAlanına sığmadığı için dosyaya yazılmayan kayıtlar:\n") +
             m_unfit.join(QLatin1Char('\n'));
    if (!m_shortened.isEmpty())
        t += QStringLiteral("\n\nAlanına sığmadığı için kısaltılarak yazılan değerler:\n") +
             m_shortened.join(QLatin1Char('\n'));
    return t;
}

void PuantajTransfer::writeFiles(ReportRun &run, const QList<QPair<QString, QByteArray>> &files)
{
    QStringList failed;
    for (const auto &[path, bytes] : files) {
        QString error;
        if (!writeFileAtomic(path, bytes, &error))
            failed << QDir::toNativeSeparators(path) + QStringLiteral(": ") + error;
    }
    if (!failed.isEmpty())
        run.abort({QStringLiteral("Aktarım dosyası yazılamadı:\n") + failed.join(QLatin1Char('\n')),
                   QStringLiteral("Aktarım"), UserMessage::Critical});
}

void PuantajTransfer::endMessage(ReportRun &run, bool cancelled, const QString &what,
                                 const QString &files)
{
    if (cancelled) {
        run.setMessage({what + QStringLiteral(" iptal edildi. ") + files +
                            QStringLiteral(" yalnız iptalden önce tamamlanan personeller var.") +
                            notesText(),
                        QStringLiteral("Aktarım İptal Edildi"), UserMessage::Warning});
    } else if (!m_unfit.isEmpty() || !m_shortened.isEmpty()) {
        run.setMessage({what + QStringLiteral(" tamamlandı.") + notesText(),
                        QStringLiteral("Aktarım"), UserMessage::Warning});
    }
}

// --- Link

void LINKAKTARIM::prepare(ReportRun &run)
{
    // Checked before any person is computed: the folder is never created here.
    m_folder = linkExportFolder();
    if (!QFileInfo(m_folder).isDir())
        run.abort({QStringLiteral("Link aktarım klasörü bulunamadı:\n%1\nKlasörü oluşturup "
                                  "işlemi tekrar başlatınız.")
                       .arg(QDir::toNativeSeparators(m_folder)),
                   QStringLiteral("Uyarı"), UserMessage::Warning});
    m_r42.clear();
    m_absence.clear();
    m_overtime.clear();
    m_departments.clear();
    QSqlQuery q = run.pdks().exec(
        QStringLiteral("SELECT DEPARTMANNO, ACIKLAMA FROM DEPARTMANT ORDER BY rowid"));
    while (q.next()) {
        const qint64 no = q.value(0).toLongLong();
        if (!m_departments.contains(no))
            m_departments.insert(no, q.value(1).toString());
    }
}

void LINKAKTARIM::exportPerson(const SelectedPerson &p, const PeriodTotals &t, int notEmployed)
{
    const qint64 sicil = qint64(p.SICILNO);
    const QString department = m_departments.value(p.DEPARTMAN);
    FieldNotes n;
    if (const auto r = linkR42Record(sicil, linkPresenceDays(t, notEmployed), t, &n)) {
        m_r42 += *r;
    }
    note(p, QStringLiteral("DEVAMSIZ.R42, MESAI.R42"), n);
    n = {};
    if (const auto l = linkAbsenceLine(department, sicil, t, &n))
        m_absence += *l + CRLF;
    note(p, QStringLiteral("DEVAMSIZ.PRN"), n);
    n = {};
    if (const auto l = linkOvertimeLine(department, sicil, t, &n))
        m_overtime += *l + CRLF;
    note(p, QStringLiteral("MESAI.PRN"), n);
}

void LINKAKTARIM::finish(ReportRun &run, bool cancelled)
{
    const QDir dir(m_folder);
    writeFiles(run, {{dir.filePath(LINK_FILES[0]), m_r42},
                     {dir.filePath(LINK_FILES[1]), m_r42},
                     {dir.filePath(LINK_FILES[2]), m_absence},
                     {dir.filePath(LINK_FILES[3]), m_overtime}});
    endMessage(run, cancelled, QStringLiteral("Link aktarımı"),
               QStringLiteral("DEVAMSIZ.R42, MESAI.R42, DEVAMSIZ.PRN ve MESAI.PRN dosyalarında"));
}

} // namespace pdks
