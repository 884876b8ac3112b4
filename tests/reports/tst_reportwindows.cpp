/*
 * Tests of the report windows: the criteria window frmRaporKriter, the viewer frmRaporGoster, the
 * wait window frmRaporVazgec, the settings window and the main window's menu. init gives each slot
 * a fresh data directory and fixture; cleanup clears the run-display hook, closes viewers and
 * windows, clears the main-window load hook, then drops the directory. Viewer tests either run
 * GIRISCIKISRAPORU or insert rows into RAPOR_MDB, open the viewer with a ReportView and save a
 * PDF. They read the PDF back with the pdftotext, pdfinfo and pdffonts tools. Run tests click
 * cmdOnizleme and steer the run through the Progress that setRunDisplay's factory returns, whose
 * step callback inspects or closes windows mid-run.
 */
#include "support/builders_frame.h"
#include "support/builders_personnel.h"
#include "support/builders_reports.h"
#include "support/failingdb.h"
#include "support/testenv.h"
#include "support/windowtest.h"

#include "app/wiring.h"
#include "common/dbfiles.h"
#include "common/globals.h"
#include "common/progress.h"
#include "common/tables.h"
#include "common/ui/widgets.h"
#include "frame/ui/anaform.h"
#include "personnel/ui/frmF2arama.h"
#include "personnel/ui/personboxes.h"
#include "platform/textcodec.h"
#include "reports/catalog.h"
#include "reports/giriscikis.h"
#include "reports/reportrun.h"
#include "reports/roundingsettings.h"
#include "reports/routines.h"
#include "reports/ui/frmRaporAyarlari.h"
#include "reports/ui/frmRaporGoster.h"
#include "reports/ui/frmRaporKriter.h"
#include "reports/ui/frmRaporVazgec.h"
#include "reports/ui/reportpainter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace pdks;
using namespace pdks::test;

namespace {

using F = ReportFixture;

// Runs pdftotext with -layout so a printed line stays one text line, writing UTF-8 to standard
// output ("-"). page 0 reads the whole document; a positive page passes the same number to -f and
// -l to read only that page. After 20 s without finishing the result is empty, so callers'
// contains checks fail rather than wait on.
QString pdfText(const QString &path, int page = 0)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word's box as pdftotext -bbox reports it. Only the left, top and right edges are kept, which
// is all the alignment checks need.
struct PdfWord
{
    QString text;
    qreal xMin = 0, yMin = 0, xMax = 0;
};

// The words of a PDF with their boxes, in points.
QList<PdfWord> pdfWords(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<PdfWord> out;
    auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out.append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                    m.captured(3).toDouble()});
    }
    return out;
}

// Reads the "Pages:" line of pdfinfo. Returns 0 when the tool times out or the line is missing,
// which fails every "at least" page check.
int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(20000))
        return 0;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A page counts as landscape when pdfinfo's first page-size number, the width, is greater than the
// second, the height. With no match the result is false.
bool pdfLandscape(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(20000);
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
    const QRegularExpressionMatch m = size.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

// The raw pdffonts table; tests only search it for part of a font name.
QString pdfFonts(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {path});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The ReportView fields are title, table, template, period start and end. The two trailing fields
// stay empty here; viewerChart fills them with the chart's label and value fields.
ReportView girisCikisView()
{
    return {QStringLiteral("Giriş Çıkış Raporu"),
            QStringLiteral("GIRISCIKIS"),
            QStringLiteral("GIRCIK"),
            F::MONDAY,
            F::SUNDAY,
            {},
            {}};
}

// A payroll view over the month in which insertBordroRows dates its rows, read from the BORDRO
// table with its own template name.
ReportView bordroView()
{
    return {QStringLiteral("Bordro"),
            QStringLiteral("BORDRO"),
            QStringLiteral("BORDRO"),
            QDate(2026, 3, 1),
            QDate(2026, 3, 31),
            {},
            {}};
}

// Three payroll rows whose amounts print as texts found once each.
void insertBordroRows()
{
    Database rapor = openOrCreateDb(RAPOR_MDB);
    const struct
    {
        const char *name;
        double maas, normal, fm1, fm2, fm3, avans, ekodeme, borc, hakedis;
    } rows[] = {
        {"AHMET YILMAZ", 20000, 18000, 1250.25, 10, 20, 500, 750.5, 12.75, 19000},
        {"BERNA ÇELİK", 33670.5, 30303.45, 2, 3, 4, 5, 6, 7, 30300},
        {"CEMİL ŞAHİN", 0, 1, 8, 9, 11, 13, 14, 15, 16},
    };
    // Pre-incremented per row, so the three rows get registration texts 101, 102 and 103.
    int sicil = 100;
    for (const auto &r : rows)
        rapor.execute(QStringLiteral("INSERT INTO BORDRO (BASLAMATARIHI, BITISTARIHI, AD, "
                                     "DEPARTMAN, SICIL, MAAS, NORMAL, FM1, FM2, FM3, AVANS, "
                                     "EKODEME, BORC, HAKEDIS) VALUES ('2026-03-01', "
                                     "'2026-03-31', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {QString::fromUtf8(r.name), QStringLiteral("ÜRETİM"),
                       QString::number(++sicil), r.maas, r.normal, r.fm1, r.fm2, r.fm3, r.avans,
                       r.ekodeme, r.borc, r.hakedis});
}

// frmRaporKriter::open returns the one open criteria window when there is one, as
// windowKeepsCriteria shows. The dates are set on whatever window comes back.
frmRaporKriter *weekWindow(const QString &title = QStringLiteral("Giriş Çıkış Raporu"))
{
    frmRaporKriter *w = frmRaporKriter::open(title);
    w->DTBaslama->setDate(F::MONDAY);
    w->DTBitis->setDate(F::SUNDAY);
    return w;
}

// Closes every top-level viewer, then delivers pending DeferredDelete events. Anything deleted
// later on close is gone before the next slot checks openInstance.
void closeViewers()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmRaporGoster *>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// True only while some top-level wait window is visible. Used after whole runs, when the window
// should already be gone.
bool waitWindowShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmRaporVazgec *>(w) && w->isVisible())
            return true;
    return false;
}

} // namespace

class tst_reportwindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerAttendanceRoutines(); }
    // Runs before every slot: a new DataDir and fixture, so each slot starts from the same files.
    void init()
    {
        m_dir = std::make_unique<DataDir>();
        buildReportFixture();
    }
    // The run-display factory is cleared first so no custom Progress reaches the next slot.
    // Viewers and the criteria window close before the remaining windows. The data directory is
    // released last, after every window is closed.
    void cleanup()
    {
        frmRaporKriter::setRunDisplay({}, {});
        closeViewers();
        if (frmRaporKriter *w = frmRaporKriter::openInstance())
            w->close();
        closeAllWindows();
        anaform::setLoadHook({});
        m_dir.reset();
    }

    void viewerPdfHoldsTheRows();
    void viewerPdfOnFullDiskKeepsOldFile();
    void viewerTextBlocks();
    void viewerTimesheetPagesOpenWithAPerson_data();
    void viewerTimesheetPagesOpenWithAPerson();
    void viewerChart();
    void viewerTemplateColumns();
    void viewerZoom();
    void viewerHeadingsInWords_data();
    void viewerHeadingsInWords();
    void viewerAmountsRightAligned();
    void viewerWideReportContinues();
    void windowKeepsCriteria();
    void numberBoxes();
    void f2IntoNumberBoxes();
    void enterChain_data();
    void enterChain();
    void typingIntoTheDates_data();
    void typingIntoTheDates();
    void previewShowsTheReport();
    void previewNobody();
    void previewRefused();
    void waitWindowGoesWhenTheRunEnds();
    void vazgecDuringTheThirdPerson();
    void waitWindowStaysAboveItsStarter_data();
    void waitWindowStaysAboveItsStarter();
    void closingWindowsDuringTheRun_data();
    void closingWindowsDuringTheRun();
    void databaseErrorDuringTheRun();
    void titleNotBuilt();
    void menuEntries();
    void typingRightAfterOpening();
    void wholeValueAfterAClickInTheFocusedBox();

private:
    // Held by pointer so init can make a new DataDir for each slot and cleanup can destroy it.
    std::unique_ptr<DataDir> m_dir;
};

namespace {

// The main window with every window's entry, shown and active; null when it
// does not get active.
anaform *shownMainWindow()
{
    anaform::setLoadHook([](anaform &m) { wireAllWindows(m); });
    anaform *m = anaform::load();
    m->show();
    return QTest::qWaitForWindowActive(m) ? m : nullptr;
}

} // namespace

// Runs the routine, opens the viewer maximized and saves a PDF. The PDF must hold the title, the
// period line, a heading, each employed person's rows, the count text and the page footer. The
// person outside the week and the deleted person must not appear.
void tst_reportwindows::viewerPdfHoldsTheRows()
{
    GIRISCIKISRAPORU routine;
    QCOMPARE(runRoutine(routine, weekCriteria(), {}).kind, ReportOutcome::Shown);
    frmRaporGoster *v = frmRaporGoster::showReport(girisCikisView());
    QVERIFY(v);
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    QVERIFY(v->pageCount() >= 1);
    const QString pdf = m_dir->file(QStringLiteral("giriscikis.pdf"));
    QVERIFY(v->saveAsPdf(pdf));
    const QString text = pdfText(pdf);
    for (const char *s :
         {"Giriş Çıkış Raporu", "02.03.2026 - 08.03.2026", "Adı Soyadı", "AHMET YILMAZ",
          "02.03.2026 Pzt", "07:55", "17:05", "Devamsız", "Tatil", "YILLIK İZİN", "BERNA ÇELİK",
          "CEMİL ŞAHİN", "FATMA İNCE", "İDARİ İŞLER", "4 Personel listelendi.", "Sayfa 1 /"})
        QVERIFY2(text.contains(QString::fromUtf8(s)), s);
    QVERIFY(!text.contains(QStringLiteral("DERYA")));
    QVERIFY(!text.contains(QStringLiteral("EMRE")));
}

// "PDF olarak kaydet" on a full disk: the earlier PDF of that name stays
// whole, nothing half written is left, and the user is told why.
void tst_reportwindows::viewerPdfOnFullDiskKeepsOldFile()
{
    GIRISCIKISRAPORU routine;
    QCOMPARE(runRoutine(routine, weekCriteria(), {}).kind, ReportOutcome::Shown);
    frmRaporGoster *v = frmRaporGoster::showReport(girisCikisView());
    QVERIFY(v);
    QTemporaryDir folder;
    // Mounts a small file system over the temporary folder. The test is skipped where the process
    // may not mount one, so the rest always runs on a real full disk.
    SmallDisk disk(folder.path(), "size=1m");
    if (!disk.mounted())
        QSKIP("this process may not mount a file system");
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("giriscikis.pdf"));
    ReportPainter painter(v->data());
    // A4 in the painter's own orientation. QPageLayout takes its margins in points unless other
    // units are given.
    QPageLayout layout(QPageSize(QPageSize::A4), painter.orientation(), QMarginsF(10, 10, 10, 10));
    QString error;
    QVERIFY2(writeReportPdf(painter, pdf, layout, v->data().title, &error), qPrintable(error));
    const QByteArray good = readFileBytes(pdf).value_or(QByteArray());
    // A saved PDF that ends with its "%%EOF" trailer is complete. This good copy is what must
    // survive the failed save.
    QVERIFY(good.trimmed().endsWith("%%EOF"));

    // After the disk is filled, the second write of the same file fails. The error names the path,
    // tells the user the disk is full and that the old file was kept, and the bytes on disk still
    // equal the good copy.
    disk.fill(qint64(good.size()) / 2);
    QVERIFY(!writeReportPdf(painter, pdf, layout, v->data().title, &error));
    QVERIFY2(error.startsWith(QStringLiteral("PDF dosyası kaydedilemedi: ") + pdf),
             qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("diskte yer kalmadı. Eski dosya korundu.")),
             qPrintable(error));
    QCOMPARE(readFileBytes(pdf).value_or(QByteArray()), good);
    // The listing includes hidden files, so a temporary file left by the failed save would show
    // up. Only the filler and the PDF may remain.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("filler"), QStringLiteral("giriscikis.pdf")}));

    // With room again the same save replaces it.
    QVERIFY(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("filler"))));
    // With the filler gone, a save through the viewer replaces the file and its text can be read
    // again.
    QVERIFY2(v->saveAsPdf(pdf, &error), qPrintable(error));
    QVERIFY(pdfText(pdf).contains(QStringLiteral("AHMET YILMAZ")));
}

// Three text blocks use CRLF, CR and LF line ends. Each must print as two separate lines in order,
// with no ends merged or doubled. textColumn 0 marks the first column as the text column. The PDF
// must use a monospaced font, found by "Mono" in its font list.
void tst_reportwindows::viewerTextBlocks()
{
    {
        Database rapor = openOrCreateDb(RAPOR_MDB);
        for (const char *block :
             {"SATIR A1\r\nSATIR A2\r\n", "SATIR B1\rSATIR B2", "SATIR C1\nSATIR C2"})
            rapor.execute(QStringLiteral("INSERT INTO DETAYLIPUANTAJ (BASLAMATARIHI, BITISTARIHI, "
                                         "SATIR) VALUES ('2026-03-02','2026-03-08',?)"),
                          {QString::fromLatin1(block)});
    }
    frmRaporGoster *v = frmRaporGoster::showReport({QStringLiteral("Puantaj Raporu (Detaylı)"),
                                                    QStringLiteral("DETAYLIPUANTAJ"),
                                                    QStringLiteral("DETAYLIPUANTAJ"),
                                                    F::MONDAY,
                                                    F::SUNDAY,
                                                    {},
                                                    {}});
    QVERIFY(v);
    QCOMPARE(v->data().textColumn, 0);
    const QString pdf = m_dir->file(QStringLiteral("blocks.pdf"));
    QVERIFY(v->saveAsPdf(pdf));
    QStringList lines;
    for (const QString &l : pdfText(pdf).split(QLatin1Char('\n')))
        if (l.trimmed().startsWith(QStringLiteral("SATIR")))
            lines << l.trimmed();
    QCOMPARE(lines,
             (QStringList{"SATIR A1", "SATIR A2", "SATIR B1", "SATIR B2", "SATIR C1", "SATIR C2"}));
    QVERIFY(pdfFonts(pdf).contains(QStringLiteral("Mono")));
}

// pages and persons are lower bounds. A month's timesheet spreads over several pages, and a
// person's block may continue onto a following page, repeating the person line.
void tst_reportwindows::viewerTimesheetPagesOpenWithAPerson_data()
{
    using F = ReportFixture;
    QTest::addColumn<QString>("title");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("pages");   // at least
    QTest::addColumn<int>("persons"); // person lines, repeated ones included, at least
    QTest::newRow("a month of several persons")
        << "Puantaj Raporu" << QDate(2026, 3, 1) << QDate(2026, 3, 31) << 4 << 4;
    QTest::newRow("four lines a day")
        << "Puantaj Raporu" << F::NOVEMBER_FIRST << F::NOVEMBER_LAST << 4 << 4;
    QTest::newRow("four lines a day, detailed")
        << "Puantaj Raporu (Detaylı)" << F::NOVEMBER_FIRST << F::NOVEMBER_LAST << 4 << 4;
}

// Every page of a month's timesheet opens with a person's line and the
// column titles, then a day's date line: a person's block never goes on on a
// page without them, nor a day's punch lines on a page without the day.
void tst_reportwindows::viewerTimesheetPagesOpenWithAPerson()
{
    QFETCH(QString, title);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(int, pages);
    QFETCH(int, persons);
    addTimesheetPersons();
    addEightPunchPerson();
    frmRaporKriter *w = weekWindow(title);
    w->DTBaslama->setDate(first);
    w->DTBitis->setDate(last);
    w->cmdOnizleme->click();
    QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
    frmRaporGoster *v = frmRaporGoster::openInstance();
    QVERIFY(v);
    const QString pdf = m_dir->file(QStringLiteral("puantaj.pdf"));
    QVERIFY(v->saveAsPdf(pdf));
    const int shown = pdfPages(pdf);
    QVERIFY2(shown >= pages, qPrintable(QString::number(shown)));
    static const QRegularExpression dateLine(QStringLiteral("^\\d\\d\\D\\d\\d\\D\\d{4} "));
    int personLines = 0;
    for (int page = 1; page <= shown; ++page) {
        QStringList lines;
        for (const QString &l : pdfText(pdf, page).split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty())
                lines << l.trimmed();
        // The title and the period, then the block's lines.
        const QString where = QStringLiteral("page %1: ").arg(page);
        QVERIFY2(lines.size() > 6, qPrintable(where));
        QCOMPARE(lines[0], title);
        QVERIFY2(lines[2].startsWith(QStringLiteral("AD SOYAD:")), qPrintable(where + lines[2]));
        QVERIFY2(lines[4].startsWith(QStringLiteral("TARİH")), qPrintable(where + lines[4]));
        QVERIFY2(dateLine.match(lines[6]).hasMatch(), qPrintable(where + lines[6]));
        // Person lines are counted across all pages, so a person whose block goes on over a page
        // break counts again.
        personLines += int(lines.filter(QRegularExpression(QStringLiteral("^AD SOYAD:"))).size());
    }
    QVERIFY(personLines >= persons);
}

// Inserts three blood-group rows, one with a count of 0, and opens the viewer with KANGRUBU as the
// chart's label field and TOPLAMKISI as its value. The viewer keeps one bar per row in table
// order. The chart fills page 1 and the rows follow, so the "Sayısı" heading appears only on page
// 2.
void tst_reportwindows::viewerChart()
{
    {
        Database rapor = openOrCreateDb(RAPOR_MDB);
        for (const auto &[g, n] : {std::pair{"A Rh+", 3}, {"0 Rh-", 1}, {"TANIMSIZ", 0}})
            rapor.execute(
                QStringLiteral("INSERT INTO KANGRUBULISTESI (KANGRUBU, TOPLAMKISI) VALUES (?,?)"),
                {QString::fromUtf8(g), n});
    }
    frmRaporGoster *v = frmRaporGoster::showReport(
        {QStringLiteral("Kan Grubu Listesi"), QStringLiteral("KANGRUBULISTESI"),
         QStringLiteral("KANGRUBUGRAFIK"), F::MONDAY, F::SUNDAY, QStringLiteral("KANGRUBU"),
         QStringLiteral("TOPLAMKISI")});
    QVERIFY(v);
    QCOMPARE(v->data().bars.size(), 3);
    QCOMPARE(v->data().bars[0], (QPair<QString, double>{"A Rh+", 3}));
    const QString pdf = m_dir->file(QStringLiteral("chart.pdf"));
    QVERIFY(v->saveAsPdf(pdf));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("A Rh+")));
    QVERIFY(text.contains(QStringLiteral("TANIMSIZ")));
    QVERIFY(v->pageCount() >= 2); // the chart, then the rows
    // The headings stand over the rows, not over the chart.
    QVERIFY(!pdfText(pdf, 1).contains(QStringLiteral("Sayısı")));
    QVERIFY(pdfText(pdf, 2).contains(QStringLiteral("Sayısı")));
}

// Writes the template file gircik.rpt for template GIRCIK into the data directory. "FIELD=caption"
// sets a caption, with spaces around '=' trimmed. A field not in the list is dropped, a ';' line
// is ignored, and a bare field name gives an empty caption. The columns keep the file's order.
void tst_reportwindows::viewerTemplateColumns()
{
    const QStringList fields{"TARIH", "ADSOYAD", "GIRIS", "CIKIS"};
    QFile f(m_dir->file(QStringLiteral("gircik.rpt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ADSOYAD=Ad Soyad\r\nGIRIS = Giriş\r\nYOKBOYLEALAN=Nothing\r\n; a note\r\nCIKIS\r\n");
    f.close();
    const QList<ReportColumn> c = templateColumns(QStringLiteral("GIRCIK"), fields);
    QCOMPARE(c.size(), 3);
    QCOMPARE(c[0].field, QStringLiteral("ADSOYAD"));
    QCOMPARE(c[0].caption, QStringLiteral("Ad Soyad"));
    QCOMPARE(c[1].caption, QStringLiteral("Giriş"));
    QVERIFY(c[2].caption.isEmpty()); // the viewer gives it the column table's heading
    // A file that is not text (the old engine's binary templates) shows every column.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The explicit length of 10 keeps the embedded NUL and control bytes. Such a file gives an
    // empty column list, which shows every column.
    f.write(QByteArray("ADSOYAD\0\x01\x02", 10));
    f.close();
    QVERIFY(templateColumns(QStringLiteral("GIRCIK"), fields).isEmpty());
}

// One step in must raise the zoom factor, and two steps out must bring it below where it started.
void tst_reportwindows::viewerZoom()
{
    GIRISCIKISRAPORU routine;
    runRoutine(routine, weekCriteria(), {});
    frmRaporGoster *v = frmRaporGoster::showReport(girisCikisView());
    QVERIFY(v);
    const qreal before = v->zoomFactor();
    v->zoomIn();
    QVERIFY(v->zoomFactor() > before);
    v->zoomOut();
    v->zoomOut();
    QVERIFY(v->zoomFactor() < before);
}

// The heading row as the clerk reads it, in the viewer's columns and in the PDF.
void tst_reportwindows::viewerHeadingsInWords_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("fieldNames");
    QTest::newRow("entry and exit")
        << QStringLiteral("giriscikis")
        << QStringList{"Tarih", "Adı Soyadı", "Departman", "Kart No", "Sicil No", "Giriş",
                       "Çıkış", "Toplam",     "Normal",    "Mazeret", "Açıklama"}
        << QStringList{"TARIH", "ADSOYAD", "KARTNO", "SICILNO", "GIRIS", "ACIKLAMA"};
    QTest::newRow("payroll") << QStringLiteral("bordro")
                             << QStringList{"Adı Soyadı",    "Departman",     "Sicil No",
                                            "Maaş",          "Normal",        "Fazla Mesai 1",
                                            "Fazla Mesai 2", "Fazla Mesai 3", "Avans",
                                            "Ek Ödeme",      "Borç",          "Hakediş"}
                             << QStringList{"SICIL", "MAAS", "EKODEME", "HAKEDIS", "AVANS"};
}

// The viewer's captions must equal the headings in order. The saved page must be landscape and
// hold each heading whole. No U+2026 ellipsis may appear, which would mean cut text, and no raw
// field name may print.
void tst_reportwindows::viewerHeadingsInWords()
{
    QFETCH(QString, report);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, fieldNames);
    ReportView view = girisCikisView();
    if (report == QLatin1String("giriscikis")) {
        GIRISCIKISRAPORU routine;
        QCOMPARE(runRoutine(routine, weekCriteria(), {}).kind, ReportOutcome::Shown);
    } else {
        insertBordroRows();
        view = bordroView();
    }
    frmRaporGoster *v = frmRaporGoster::showReport(view);
    QVERIFY(v);
    QStringList captions;
    for (const ReportColumn &c : v->data().columns)
        captions << c.caption;
    QCOMPARE(captions, headings);
    const QString pdf = m_dir->file(report + QStringLiteral(".pdf"));
    QVERIFY(v->saveAsPdf(pdf));
    const QString text = pdfText(pdf);
    // The columns fit a landscape page with their headings on one line.
    QVERIFY(pdfLandscape(pdf));
    for (const QString &h : std::as_const(headings))
        QVERIFY2(text.contains(h), qPrintable(h));
    QVERIFY(!text.contains(QChar(0x2026))); // nothing cut short
    for (const QString &f : std::as_const(fieldNames))
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(f))),
                 qPrintable(f));
}

// Every amount of a payroll column prints with two decimals and grouping,
// the right edges of a column under one another.
void tst_reportwindows::viewerAmountsRightAligned()
{
    insertBordroRows();
    frmRaporGoster *v = frmRaporGoster::showReport(bordroView());
    QVERIFY(v);
    const QString pdf = m_dir->file(QStringLiteral("bordro.pdf"));
    QVERIFY(v->saveAsPdf(pdf));
    QMap<QString, PdfWord> words;
    for (const PdfWord &w : pdfWords(pdf))
        words.insert(w.text, w);
    for (const char *s : {"20000", "33670", "33670,5", "1250,25", "750,5"})
        QVERIFY2(!words.contains(QString::fromLatin1(s)), s);
    // Each list is one field's value for the three inserted rows, in insertion order. For example,
    // 20000 becomes "20.000,00", 33670.5 becomes "33.670,50" and 0 becomes "0,00".
    const QStringList columns[] = {{"20.000,00", "33.670,50", "0,00"},   // MAAS
                                   {"1.250,25", "2,00", "8,00"},         // FM1
                                   {"750,50", "6,00", "14,00"},          // EKODEME
                                   {"19.000,00", "30.300,00", "16,00"}}; // HAKEDIS
    for (const QStringList &column : columns) {
        for (const QString &s : column)
            QVERIFY2(words.contains(s), qPrintable(s));
        const PdfWord top = words.value(column[0]);
        for (const QString &s : column) {
            QVERIFY2(qAbs(words.value(s).xMax - top.xMax) < 0.5, qPrintable(s));
            QVERIFY(words.value(s).yMin >= top.yMin);
        }
        QVERIFY(words.value(column[2]).xMin > top.xMin); // the shorter text starts further right
    }
}

// A report wider than a landscape page continues its columns on the next
// pages, the registration number opening each, every heading and value whole.
void tst_reportwindows::viewerWideReportContinues()
{
    {
        Database rapor = openOrCreateDb(RAPOR_MDB);
        const QStringList cols = rapor.fields(QStringLiteral("LINKGUNES"));
        for (int i = 0; i < 3; ++i) {
            QVariantList values;
            for (const QString &c : cols) {
                if (c == QLatin1String("dPersonelid"))
                    values << QString::number(1234 + i);
                else if (c.startsWith(QLatin1String("dt")))
                    values << (c == QLatin1String("dtBasTar") ? "2026-03-01" : "2026-03-31");
                else if (c == QLatin1String("hYil"))
                    values << 2026;
                else if (c == QLatin1String("dcFazMesSaat1"))
                    values << QStringLiteral("12,5");
                else if (c == QLatin1String("dcRaporSaat"))
                    values << 77;
                else
                    values << 0;
            }
            // The field list and the '?' placeholders come from the same cols list, so their
            // counts always match the values bound.
            rapor.execute(QStringLiteral("INSERT INTO LINKGUNES (%1) VALUES (%2)")
                              .arg(cols.join(QLatin1Char(',')),
                                   QStringList(cols.size(), QStringLiteral("?")).join(',')),
                          values);
        }
    }
    frmRaporGoster *v = frmRaporGoster::showReport({QStringLiteral("Link Güneş Sistemi"),
                                                    QStringLiteral("LINKGUNES"),
                                                    QStringLiteral("LINKGUNES"),
                                                    F::MONDAY,
                                                    F::SUNDAY,
                                                    {},
                                                    {}});
    QVERIFY(v);
    QCOMPARE(v->data().columns.size(), 47);
    const QString pdf = m_dir->file(QStringLiteral("linkgunes.pdf"));
    QVERIFY(v->saveAsPdf(pdf));
    QVERIFY(pdfLandscape(pdf));
    const int pages = v->pageCount();
    QVERIFY(pages >= 2);
    QString all;
    for (int p = 1; p <= pages; ++p) {
        const QString page = pdfText(pdf, p);
        for (const char *s : {"Sicil", "1234", "1235", "1236"})
            QVERIFY2(page.contains(QString::fromLatin1(s)), s);
        all += page;
    }
    QVERIFY(!all.contains(QChar(0x2026)));
    for (const ReportColumn &c : v->data().columns)
        for (const QString &word : c.caption.split(QLatin1Char(' ')))
            QVERIFY2(all.contains(word), qPrintable(word));
    for (const char *s : {"01.03.2026", "31.03.2026", "2026", "12,5", "77"})
        QVERIFY2(all.contains(QString::fromLatin1(s)), s);
}

// A fresh criteria window shows "(Yok)", "(Hepsi)" and the like as the empty choices. The group
// list holds the empty choice plus the two groups. The excuse and blood-group boxes are hidden for
// this title. Opening another title returns the same window with its values kept. Boxes show or
// hide by title. Ticking the chart box hides the blood-group list and sets criteria().chart.
void tst_reportwindows::windowKeepsCriteria()
{
    frmRaporKriter *w = frmRaporKriter::open(QStringLiteral("Giriş Çıkış Raporu"));
    QCOMPARE(w->lblRaporAdi->text(), QStringLiteral("Giriş Çıkış Raporu"));
    QCOMPARE(w->cmbDepartmanBaslama->currentText(), QStringLiteral("(Yok)"));
    QCOMPARE(w->cmbGrupBaslama->currentText(), QStringLiteral("(Yok)"));
    QCOMPARE(w->cmbMazeret->currentText(), QStringLiteral("(Hepsi)"));
    QCOMPARE(w->cmbKanGrubu->currentText(), QStringLiteral("(Tüm Kan Grupları)"));
    QCOMPARE(w->cmbSiralama->currentText(), QStringLiteral("Ad Soyad"));
    QCOMPARE(w->cmbSiralama->count(), 6);
    QCOMPARE(w->cmbGrupBaslama->count(), 3);
    QCOMPARE(w->cmbGrupBaslama->itemText(1), QStringLiteral("MERKEZ"));
    QCOMPARE(w->cmbGrupBaslama->itemText(2), QStringLiteral("ŞANTİYE"));
    QVERIFY(!w->cmbMazeret->isVisible());
    QVERIFY(!w->cmbKanGrubu->isVisible());
    QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("Önizleme"));

    w->DTBaslama->setDate(F::MONDAY);
    w->maskSicilBaslama->setNumber(501);
    // ÜRETİM is department 1, which the criteria report as qint64(1) once the window switches
    // title.
    w->cmbDepartmanBaslama->setCurrentIndex(w->cmbDepartmanBaslama->findText("ÜRETİM"));
    QCOMPARE(frmRaporKriter::open(QStringLiteral("Mazeret Raporu")), w);
    QVERIFY(w->cmbMazeret->isVisible());
    QVERIFY(w->lblMazeret->isVisible());
    QVERIFY(!w->chkGrafikOlustur->isVisible());
    QCOMPARE(w->DTBaslama->date(), F::MONDAY);
    QCOMPARE(w->criteria().sicilFrom, 501.0);
    QCOMPARE(w->criteria().department, qint64(1));

    frmRaporKriter::open(QStringLiteral("Kan Grubu Listesi"));
    QVERIFY(w->cmbKanGrubu->isVisible());
    QVERIFY(!w->cmbMazeret->isVisible());
    w->chkGrafikOlustur->click();
    QVERIFY(!w->cmbKanGrubu->isVisible());
    QVERIFY(w->criteria().chart);
    frmRaporKriter::open(QStringLiteral("Kan Grubu Listesi"));
    QVERIFY(w->cmbKanGrubu->isVisible()); // shown again, the box still ticked
    QVERIFY(w->chkGrafikOlustur->isChecked());

    // A transfer title changes the button text to "İşlemi Başlat". The text is still the same
    // after reopening for the entry and exit report.
    frmRaporKriter::open(QStringLiteral("Link Aktarım"));
    QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
    frmRaporKriter::open(QStringLiteral("Giriş Çıkış Raporu"));
    QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
}

// Focusing the card box selects its text, so typed digits replace it. On leaving, "12" shows
// padded to twelve digits and reads as 12. The untouched end box stays blank and reads as 0.
void tst_reportwindows::numberBoxes()
{
    frmRaporKriter *w = frmRaporKriter::open(QStringLiteral("Giriş Çıkış Raporu"));
    w->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    w->maskKartnoBaslama->setFocus();
    QCoreApplication::processEvents(); // the box selects its text on the focus
    QTest::keyClicks(w->maskKartnoBaslama, QStringLiteral("12"));
    w->maskKartnoBitis->setFocus();
    QCOMPARE(w->maskKartnoBaslama->text(), QStringLiteral("000000000012"));
    w->maskSicilBaslama->setFocus();
    QCOMPARE(w->maskKartnoBitis->text().trimmed(), QString());
    QCOMPARE(w->criteria().kartFrom, 12.0);
    QCOMPARE(w->criteria().kartTo, 0.0);
}

// F2 opens the person search modally, and keyClick does not return until that search closes. A 10
// ms timer therefore finds the modal search, types "FAT" and presses Enter. The chosen person's
// card 1006 then fills the end box, padded.
void tst_reportwindows::f2IntoNumberBoxes()
{
    frmF2arama::setFilterSource([] { return PersonFilter::All; });
    frmRaporKriter *w = frmRaporKriter::open(QStringLiteral("Giriş Çıkış Raporu"));
    w->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    bool searched = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *s = qobject_cast<frmF2arama *>(QApplication::activeModalWidget())) {
            poll.stop();
            searched = true;
            typeText(s->arama, QStringLiteral("FAT"));
            QTest::keyClick(s->arama, Qt::Key_Return);
        }
    });
    poll.start();
    QTest::keyClick(w->maskKartnoBitis, Qt::Key_F2);
    QVERIFY(searched);
    QCOMPARE(w->maskKartnoBitis->text(), QStringLiteral("000000001006"));
    QCOMPARE(w->criteria().kartTo, 1006.0);
    // Resets the current person to none so later slots do not start with one.
    CurrentPerson::instance().set(0, 0);
}

// toExcuses is true only for the title whose window shows the excuse box.
void tst_reportwindows::enterChain_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("toExcuses");
    QTest::newRow("Mazeret Raporu") << "Mazeret Raporu" << true;
    QTest::newRow("Yıllık İzin Defteri") << "Yıllık İzin Defteri" << false;
    QTest::newRow("Giriş Çıkış Raporu") << "Giriş Çıkış Raporu" << false;
}

// Enter in the registration start box moves to the registration end box. Enter in the group box
// moves to the excuse box when it is shown, otherwise straight to the preview button.
void tst_reportwindows::enterChain()
{
    QFETCH(QString, title);
    QFETCH(bool, toExcuses);
    frmRaporKriter *w = frmRaporKriter::open(title);
    QApplication::setActiveWindow(w->window());
    w->maskSicilBaslama->setFocus();
    QTest::keyClick(w->maskSicilBaslama, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->maskSicilBitis));
    w->cmbGrupBaslama->setFocus();
    QTest::keyClick(w->cmbGrupBaslama, Qt::Key_Return);
    QWidget *expected = toExcuses ? static_cast<QWidget *>(w->cmbMazeret) : w->cmdOnizleme;
    QCOMPARE(QApplication::focusWidget(), expected);
}

// A date clicked once takes a whole date typed after it, wherever the click
// landed; Enter takes it and moves on. A year outside 1900 to 2099 is refused
// with a message: the date stays as it was and keeps the focus.
void tst_reportwindows::typingIntoTheDates_data()
{
    QTest::addColumn<bool>("end"); // else the start
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("place"); // of the last click
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date"); // invalid: refused
    QTest::newRow("start, one click on the month")
        << false << 1 << 4 << "16112026" << QDate(2026, 11, 16);
    QTest::newRow("end, one click on the year")
        << true << 1 << 8 << "01122026" << QDate(2026, 12, 1);
    QTest::newRow("start, second click on the month")
        << false << 2 << 4 << "11" << QDate(2026, 11, 2);
    QTest::newRow("start, year 0112") << false << 2 << 8 << "0112" << QDate();
    QTest::newRow("start, year 1752") << false << 2 << 8 << "1752" << QDate();
    QTest::newRow("end, year 2100") << true << 2 << 8 << "2100" << QDate();
    QTest::newRow("start, whole date of the year 0112") << false << 1 << 4 << "16110112" << QDate();
    QTest::newRow("start, month 13") << false << 2 << 4 << "13" << QDate();
    QTest::newRow("end, day 45") << true << 2 << 1 << "45" << QDate();
}

// The focus is put on another box first, so the clicks are what focus the date. typeIntoFocused
// returns the widget that took the keys. A valid date takes the value with no message and moves
// the focus on: the end date to the registration start box, the start date to the end date. An
// invalid one shows one message and leaves both date and text unchanged with the focus kept.
void tst_reportwindows::typingIntoTheDates()
{
    QFETCH(bool, end);
    QFETCH(int, clicks);
    QFETCH(int, place);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    frmRaporKriter *w = weekWindow();
    QApplication::setActiveWindow(w->window());
    auto *picker = end ? w->DTBitis : w->DTBaslama;
    const QDate before = picker->date();
    w->maskSicilBaslama->setFocus();
    QCoreApplication::processEvents();
    clickTimes(picker, clicks, place);
    QCOMPARE(typeIntoFocused(typed), picker);
    // A box shown for real: it takes the focus from the date.
    ModalAnswerer answers{QMessageBox::Ok, 2000, 2};
    QTest::keyClick(picker, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (date.isValid()) {
        QCOMPARE(answers.texts(), QStringList());
        QCOMPARE(picker->date(), date);
        QWidget *next = end ? static_cast<QWidget *>(w->maskSicilBaslama) : w->DTBitis;
        QCOMPARE(QApplication::focusWidget(), next);
        return;
    }
    QCOMPARE(answers.texts(), QStringList{"Geçerli bir tarih giriniz."});
    QCOMPARE(picker->date(), before);
    QCOMPARE(picker->text(), before.toString("dd.MM.yyyy"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(picker));
}

// The preview runs the report and opens a maximized viewer with the report's title. Once it
// returns, no wait window remains. The buttons and date controls are enabled again and still hold
// their values.
void tst_reportwindows::previewShowsTheReport()
{
    frmRaporKriter *w = weekWindow();
    QVERIFY(!frmRaporGoster::openInstance());
    w->cmdOnizleme->click();
    QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
    frmRaporGoster *v = frmRaporGoster::openInstance();
    QVERIFY(v);
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    QCOMPARE(v->data().title, QStringLiteral("Giriş Çıkış Raporu"));
    QVERIFY(!frmRaporVazgec::openInstance());
    QVERIFY(w->cmdOnizleme->isEnabled());
    QVERIFY(w->cmdcikis->isEnabled());
    QVERIFY(w->DTBaslama->isEnabled());
    QCOMPARE(w->DTBaslama->date(), F::MONDAY); // the controls keep their values
}

// An empty selection shows the "Kayıt yok" box answered with Ok. No viewer and no wait window
// appear, and the button is enabled again.
void tst_reportwindows::previewNobody()
{
    frmRaporKriter *w = weekWindow();
    w->maskKartnoBaslama->setNumber(9000);
    w->maskKartnoBitis->setNumber(9999);
    ModalAnswerer answer{QMessageBox::Ok};
    w->cmdOnizleme->click();
    QCOMPARE(answer.text(), QStringLiteral("Aradığınız kriterlerde kayıt bulunamadı"));
    QCOMPARE(answer.title(), QStringLiteral("Kayıt yok"));
    QVERIFY(!frmRaporGoster::openInstance());
    QVERIFY(!frmRaporVazgec::openInstance());
    QVERIFY(w->cmdOnizleme->isEnabled());
}

// An end date before the start is refused with its message. No wait window or viewer opens, both
// buttons stay enabled, and the focus goes to the start date named by the outcome's field.
void tst_reportwindows::previewRefused()
{
    frmRaporKriter *w = weekWindow();
    QApplication::setActiveWindow(w->window());
    w->DTBitis->setDate(F::MONDAY.addDays(-1));
    ModalAnswerer answer{QMessageBox::Ok};
    w->cmdOnizleme->click();
    QCOMPARE(answer.text(), QStringLiteral("Başlangıç tarihi bitiş tarihinden büyük olamaz."));
    QCOMPARE(answer.title(), QStringLiteral("Tarihi kontrol ediniz..."));
    QVERIFY(!frmRaporVazgec::openInstance());
    QVERIFY(w->cmdOnizleme->isEnabled());
    QVERIFY(w->cmdcikis->isEnabled());
    QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->DTBaslama));
    QVERIFY(!frmRaporGoster::openInstance());
}

// A wait window made directly: closing it by its title bar only sets the cancel flag and keeps it
// up. finish() hides it, and QTRY_VERIFY spins the event loop until the QPointer goes null,
// meaning the window was deleted. Whole runs, with rows and without, must also leave no wait
// window shown.
void tst_reportwindows::waitWindowGoesWhenTheRunEnds()
{
    QPointer<frmRaporVazgec> wait = new frmRaporVazgec(nullptr);
    QVERIFY(wait->isVisible());
    // The flag is cleared before close(), so cancelRequested afterwards can only come from the
    // close.
    Progress::clearCancel();
    wait->close(); // by its title bar meanwhile: asks the run to stop, stays up
    QVERIFY(wait->isVisible());
    QVERIFY(Progress::cancelRequested());
    Progress::clearCancel();
    wait->finish();
    QVERIFY(!wait || !wait->isVisible());
    QTRY_VERIFY(!wait);

    // And after whole runs, with rows and without.
    frmRaporKriter *w = weekWindow();
    w->cmdOnizleme->click();
    QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
    QVERIFY(!waitWindowShown());
    w->maskKartnoBaslama->setNumber(9000);
    w->maskKartnoBitis->setNumber(9999);
    ModalAnswerer answer{QMessageBox::Ok};
    w->cmdOnizleme->click();
    QCOMPARE(answer.title(), QStringLiteral("Kayıt yok"));
    QVERIFY(!waitWindowShown());
}

// The factory gives the run a Progress whose step callback notes whether the preview button is
// disabled and checks that the wait window is visible. On the first step of the third person by
// name it clicks that window's "Vazgeç". processEvents delivers the click before the run goes on.
// The run ends Cancelled with the rows so far shown, no third-person rows, no count row and the
// button enabled again.
void tst_reportwindows::vazgecDuringTheThirdPerson()
{
    frmRaporKriter *w = weekWindow();
    bool lockedMeanwhile = false;
    frmRaporKriter::setRunDisplay(
        [&] {
            Progress p;
            p.step = [&](int, const QString &text) {
                lockedMeanwhile = lockedMeanwhile || !w->cmdOnizleme->isEnabled();
                frmRaporVazgec *wait = frmRaporVazgec::openInstance();
                QVERIFY(wait && wait->isVisible());
                if (text.startsWith(QStringLiteral("CEMİL")))
                    wait->cmdVazgec->click();
                QCoreApplication::processEvents();
            };
            p.cancelled = Progress::cancelRequested;
            return p;
        },
        {});
    w->cmdOnizleme->click();
    QVERIFY(lockedMeanwhile);
    QCOMPARE(w->lastOutcome().kind, ReportOutcome::Cancelled);
    QVERIFY(frmRaporGoster::openInstance()); // the rows written are shown
    QVERIFY(!frmRaporVazgec::openInstance());
    QVERIFY(w->cmdOnizleme->isEnabled());
    const QStringList rows =
        tableRows(QStringLiteral("GIRISCIKIS"), {"ADSOYAD", "LISTELENENPERSONELSAYISI"});
    QVERIFY(rows.contains(QStringLiteral("BERNA ÇELİK|")));
    QVERIFY(!rows.contains(QStringLiteral("CEMİL ŞAHİN|"))); // stopped at his first day
    QVERIFY(!rows.last().contains(QStringLiteral("listelendi")));
}

void tst_reportwindows::waitWindowStaysAboveItsStarter_data()
{
    QTest::addColumn<bool>("inMainWindow");
    QTest::newRow("criteria window alone") << false;
    QTest::newRow("criteria window in the main window") << true;
}

// The wait window belongs to the window that started the run, so the window
// manager keeps it above that window when the clerk clicks there: a window of
// its own with a title bar, never a child drawn inside the starter.
void tst_reportwindows::waitWindowStaysAboveItsStarter()
{
    QFETCH(bool, inMainWindow);
    if (inMainWindow)
        anaform::load()->show(); // its work area then holds the criteria window
    frmRaporKriter *w = weekWindow();
    QCOMPARE(w->window() == anaform::instance(), inMainWindow);
    QWidget *owner = nullptr;
    bool window = false, dialog = false, shown = false;
    frmRaporKriter::setRunDisplay(
        [&] {
            Progress p;
            p.step = [&](int, const QString &) {
                if (frmRaporVazgec *wait = frmRaporVazgec::openInstance()) {
                    owner = wait->parentWidget();
                    window = wait->isWindow();
                    dialog = wait->windowType() == Qt::Dialog;
                    shown = wait->isVisible();
                }
            };
            p.cancelled = Progress::cancelRequested;
            return p;
        },
        {});
    w->cmdOnizleme->click();
    QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
    QCOMPARE(owner, w->window());
    QVERIFY(window);
    QVERIFY(dialog);
    QVERIFY(shown);
    QVERIFY(!frmRaporVazgec::openInstance());
}

// Decides whether the wait window or the criteria window is closed partway through the run.
void tst_reportwindows::closingWindowsDuringTheRun_data()
{
    QTest::addColumn<bool>("criteriaWindow");
    QTest::newRow("the wait window") << false;
    QTest::newRow("the criteria window") << true;
}

// On step 3, the first person's third day, exactly one window is closed. The criteria window stays
// visible until the run ends; the wait window stays open and the run is cancelled. After deferred
// deletes, the viewer shows the first two days' three rows. A closed criteria window is then gone
// or hidden; otherwise it stays up with outcome Cancelled and the button enabled.
void tst_reportwindows::closingWindowsDuringTheRun()
{
    QFETCH(bool, criteriaWindow);
    frmRaporKriter *w = weekWindow();
    QPointer<frmRaporKriter> alive(w);
    bool closedOnce = false;
    frmRaporKriter::setRunDisplay(
        [&] {
            Progress p;
            p.step = [&](int value, const QString &) {
                if (value != 3 || closedOnce)
                    return;
                closedOnce = true;
                if (criteriaWindow) {
                    w->close();
                    QVERIFY(w->isVisible()); // it outlives the run
                } else {
                    frmRaporVazgec::openInstance()->close();
                    QVERIFY(frmRaporVazgec::openInstance());
                }
            };
            p.cancelled = Progress::cancelRequested;
            return p;
        },
        {});
    w->cmdOnizleme->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closedOnce);
    QVERIFY(!frmRaporVazgec::openInstance());
    QVERIFY(frmRaporGoster::openInstance()); // cancelled: the rows so far are shown
    // AHMET's Monday (one row) and Tuesday (two); the cancel came before Wednesday.
    QCOMPARE(tableRows(QStringLiteral("GIRISCIKIS"), {"ADSOYAD"}).size(), 3);
    if (criteriaWindow) {
        QVERIFY(!alive || !alive->isVisible()); // closed once the run ended
    } else {
        QVERIFY(alive && alive->isVisible());
        QCOMPARE(alive->lastOutcome().kind, ReportOutcome::Cancelled);
        QVERIFY(alive->cmdOnizleme->isEnabled());
    }
}

// An old row is written, then writes to GIRISCIKIS are set to fail partway through the run. The
// run ends Failed with a single "Hata" box carrying code 3000. No wait window or viewer remains,
// both buttons are enabled, and the table again holds only the old row.
void tst_reportwindows::databaseErrorDuringTheRun()
{
    {
        // A row of an earlier run goes first, then the run's second row fails.
        Database rapor = openOrCreateDb(RAPOR_MDB);
        rapor.execute(QStringLiteral("INSERT INTO GIRISCIKIS (ADSOYAD) VALUES ('ESKİ')"));
        breakWrites(rapor, QStringLiteral("GIRISCIKIS"), 2);
    }
    frmRaporKriter *w = weekWindow();
    QueuedAnswers answers{QMessageBox::Ok};
    w->cmdOnizleme->click();
    QCOMPARE(w->lastOutcome().kind, ReportOutcome::Failed);
    QCOMPARE(answers.titles(), QStringList{QStringLiteral("Hata")});
    QVERIFY(answers.texts()[0].startsWith(
        QStringLiteral("Veritabanı hatası nedeniyle işlem yarıda kesildi; bu çalıştırmanın "
                       "hiçbir kaydı yazılmadı.\nHata kodu: 3000\n")));
    QVERIFY(!frmRaporVazgec::openInstance());
    QVERIFY(!frmRaporGoster::openInstance());
    QVERIFY(w->cmdOnizleme->isEnabled());
    QVERIFY(w->cmdcikis->isEnabled());
    QCOMPARE(tableRows(QStringLiteral("GIRISCIKIS"), {"ADSOYAD"}),
             QStringList{QStringLiteral("ESKİ")});
}

// A title without a routine shows a box mentioning "henüz" and ends NotBuilt. No wait window opens
// and the button is enabled again.
void tst_reportwindows::titleNotBuilt()
{
    frmRaporKriter *w = weekWindow(QStringLiteral("Bordro"));
    ModalAnswerer answer{QMessageBox::Ok};
    w->cmdOnizleme->click();
    QVERIFY(answer.text().contains(QStringLiteral("henüz")));
    QCOMPARE(w->lastOutcome().kind, ReportOutcome::NotBuilt);
    QVERIFY(!frmRaporVazgec::openInstance());
    QVERIFY(w->cmdOnizleme->isEnabled());
}

// Windows opened from the menu take what is typed at once, in their first field.
void tst_reportwindows::typingRightAfterOpening()
{
    anaform *m = shownMainWindow();
    QVERIFY(m);

    m->action(QStringLiteral("mnuRaporAyarlari"))->trigger();
    auto *settings = m->findChild<frmRaporAyarlari *>();
    QVERIFY(settings);
    QCoreApplication::processEvents(); // what the window does on getting the keys
    QTest::keyClicks(nullptr, QStringLiteral("0030"));
    QCOMPARE(settings->maskNokta->displayText(), QStringLiteral("00:30"));
    settings->cmdcikis->click();

    m->action(QStringLiteral("mnuGirisCikisRaporu"))->trigger();
    frmRaporKriter *w = frmRaporKriter::openInstance();
    QVERIFY(w);
    QCoreApplication::processEvents();
    QTest::keyClicks(nullptr, QStringLiteral("01122026"));
    QCOMPARE(w->DTBaslama->displayText(), QStringLiteral("01.12.2026"));
    // Another entry reaches the open window: the keys stay where they were.
    w->maskSicilBaslama->setFocus();
    QCOMPARE(w->DTBaslama->date(), QDate(2026, 12, 1)); // taken on leaving
    m->action(QStringLiteral("mnuGecKalanlarRaporu"))->trigger();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->maskSicilBaslama));
}

// A window opens with the focus in its first box; one click on a later part
// of it and a whole value typed: the whole value is taken.
void tst_reportwindows::wholeValueAfterAClickInTheFocusedBox()
{
    {
        Database pdks = openDb(PDKS_MDB);
        pdks.execute(QStringLiteral("UPDATE RAPORAYARLARIT SET YUVARLAMANOKTA = 0, "
                                    "YUVARLANACAKDEGER = 15"));
    }
    anaform *m = shownMainWindow();
    QVERIFY(m);

    m->action(QStringLiteral("mnuRaporAyarlari"))->trigger();
    auto *settings = m->findChild<frmRaporAyarlari *>();
    QVERIFY(settings);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(settings->maskNokta));
    clickPlace(settings->maskNokta, 4);
    QCOMPARE(typeIntoFocused(QStringLiteral("0005")), settings->maskNokta);
    QCOMPARE(settings->maskNokta->displayText(), QStringLiteral("00:05"));
    settings->cmdKaydet->click();
    {
        Database pdks = openDb(PDKS_MDB);
        QCOMPARE(readReportRounding(pdks).point, 5);
    }

    m->action(QStringLiteral("mnuGirisCikisRaporu"))->trigger();
    frmRaporKriter *w = frmRaporKriter::openInstance();
    QVERIFY(w);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->DTBaslama));
    const QueuedAnswers noMessage;
    clickPlace(w->DTBaslama, 8);
    QCOMPARE(typeIntoFocused(QStringLiteral("20122026")), w->DTBaslama);
    QTest::keyClick(w->DTBaslama, Qt::Key_Return);
    QCOMPARE(w->DTBaslama->date(), QDate(2026, 12, 20));
}

// The main window is loaded with every window wired but not shown. Every action that any title
// lists must exist, and every visible one must be enabled. Triggering the entry and exit entry
// opens the criteria window under that title.
void tst_reportwindows::menuEntries()
{
    anaform::setLoadHook([](anaform &m) { wireAllWindows(m); });
    anaform *m = anaform::load();
    QAction *gc = m->action(QStringLiteral("mnuGirisCikisRaporu"));
    QVERIFY(gc->isEnabled());
    // Every title's entries exist, and every title has its routine: no shown
    // entry is left disabled.
    QStringList disabled;
    for (const ReportTitle &t : reportTitles()) {
        for (const QString &name : t.actions) {
            QAction *a = m->action(name);
            QVERIFY2(a, qPrintable(name));
            if (a->isVisible() && !a->isEnabled())
                disabled << name;
        }
    }
    QCOMPARE(disabled, QStringList());
    gc->trigger();
    frmRaporKriter *w = frmRaporKriter::openInstance();
    QVERIFY(w);
    QCOMPARE(w->lblRaporAdi->text(), QStringLiteral("Giriş Çıkış Raporu"));
}

PDKS_TEST_MAIN(tst_reportwindows)
#include "tst_reportwindows.moc"
