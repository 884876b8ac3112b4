// A Promaks transfer started from the criteria window: the start button reads
// "İşlemi Başlat", the report is shown over the table, the window stays open,
// and the file is the one the same run writes without the window.

#include "common/ui/widgets.h"
#include "support/builders_frame.h"
#include "support/builders_payrollreports.h"
#include "support/builders_transfers.h"
#include "support/windowtest.h"

#include "common/paths.h"
#include "platform/fileio.h"
#include "platform/textcodec.h"
#include "reports/ui/frmRaporGoster.h"
#include "reports/ui/frmRaporKriter.h"
#include "transfers/promaks.h"
#include "transfers/routines.h"

#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

class tst_promakswindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTransferRoutines(); }
    void cleanup() { closeAllWindows(); }

    void fromCriteriaWindow()
    {
        const QString title = QStringLiteral("Promaks Sakmen");
        DataDir dir;
        buildPayrollFolder();
        QVERIFY(writeFileAtomic(dataPath(QStringLiteral("PROMAKSBORDRO.INI")),
                                promaksDefaultSettings()));
        const QString file = dataPath(QStringLiteral("PUANTAJ.TXT"));
        QCOMPARE(runReport(transferCriteria(title, PAY_S, PAY_E), {}).kind, ReportOutcome::Shown);
        const std::optional<QByteArray> byRun = readFileBytes(file);
        QVERIFY(byRun && byRun->count('\n') == 3);
        closeAllWindows();
        QVERIFY(QFile::remove(file));

        frmRaporKriter *w = frmRaporKriter::open(title);
        QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
        w->DTBaslama->setDate(PAY_S);
        w->DTBitis->setDate(PAY_E);
        w->cmdOnizleme->click();
        QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
        QVERIFY(frmRaporGoster::openInstance());
        QVERIFY(w->isVisible());
        QCOMPARE(readFileBytes(file), byRun);
    }
};

PDKS_TEST_MAIN(tst_promakswindow)
#include "tst_promakswindow.moc"
