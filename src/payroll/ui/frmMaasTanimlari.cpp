/*
 * Builds the salary-profile window: a list of saved profiles beside three tab pages and the edit
 * buttons below them. The pages hold the general timesheet and overtime figures, the net-pay
 * rounding with a test, and an 18-step lateness penalty grid. makeFields creates the controls from
 * Field tables and writes each one into the window member it names; fillGrid and plain layouts
 * then place them. An EditScheme owns the list and buttons and calls back through hooks: rows
 * fills the list, load copies a ProfileRecord into the boxes, clear empties them, save reads them
 * back and remove deletes. The m_deleting flag is set by remove and lowered on recordDeleted, and
 * it decides which clear runs.
 */
#include "payroll/ui/frmMaasTanimlari.h"

#include "common/timefmt.h"
#include "common/ui/amountbox.h"
#include "common/ui/editscheme.h"
#include "common/ui/formgrid.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "payroll/money.h"
#include "payroll/profiles.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <type_traits>
#include <variant>

namespace pdks {

namespace {

// The "##:##" mask with a blank prompt: the empty look is "  :  ".
const QString STEP_MASK = QStringLiteral("00:00; ");

// A control of the window, made in the table's order (which is the tab order):
// its kind from the member it fills, its name, its text (a caption, or a box's
// first text), and for boxes the amount key filter, the length and hiding.
struct Field
{
    using Slot = std::variant<QLineEdit **, TimeBox **, QLabel **, QRadioButton **, QCheckBox **,
                              QPushButton **>;
    // Box and Amount only matter for a QLineEdit slot: Amount adds the amount key filter. A
    // TimeBox slot ignores kind, maxLength and text and takes only the step mask.
    enum Kind { Box, Amount };
    // Address of the window member that receives the new control; its pointer type picks which
    // makeFields branch builds it.
    Slot slot;
    // An empty name leaves the object name unset, as for the % labels and the two check boxes.
    const char *name = "";
    QString text = {};
    Kind kind = Box;
    // Zero keeps the box's default maximum length; only a positive value is applied.
    int maxLength = 0;
    // A hidden control is made and then hidden with hide(), so chainKey's isHidden test passes
    // over it.
    bool hidden = false;
};

// Controls are created in list order and each pointer is stored before the next entry is built, so
// later entries and later code can use earlier members.
void makeFields(QWidget *parent, std::initializer_list<Field> fields)
{
    for (const Field &f : fields) {
        // std::visit calls the generic lambda with the slot's real pointer type; T strips both
        // pointer levels, so QLineEdit ** gives QLineEdit.
        QWidget *w = std::visit(
            [&](auto **slot) -> QWidget * {
                using T = std::remove_pointer_t<std::remove_pointer_t<decltype(slot)>>;
                T *made = nullptr;
                // if constexpr compiles each branch only for its own type, so setMaxLength or a
                // (text, parent) constructor is never instantiated for a type without it.
                if constexpr (std::is_same_v<T, QLineEdit>) {
                    made = new QLineEdit(parent);
                    if (f.kind == Field::Amount)
                        installAmountFilter(made);
                    if (f.maxLength > 0)
                        made->setMaxLength(f.maxLength);
                    // An empty text leaves the box blank; the general page gives the period-days
                    // box a single space instead.
                    if (!f.text.isEmpty())
                        made->setText(f.text);
                } else if constexpr (std::is_same_v<T, TimeBox>) {
                    made = new TimeBox(parent);
                    // The mask is set before clear() so the box starts showing the masked empty
                    // look.
                    made->setInputMask(STEP_MASK);
                    made->clear();
                } else if constexpr (std::is_same_v<T, QLabel>) {
                    made = new QLabel(f.text, parent);
                } else {
                    // The remaining kinds are radio button, check box and push button, and all of
                    // them take (text, parent).
                    made = new T(f.text, parent);
                }
                *slot = made;
                // Returned as QWidget so the naming and hiding below work for every kind.
                return made;
            },
            f.slot);
        if (*f.name)
            w->setObjectName(QString::fromUtf8(f.name));
        // Hidden controls are still filled by loadProfile and take part in the change tracking
        // given to the scheme.
        if (f.hidden)
            w->hide();
    }
}

// Makes one penalty step box. checked picks a TimeBox (steps 1 to 7 in penaltyPage), otherwise a
// MaskedBox; both get the same mask, blank start and 56-pixel width, so the two kinds look alike
// in the grid.
QLineEdit *stepBox(QWidget *parent, const QString &name, bool checked)
{
    QLineEdit *e = checked ? new TimeBox(parent) : new MaskedBox(QString(), parent);
    e->setObjectName(name);
    e->setInputMask(STEP_MASK);
    e->clear();
    e->setFixedWidth(56);
    return e;
}

// The "Genel" page: the timesheet figures, the overtime rates and the absence
// coefficient.
QWidget *generalPage(frmMaasTanimlari *w)
{
    auto *genel = new QWidget(w->SSTab1);
    // Each overtime row gets a coefficient box, a % label and an amount box; setRateMode later
    // shows either the first two or the amount.
    makeFields(genel,
               {{&w->txtMaasTanimiAdi, "txtMaasTanimiAdi"},
                {&w->txtAylikPuantaj, "txtAylikPuantaj", {}, Field::Box, 5},
                {&w->txtGunlukPuantaj, "txtGunlukPuantaj", {}, Field::Box, 5},
                {&w->txtHesapDonemiGunSayisi, "txtHesapDonemiGunSayisi", QStringLiteral(" "),
                 Field::Box, 5},
                {&w->optOranKullan, "optOranKullan", QStringLiteral("Oran Kullan")},
                {&w->SabitTutarKullan, "SabitTutarKullan", QStringLiteral("Sabit Tutar Kullan")},
                {&w->txtFM[0], "txtFM1", {}, Field::Box, 5},
                {&w->lblYuzde[0], "", QStringLiteral("%")},
                {&w->maskFMTutar[0], "maskFM1Tutar", {}, Field::Amount},
                {&w->txtFM[1], "txtFM2", {}, Field::Box, 5},
                {&w->lblYuzde[1], "", QStringLiteral("%")},
                {&w->maskFMTutar[1], "maskFM2Tutar", {}, Field::Amount},
                {&w->txtFM[2], "txtFM3", {}, Field::Box, 5},
                {&w->lblYuzde[2], "", QStringLiteral("%")},
                {&w->maskFMTutar[2], "maskFM3Tutar", {}, Field::Amount},
                {&w->txtBulunmamaKatsayisi, "txtBulunmamaKatsayisi"},
                {&w->maskMazeretKesintisi, "maskMazeretKesintisi", {}, Field::Box, 0, true},
                {&w->txtKesilecekGun, "txtKesilecekGun", {}, Field::Box, 0, true},
                {&w->chkIsbasiYapilanAylardaCalismayiDikkateAl, "",
                 QStringLiteral("İşbaşı yapılan aylarda çalışılan günü dikkate al")},
                {&w->chkIsSonuYapilanAylardaCalismayiDikkateAl, "",
                 QStringLiteral("İş sonu yapılan aylarda çalışılan günü dikkate al")}});
    auto *puantaj = new QGroupBox(QStringLiteral("Puantaj Bilgileri"), genel);
    // Captions sit in column 0 and their boxes in column 1, one row per timesheet figure.
    fillGrid(new QGridLayout(puantaj), puantaj,
             {{nullptr, QStringLiteral("Maaş tanımı adı :"), 0, 0},
              {w->txtMaasTanimiAdi, {}, 0, 1},
              {nullptr, QStringLiteral("Aylık Puantaj :"), 1, 0},
              {w->txtAylikPuantaj, {}, 1, 1},
              {nullptr, QStringLiteral("Günlük Puantaj :"), 2, 0},
              {w->txtGunlukPuantaj, {}, 2, 1},
              {nullptr, QStringLiteral("Hesap dönemi gün sayısı :"), 3, 0},
              {w->txtHesapDonemiGunSayisi, {}, 3, 1}});
    auto *fm = new QGroupBox(QStringLiteral("Fazla Mesai Katsayıları"), genel);
    auto *f = new QGridLayout(fm);
    // The two radio buttons each span two columns of row 0, above the four-column overtime rows.
    fillGrid(f, fm, {{w->optOranKullan, {}, 0, 0, 1, 2}, {w->SabitTutarKullan, {}, 0, 2, 1, 2}});
    // Overtime row i goes to grid row i + 1, with caption, coefficient, % label and amount in
    // columns 0 to 3; for example, i = 2 gives row 3, captioned Fazla Mesai 3.
    for (int i = 0; i < 3; ++i)
        fillGrid(f, fm,
                 {{nullptr, QStringLiteral("Fazla Mesai %1 :").arg(i + 1), i + 1, 0},
                  {w->txtFM[i], {}, i + 1, 1},
                  {w->lblYuzde[i], {}, i + 1, 2},
                  {w->maskFMTutar[i], {}, i + 1, 3}});
    // The two hidden boxes are added after the coefficient box, so they take their place in this
    // row.
    auto *absence = new QHBoxLayout;
    absence->addWidget(
        fieldLabel(QStringLiteral("Mazeretsiz bulunmamalar için kullanılacak katsayı :"), genel));
    absence->addWidget(w->txtBulunmamaKatsayisi);
    absence->addWidget(w->maskMazeretKesintisi);
    absence->addWidget(w->txtKesilecekGun);
    auto *v = new QVBoxLayout(genel);
    v->addWidget(puantaj);
    v->addWidget(fm);
    v->addLayout(absence);
    v->addWidget(w->chkIsbasiYapilanAylardaCalismayiDikkateAl);
    v->addWidget(w->chkIsSonuYapilanAylardaCalismayiDikkateAl);
    return genel;
}

// The "Yuvarlatma" page: the net-pay rounding and its test.
QWidget *roundingPage(frmMaasTanimlari *w)
{
    auto *yuvarlatma = new QWidget(w->SSTab1);
    // All four boxes take the amount key filter, including the test input maskSaat and the result
    // box maskSonuc.
    makeFields(yuvarlatma, {{&w->maskYuvarlanacakDeger, "maskYuvarlanacakDeger", {}, Field::Amount},
                            {&w->maskNokta, "maskNokta", {}, Field::Amount},
                            {&w->maskSaat, "maskSaat", {}, Field::Amount},
                            {&w->maskSonuc, "maskSonuc", {}, Field::Amount},
                            {&w->CmdYuvarla, "CmdYuvarla", QStringLiteral("Yuvarla")}});
    auto *g = new QGridLayout;
    fillGrid(g, yuvarlatma,
             {{nullptr, QStringLiteral("Yuvarlanacak Değer"), 0, 0},
              {w->maskYuvarlanacakDeger, {}, 0, 1},
              {nullptr, QStringLiteral("Nokta"), 1, 0},
              {w->maskNokta, {}, 1, 1}});
    // maskSaat is the amount to test, and CmdYuvarla_Click writes its result into maskSonuc.
    auto *test = new QGroupBox(QStringLiteral(" Test "), yuvarlatma);
    auto *t = new QGridLayout(test);
    auto *sentence = new QHBoxLayout;
    sentence->addWidget(new QLabel(QStringLiteral("Test etmek istediğiniz tutarı girip "), test));
    // The button's name in the instruction sentence uses the list-heading style, between two plain
    // labels.
    QLabel *bold = listHeading(QStringLiteral("YUVARLA"), test);
    sentence->addWidget(bold);
    sentence->addWidget(new QLabel(QStringLiteral("tuşuna tıklayınız."), test));
    sentence->addStretch();
    t->addLayout(sentence, 0, 0, 1, 3);
    fillGrid(t, test,
             {{nullptr, QStringLiteral("Tutar :"), 1, 0},
              {w->maskSaat, {}, 1, 1},
              {w->CmdYuvarla, {}, 1, 2},
              {nullptr, QStringLiteral("Sonuç :"), 2, 0},
              {w->maskSonuc, {}, 2, 1}});
    auto *v = new QVBoxLayout(yuvarlatma);
    v->addLayout(g);
    v->addWidget(test);
    v->addStretch();
    return yuvarlatma;
}

// The "Cezalar" page: the 18 lateness steps and the two coefficients.
QWidget *penaltyPage(frmMaasTanimlari *w)
{
    auto *cezalar = new QWidget(w->SSTab1);
    // In both columns, steps 1 to 7 are TimeBoxes and steps 8 to 18 are MaskedBoxes. Only the
    // first seven are watched for changes and get select-on-focus in the constructor.
    for (int i = 0; i < 18; ++i) {
        w->maskCeza[i] = stepBox(cezalar, QStringLiteral("maskCeza%1").arg(i + 1), i < 7);
        w->maskCezaKes[i] = stepBox(cezalar, QStringLiteral("maskCezaKes%1").arg(i + 1), i < 7);
    }
    makeFields(
        cezalar,
        {{&w->txtGecKalmalardaKullanilacakKatsayi, "txtGecKalmalardaKullanilacakKatsayi"},
         {&w->txtErkenCikmalardaKullanilacakKatsayi, "txtErkenCikmalardaKullanilacakKatsayi"}});
    auto *g = new QGridLayout;
    // The headings are placed once over each half, in columns 1, 2 and 4, 5, leaving columns 0 and
    // 3 for the step numbers.
    for (int pair = 0; pair < 2; ++pair) {
        for (int col = 1; col <= 2; ++col) {
            QLabel *h = listHeading(col == 1 ? QStringLiteral("Geç Kalma Süresi")
                                             : QStringLiteral("Uygulanacak Ceza"),
                                    cezalar);
            h->setWordWrap(true);
            g->addWidget(h, 0, pair * 3 + col);
        }
    }
    // The steps split into two halves of nine: step i + 1 goes to row (i % 9) + 1 of half i / 9.
    // For example, i = 10 (step 11) lands in row 2, columns 3, 4 and 5.
    for (int i = 0; i < 18; ++i) {
        const int pair = i < 9 ? 0 : 1;
        const int row = (i % 9) + 1;
        fillGrid(g, cezalar,
                 {{nullptr, QStringLiteral("%1-").arg(i + 1), row, pair * 3},
                  {w->maskCeza[i], {}, row, pair * 3 + 1},
                  {w->maskCezaKes[i], {}, row, pair * 3 + 2}});
    }
    auto *c = new QGridLayout;
    fillGrid(c, cezalar,
             {{nullptr, QStringLiteral("Geç kalmalarda kullanılacak katsayı :"), 0, 0},
              {w->txtGecKalmalardaKullanilacakKatsayi, {}, 0, 1},
              {nullptr, QStringLiteral("Erken çıkmalarda kullanılacak katsayı :"), 1, 0},
              {w->txtErkenCikmalardaKullanilacakKatsayi, {}, 1, 1}});
    auto *v = new QVBoxLayout(cezalar);
    v->addLayout(g);
    v->addLayout(c);
    v->addStretch();
    return cezalar;
}

// The heading over the list and the pages, the buttons under them.
void layOut(frmMaasTanimlari *w)
{
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(w->cmdEkle);
    bottom->addWidget(w->cmdSil);
    bottom->addStretch();
    bottom->addWidget(w->cmdtamam);
    bottom->addWidget(w->cmdcikis);
    bottom->addWidget(w->cmdUygula);
    auto *middle = new QHBoxLayout;
    // The list takes one share of the width and the tabs two.
    middle->addWidget(w->MaasTanimlariList, 1);
    middle->addWidget(w->SSTab1, 2);
    auto *all = new QVBoxLayout(w);
    QLabel *heading = headingBand(QStringLiteral("Maaş ve Puantaj Tanımları"), w);
    heading->setObjectName(QStringLiteral("lblName"));
    all->addWidget(heading);
    all->addLayout(middle, 1);
    all->addLayout(bottom);
}

// Reads displayText, the masked look with its blank prompts, for example "  :  " when empty, and
// returns what boxMinutes makes of it.
int stepMinutes(const QLineEdit *e)
{
    return boxMinutes(e->displayText());
}

} // namespace

// The order of steps matters here. The controls come first because the scheme is given the list
// and the boxes it tracks. The buttons exist only once the scheme is built, and layOut can place
// them only after that.
frmMaasTanimlari::frmMaasTanimlari(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMaasTanimlari"));
    setWindowTitle(QStringLiteral("Maaş Tanımları"));
    // Drops the minimize and maximize buttons; the size is fixed further down.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    MaasTanimlariList = new QListWidget(this);
    MaasTanimlariList->setObjectName(QStringLiteral("MaasTanimlariList"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // txtDosyaNo sits on the window itself and holds the loaded profile's key; it stays hidden and
    // belongs to no layout.
    makeFields(this, {{&txtDosyaNo, "txtDosyaNo", {}, Field::Box, 0, true}});

    SSTab1->addTab(generalPage(this), QStringLiteral("Genel"));
    SSTab1->addTab(roundingPage(this), QStringLiteral("Yuvarlatma"));
    SSTab1->addTab(penaltyPage(this), QStringLiteral("Cezalar"));

    EditScheme::Hooks hooks;
    hooks.rows = [] { return profileRows(); };
    hooks.load = [this](qint64 key) { loadProfile(key); };
    // After a delete, clearForDelete keeps the name and coefficients; otherwise clearForNew resets
    // everything to the new-profile defaults.
    hooks.clear = [this] {
        if (m_deleting)
            clearForDelete();
        else
            clearForNew();
    };
    // An empty name is refused first, with the focus sent to the name box. Next the period days
    // and the two lateness coefficients must parse, and a refusal names the failing box through
    // refusedControl. Only when both checks pass are the other boxes read, so a refused save
    // writes nothing.
    hooks.save = [this](qint64 key) -> EditScheme::SaveResult {
        if (txtMaasTanimiAdi->text().isEmpty())
            return EditScheme::SaveResult::refused(
                UserMessage{QStringLiteral("Maaş tanımı adını boş geçemezsiniz."),
                            QStringLiteral("Uyarı"), UserMessage::Critical},
                txtMaasTanimiAdi);
        ProfileRecord p;
        // The key given by the scheme becomes DOSYANO, the record saveProfile writes.
        p.DOSYANO = key;
        const std::optional<Refusal<TypedField>> refusal = readTypedNumbers(
            {txtHesapDonemiGunSayisi->text(), txtGecKalmalardaKullanilacakKatsayi->text(),
             txtErkenCikmalardaKullanilacakKatsayi->text()},
            &p);
        if (refusal) {
            return EditScheme::SaveResult::refused(
                refusal->message,
                refusedControl(
                    refusal->field,
                    {{TypedField::PeriodDays, txtHesapDonemiGunSayisi},
                     {TypedField::LateCoefficient, txtGecKalmalardaKullanilacakKatsayi},
                     {TypedField::EarlyCoefficient, txtErkenCikmalardaKullanilacakKatsayi}}));
        }
        p.MAASTANIMIADI = txtMaasTanimiAdi->text();
        p.AYLIKPUANTAJ = readFraction(txtAylikPuantaj->text());
        p.GUNLUKPUANTAJ = readFraction(txtGunlukPuantaj->text());
        for (int i = 0; i < 3; ++i) {
            p.FMKATSAYI[i] = readFraction(txtFM[i]->text());
            p.FMTUTAR[i] = readFraction(maskFMTutar[i]->text());
        }
        // 1 means rate mode and 0 fixed amounts, matching loadProfile's test ORANKULLAN == 1.
        p.ORANKULLAN = optOranKullan->isChecked() ? 1 : 0;
        p.BULUNMAMAKATSAYISI = readFraction(txtBulunmamaKatsayisi->text());
        p.KESILECEKGUN = readNumber(txtKesilecekGun->text());
        p.YUVARLANACAKDEGER = readFraction(maskYuvarlanacakDeger->text());
        p.YUVARLAMANOKTA = readFraction(maskNokta->text());
        // All 18 steps are saved, including steps 8 to 18, which are not watched for changes.
        for (int i = 0; i < 18; ++i) {
            p.CEZA[i] = stepMinutes(maskCeza[i]);
            p.CEZAKES[i] = stepMinutes(maskCezaKes[i]);
        }
        p.ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL =
            chkIsbasiYapilanAylardaCalismayiDikkateAl->isChecked() ? 1 : 0;
        p.ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL =
            chkIsSonuYapilanAylardaCalismayiDikkateAl->isChecked() ? 1 : 0;
        return EditScheme::SaveResult::saved(saveProfile(p));
    };
    // Deletion is never refused. m_deleting stays true until recordDeleted is emitted, and a clear
    // hook that runs in between picks clearForDelete.
    hooks.remove = [this](qint64 key) -> std::optional<EditScheme::RemoveRefusal> {
        deleteProfile(key);
        m_deleting = true;
        return std::nullopt;
    };
    // F9 saves through apply from anywhere, like the Uygula button. Other keys from the list are
    // not handled here; from a box they go to chainKey, and a false result lets the key through.
    hooks.key = [this](int key, QWidget *source, bool fromList) {
        if (key == Qt::Key_F9) {
            apply();
            return true;
        }
        return !fromList && chainKey(key, source);
    };
    // A save reloads the profile it stored, which turns every button on.
    EditScheme::Options options;
    options.afterApply = EditScheme::AfterApply::Editing;
    // These eight boxes mark the window changed, including the hidden maskMazeretKesintisi and
    // txtKesilecekGun.
    m_scheme = new EditScheme(this, MaasTanimlariList,
                              {txtMaasTanimiAdi, txtAylikPuantaj, txtGunlukPuantaj, txtFM[0],
                               txtFM[1], txtFM[2], maskMazeretKesintisi, txtKesilecekGun},
                              hooks, options);
    // Lowers the flag once the delete is done, so later clears go back to clearForNew.
    connect(m_scheme, &EditScheme::recordDeleted, this, [this] { m_deleting = false; });
    // The threshold and penalty boxes of steps 1 to 7 mark the window changed too.
    for (int i = 0; i < 7; ++i) {
        m_scheme->watch(maskCeza[i]);
        m_scheme->watch(maskCezaKes[i]);
    }
    // The boxes that mark changes select their whole text on entry.
    for (QLineEdit *e : {txtMaasTanimiAdi, txtAylikPuantaj, txtGunlukPuantaj, txtFM[0], txtFM[1],
                         txtFM[2], static_cast<QLineEdit *>(maskMazeretKesintisi), txtKesilecekGun})
        e->installEventFilter(this);
    for (int i = 0; i < 7; ++i) {
        maskCeza[i]->installEventFilter(this);
        maskCezaKes[i]->installEventFilter(this);
    }

    // The buttons are made by the scheme; the window only keeps pointers to them and names two of
    // them.
    cmdEkle = m_scheme->button(EditButton::Ekle);
    cmdSil = m_scheme->button(EditButton::Sil);
    cmdUygula = m_scheme->button(EditButton::Uygula);
    cmdtamam = m_scheme->button(EditButton::Tamam);
    cmdcikis = m_scheme->button(EditButton::Cikis);
    cmdtamam->setObjectName(QStringLiteral("cmdtamam"));
    cmdcikis->setObjectName(QStringLiteral("cmdcikis"));
    // Every connection from Uygula to the scheme is cut, so a click runs apply alone. apply wraps
    // the scheme's save with the new-record handling.
    QObject::disconnect(cmdUygula, nullptr, m_scheme, nullptr);
    connect(cmdUygula, &QPushButton::clicked, this, &frmMaasTanimlari::apply);

    // A radio change emits toggled for both buttons, false for the one going off and true for the
    // one going on. Acting only on true calls setRateMode once per change.
    connect(optOranKullan, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setRateMode(true);
    });
    connect(SabitTutarKullan, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setRateMode(false);
    });
    connect(CmdYuvarla, &QPushButton::clicked, this, &frmMaasTanimlari::CmdYuvarla_Click);

    layOut(this);
    setFixedSize(twips(8115), twips(6930));

    // Started last, so every hook and control exists before the list is filled or a profile is
    // loaded.
    opening();
}

// Asks the scheme on each call; nothing is cached in the window.
bool frmMaasTanimlari::MAASTANIMYENIKAYIT() const
{
    return m_scheme->isNewRecord();
}

bool frmMaasTanimlari::MAASTANIMKAYITSECILI() const
{
    return m_scheme->isRecordSelected();
}

void frmMaasTanimlari::opening()
{
    // Opening PDKS.MDB for the list brings an older profile table up to date.
    m_scheme->start();
}

// With rate true, each overtime row shows its coefficient and % label and hides its amount box;
// false does the reverse, so one input per row is visible.
void frmMaasTanimlari::setRateMode(bool rate)
{
    for (int i = 0; i < 3; ++i) {
        txtFM[i]->setVisible(rate);
        lblYuzde[i]->setVisible(rate);
        maskFMTutar[i]->setVisible(!rate);
    }
}

// An unknown key leaves every box as it was. Plain numbers go through plainNumber, the excuse
// deduction and the 18 steps through SAATECEVIR, and the two lateness coefficients through
// typedNumberText.
void frmMaasTanimlari::loadProfile(qint64 key)
{
    const std::optional<ProfileRecord> p = readProfile(key);
    if (!p)
        return;
    txtDosyaNo->setText(QString::number(p->DOSYANO));
    txtMaasTanimiAdi->setText(p->MAASTANIMIADI);
    txtAylikPuantaj->setText(plainNumber(p->AYLIKPUANTAJ));
    txtGunlukPuantaj->setText(plainNumber(p->GUNLUKPUANTAJ));
    for (int i = 0; i < 3; ++i)
        txtFM[i]->setText(plainNumber(p->FMKATSAYI[i]));
    maskMazeretKesintisi->setText(SAATECEVIR(p->MAZERETKESINTISI));
    txtKesilecekGun->setText(plainNumber(p->KESILECEKGUN));
    txtBulunmamaKatsayisi->setText(plainNumber(p->BULUNMAMAKATSAYISI));
    maskNokta->setText(plainNumber(p->YUVARLAMANOKTA));
    maskYuvarlanacakDeger->setText(plainNumber(p->YUVARLANACAKDEGER));
    (p->ORANKULLAN == 1 ? optOranKullan : SabitTutarKullan)->setChecked(true);
    // Called explicitly because setChecked on a radio that is already checked emits no toggled, so
    // the connected handlers would not run.
    setRateMode(p->ORANKULLAN == 1);
    for (int i = 0; i < 3; ++i)
        maskFMTutar[i]->setText(plainNumber(p->FMTUTAR[i]));
    for (int i = 0; i < 18; ++i)
        maskCeza[i]->setText(SAATECEVIR(p->CEZA[i]));
    for (int i = 0; i < 18; ++i)
        maskCezaKes[i]->setText(SAATECEVIR(p->CEZAKES[i]));
    txtHesapDonemiGunSayisi->setText(QString::number(p->HESAPDONEMIGUNSAYISI));
    txtGecKalmalardaKullanilacakKatsayi->setText(typedNumberText(p->GECKALMAKATSAYI));
    txtErkenCikmalardaKullanilacakKatsayi->setText(typedNumberText(p->ERKENCIKMAKATSAYI));
    chkIsbasiYapilanAylardaCalismayiDikkateAl->setChecked(
        p->ISBASI_VARSA_CALISILAN_GUNU_DIKKATE_AL == 1);
    chkIsSonuYapilanAylardaCalismayiDikkateAl->setChecked(
        p->ISSONU_VARSA_CALISILAN_GUNU_DIKKATE_AL == 1);
}

// Sets the defaults for a new profile: empty name and figures, coefficients of 1, and rate mode
// with each amount box at 0. Only steps 1 to 7 of the penalty grid are emptied here.
void frmMaasTanimlari::clearForNew()
{
    for (QLineEdit *e : {txtDosyaNo, txtMaasTanimiAdi, txtAylikPuantaj, txtGunlukPuantaj, txtFM[0],
                         txtFM[1], txtFM[2], txtKesilecekGun})
        e->clear();
    maskMazeretKesintisi->clear();
    for (int i = 0; i < 7; ++i) {
        maskCeza[i]->clear();
        maskCezaKes[i]->clear();
    }
    txtBulunmamaKatsayisi->setText(QStringLiteral("1"));
    txtGecKalmalardaKullanilacakKatsayi->setText(QStringLiteral("1"));
    txtErkenCikmalardaKullanilacakKatsayi->setText(QStringLiteral("1"));
    // Same reason as in loadProfile: if the radio is already on, no toggled follows, so
    // setRateMode is called directly.
    optOranKullan->setChecked(true);
    setRateMode(true);
    for (QLineEdit *e : maskFMTutar)
        e->setText(QStringLiteral("0"));
}

// Empties the key, the timesheet figures, the overtime coefficients and the two hidden boxes. The
// name, the coefficients, the overtime mode and amounts and every penalty step are left as they
// are.
void frmMaasTanimlari::clearForDelete()
{
    for (QLineEdit *e : {txtDosyaNo, txtAylikPuantaj, txtGunlukPuantaj, txtFM[0], txtFM[1],
                         txtFM[2], txtKesilecekGun})
        e->clear();
    maskMazeretKesintisi->clear();
}

void frmMaasTanimlari::apply()
{
    // Read before m_scheme->apply(), which can move the scheme off the new record.
    const bool adding = m_scheme->isNewRecord();
    bool saved = false;
    // This temporary connection's lambda holds a reference to the local saved. It counts only if
    // recordSaved is emitted during apply(), and it is removed before the frame ends.
    const QMetaObject::Connection c =
        connect(m_scheme, &EditScheme::recordSaved, this, [&saved] { saved = true; });
    m_scheme->apply();
    disconnect(c);
    // A refused or failed save leaves the boxes and the focus as the scheme left them.
    if (!saved)
        return;
    if (adding) {
        // A new profile is stored but not chosen: the boxes keep what was
        // typed and a click on its name loads it.
        m_scheme->start();
        txtDosyaNo->clear();
    }
    // After both adding and editing, the focus returns to the name box.
    m_scheme->focusField(txtMaasTanimiAdi);
}

void frmMaasTanimlari::CmdYuvarla_Click()
{
    // Rounds the test amount with the value and point boxes; when roundingTest gives no value,
    // maskSonuc keeps its previous text.
    if (const std::optional<QString> r =
            roundingTest(maskSaat->text(), maskYuvarlanacakDeger->text(), maskNokta->text()))
        maskSonuc->setText(*r);
}

bool frmMaasTanimlari::chainKey(int key, QWidget *source)
{
    // Return, Enter and Down follow the first link of next, and Up follows the second. Any other
    // key, or a source outside the chain, returns false and is not consumed. Up walks the whole
    // ring back to the name box. Down leaves the ring at txtFM[2] for txtBulunmamaKatsayisi, which
    // has no entry of its own.
    const bool down = key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!down && key != Qt::Key_Up)
        return false;
    // Enter or Down, and Up, of the boxes that hand their keys on.
    QHash<QWidget *, QPair<QWidget *, QWidget *>> next; // box -> (down, up)
    next.insert(txtMaasTanimiAdi, {txtAylikPuantaj, txtKesilecekGun});
    next.insert(txtAylikPuantaj, {txtGunlukPuantaj, txtMaasTanimiAdi});
    next.insert(txtGunlukPuantaj, {txtFM[0], txtAylikPuantaj});
    next.insert(txtFM[0], {txtFM[1], txtGunlukPuantaj});
    next.insert(txtFM[1], {txtFM[2], txtFM[0]});
    next.insert(txtFM[2], {txtBulunmamaKatsayisi, txtFM[1]});
    next.insert(maskMazeretKesintisi, {txtKesilecekGun, txtFM[2]});
    next.insert(txtKesilecekGun, {txtMaasTanimiAdi, maskMazeretKesintisi});
    if (!next.contains(source))
        return false;
    // A hidden or disabled box never takes the focus: the move goes on along
    // the chain to the first box that can; with none the focus stays.
    QWidget *target = source;
    // Example: in fixed-amount mode, Down on txtGunlukPuantaj passes the hidden txtFM[0], txtFM[1]
    // and txtFM[2] and stops at txtBulunmamaKatsayisi. The guard caps the walk at the map size
    // plus one, so a ring whose boxes are all hidden or disabled cannot loop forever.
    for (int guard = 0; guard < next.size() + 1; ++guard) {
        auto it = next.constFind(target);
        if (it == next.constEnd()) {
            target = nullptr;
            break;
        }
        target = down ? it->first : it->second;
        // Back at the source: no other box on the ring can take the focus.
        if (target == source)
            break;
        if (!target->isHidden() && target->isEnabled())
            break;
    }
    // The checks are repeated because the loop can also end by the guard on a box that cannot take
    // the focus.
    if (target && target != source && !target->isHidden() && target->isEnabled())
        m_scheme->focusField(target);
    // Returns true even when the focus stays, so a chain key from a chained box is always
    // consumed.
    return true;
}

bool frmMaasTanimlari::eventFilter(QObject *watched, QEvent *event)
{
    // Only FocusIn on a line edit is acted on, and selectsOnFocus decides from the focus reason
    // whether to select the whole text. The event is passed on, so the box still takes the focus.
    if (event->type() == QEvent::FocusIn) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && selectsOnFocus(box, static_cast<QFocusEvent *>(event)->reason()))
            selectAllWhileFocused(box);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pdks
