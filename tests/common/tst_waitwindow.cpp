// The wait indicator and the wait window that carries it.

#include "common/ui/frmMesaj.h"
#include "common/ui/ucFirefoxWait.h"
#include "support/windowtest.h"

#include <QLabel>

using namespace pdks;

class tst_waitwindow : public QObject
{
    Q_OBJECT

private slots:
    void playAndStop()
    {
        ucFirefoxWait w;
        w.setAnimationSpeed(20);
        w.show();
        QCOMPARE(w.shownFrame(), int(ucFirefoxWait::StillFrame));
        w.PlayWait();
        QVERIFY(w.IsPlaying());
        QVERIFY(w.timerRunning());
        QTRY_COMPARE(w.shownFrame(), 1); // the first frame after a start
        w.PlayWait();                    // a second start changes nothing
        QCOMPARE(w.shownFrame(), 1);
        QCOMPARE(w.timerInterval(), 20);

        w.StopWait();
        QVERIFY(!w.timerRunning());
        QCOMPARE(w.shownFrame(), int(ucFirefoxWait::StillFrame));
        const int drawn = w.framesDrawn();
        w.StopWait(); // stopped already: nothing is drawn
        QCOMPARE(w.framesDrawn(), drawn);

        w.PlayWait();
        QTRY_COMPARE(w.shownFrame(), 1); // starts again at frame 1
        w.setAnimationSpeed(35);         // takes effect while running
        QCOMPARE(w.timerInterval(), 35);
    }

    void propertiesAndSize()
    {
        QWidget host;
        ucFirefoxWait w(&host);
        const QColor def = w.BackColor();
        w.setBackColor(Qt::red);
        QCOMPARE(w.BackColor(), QColor(Qt::red));
        w.setBackColor(QColor()); // a system colour code stands for the default
        QCOMPARE(w.BackColor(), def);
        w.setIsPlaying(true); // only stored: the timer stays off
        QVERIFY(!w.timerRunning());
        w.resize(32, 32);
        QCOMPARE(w.size(), QSize(16, 16));
    }

    void waitWindow()
    {
        MESAJGOSTER(QStringLiteral("Takvim kopyalanıyor..."), QStringLiteral("x.avi"),
                    QStringLiteral("Lütfen bekleyiniz"));
        frmMesaj *w = frmMesaj::openInstance();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->wait->IsPlaying());
        QCOMPARE(w->wait->AnimationSpeed(), 75);
        QCOMPARE(w->lblMesaj->text(), QStringLiteral("Takvim kopyalanıyor..."));
        QCOMPARE(w->windowTitle(), QStringLiteral("Lütfen bekleyiniz"));
        // A second call only changes the texts.
        MESAJGOSTER(QStringLiteral("İkinci"), QString(), QStringLiteral("Başlık"));
        QCOMPARE(frmMesaj::openInstance(), w);
        QCOMPARE(w->lblMesaj->text(), QStringLiteral("İkinci"));
        MESAJKAPAT();
        QVERIFY(!frmMesaj::openInstance());
        QVERIFY(!w->isVisible());
    }
};

PDKS_TEST_MAIN(tst_waitwindow)
#include "tst_waitwindow.moc"
