#pragma once

// The personnel file: the listed persons on the left, the chosen person's
// fields on four tabs on the right, and the five editing buttons.

#include "common/progress.h"
#include "common/ui/mdi.h"
#include "personnel/personsave.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace pdks {

class DateBox;
class EditScheme;
class NumberBox;
class PhoneBox;
class SalaryBox;
struct PersonChoiceLists;

class frmpersonelbilgileri : public OpenOnceWindow<frmpersonelbilgileri>
{
    Q_OBJECT
public:
    explicit frmpersonelbilgileri(QWidget *parent = nullptr);
    ~frmpersonelbilgileri() override;

    // Where a card change shows its progress (the main window's bar and status line).
    void setProgress(const Progress &progress) { m_progress = progress; }

    // Refills this window's list and tells every person list to refill.
    void PersonelListesindeGoruneceklerGuncelle();

    EditScheme *scheme() const { return m_scheme; }
    QTabWidget *tabs() const { return SSTab1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildTab(const QList<QPair<QString, QWidget *>> &rows, QWidget *extra = nullptr);
    void fillLists(const PersonChoiceLists &lists);
    void loadPerson(qint64 key);
    void clearFields();
    PersonEntry entryFromFields() const;
    QWidget *fieldOf(PersonField f) const;
    void followCurrentPerson(qint64 dosyaNo);
    void afterLoad(qint64 key);
    void afterDelete();
    void focusFirstOfTab();
    bool handleKey(int key, QWidget *source);
    void showPhoto(const QString &path);
    void choosePhoto();
    void removePhoto();
    void fieldChanged();

    // Fields, named as the window has always named them.
    QListWidget *personellist = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QLineEdit *txtadsoyad = nullptr;
    NumberBox *maskkartno = nullptr;
    NumberBox *txtSicilNo = nullptr;
    QComboBox *cmbdepartman = nullptr;
    QComboBox *cmbTerminal = nullptr;
    DateBox *maskisegiris = nullptr;
    DateBox *maskcikis = nullptr;
    QComboBox *cmbGrup = nullptr;
    QComboBox *cmbMaasTanimi = nullptr;
    QLabel *picResim = nullptr;
    QPushButton *cmdResimEkle = nullptr;
    QPushButton *cmdResimKaldir = nullptr;
    QLineEdit *txtSSK = nullptr, *txtAdres = nullptr, *txtIlce = nullptr, *txtIl = nullptr,
              *txtPostakodu = nullptr;
    PhoneBox *maskTelefon = nullptr, *maskCepTelefonu = nullptr;
    QComboBox *cmbCinsiyet = nullptr;
    SalaryBox *maskMaas = nullptr;
    QLineEdit *txtSerino = nullptr, *txtKimlikno = nullptr, *txtBaba = nullptr, *txtAna = nullptr,
              *txtDogumyeri = nullptr;
    DateBox *maskDogumtarihi = nullptr;
    QComboBox *cmbMedenihal = nullptr;
    QLineEdit *txtDini = nullptr;
    QComboBox *cmbKanGrubu = nullptr;
    QLineEdit *txtKimlikil = nullptr, *txtKimlikilce = nullptr, *txtMahalle = nullptr,
              *txtCiltno = nullptr, *txtASirano = nullptr, *txtSirano = nullptr, *txtVYer = nullptr,
              *txtVNedeni = nullptr, *txtKayitno = nullptr;
    DateBox *maskVTarihi = nullptr;
    QLineEdit *txtOncekisoyadi = nullptr;
    QList<QList<QWidget *>> m_tabFields; // key order of each tab
    QList<QLineEdit *> m_textBoxes;      // the plain text boxes

    EditScheme *m_scheme = nullptr;
    Progress m_progress;
    qint64 m_loadedCard = 0; // the card as the person was loaded
    QString m_photoPath;     // stored in RESIMDOSYASI
    QString m_lastPhotoDir;  // where the next photo dialog opens
    SaveButton m_button = SaveButton::Uygula;
    int m_deletedRow = -1;
    bool m_filling = false; // the window itself is writing the fields
    bool m_busy = false;    // a save or close is under way: do not follow the selector
};

} // namespace pdks
