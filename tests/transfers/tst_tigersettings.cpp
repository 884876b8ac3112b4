// The Logo Tiger transfer's settings window: what it creates, saves and keeps.

#include "support/builders_transfers.h"
#include "support/windowtest.h"

#include "platform/textcodec.h"
#include "transfers/tiger.h"
#include "transfers/ui/frmTigerAktarimAyarlari.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace pdks;
using namespace pdks::test;

class tst_tigersettings : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets its own data folder, so a settings file written by one test never reaches the
    // next; cleanup drops it again.
    void init() { m_dir = std::make_unique<DataDir>(); }
    void cleanup() { m_dir.reset(); }

    // The settings window: created with defaults, saved row 3, "Çıkış" keeps the file.
    void settingsWindow()
    {
        // The file is removed first so the check below shows that constructing the window is what
        // creates the file with its defaults.
        QFile::remove(tigerSettingsPath());
        auto *w = new frmTigerAktarimAyarlari;
        QVERIFY(QFile::exists(tigerSettingsPath()));
        // All 13 rows start from the defaults: "1" in both boxes and "Normal Gün" in the combo.
        for (int r = 0; r < 13; ++r) {
            QCOMPARE(w->c5[r]->text(), QStringLiteral("1"));
            QCOMPARE(w->field[r]->currentText(), QStringLiteral("Normal Gün"));
            QCOMPARE(w->c75[r]->text(), QStringLiteral("1"));
        }
        // Row index 2 is the third row; combo index 4 is shown back as "Fazla Mesai 1" after
        // reopening.
        w->c5[2]->setText(QStringLiteral("4"));
        w->field[2]->setCurrentIndex(4);
        w->c75[2]->setText(QStringLiteral("12abc"));
        // An empty box is saved as 0, as the first line below expects.
        w->c5[0]->setText(QString());
        w->cmdKaydet_Click();
        const QList<QByteArray> lines = readFileBytes(tigerSettingsPath())->split('\n');
        // Each saved line is a space, the first box's number, 13 spaces, the combo index, 13
        // spaces, the second box's number and a space; the line ends in CR LF, so splitting on
        // '\n' leaves the '\r'. Row 0 has an empty box (0), index 0 and the default 1.
        QCOMPARE(lines[0], " 0" + sp(13) + "0" + sp(13) + "1 \r");
        // "12abc" is saved as its leading whole number, 12.
        QCOMPARE(lines[2], " 4" + sp(13) + "4" + sp(13) + "12 \r");

        // The saved bytes are kept so the exit button can be shown to leave them untouched.
        const QByteArray saved = *readFileBytes(tigerSettingsPath());
        w = new frmTigerAktarimAyarlari;
        QCOMPARE(w->c5[2]->text(), QStringLiteral("4"));
        QCOMPARE(w->field[2]->currentText(), QStringLiteral("Fazla Mesai 1"));
        QCOMPARE(w->c75[2]->text(), QStringLiteral("12"));
        // This change is never saved: "Çıkış" (Command2_Click) closes without writing, so the file
        // stays byte for byte as it was.
        w->c5[5]->setText(QStringLiteral("77"));
        w->Command2_Click();
        QCOMPARE(*readFileBytes(tigerSettingsPath()), saved);
    }

    // Whatever a box holds, "Kaydet" writes what reading the file gives back:
    // the leading whole number, so a reopened window shows the same row
    // without a warning.
    void boxValuesSurviveSaveAndRead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("decimal comma") << "-3,5" << -3.0 << "-3";
        QTest::newRow("decimal point") << "3.7" << 3.0 << "3";
        QTest::newRow("trailing letters") << "12abc" << 12.0 << "12";
        QTest::newRow("empty") << "" << 0.0 << "0";
        QTest::newRow("blanks first") << "   7" << 7.0 << "7";
        QTest::newRow("plus sign") << "+5" << 5.0 << "5";
        QTest::newRow("letters") << "abc" << 0.0 << "0";
        QTest::newRow("fraction only") << ",5" << 0.0 << "0";
        QTest::newRow("negative") << "-40" << -40.0 << "-40";
        // The nearest double to twenty nines-free digits 12345678901234567890 is
        // 12345678901234567168, so that is what the box shows after the round trip.
        QTest::newRow("twenty digits")
            << "12345678901234567890" << 12345678901234567890.0 << "12345678901234567168";
    }
    void boxValuesSurviveSaveAndRead()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFile::remove(tigerSettingsPath());
        // tigerBoxNumber is the parse used on reading; the save must write exactly what it yields.
        QCOMPARE(tigerBoxNumber(typed), value);
        auto *w = new frmTigerAktarimAyarlari;
        w->c5[3]->setText(typed);
        w->field[3]->setCurrentIndex(5);
        w->c75[3]->setText(typed);
        w->cmdKaydet_Click();
        const QByteArray saved = *readFileBytes(tigerSettingsPath());
        // An empty warning means the written line parses without complaint, and row 3 holds the
        // parsed number, combo index 5 and the parsed number again.
        const TigerSettings s = readTigerSettings();
        QVERIFY(s.warning.isEmpty());
        QCOMPARE(s.rows[3], (TigerRow{value, 5, value}));

        QueuedAnswers none; // a warning box would fail here
        w = new frmTigerAktarimAyarlari;
        QCOMPARE(w->c5[3]->text(), shown);
        QCOMPARE(w->field[3]->currentIndex(), 5);
        QCOMPARE(w->c75[3]->text(), shown);
        // Saving the reopened window again gives the same bytes, so the saved form is stable under
        // read and save.
        w->cmdKaydet_Click();
        QCOMPARE(*readFileBytes(tigerSettingsPath()), saved);
        QVERIFY(none.texts().isEmpty());
    }

private:
    std::unique_ptr<DataDir> m_dir;
};

PDKS_TEST_MAIN(tst_tigersettings)
#include "tst_tigersettings.moc"
