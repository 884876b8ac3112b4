// The month transfers started from the criteria window by its title: ETA6
// ends with its message and leaves the window open, Link Güneş shows its table.

#include "common/ui/widgets.h"
#include "support/builders_frame.h"
#include "support/builders_transfers.h"
#include "support/windowtest.h"

#include "common/paths.h"
#include "platform/fileio.h"
#include "reports/ui/frmRaporGoster.h"
#include "reports/ui/frmRaporKriter.h"
#include "transfers/promaks.h"
#include "transfers/routines.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

class tst_transferwindows : public QObject
{
    Q_OBJECT

private slots:
    // Transfer routines are registered and the April month folder built once; init then gives each
    // test a fresh copy of it.
    void initTestCase()
    {
        registerTransferRoutines();
        m_folder.build(buildMonthFolder);
    }
    void init() { m_folder.fresh(); }
    void cleanup()
    {
        // The preview is closed before the criteria window, then any other windows, before the
        // folder copy is dropped.
        if (frmRaporGoster *v = frmRaporGoster::openInstance())
            v->close();
        if (frmRaporKriter *w = frmRaporKriter::openInstance())
            w->close();
        closeAllWindows();
        m_folder.drop();
    }

    void eta6()
    {
        frmRaporKriter *w = open(QStringLiteral("ETA6 Puantaj Aktarımı"));
        // For a transfer title the preview button reads "İşlemi Başlat" and starts the run.
        QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
        // One Ok answer is queued for the end message box.
        QueuedAnswers answers{QMessageBox::Ok};
        w->cmdOnizleme->click();
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("Aktarım Tamamlandı.")});
        QVERIFY(answers.texts()[0].startsWith(
            QStringLiteral("ETA6 aktarım dosyası ETA0408 adıyla oluşturuldu.")));
        QVERIFY(QFile::exists(dataPath(QStringLiteral("ETA0408"))));
        // After ETA6 the criteria window stays open and no preview is created.
        QCOMPARE(frmRaporKriter::openInstance(), w);
        QVERIFY(!frmRaporGoster::openInstance());
    }

    void linkGunes()
    {
        frmRaporKriter *w = open(QStringLiteral("Link Güneş Sistemi"));
        QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
        w->cmdOnizleme->click();
        // Link Güneş ends in a shown report whose table has three lines.
        QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
        frmRaporGoster *v = frmRaporGoster::openInstance();
        QVERIFY(v);
        QCOMPARE(v->data().title, QStringLiteral("Link Güneş Sistemi"));
        QCOMPARE(v->data().lines.size(), 3);
    }

    // The Link and Sentez reports say what their run did: the persons
    // exported, the files written and their folder, under the period.
    void linkAndSentezReportsSayWhatWasWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("folder");
        // Link writes into the Z8Link subfolder of the data folder; Sentez is given an empty
        // folder name and writes into the data folder path built from it.
        QTest::newRow("Link") << "Link Aktarım"
                              << "DEVAMSIZ.R42, MESAI.R42, DEVAMSIZ.PRN ve MESAI.PRN"
                              << "Z8Link";
        QTest::newRow("Sentez") << "Sentez Puantaj Aktarımı"
                                << "042008.TXT"
                                << "";
    }
    void linkAndSentezReportsSayWhatWasWritten()
    {
        QFETCH(QString, title);
        QFETCH(QString, files);
        QFETCH(QString, folder);
        const QString dir = QDir(dataDir()).absoluteFilePath(folder);
        QVERIFY(QDir().mkpath(dir));
        frmRaporKriter *w = open(title);
        w->cmdOnizleme->click();
        QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
        frmRaporGoster *v = frmRaporGoster::openInstance();
        QVERIFY(v);
        QCOMPARE(v->data().title, title);
        QCOMPARE(v->data().period, QStringLiteral("01.04.2008 - 30.04.2008"));
        QStringList lines;
        for (const ReportLine &l : v->data().lines) {
            // These reports hold only notes, no table cells.
            QVERIFY(l.cells.isEmpty());
            lines << l.note;
        }
        // The folder line uses cleanPath and native separators, so the expected text matches the
        // report on any platform.
        QCOMPARE(lines, (QStringList{QStringLiteral("Aktarılan personel sayısı: 6"),
                                     QStringLiteral("Yazılan dosyalar: ") + files,
                                     QStringLiteral("Klasör: ") +
                                         QDir::toNativeSeparators(QDir::cleanPath(dir))}));
        // The outcome's row count is the number of persons exported, 6.
        QCOMPARE(w->lastOutcome().rows, 6);
        QVERIFY(v->pageCount() >= 1);
    }

    // The Promaks preview is the window in front after its run, also when a
    // missing settings file was recreated and the run said so: the warning
    // is the preview's own box and the preview is active once it is answered.
    void promaksPreviewInFront_data()
    {
        QTest::addColumn<bool>("settingsMissing");
        QTest::newRow("settings present") << false;
        QTest::newRow("settings missing") << true;
    }
    void promaksPreviewInFront()
    {
        QFETCH(bool, settingsMissing);
        // The two rows differ only in whether PROMAKSBORDRO settings exist before the run; the
        // missing case makes the run recreate them and warn.
        if (settingsMissing)
            QFile::remove(promaksSettingsPath());
        else
            QVERIFY(writeFileAtomic(promaksSettingsPath(), promaksDefaultSettings()));
        frmRaporKriter *w = open(QStringLiteral("Promaks Bordro"));
        // The criteria window is made active first, so the final check shows the preview took the
        // focus from it.
        w->activateWindow();
        // ModalAnswerer answers each modal box with Ok and records its text and owner.
        ModalAnswerer answer{QMessageBox::Ok};
        w->cmdOnizleme->click();
        QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
        frmRaporGoster *v = frmRaporGoster::openInstance();
        QVERIFY(v);
        QCOMPARE(answer.answered(), settingsMissing ? 1 : 0);
        if (settingsMissing) {
            QVERIFY(answer.texts()[0].contains(QStringLiteral("PROMAKSBORDRO.INI")));
            // The warning is owned by the preview window, not by the criteria window.
            QCOMPARE(answer.owner(), v);
        }
        // Pending events are processed so window activation has settled before activeWindow is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), v);
    }

private:
    // Opens the criteria window by title and sets its period to the April range the month folder
    // holds.
    static frmRaporKriter *open(const QString &title)
    {
        frmRaporKriter *w = frmRaporKriter::open(title);
        w->DTBaslama->setDate(APRIL_S);
        w->DTBitis->setDate(APRIL_E);
        return w;
    }

    FolderCopies m_folder;
};

PDKS_TEST_MAIN(tst_transferwindows)
#include "tst_transferwindows.moc"
