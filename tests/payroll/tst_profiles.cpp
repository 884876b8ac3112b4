#include "common/timefmt.h"
#include "payrollfixtures.h"
#include "support/builders_personnel.h"
#include "support/windowtest.h"

#include "common/schema.h"
#include "common/ui/editscheme.h"
#include "common/ui/widgets.h"
#include "payroll/money.h"
#include "payroll/profiles.h"
#include "payroll/ui/frmMaasTanimlari.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>

using namespace pdks;
using namespace pdks::test;

namespace {

// An old profile table: the first fields only, and of the later groups the
// fields named.
void createOldTable(Database &db, const QStringList &laterFields)
{
    QStringList cols{"DOSYANO INTEGER",    "MAASTANIMIADI TEXT",      "AYLIKPUANTAJ REAL",
                     "GUNLUKPUANTAJ REAL", "FM1KATSAYI REAL",         "FM2KATSAYI REAL",
                     "FM3KATSAYI REAL",    "BULUNMAMAKATSAYISI REAL", "MAZERETKESINTISI INTEGER",
                     "KESILECEKGUN REAL",  "YUVARLANACAKDEGER REAL",  "YUVARLAMANOKTA REAL",
                     "SILINDIMI TEXT"};
    for (int i = 1; i <= 7; ++i)
        cols << QStringLiteral("CEZA%1 INTEGER").arg(i)
             << QStringLiteral("CEZAKES%1 INTEGER").arg(i);
    for (const QString &f : laterFields)
        cols << f + QStringLiteral(" REAL");
    db.execute(QStringLiteral("CREATE TABLE MAASTANIMLARIT (%1)").arg(cols.join(',')));
}

QVariant field(Database &db, qint64 key, const QString &f)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM MAASTANIMLARIT WHERE DOSYANO=?").arg(f), {key});
}

void typeKeys(QWidget *w, const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(w, c.toLatin1());
}

} // namespace

class tst_profiles : public QObject
{
    Q_OBJECT

private slots:
    void freshTableHasAllFields()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        QCOMPARE(db.fields("MAASTANIMLARIT").size(), 58);
    }

    // An old table gets the missing fields of each group, and only those are
    // filled: a field the table already had keeps its values.
    void upgradeOfAnOldTable()
    {
        DataDir dir;
        {
            Database db = Database::create(dir.file(PDKS_MDB), {});
            // Of the first group only FM2TUTAR, of the second CEZA9 and HESAPDONEMIGUNSAYISI.
            createOldTable(db, {"FM2TUTAR", "CEZA9", "HESAPDONEMIGUNSAYISI"});
            db.execute("INSERT INTO MAASTANIMLARIT (DOSYANO,MAASTANIMIADI,FM2TUTAR,CEZA9,"
                       "HESAPDONEMIGUNSAYISI) VALUES (1,'ESKİ',7.5,45,26)");
            db.execute("INSERT INTO MAASTANIMLARIT (DOSYANO,MAASTANIMIADI,SILINDIMI) VALUES "
                       "(2,'SİLİNMİŞ','1')");
        }
        Database db = openDb(PDKS_MDB);
        QCOMPARE(db.fields("MAASTANIMLARIT").size(), 58);
        for (qint64 key : {1, 2}) {
            QCOMPARE(field(db, key, "ORANKULLAN").toInt(), 1);
            QCOMPARE(field(db, key, "FM1TUTAR").toDouble(), 0.0);
            QCOMPARE(field(db, key, "FM3TUTAR").toDouble(), 0.0);
            QCOMPARE(field(db, key, "CEZA8").toInt(), 0);
            QCOMPARE(field(db, key, "CEZAKES18").toInt(), 0);
            QCOMPARE(field(db, key, "GECKALMAKATSAYI").toDouble(), 1.0);
            QCOMPARE(field(db, key, "ERKENCIKMAKATSAYI").toDouble(), 1.0);
            QCOMPARE(field(db, key, "ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL").toInt(), 0);
            QCOMPARE(field(db, key, "ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL").toInt(), 0);
        }
        // What was there stays.
        QCOMPARE(field(db, 1, "FM2TUTAR").toDouble(), 7.5);
        QCOMPARE(field(db, 1, "CEZA9").toInt(), 45);
        QCOMPARE(field(db, 1, "HESAPDONEMIGUNSAYISI").toInt(), 26);
        QVERIFY(field(db, 2, "FM2TUTAR").isNull());
        QVERIFY(field(db, 2, "HESAPDONEMIGUNSAYISI").isNull());
        // A second opening changes nothing.
        db.execute("UPDATE MAASTANIMLARIT SET ORANKULLAN=0");
        db.close();
        Database again = openDb(PDKS_MDB);
        QCOMPARE(field(again, 1, "ORANKULLAN").toInt(), 0);
    }

    void upgradeOfAnEmptyOldTableAddsTheFields()
    {
        DataDir dir;
        {
            Database db = Database::create(dir.file(PDKS_MDB), {});
            createOldTable(db, {});
        }
        Database db = openOrCreateDb(PDKS_MDB);
        QCOMPARE(db.fields("MAASTANIMLARIT").size(), 58);
        QCOMPARE(db.scalar("SELECT count(*) FROM MAASTANIMLARIT").toInt(), 0);
    }

    void saveAndReadBack()
    {
        DataDir dir;
        Database db = openOrCreateDb(PDKS_MDB);
        ProfileRecord p;
        p.MAASTANIMIADI = " ";
        p.AYLIKPUANTAJ = 225;
        p.FMTUTAR = {12.5, 0, 3};
        p.ORANKULLAN = 0;
        p.CEZA[2] = 10;
        p.CEZAKES[2] = 15;
        p.CEZA[17] = 6039;
        p.GECKALMAKATSAYI = 1.5;
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL = 1;
        p.MAZERETKESINTISI = 0;
        const qint64 key = saveProfile(db, p);
        QCOMPARE(key, 1);
        QCOMPARE(saveProfile(db, p), 2); // two profiles of one name are two rows
        const std::optional<ProfileRecord> back = readProfile(db, key);
        QVERIFY(back);
        QCOMPARE(back->MAASTANIMIADI, QStringLiteral(" "));
        QCOMPARE(back->FMTUTAR[0], 12.5);
        QCOMPARE(back->ORANKULLAN, 0);
        QCOMPARE(back->CEZA[2], 10);
        QCOMPARE(back->CEZAKES[2], 15);
        QCOMPARE(back->CEZA[17], 6039);
        QCOMPARE(back->GECKALMAKATSAYI, 1.5);
        QCOMPARE(back->ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL, 1);
        QCOMPARE(back->MAZERETKESINTISI, 1); // always stored as 1
        deleteProfile(db, key);
        QCOMPARE(profileRows(db).size(), 1);
        QVERIFY(readProfile(db, key)); // still found by its key
        ProfileRecord third;
        third.MAASTANIMIADI = "X";
        QCOMPARE(saveProfile(db, third), 3);
    }

    void boxMinutes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("minutes");
        QTest::newRow("empty") << "  :  " << 0;
        QTest::newRow("lone 5") << "5 :  " << 300;
        QTest::newRow("00:30") << "00:30" << 30;
        QTest::newRow("99:99") << "99:99" << 6039;
        QTest::newRow("25:70") << "25:70" << 1570;
    }
    void boxMinutes()
    {
        QFETCH(QString, box);
        QFETCH(int, minutes);
        QCOMPARE(pdks::boxMinutes(box), minutes);
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("late");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("lateValue");
        QTest::newRow("turkish") << "30"
                                 << "1,5" << true << 1.5;
        QTest::newRow("point") << "26"
                               << "1.25" << true << 1.25;
        QTest::newRow("blank days") << " "
                                    << "1" << false << 0.0;
        QTest::newRow("fraction of a day") << "30,5"
                                           << "1" << false << 0.0;
        QTest::newRow("too many days") << "40000"
                                       << "1" << false << 0.0;
        QTest::newRow("letters") << "30"
                                 << "bir" << false << 0.0;
    }
    void typedNumbers()
    {
        QFETCH(QString, days);
        QFETCH(QString, late);
        QFETCH(bool, ok);
        QFETCH(double, lateValue);
        ProfileRecord p;
        const auto refusal = readTypedNumbers({days, late, "1"}, &p);
        QCOMPARE(!refusal, ok);
        if (ok)
            QCOMPARE(p.GECKALMAKATSAYI, lateValue);
        else
            QVERIFY(!refusal->message.text.isEmpty());
    }

    void roundingTest_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("result"); // "-" for no change
        QTest::newRow("up") << "1234"
                            << "5"
                            << "2.5"
                            << "1.235,00";
        QTest::newRow("down") << "1232"
                              << "5"
                              << "2.5"
                              << "1.230,00";
        QTest::newRow("at the point rounds down") << "1232.5"
                                                  << "5"
                                                  << "2.5"
                                                  << "1.230,00";
        QTest::newRow("step 0") << "1234"
                                << "0"
                                << "2.5"
                                << "0";
        QTest::newRow("point 0") << "1234"
                                 << "5"
                                 << "0"
                                 << "-";
        QTest::newRow("cents") << "10.04"
                               << "0.25"
                               << "0.05"
                               << "10,00";
        QTest::newRow("cents up") << "10.18"
                                  << "0.25"
                                  << "0.05"
                                  << "10,25";
        QTest::newRow("large") << "123456789012.34"
                               << "100"
                               << "0.01"
                               << "123.456.789.100,00";
    }
    void roundingTest()
    {
        QFETCH(QString, amount);
        QFETCH(QString, step);
        QFETCH(QString, point);
        QFETCH(QString, result);
        const std::optional<QString> r = pdks::roundingTest(amount, step, point);
        QCOMPARE(r.value_or("-"), result);
    }

    // The window.

    void openingOnAnEmptyTable()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmMaasTanimlari;
        w->show();
        QCOMPARE(w->MaasTanimlariList->count(), 0);
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QVERIFY(w->txtFM[0]->isVisibleTo(w) && w->maskFMTutar[0]->isVisibleTo(w));
        w->close();
    }

    void newProfileTakesStepsEightToEighteenFromTheLastShown()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            ProfileRecord p;
            p.MAASTANIMIADI = "NORMAL";
            p.CEZA[1] = 20;
            p.CEZA[8] = 30;
            p.HESAPDONEMIGUNSAYISI = 30;
            p.FMKATSAYI = {50, 100, 0};
            saveProfile(db, p);
        }
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->MaasTanimlariList->setCurrentRow(0);
        QVERIFY(w->MAASTANIMKAYITSECILI());
        QCOMPARE(w->maskCeza[8]->text(), QStringLiteral("00:30"));
        QCOMPARE(w->txtFM[0]->text(), QStringLiteral("50"));
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, true, true, true, true}));
        QTest::keyClick(w->txtMaasTanimiAdi, Qt::Key_Insert);
        QVERIFY(w->MAASTANIMYENIKAYIT());
        QVERIFY(w->txtMaasTanimiAdi->hasFocus());
        QCOMPARE(w->maskCeza[1]->displayText(), QStringLiteral("  :  "));
        QCOMPARE(w->maskCeza[8]->text(), QStringLiteral("00:30"));
        QCOMPARE(w->txtHesapDonemiGunSayisi->text(), QStringLiteral("30"));
        QCOMPARE(w->maskFMTutar[0]->text(), QStringLiteral("0"));
        QVERIFY(w->optOranKullan->isChecked());
        typeText(w->txtMaasTanimiAdi, QStringLiteral("YENİ"));
        QTest::keyClick(w->txtMaasTanimiAdi, Qt::Key_F9);
        QCOMPARE(w->MaasTanimlariList->count(), 2);
        // The new profile is stored but not chosen.
        QVERIFY(w->MaasTanimlariList->selectedItems().isEmpty());
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        QCOMPARE(w->txtMaasTanimiAdi->text(), QStringLiteral("YENİ"));
        Database db = openDb(PDKS_MDB);
        QCOMPARE(field(db, 2, "MAASTANIMIADI").toString(), QStringLiteral("YENİ"));
        QCOMPARE(field(db, 2, "CEZA9").toInt(), 30);
        QCOMPARE(field(db, 2, "CEZA2").toInt(), 0);
        QCOMPARE(field(db, 2, "HESAPDONEMIGUNSAYISI").toInt(), 30);
        w->close();
    }

    void amountsShowWithAPointAndStoreUnchanged()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            ProfileRecord p;
            p.MAASTANIMIADI = "SABİT";
            p.ORANKULLAN = 0;
            p.FMTUTAR = {12.5, 0, 0};
            p.GECKALMAKATSAYI = 1.5;
            saveProfile(db, p);
        }
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->MaasTanimlariList->setCurrentRow(0);
        QCOMPARE(w->maskFMTutar[0]->text(), QStringLiteral("12.5"));
        QVERIFY(w->SabitTutarKullan->isChecked());
        QVERIFY(!w->txtFM[0]->isVisibleTo(w));
        QVERIFY(w->maskFMTutar[0]->isVisibleTo(w));
        QCOMPARE(w->txtGecKalmalardaKullanilacakKatsayi->text(), QStringLiteral("1,5"));
        // In amount mode Enter in the daily hours skips the hidden percent boxes.
        w->txtGunlukPuantaj->setFocus();
        QTest::keyClick(w->txtGunlukPuantaj, Qt::Key_Return);
        QVERIFY(w->txtBulunmamaKatsayisi->hasFocus());
        // Up in the name box never lands in a hidden box.
        w->txtMaasTanimiAdi->setFocus();
        QTest::keyClick(w->txtMaasTanimiAdi, Qt::Key_Up);
        QVERIFY(w->txtGunlukPuantaj->hasFocus());
        QTest::mouseClick(w->cmdtamam, Qt::LeftButton); // stores unchanged, asks nothing
        QVERIFY(!w->isVisible());
        Database db = openDb(PDKS_MDB);
        QCOMPARE(field(db, 1, "FM1TUTAR").toDouble(), 12.5);
        QCOMPARE(field(db, 1, "GECKALMAKATSAYI").toDouble(), 1.5);
        QCOMPARE(field(db, 1, "ORANKULLAN").toInt(), 0);
    }

    void emptyNameAndBadTypedNumbersAreRefused()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        for (QPushButton *b : {w->cmdUygula, w->cmdtamam}) {
            ModalAnswerer a{QMessageBox::Ok};
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(a.text(), QStringLiteral("Maaş tanımı adını boş geçemezsiniz."));
            QCOMPARE(a.title(), QStringLiteral("Uyarı"));
            QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{false, false, true, true, true}));
        }
        QVERIFY(w->isVisible());
        typeText(w->txtMaasTanimiAdi, QStringLiteral(" "));
        {
            // The period days start as a blank: no number.
            ModalAnswerer a{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(a.text(), QStringLiteral("Hesap dönemi gün sayısı tam bir sayı olmalıdır."));
        }
        QCOMPARE(w->focusWidget(), w->txtHesapDonemiGunSayisi);
        w->txtHesapDonemiGunSayisi->setText("30");
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        QCOMPARE(w->MaasTanimlariList->count(), 1);
        w->close();
    }

    void roundingTestInTheWindow()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->SSTab1->setCurrentIndex(1);
        w->maskYuvarlanacakDeger->setFocus();
        typeKeys(w->maskYuvarlanacakDeger, "5");
        w->maskNokta->setFocus();
        typeKeys(w->maskNokta, "2,5");
        QCOMPARE(w->maskNokta->text(), QStringLiteral("2.5"));
        w->maskSaat->setFocus();
        typeKeys(w->maskSaat, "1234");
        QTest::mouseClick(w->CmdYuvarla, Qt::LeftButton);
        QCOMPARE(w->maskSonuc->text(), QStringLiteral("1.235,00"));
        w->maskNokta->setText("0");
        w->maskSonuc->setText("x");
        QTest::mouseClick(w->CmdYuvarla, Qt::LeftButton);
        QCOMPARE(w->maskSonuc->text(), QStringLiteral("x"));
        w->close();
    }

    void deleteOnlyFromTheList()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            ProfileRecord p;
            p.MAASTANIMIADI = "SİLİNECEK";
            p.AYLIKPUANTAJ = 225;
            saveProfile(db, p);
        }
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->MaasTanimlariList->setCurrentRow(0);
        // Delete in a text box edits the text and asks nothing.
        w->txtMaasTanimiAdi->setFocus();
        w->txtMaasTanimiAdi->setCursorPosition(0);
        {
            ModalAnswerer a{QMessageBox::Yes, 300};
            QTest::keyClick(w->txtMaasTanimiAdi, Qt::Key_Delete);
            QTest::qWait(350);
            QCOMPARE(a.answered(), 0);
        }
        QCOMPARE(w->txtMaasTanimiAdi->text(), QStringLiteral("İLİNECEK"));
        // A step of 8 to 18 is stored from its digits, unchecked.
        w->maskCeza[9]->setText("25:70");
        // In the list it asks first.
        w->MaasTanimlariList->setFocus();
        {
            ModalAnswerer a{QMessageBox::No};
            QTest::keyClick(w->MaasTanimlariList, Qt::Key_Delete);
            QCOMPARE(a.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
        }
        QCOMPARE(w->MaasTanimlariList->count(), 1);
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        {
            Database db = openDb(PDKS_MDB);
            QCOMPARE(field(db, 1, "CEZA10").toInt(), 1570);
        }
        w->MaasTanimlariList->setFocus();
        {
            ModalAnswerer a{QMessageBox::Yes};
            QTest::keyClick(w->MaasTanimlariList, Qt::Key_Delete);
        }
        QCOMPARE(w->MaasTanimlariList->count(), 0);
        QCOMPARE(w->txtMaasTanimiAdi->text(), QStringLiteral("İLİNECEK")); // the name stays
        QCOMPARE(w->txtAylikPuantaj->text(), QString());
        QCOMPARE(w->txtDosyaNo->text(), QString());
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        Database db = openDb(PDKS_MDB);
        QCOMPARE(field(db, 1, "SILINDIMI").toString(), QStringLiteral("1"));
        QCOMPARE(field(db, 1, "AYLIKPUANTAJ").toDouble(), 225.0);
        w->close();
    }

    void leavingAfterAChange()
    {
        DataDir dir;
        {
            Database db = openOrCreateDb(PDKS_MDB);
            ProfileRecord p;
            p.MAASTANIMIADI = "A";
            saveProfile(db, p);
        }
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->MaasTanimlariList->setCurrentRow(0);
        typeKeys(w->maskCeza[0], "08");
        {
            ModalAnswerer a{QMessageBox::Cancel};
            QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
            QCOMPARE(a.text(),
                     QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"));
        }
        QVERIFY(w->isVisible());
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        {
            ModalAnswerer a{QMessageBox::No};
            QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
        }
        QVERIFY(!w->isVisible());
        Database db = openDb(PDKS_MDB);
        QCOMPARE(field(db, 1, "CEZA1").toInt(), 0);
    }
};

PDKS_TEST_MAIN(tst_profiles)
#include "tst_profiles.moc"
