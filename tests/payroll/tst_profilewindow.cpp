// The salary profile window: opening, a new profile, amounts, refusals, the
// rounding test, deleting and leaving.

#include "support/builders_payroll.h"
#include "support/builders_personnel.h"
#include "support/windowtest.h"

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
#include <QTabBar>
#include <QTabWidget>

using namespace pdks;
using namespace pdks::test;

class tst_profilewindow : public QObject
{
    Q_OBJECT

private slots:
    void openingOnAnEmptyTable()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmMaasTanimlari;
        w->show();
        QCOMPARE(w->MaasTanimlariList->count(), 0);
        // With nothing chosen, only the first, fourth and fifth of the five buttons are on.
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        // On an empty form, both the percent box and the amount box of the first overtime are
        // shown.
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
            // For a new profile, step 1 is cleared, while step 8, shown as 00:30, is carried over
            // together with the period days.
            p.CEZA[1] = 20;
            p.CEZA[8] = 30;
            p.HESAPDONEMIGUNSAYISI = 30;
            p.FMKATSAYI = {50, 100, 0};
            saveProfile(db, p);
        }
        auto *w = new frmMaasTanimlari;
        w->show();
        // The test waits for activation so the key clicks below reach the window.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->MaasTanimlariList->setCurrentRow(0);
        QVERIFY(w->MAASTANIMKAYITSECILI());
        QCOMPARE(w->maskCeza[8]->text(), QStringLiteral("00:30"));
        QCOMPARE(w->txtFM[0]->text(), QStringLiteral("50"));
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, true, true, true, true}));
        // Insert in the name box starts a new profile, and F9 below stores it.
        QTest::keyClick(w->txtMaasTanimiAdi, Qt::Key_Insert);
        QVERIFY(w->MAASTANIMYENIKAYIT());
        QVERIFY(w->txtMaasTanimiAdi->hasFocus());
        QCOMPARE(w->maskCeza[1]->displayText(), QStringLiteral("  :  "));
        QCOMPARE(w->maskCeza[8]->text(), QStringLiteral("00:30"));
        QCOMPARE(w->txtHesapDonemiGunSayisi->text(), QStringLiteral("30"));
        // A new profile starts in rate mode with the first amount at 0.
        QCOMPARE(w->maskFMTutar[0]->text(), QStringLiteral("0"));
        QVERIFY(w->optOranKullan->isChecked());
        typeText(w->txtMaasTanimiAdi, QStringLiteral("YENİ"));
        QTest::keyClick(w->txtMaasTanimiAdi, Qt::Key_F9);
        QCOMPARE(w->MaasTanimlariList->count(), 2);
        // The new profile is stored but not chosen.
        QVERIFY(w->MaasTanimlariList->selectedItems().isEmpty());
        // After storing, nothing is chosen and the buttons return to their empty-form states,
        // while the boxes keep what was typed.
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        QCOMPARE(w->txtMaasTanimiAdi->text(), QStringLiteral("YENİ"));
        Database db = openDb(PDKS_MDB);
        QCOMPARE(profileField(db, 2, "MAASTANIMIADI").toString(), QStringLiteral("YENİ"));
        // p.CEZA[8] is the column CEZA9, so the carried step is stored there; CEZA2, from the
        // cleared CEZA[1], is 0.
        QCOMPARE(profileField(db, 2, "CEZA9").toInt(), 30);
        QCOMPARE(profileField(db, 2, "CEZA2").toInt(), 0);
        QCOMPARE(profileField(db, 2, "HESAPDONEMIGUNSAYISI").toInt(), 30);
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
        // The amount shows with a point, while the coefficient below shows with a comma.
        QCOMPARE(w->maskFMTutar[0]->text(), QStringLiteral("12.5"));
        // ORANKULLAN 0 selects amount mode: the percent box hides and the amount box stays.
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
        // Closing through cmdtamam writes the shown values back exactly as they were stored.
        QCOMPARE(profileField(db, 1, "FM1TUTAR").toDouble(), 12.5);
        QCOMPARE(profileField(db, 1, "GECKALMAKATSAYI").toDouble(), 1.5);
        QCOMPARE(profileField(db, 1, "ORANKULLAN").toInt(), 0);
    }

    // The boxes of fractional numbers take the decimal comma as well as the
    // point, and keep reading a number up to the first other character.
    void fractionsTakeTheDecimalComma_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("stored");
        // Each row names a box by its object name, the text typed into it and the column that must
        // receive the number.
        QTest::newRow("daily hours 7,5") << "txtGunlukPuantaj"
                                         << "7,5"
                                         << "GUNLUKPUANTAJ" << 7.5;
        QTest::newRow("daily hours 7.5") << "txtGunlukPuantaj"
                                         << "7.5"
                                         << "GUNLUKPUANTAJ" << 7.5;
        QTest::newRow("monthly hours 187,5") << "txtAylikPuantaj"
                                             << "187,5"
                                             << "AYLIKPUANTAJ" << 187.5;
        QTest::newRow("overtime 1 percent 12,5") << "txtFM1"
                                                 << "12,5"
                                                 << "FM1KATSAYI" << 12.5;
        QTest::newRow("absence coefficient 1,5") << "txtBulunmamaKatsayisi"
                                                 << "1,5"
                                                 << "BULUNMAMAKATSAYISI" << 1.5;
        QTest::newRow("daily hours, a number then letters") << "txtGunlukPuantaj"
                                                            << "7,5sa"
                                                            << "GUNLUKPUANTAJ" << 7.5;
    }
    void fractionsTakeTheDecimalComma()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(double, stored);
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QueuedAnswers none; // nothing asks or refuses
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        typeText(w->txtMaasTanimiAdi, QStringLiteral("VARDİYA"));
        w->txtHesapDonemiGunSayisi->setText(QStringLiteral("30"));
        // findChild looks the box up by the object name taken from the data row.
        auto *target = w->findChild<QLineEdit *>(box);
        QVERIFY(target);
        target->clear(); // the absence coefficient starts as 1 and keeps it on entry
        clickPlace(target, -1);
        // typeIntoFocused returns the widget that had focus, which confirms that the text went
        // into the target box.
        QCOMPARE(typeIntoFocused(typed), target);
        // Uygula stores the new profile as key 1 of the empty table.
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        Database db = openDb(PDKS_MDB);
        QCOMPARE(profileField(db, 1, column).toDouble(), stored);
        w->close();
    }

    // A box typed into and left by a click elsewhere shows nothing marked, also
    // when "Uygula" hands its focus back to it for a moment before the name
    // box takes it.
    void boxLeftShowsNothingMarked()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QueuedAnswers none;
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        typeText(w->txtMaasTanimiAdi, QStringLiteral("VARDİYA"));
        w->txtHesapDonemiGunSayisi->setText(QStringLiteral("30"));
        // 40 is typed into the first percent box, which is then left by clicking the last tab.
        clickPlace(w->txtFM[0], -1);
        QCOMPARE(typeIntoFocused(QStringLiteral("40")), w->txtFM[0]);
        QTabBar *tabs = w->SSTab1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabs->count() - 1).center());
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Cezalar"));
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        QCOMPARE(w->MaasTanimlariList->count(), 1);
        // Focus reaches the name box only after queued events, so QTRY_COMPARE waits for it.
        // processEvents then lets any late selection happen before the check.
        QTRY_COMPARE(QApplication::focusWidget(), w->txtMaasTanimiAdi);
        QCoreApplication::processEvents();
        QCOMPARE(w->txtFM[0]->text(), QStringLiteral("40"));
        QCOMPARE(w->txtFM[0]->selectedText(), QString());
        // Clicking another box moves focus there without marking the text of the first percent
        // box.
        clickPlace(w->txtAylikPuantaj, -1);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w->txtAylikPuantaj);
        QCOMPARE(w->txtFM[0]->selectedText(), QString());
        w->close();
    }

    void emptyNameAndBadTypedNumbersAreRefused()
    {
        DataDir dir;
        openOrCreateDb(PDKS_MDB);
        auto *w = new frmMaasTanimlari;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->cmdEkle, Qt::LeftButton);
        // Both Uygula and cmdtamam refuse an empty name with the same warning. The form stays in
        // its editing states, with the first two buttons off and the last three on.
        for (QPushButton *b : {w->cmdUygula, w->cmdtamam}) {
            ModalAnswerer a{QMessageBox::Ok};
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(a.text(), QStringLiteral("Maaş tanımı adını boş geçemezsiniz."));
            QCOMPARE(a.title(), QStringLiteral("Uyarı"));
            QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{false, false, true, true, true}));
        }
        // The refusal through cmdtamam did not close the window.
        QVERIFY(w->isVisible());
        // A single space passes the name check, so the next refusal comes from the blank period
        // days.
        typeText(w->txtMaasTanimiAdi, QStringLiteral(" "));
        {
            // The period days start as a blank: no number.
            ModalAnswerer a{QMessageBox::Ok};
            QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
            QCOMPARE(a.text(), QStringLiteral("Hesap dönemi gün sayısı tam bir sayı olmalıdır."));
        }
        // After the refusal, focus is on the box that was refused.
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
        // The rounding boxes are on the second tab.
        w->SSTab1->setCurrentIndex(1);
        w->maskYuvarlanacakDeger->setFocus();
        typeKeys(w->maskYuvarlanacakDeger, "5");
        w->maskNokta->setFocus();
        typeKeys(w->maskNokta, "2,5");
        // A comma typed into the point box shows as a point.
        QCOMPARE(w->maskNokta->text(), QStringLiteral("2.5"));
        w->maskSaat->setFocus();
        typeKeys(w->maskSaat, "1234");
        QTest::mouseClick(w->CmdYuvarla, Qt::LeftButton);
        // This matches the up row of the rounding test: 1234 leaves 4 of step 5, above 2.5, so the
        // result is 1.235,00.
        QCOMPARE(w->maskSonuc->text(), QStringLiteral("1.235,00"));
        // With a point of 0 there is no result, and the result box keeps what it held.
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
            // The wait of 350 ms gives a question time to appear; an answered count of 0 shows
            // that none did.
            ModalAnswerer a{QMessageBox::Yes, 300};
            QTest::keyClick(w->txtMaasTanimiAdi, Qt::Key_Delete);
            QTest::qWait(350);
            QCOMPARE(a.answered(), 0);
        }
        // Delete at position 0 removed the first letter, S.
        QCOMPARE(w->txtMaasTanimiAdi->text(), QStringLiteral("İLİNECEK"));
        // A step of 8 to 18 is stored from its digits, unchecked.
        w->maskCeza[9]->setText("25:70");
        // In the list it asks first.
        w->MaasTanimlariList->setFocus();
        {
            // Answering No keeps the profile in the list.
            ModalAnswerer a{QMessageBox::No};
            QTest::keyClick(w->MaasTanimlariList, Qt::Key_Delete);
            QCOMPARE(a.text(), QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?"));
        }
        QCOMPARE(w->MaasTanimlariList->count(), 1);
        // Uygula stores the step typed above: 25:70 gives 25 × 60 + 70 = 1570 minutes, written to
        // CEZA10 because maskCeza[9] is index 9.
        QTest::mouseClick(w->cmdUygula, Qt::LeftButton);
        {
            Database db = openDb(PDKS_MDB);
            QCOMPARE(profileField(db, 1, "CEZA10").toInt(), 1570);
        }
        w->MaasTanimlariList->setFocus();
        {
            ModalAnswerer a{QMessageBox::Yes};
            // Answering Yes deletes the chosen profile.
            QTest::keyClick(w->MaasTanimlariList, Qt::Key_Delete);
        }
        QCOMPARE(w->MaasTanimlariList->count(), 0);
        QCOMPARE(w->txtMaasTanimiAdi->text(), QStringLiteral("İLİNECEK")); // the name stays
        // The other boxes are cleared, and the buttons go back to their nothing-chosen states.
        QCOMPARE(w->txtAylikPuantaj->text(), QString());
        QCOMPARE(w->txtDosyaNo->text(), QString());
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        Database db = openDb(PDKS_MDB);
        // The row stays in the table, marked SILINDIMI '1', with its values kept.
        QCOMPARE(profileField(db, 1, "SILINDIMI").toString(), QStringLiteral("1"));
        QCOMPARE(profileField(db, 1, "AYLIKPUANTAJ").toDouble(), 225.0);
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
        // Typing into the first step counts as a change, so leaving asks whether to save.
        typeKeys(w->maskCeza[0], "08");
        {
            // Cancel keeps the window open, and the buttons then show the same states as with
            // nothing chosen.
            ModalAnswerer a{QMessageBox::Cancel};
            QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
            QCOMPARE(a.text(),
                     QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?"));
        }
        QVERIFY(w->isVisible());
        QCOMPARE(w->scheme()->buttonStates(), (ButtonStates{true, false, false, true, true}));
        {
            // No closes the window without saving, so CEZA1 keeps its 0.
            ModalAnswerer a{QMessageBox::No};
            QTest::mouseClick(w->cmdcikis, Qt::LeftButton);
        }
        QVERIFY(!w->isVisible());
        Database db = openDb(PDKS_MDB);
        QCOMPARE(profileField(db, 1, "CEZA1").toInt(), 0);
    }
};

PDKS_TEST_MAIN(tst_profilewindow)
#include "tst_profilewindow.moc"
