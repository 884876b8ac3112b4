/*
 * Builds and runs the personnel window: a person list beside four tabs of fields, driven by an
 * EditScheme that takes its rows, load, clear, save, delete and key handling from the hooks set up
 * in the constructor. Loading and clearing write the fields under m_filling, so only the user's
 * own edits mark the record changed and enable Uygula. Each load or clear refills the choice lists
 * before the stored keys and texts are selected in them. Saves and deletes run under m_busy, which
 * keeps the shared current-person selector and the list filter from reloading the window
 * mid-change. The window follows the current person both ways: a load publishes it, and a selector
 * change selects it here unless it is already chosen.
 */
#include "personnel/ui/frmpersonelbilgileri.h"

#include "common/globals.h"
#include "common/paths.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/personchoices.h"
#include "personnel/personlistfilter.h"
#include "personnel/ui/frmF2arama.h"
#include "personnel/ui/personboxes.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace pdks {

namespace {

// The key of a list item, or a stored key the list does not offer (a deleted
// department, say): it is shown as its number so a save keeps what was stored.
void selectStoredKey(QComboBox *c, qint64 key)
{
    // selectKey found no item carrying this key, so an item is appended whose text is the number
    // and whose data is the key, and it becomes current; a stored department 17 missing from the
    // list shows as "17".
    if (!selectKey(c, key)) {
        c->addItem(QString::number(key), key);
        c->setCurrentIndex(c->count() - 1);
    }
}

// A stored text that is not among the list's texts is shown as it is; an
// empty one leaves nothing chosen, so a save writes it back empty.
void selectStoredText(QComboBox *c, const QString &text)
{
    int i = c->findText(text, Qt::MatchExactly);
    if (i < 0 && !text.isEmpty()) {
        c->addItem(text);
        i = c->count() - 1;
    }
    // Example: a stored "X" with list texts A and B is appended at index 2 and chosen; an empty
    // stored text not in the list keeps i at -1, which clears the choice.
    c->setCurrentIndex(i);
}

void fillChoices(QComboBox *c, const QList<KeyedRow> &rows, bool withNone)
{
    // With signals blocked, clearing and refilling the combo emits no currentIndexChanged, so the
    // refill never reaches fieldChanged.
    const QSignalBlocker block(c);
    fillKeyed(c, rows);
    // The none item goes first with key 0, which is why clearFields can pick index 0 for
    // department and terminal; groups get no none item.
    if (withNone)
        c->insertItem(0, NONE_ITEM, qint64(0));
}

void fillTexts(QComboBox *c, const QStringList &texts)
{
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(texts);
}

} // namespace

frmpersonelbilgileri::frmpersonelbilgileri(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setObjectName(QStringLiteral("frmpersonelbilgileri"));
    setWindowTitle(QStringLiteral("Personel Bilgileri"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Controls come first: buildControls fills m_tabFields, which is flattened next into the
    // scheme's field list in tab and row order.
    buildControls();

    QList<QWidget *> fields;
    for (const QList<QWidget *> &tab : std::as_const(m_tabFields))
        fields << tab;

    EditScheme::Hooks hooks;
    // The list rows are the persons the shared filter currently admits, and refillList uses this
    // same hook.
    hooks.rows = [] { return personList(PersonListFilter::instance().filter()); };
    hooks.load = [this](qint64 key) { loadPerson(key); };
    hooks.clear = [this] { clearFields(); };
    hooks.save = [this](qint64 key) {
        // m_busy holds for the whole save and the rollback restores it on every return or throw;
        // meanwhile followCurrentPerson and the filter handler do nothing, so setting the current
        // person below cannot start a reload in the middle of the save.
        const QScopedValueRollback busy(m_busy, true);
        PersonEntry e = entryFromFields();
        // The key is 0 for a new person, and key == 0 tells savePerson so.
        e.person.dosyaNo = key;
        try {
            // m_loadedCard is the card as loaded, letting savePerson tell a card change; m_button
            // holds which button or key started the save.
            const PersonSaveResult r = savePerson(e, key == 0, m_loadedCard, m_button, m_progress);
            if (r.refusal)
                return EditScheme::SaveResult::refused(r.refusal->message,
                                                       fieldOf(r.refusal->field));
            // The saved card becomes the loaded one, so the next save compares against it rather
            // than the card first loaded.
            m_loadedCard = e.person.kartNo;
            // The saved person becomes the current one when the person lists show it.
            if (personListed(r.dosyaNo, PersonListFilter::instance().filter()))
                CurrentPerson::instance().set(r.dosyaNo, e.person.kartNo);
            return EditScheme::SaveResult::saved(r.dosyaNo);
        } catch (const DbError &err) {
            // A database error is shown as a refusal, but the buttons are set to their Working
            // states.
            EditScheme::SaveResult res = EditScheme::SaveResult::refused(unexpectedSaveError(err));
            res.buttons = EditScheme::states(EditScheme::Buttons::Working);
            return res;
        }
    };
    hooks.remove = [this](qint64 key) -> std::optional<EditScheme::RemoveRefusal> {
        const QScopedValueRollback busy(m_busy, true);
        // The row is noted before deletion so that afterDelete, run on recordDeleted, can choose
        // the person above it.
        m_deletedRow = personellist->currentRow();
        deletePerson(key);
        return std::nullopt;
    };
    // The scheme's third argument is not used here.
    hooks.key = [this](int key, QWidget *source, bool) { return handleKey(key, source); };
    // The person chosen in the search reaches this window as the current person.
    hooks.f2 = [this] { frmF2arama::search(this); };

    EditScheme::Options options;
    options.focusColour = EditScheme::FocusColour::WhileFocused;
    options.afterApply = EditScheme::AfterApply::Editing;
    m_scheme = new EditScheme(this, personellist, fields, hooks, options);
    m_scheme->watch(cmbMaasTanimi);
    // Neighbours wrap within each tab: in the eight-field first tab, field 7's next is (7+1)%8 = 0
    // and field 0's previous is (0+8-1)%8 = 7; adding f.size() keeps the left operand
    // non-negative.
    for (int t = 0; t < m_tabFields.size(); ++t) {
        const QList<QWidget *> &f = m_tabFields[t];
        for (int i = 0; i < f.size(); ++i)
            m_scheme->setNeighbours(f[i], f[(i + 1) % f.size()], f[(i + f.size() - 1) % f.size()]);
    }

    // Layout: heading, list and tabs side by side, the buttons under each.
    auto *root = new QGridLayout(this);
    root->addWidget(headingBand(QStringLiteral("Personel Bilgileri"), this), 0, 0, 1, 2);
    root->addWidget(personellist, 1, 0);
    root->addWidget(SSTab1, 1, 1);
    auto *left = new QHBoxLayout;
    auto *right = new QHBoxLayout;
    left->addWidget(m_scheme->button(EditButton::Ekle));
    left->addWidget(m_scheme->button(EditButton::Sil));
    right->addStretch();
    right->addWidget(m_scheme->button(EditButton::Tamam));
    right->addWidget(m_scheme->button(EditButton::Cikis));
    right->addWidget(m_scheme->button(EditButton::Uygula));
    root->addLayout(left, 2, 0);
    root->addLayout(right, 2, 1);
    root->setColumnStretch(1, 1);
    // The size is fixed at the larger of the layout's size hint and the twips size in each
    // dimension, so the window cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(twips(10455), twips(5640))));

    // The save's card message depends on the button that started it.
    connect(m_scheme->button(EditButton::Uygula), &QPushButton::pressed, this,
            [this] { m_button = SaveButton::Uygula; });
    // pressed comes before clicked, so m_button is already set when a click's handling starts;
    // Tamam and Cikis share one message choice.
    for (EditButton b : {EditButton::Tamam, EditButton::Cikis})
        connect(m_scheme->button(b), &QPushButton::pressed, this,
                [this] { m_button = SaveButton::TamamCikis; });
    // The buttons take the keys as the list does.
    for (EditButton b : {EditButton::Ekle, EditButton::Sil, EditButton::Uygula, EditButton::Tamam,
                         EditButton::Cikis})
        m_scheme->button(b)->installEventFilter(this);

    connect(m_scheme, &EditScheme::recordLoaded, this, &frmpersonelbilgileri::afterLoad);
    connect(m_scheme, &EditScheme::recordDeleted, this, &frmpersonelbilgileri::afterDelete);
    // m_busy is set on unloading, so from then on neither the selector nor the filter reloads this
    // window.
    connect(m_scheme, &EditScheme::unloaded, this, [this] { m_busy = true; });
    connect(&CurrentPerson::instance(), &CurrentPerson::changed, this,
            [this](qint64 dosyaNo) { followCurrentPerson(dosyaNo); });
    // During a save or delete a filter change is ignored; otherwise the list is refilled and the
    // selector's person is chosen again in the new list.
    connect(&PersonListFilter::instance(), &PersonListFilter::changed, this, [this] {
        if (m_busy)
            return;
        m_scheme->refillList();
        followCurrentPerson(CurrentPerson::instance().dosyaNo());
    });
    // tabBarClicked comes before the tab actually changes, so focusing is deferred to the event
    // loop; by then currentIndex names the clicked tab.
    connect(SSTab1->tabBar(), &QTabBar::tabBarClicked, this,
            [this] { QTimer::singleShot(0, this, [this] { focusFirstOfTab(); }); });

    // The list would choose its first person on taking the focus.
    txtadsoyad->setFocus();
    m_scheme->start();
    // The window opens on the selector's person; with 0 nothing is selected here.
    followCurrentPerson(CurrentPerson::instance().dosyaNo());
}

frmpersonelbilgileri::~frmpersonelbilgileri()
{
    // The controls die after this body, and the focused one still sends its
    // focus-out and text change on the way: none of it may reach the handlers
    // of a window that is half gone.
    for (QObject *child : findChildren<QObject *>()) {
        child->blockSignals(true);
        child->removeEventFilter(this);
        disconnect(child, nullptr, this, nullptr);
    }
}

void frmpersonelbilgileri::buildControls()
{
    // Each plain text box is recorded in m_textBoxes, which clearFields empties in one loop; the
    // masked and salary boxes are cleared on their own.
    auto text = [this](const char *name, int maxLength) {
        auto *e = new QLineEdit(this);
        m_textBoxes << e;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    auto combo = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    // Generic, so each call returns the widget with its own type, as the typed members need.
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };

    personellist = named(new QListWidget(this), "personellist");
    QFont listFont = personellist->font();
    listFont.setPointSizeF(9.75);
    personellist->setFont(listFont);
    personellist->setMinimumWidth(twips(3000));
    SSTab1 = named(new QTabWidget(this), "SSTab1");

    txtadsoyad = text("txtadsoyad", 50);
    maskkartno = named(new NumberBox(this), "maskkartno");
    txtSicilNo = named(new NumberBox(this), "txtSicilNo");
    cmbdepartman = combo("cmbdepartman");
    cmbTerminal = combo("cmbTerminal");
    maskisegiris = named(new DateBox(this), "maskisegiris");
    maskcikis = named(new DateBox(this), "maskcikis");
    cmbGrup = combo("cmbGrup");
    cmbMaasTanimi = combo("cmbMaasTanimi");
    picResim = named(new QLabel(this), "picResim");
    picResim->setFixedSize(twips(2295), twips(2340));
    picResim->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdResimEkle = named(new QPushButton(QStringLiteral("Resim Ekle"), this), "cmdResimEkle");
    cmdResimKaldir = named(new QPushButton(QStringLiteral("Resmi Kaldır"), this), "cmdResimKaldir");

    txtSSK = text("txtSSK", 25);
    txtAdres = text("txtAdres", 255);
    txtIlce = text("txtIlce", 50);
    txtIl = text("txtIl", 50);
    txtPostakodu = text("txtPostakodu", 10);
    maskTelefon = named(new PhoneBox(this), "maskTelefon");
    maskCepTelefonu = named(new PhoneBox(this), "maskCepTelefonu");
    cmbCinsiyet = combo("cmbCinsiyet");
    maskMaas = named(new SalaryBox(this), "maskMaas");

    txtSerino = text("txtSerino", 50);
    txtKimlikno = text("txtKimlikno", 50);
    txtBaba = text("txtBaba", 25);
    txtAna = text("txtAna", 25);
    txtDogumyeri = text("txtDogumyeri", 25);
    maskDogumtarihi = named(new DateBox(this), "maskDogumtarihi");
    cmbMedenihal = combo("cmbMedenihal");
    txtDini = text("txtDini", 25);
    cmbKanGrubu = combo("cmbKanGrubu");

    txtKimlikil = text("txtKimlikil", 25);
    txtKimlikilce = text("txtKimlikilce", 25);
    txtMahalle = text("txtMahalle", 25);
    txtCiltno = text("txtCiltno", 50);
    txtASirano = text("txtASirano", 50);
    txtSirano = text("txtSirano", 50);
    txtVYer = text("txtVYer", 25);
    txtVNedeni = text("txtVNedeni", 25);
    txtKayitno = text("txtKayitno", 50);
    maskVTarihi = named(new DateBox(this), "maskVTarihi");
    txtOncekisoyadi = text("txtOncekisoyadi", 25);

    // The photo column of the first tab, with the salary profile above it.
    auto *photo = new QWidget(this);
    auto *pl = new QGridLayout(photo);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(fieldLabel(QStringLiteral("Maaş Tanımı :"), photo), 0, 0);
    pl->addWidget(cmbMaasTanimi, 0, 1);
    pl->addWidget(picResim, 1, 0, 1, 2);
    pl->addWidget(cmdResimEkle, 2, 0);
    pl->addWidget(cmdResimKaldir, 2, 1);
    pl->setRowStretch(3, 1);

    // Each tab's rows give both the label-and-field grid and the key order of the tab, so moving a
    // row here changes both.
    const QList<QList<QPair<QString, QWidget *>>> tabs{
        {{QStringLiteral("Adı Soyadı :"), txtadsoyad},
         {QStringLiteral("Kart No :"), maskkartno},
         {QStringLiteral("Sicil No :"), txtSicilNo},
         {QStringLiteral("Departman :"), cmbdepartman},
         {QStringLiteral("Terminal :"), cmbTerminal},
         {QStringLiteral("İşe Giriş Tarihi :"), maskisegiris},
         {QStringLiteral("İşten Çıkış Tarihi :"), maskcikis},
         {QStringLiteral("Çalışma Grubu :"), cmbGrup}},
        {{QStringLiteral("SSK No :"), txtSSK},
         {QStringLiteral("Adres :"), txtAdres},
         {QStringLiteral("İlçe :"), txtIlce},
         {QStringLiteral("İl :"), txtIl},
         {QStringLiteral("Posta kodu :"), txtPostakodu},
         {QStringLiteral("Telefon :"), maskTelefon},
         {QStringLiteral("Cep Telefonu :"), maskCepTelefonu},
         {QStringLiteral("Cinsiyet :"), cmbCinsiyet},
         {QStringLiteral("Maaş :"), maskMaas}},
        {{QStringLiteral("Seri No :"), txtSerino},
         {QStringLiteral("T.C. Kimlik No:"), txtKimlikno},
         {QStringLiteral("Baba Adı :"), txtBaba},
         {QStringLiteral("Ana Adı :"), txtAna},
         {QStringLiteral("Doğum Yeri :"), txtDogumyeri},
         {QStringLiteral("Doğum Tarihi :"), maskDogumtarihi},
         {QStringLiteral("Medeni Hali :"), cmbMedenihal},
         {QStringLiteral("Dini :"), txtDini},
         {QStringLiteral("Kan Grubu :"), cmbKanGrubu}},
        {{QStringLiteral("İl :"), txtKimlikil},
         {QStringLiteral("İlçe :"), txtKimlikilce},
         {QStringLiteral("Mahalle :"), txtMahalle},
         {QStringLiteral("Cilt No :"), txtCiltno},
         {QStringLiteral("Aile Sıra No :"), txtASirano},
         {QStringLiteral("Sıra No :"), txtSirano},
         {QStringLiteral("Verildiği Yer :"), txtVYer},
         {QStringLiteral("V.Nedeni :"), txtVNedeni},
         {QStringLiteral("Kayıt No :"), txtKayitno},
         {QStringLiteral("V.Tarihi :"), maskVTarihi},
         {QStringLiteral("Önceki Soyadı :"), txtOncekisoyadi}},
    };
    const QStringList captions{QStringLiteral("Sistem"), QStringLiteral("Personel"),
                               QStringLiteral(" Kimlik Bilgileri"),
                               QStringLiteral("Kimlik Bil. 2")};
    for (int t = 0; t < tabs.size(); ++t) {
        // Only the first tab gets the photo column beside its rows.
        SSTab1->addTab(buildTab(tabs[t], t == 0 ? photo : nullptr), captions[t]);
        QList<QWidget *> order;
        for (const auto &row : tabs[t])
            order << row.second;
        m_tabFields << order;
    }

    // Any change of a field makes "Uygula" available again.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        connect(e, &QLineEdit::textChanged, this, &frmpersonelbilgileri::fieldChanged);
    // The loop above also takes NumberBox, DateBox, PhoneBox and SalaryBox, which derive from
    // QLineEdit; with every combo here, each field change reaches fieldChanged.
    for (QComboBox *c : findChildren<QComboBox *>())
        connect(c, &QComboBox::currentIndexChanged, this, &frmpersonelbilgileri::fieldChanged);
    connect(cmdResimEkle, &QPushButton::clicked, this, &frmpersonelbilgileri::choosePhoto);
    connect(cmdResimKaldir, &QPushButton::clicked, this, &frmpersonelbilgileri::removePhoto);
}

QWidget *frmpersonelbilgileri::buildTab(const QList<QPair<QString, QWidget *>> &rows,
                                        QWidget *extra)
{
    auto *page = new QWidget(SSTab1);
    auto *grid = new QGridLayout(page);
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(fieldLabel(rows[i].first, page), i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    // An empty stretching row after the last field keeps the rows packed at the top and column 1
    // takes the spare width; the extra widget spans all rows plus that one, rows 0 to 8 for the
    // eight-field first tab.
    grid->setRowStretch(int(rows.size()), 1);
    grid->setColumnStretch(1, 1);
    if (extra)
        grid->addWidget(extra, 0, 2, int(rows.size()) + 1, 1);
    return page;
}

void frmpersonelbilgileri::fieldChanged()
{
    // Writes made by loadPerson and clearFields run with m_filling set, so they neither mark the
    // record changed nor enable Uygula.
    if (m_filling)
        return;
    m_scheme->markChanged();
    m_scheme->enable(EditButton::Uygula, true);
}

void frmpersonelbilgileri::fillLists(const PersonChoiceLists &lists)
{
    fillChoices(cmbdepartman, lists.departments, true);
    fillChoices(cmbTerminal, lists.terminals, true);
    fillChoices(cmbMaasTanimi, lists.salaryProfiles, true);
    fillChoices(cmbGrup, lists.groups, false);
    fillTexts(cmbMedenihal, maritalStatusChoices());
    fillTexts(cmbKanGrubu, bloodGroupChoices());
    fillTexts(cmbCinsiyet, sexChoices());
}

void frmpersonelbilgileri::loadPerson(qint64 key)
{
    const QScopedValueRollback filling(m_filling, true);
    const std::optional<PersonWithChoices> found = personWithChoices(key);
    // A key with no person row is thrown as ErrNoCurrentRecord rather than loading empty fields.
    if (!found)
        throw DbError(ErrNoCurrentRecord, QStringLiteral("Geçerli kayıt yok."));
    const Person &p = found->person;
    txtadsoyad->setText(p.adSoyad);
    maskkartno->setNumber(p.kartNo);
    // Kept apart from the box so the save and afterLoad can compare the edited card with the
    // stored one.
    m_loadedCard = p.kartNo;
    txtSicilNo->setNumber(p.sicilNo);
    maskisegiris->setText(showBoxDate(p.iseGirisTarihi));
    maskcikis->setText(showBoxDate(p.istenCikisTarihi));
    txtSSK->setText(p.ssk);
    txtAdres->setText(p.adres);
    txtIlce->setText(p.ilce);
    txtIl->setText(p.il);
    txtPostakodu->setText(p.postaKodu);
    maskTelefon->setPhone(p.telefon);
    maskCepTelefonu->setPhone(p.cepTelefonu);
    maskMaas->setText(showSalary(p.maas));
    txtSerino->setText(p.seriNo);
    txtKimlikno->setText(p.kimlikNo);
    txtBaba->setText(p.baba);
    txtAna->setText(p.ana);
    txtDogumyeri->setText(p.dogumYeri);
    maskDogumtarihi->setText(showBoxDate(p.dogumTarihi));
    txtDini->setText(p.dini);
    txtKimlikil->setText(p.kimlikIl);
    txtKimlikilce->setText(p.kimlikIlce);
    txtMahalle->setText(p.mahalle);
    txtCiltno->setText(p.ciltNo);
    txtASirano->setText(p.aSiraNo);
    txtSirano->setText(p.siraNo);
    txtVYer->setText(p.vYer);
    txtVNedeni->setText(p.vNedeni);
    txtKayitno->setText(p.kayitNo);
    maskVTarihi->setText(showBoxDate(p.vTarihi));
    txtOncekisoyadi->setText(p.oncekiSoyadi);
    showPhoto(p.resimDosyasi);

    // The choice lists come with the person and are filled before the selections, since selecting
    // needs the items; a stored key or text the lists lack is added by the helpers.
    fillLists(found->lists);
    selectStoredKey(cmbdepartman, p.departman);
    selectStoredKey(cmbTerminal, p.terminal);
    selectStoredKey(cmbGrup, p.grup);
    selectStoredKey(cmbMaasTanimi, p.maasTanimi);
    selectStoredText(cmbMedenihal, p.medeniHali);
    selectStoredText(cmbKanGrubu, p.kanGrubu);
    selectStoredText(cmbCinsiyet, p.cinsiyet);
}

void frmpersonelbilgileri::clearFields()
{
    const QScopedValueRollback filling(m_filling, true);
    SSTab1->setCurrentIndex(0);
    for (QLineEdit *e : std::as_const(m_textBoxes))
        e->clear();
    maskkartno->clearNumber();
    txtSicilNo->clearNumber();
    for (DateBox *d : {maskisegiris, maskcikis, maskDogumtarihi, maskVTarihi})
        d->clearDate();
    maskTelefon->setPhone(QString());
    maskCepTelefonu->setPhone(QString());
    maskMaas->clear();
    // removePhoto's call to fieldChanged is silenced by m_filling, so emptying the photo does not
    // mark the new entry changed.
    removePhoto();
    m_loadedCard = 0;

    // Fresh lists come from personChoiceLists, as no loaded person supplies them here.
    fillLists(personChoiceLists());
    cmbdepartman->setCurrentIndex(0);
    cmbTerminal->setCurrentIndex(0);
    cmbMaasTanimi->setCurrentIndex(cmbMaasTanimi->count() > 1 ? 1 : 0); // the first profile by name
    cmbGrup->setCurrentIndex(-1);                                       // a group must be chosen
    cmbMedenihal->setCurrentIndex(0);
    cmbKanGrubu->setCurrentIndex(0);
    cmbCinsiyet->setCurrentIndex(0);
}

PersonEntry frmpersonelbilgileri::entryFromFields() const
{
    PersonEntry e;
    Person &p = e.person;
    p.adSoyad = txtadsoyad->text();
    p.kartNo = maskkartno->number();
    p.sicilNo = txtSicilNo->number();
    p.departman = itemKey(cmbdepartman);
    p.terminal = itemKey(cmbTerminal);
    p.grup = itemKey(cmbGrup);
    // Index -1 means no group chosen, which is reported apart from the key read from cmbGrup.
    e.groupChosen = cmbGrup->currentIndex() >= 0;
    p.maasTanimi = itemKey(cmbMaasTanimi);
    p.resimDosyasi = m_photoPath;
    p.ssk = txtSSK->text();
    p.adres = txtAdres->text();
    p.ilce = txtIlce->text();
    p.il = txtIl->text();
    p.postaKodu = txtPostakodu->text();
    // Phones and the four dates below are taken as displayed and handed over as text, for the save
    // to read and check.
    p.telefon = maskTelefon->displayText();
    p.cepTelefonu = maskCepTelefonu->displayText();
    p.cinsiyet = cmbCinsiyet->currentText();
    p.maas = readSalary(maskMaas->text());
    p.seriNo = txtSerino->text();
    p.kimlikNo = txtKimlikno->text();
    p.baba = txtBaba->text();
    p.ana = txtAna->text();
    p.dogumYeri = txtDogumyeri->text();
    p.medeniHali = cmbMedenihal->currentText();
    p.dini = txtDini->text();
    p.kanGrubu = cmbKanGrubu->currentText();
    p.kimlikIl = txtKimlikil->text();
    p.kimlikIlce = txtKimlikilce->text();
    p.mahalle = txtMahalle->text();
    p.ciltNo = txtCiltno->text();
    p.aSiraNo = txtASirano->text();
    p.siraNo = txtSirano->text();
    p.vYer = txtVYer->text();
    p.vNedeni = txtVNedeni->text();
    p.kayitNo = txtKayitno->text();
    p.oncekiSoyadi = txtOncekisoyadi->text();
    e.hireDate = maskisegiris->displayText();
    e.leaveDate = maskcikis->displayText();
    e.birthDate = maskDogumtarihi->displayText();
    e.issueDate = maskVTarihi->displayText();
    return e;
}

QWidget *frmpersonelbilgileri::fieldOf(PersonField f) const
{
    // Maps a refused field to the control that receives the focus; only these seven fields are
    // listed, and any other is left to refusedControl.
    return refusedControl(f, {{PersonField::Name, txtadsoyad},
                              {PersonField::Card, maskkartno},
                              {PersonField::Group, cmbGrup},
                              {PersonField::LeaveDate, maskcikis},
                              {PersonField::BirthDate, maskDogumtarihi},
                              {PersonField::HireDate, maskisegiris},
                              {PersonField::IssueDate, maskVTarihi}});
}

void frmpersonelbilgileri::followCurrentPerson(qint64 dosyaNo)
{
    // The person already chosen here is not loaded again: the list and the
    // selector must not keep choosing each other.
    if (m_busy || dosyaNo == 0 || itemKey(personellist) == dosyaNo)
        return;
    m_scheme->selectRecord(dosyaNo);
}

void frmpersonelbilgileri::afterLoad(qint64 key)
{
    CurrentPerson &current = CurrentPerson::instance();
    // The selector is set only when its person or card differs, so reloading the person it already
    // names sends no change back; the card is compared too, since a save can change it.
    if (current.dosyaNo() != key || current.kartNo() != m_loadedCard)
        current.set(key, m_loadedCard);
    // The fields now match the stored person, so Uygula stays off until an edit.
    m_scheme->enable(EditButton::Uygula, false);
}

void frmpersonelbilgileri::afterDelete()
{
    const int count = personellist->count();
    if (count == 0)
        return;
    // The person above the deleted row is chosen, clamped to the list: deleting row 5 of a list
    // now holding 9 selects row 4, and deleting row 0 gives -1, clamped to 0.
    const int row = qBound(0, m_deletedRow - 1, count - 1);
    m_scheme->selectRecord(itemKey(personellist->item(row)));
}

void frmpersonelbilgileri::PersonelListesindeGoruneceklerGuncelle()
{
    m_scheme->refillList();
    CurrentPerson::instance().notifyPersonsChanged();
}

void frmpersonelbilgileri::focusFirstOfTab()
{
    const int i = SSTab1->currentIndex();
    // The check keeps the index within both the tab widget and m_tabFields.
    if (i >= 0 && i < m_tabFields.size())
        m_tabFields[i].first()->setFocus(Qt::TabFocusReason);
}

bool frmpersonelbilgileri::handleKey(int key, QWidget *)
{
    switch (key) {
    case Qt::Key_F3:
    case Qt::Key_F4: {
        // F3 goes one tab left and F4 one right; past either end the tab stays, but the focus
        // still moves to the first field of the current tab.
        const int i = SSTab1->currentIndex() + (key == Qt::Key_F3 ? -1 : 1);
        if (i >= 0 && i < SSTab1->count())
            SSTab1->setCurrentIndex(i);
        focusFirstOfTab();
        return true;
    }
    case Qt::Key_F9:
        // F9, F12 and Escape only note the button for the save message; returning false does not
        // claim the key.
        m_button = SaveButton::Uygula;
        return false;
    case Qt::Key_F12:
    case Qt::Key_Escape:
        m_button = SaveButton::TamamCikis;
        return false;
    default:
        return false;
    }
}

bool frmpersonelbilgileri::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    const QString t = ke->text();
    if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab ||
        (!t.isEmpty() && t.at(0).isPrint()))
        return false; // Tab moves on, Space presses the button
    // Other keys, such as Enter, Escape and function keys, go to the scheme's TUSBUL with this
    // button as the source, and its result decides whether the button sees the key.
    return m_scheme->TUSBUL(ke->key(), txtadsoyad, txtadsoyad, true, button);
}

void frmpersonelbilgileri::showPhoto(const QString &path)
{
    // A missing file empties the path, so the next save stores none.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        removePhoto();
        return;
    }
    // The path is kept even when the file is not a picture, so a save writes it back unchanged.
    m_photoPath = path;
    picResim->setPixmap(QPixmap(path)); // a file that is not a picture shows nothing
}

void frmpersonelbilgileri::choosePhoto()
{
    QFileDialog dialog(
        this, QStringLiteral("Resim Ekle"),
        m_lastPhotoDir.isEmpty() ? dataPath(QStringLiteral("Resim")) : m_lastPhotoDir,
        QStringLiteral("Resim Dosyaları (*.jpg *.bmp *.tif *.gif);;Tüm Dosyalar (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return; // a cancelled dialog leaves the photo as it was
    const QString path = dialog.selectedFiles().first();
    // The folder is remembered even when the file turns out not to be a picture, so the next
    // dialog reopens there.
    m_lastPhotoDir = QFileInfo(path).absolutePath();
    const QPixmap picture(path);
    if (picture.isNull()) {
        // A file that is not a picture is refused, and the old photo and path stay.
        showMessage(this, {QStringLiteral("Seçilen dosya bir resim değil."),
                           QStringLiteral("Resim Ekle"), UserMessage::Warning});
        return;
    }
    // The absolute path is stored, so it does not depend on the working folder.
    m_photoPath = QFileInfo(path).absoluteFilePath();
    picResim->setPixmap(picture);
    fieldChanged();
}

void frmpersonelbilgileri::removePhoto()
{
    const bool had = !m_photoPath.isEmpty();
    m_photoPath.clear();
    picResim->clear();
    // Only an actual removal counts as an edit, so removing when there is no photo leaves Uygula
    // as it was.
    if (had)
        fieldChanged();
}

} // namespace pdks
