// The month transfers started from the criteria window by its title: ETA6
// ends with its message and leaves the window open, Link Güneş shows its table.

#include "monthfixture.h"
#include "support/builders_frame.h"
#include "support/windowtest.h"

#include "common/paths.h"
#include "reports/ui/frmRaporGoster.h"
#include "reports/ui/frmRaporKriter.h"
#include "transfers/routines.h"

#include <QDateEdit>
#include <QPushButton>

using namespace pdks;
using namespace pdks::test;

class tst_transferwindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTransferRoutines();
        m_folder.build(buildMonthFolder);
    }
    void init() { m_folder.fresh(); }
    void cleanup()
    {
        if (frmRaporGoster *v = frmRaporGoster::last())
            v->close();
        if (frmRaporKriter *w = frmRaporKriter::openInstance())
            w->close();
        closeAllWindows();
        m_folder.drop();
    }

    void eta6()
    {
        frmRaporKriter *w = open(QStringLiteral("ETA6 Puantaj Aktarımı"));
        QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
        QueuedAnswers answers{QMessageBox::Ok};
        w->cmdOnizleme->click();
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("Aktarım Tamamlandı.")});
        QVERIFY(answers.texts()[0].startsWith(
            QStringLiteral("ETA6 aktarım dosyası ETA0408 adıyla oluşturuldu.")));
        QVERIFY(QFile::exists(dataPath(QStringLiteral("ETA0408"))));
        QCOMPARE(frmRaporKriter::openInstance(), w);
        QVERIFY(!frmRaporGoster::last());
    }

    void linkGunes()
    {
        frmRaporKriter *w = open(QStringLiteral("Link Güneş Sistemi"));
        QCOMPARE(w->cmdOnizleme->text(), QStringLiteral("İşlemi Başlat"));
        w->cmdOnizleme->click();
        QCOMPARE(w->lastOutcome().kind, ReportOutcome::Shown);
        frmRaporGoster *v = frmRaporGoster::last();
        QVERIFY(v);
        QCOMPARE(v->data().title, QStringLiteral("Link Güneş Sistemi"));
        QCOMPARE(v->data().lines.size(), 3);
    }

private:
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
