/*
 * Edits shift records in a window with a list of saved shifts and six tabs of fields. The window
 * gives EditScheme hooks to list, load, clear, save and remove records. loadRecord fills the
 * fields from readShift, and the save hook checks the name and every time box before
 * shiftFromFields builds the Shift that saveShift stores. setKeyRings links the fields of each tab
 * into rings of neighbours, and eventFilter sends two check boxes' keys to the scheme and colours
 * the automatic-shift times. reloadCache rereads the shift cache after each save or unload, and
 * the rounding tab's button previews roundingPreview on a sample time.
 */
#include "shifts/ui/frmvardiya.h"

#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "shifts/rounding.h"
#include "shifts/shiftcache.h"
#include "shifts/shiftrecord.h"
#include "shifts/ui/shiftlists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pdks {

namespace {

// The first item of every automatic-shift list, keyed 0 in fillAutoLists. clearFields selects it
// for each line.
const QString NO_SHIFT_ITEM = QStringLiteral("(Yok)") + QString(20, QLatin1Char(' '));

TimeBox *timeBox(const QString &name)
{
    // Every time box is at most 60 pixels wide.
    auto *b = new TimeBox;
    b->setObjectName(name);
    b->setMaximumWidth(60);
    return b;
}

QComboBox *kindList(const QString &name)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    return c;
}

void setKind(QComboBox *list, int kind)
{
    // Kinds are stored 1-based: kind 1 selects index 0 ("FM1") and kind 3 selects index 2. Zero,
    // or anything past the item count, leaves no choice (index -1).
    list->setCurrentIndex(kind >= 1 && kind <= list->count() ? kind - 1 : -1);
}

int kindOf(const QComboBox *list)
{
    // The reverse of setKind: no choice gives 0, so an empty kind is saved as 0 and loads back as
    // no choice.
    return list->currentIndex() + 1;
}

void fillKinds(QComboBox *list)
{
    // The refill emits no change signals and ends with no choice, which is kind 0.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems({QStringLiteral("FM1"), QStringLiteral("FM2"), QStringLiteral("FM3")});
    list->setCurrentIndex(-1);
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmvardiya::frmvardiya(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vardiya Bilgileri"));
    setFixedSize(twips(10455), twips(5640));

    // First in the window's focus order, so a freshly opened window gives its
    // keys to the list, not to the "Ekle" button.
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("VardiyaList"));
    m_list->setMaximumWidth(twips(3000));
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The tab indexes are fixed by this order. The F3/F4 hook and its first[] array rely on 0 to 3
    // being Genel, F.Mesai, Ara Tanım and Diğer.
    const char *const tabNames[6] = {"Genel", "F.Mesai",  "Ara Tanım",
                                     "Diğer", "Otomatik", "Yuvarlama"};
    QWidget *pages[6];
    for (int i = 0; i < 6; ++i) {
        pages[i] = new QWidget;
        m_tabs->addTab(pages[i], QString::fromUtf8(tabNames[i]));
    }
    // The build functions create every field widget, so they must run before the field list and
    // the scheme below use them.
    buildGeneral(pages[0]);
    buildOvertime(pages[1]);
    buildBreaks(pages[2]);
    buildOther(pages[3]);
    buildAutomatic(pages[4]);
    buildRounding(pages[5]);

    // The scheme's fields take its keys and the focus colour; the check boxes
    // and the automatic-shift table are not coloured.
    QList<QWidget *> fields{txtVardiyaadi, maskBaslama,   maskBitis,         maskGunlukpuantaj,
                            maskGundonumu, maskGunuzatma, maskGiristolerans, maskCikistolerans};
    for (int i = 0; i < 4; ++i)
        fields << maskFMbaslama[i] << maskFMbitis[i] << cmbFMtipi[i];
    fields << maskFMgecisgiris << maskFMgeciscikis;
    for (int i = 0; i < 3; ++i)
        fields << maskArabaslama[i] << maskArabitis[i];
    fields << cmbHangiFMdendusulecek << maskNokta << maskYuvarlanacakDeger;

    EditScheme::Hooks hooks;
    hooks.rows = [] { return shiftRows(); };
    hooks.load = [this](qint64 key) { loadRecord(key); };
    hooks.clear = [this] { clearFields(); };
    // The name is checked first, then each time box in m_timeFields order, and the first refusal
    // returns with its widget. m_timeFields also holds the automatic and rounding times, so a bad
    // time on any tab blocks the save.
    hooks.save = [this](qint64 key) {
        if (const auto refused = checkShiftName(txtVardiyaadi->text()))
            return EditScheme::SaveResult::refused(*refused, txtVardiyaadi);
        // A time typed and saved at once never passed its focus check.
        for (TimeBox *box : std::as_const(m_timeFields)) {
            if (const auto refused = SAATIFORMATLA(box->displayText()))
                return EditScheme::SaveResult::refused(*refused, box);
        }
        Shift s = shiftFromFields();
        s.DOSYANO = key;
        const qint64 code = saveShift(s);
        // After saveShift, the daily total box is rewritten from s and the hidden key box shows
        // the code saveShift returned.
        maskGunlukpuantaj->setText(SAATECEVIR(s.GUNLUKPUANTAJ));
        txtDosyano->setText(QString::number(code));
        return EditScheme::SaveResult::saved(code);
    };
    hooks.remove = [](qint64 key) { return deleteShift(key); };
    // Other keys return false and are left to the scheme.
    hooks.key = [this](int key, QWidget *, bool) {
        if (key != Qt::Key_F3 && key != Qt::Key_F4)
            return false;
        // F3 and F4 move among the first four tabs only.
        const int tab = m_tabs->currentIndex();
        if (key == Qt::Key_F3 && tab > 0)
            m_tabs->setCurrentIndex(tab - 1);
        if (key == Qt::Key_F4 && tab < 3)
            m_tabs->setCurrentIndex(tab + 1);
        QWidget *const first[4] = {txtVardiyaadi, maskFMbaslama[0], maskArabaslama[0],
                                   chkOncemesaidolacak};
        if (m_tabs->currentIndex() <= 3)
            m_scheme->focusField(first[m_tabs->currentIndex()]);
        return true;
    };

    EditScheme::Options opt;
    opt.keptKeys = EditScheme::KeptKeys::Variant;
    opt.focusColour = EditScheme::FocusColour::WhileFocused;
    opt.afterApply = EditScheme::AfterApply::Editing;
    m_scheme = new EditScheme(this, m_list, fields, hooks, opt);
    // The check boxes and automatic-shift lines are watched, although they are not scheme fields.
    for (QWidget *w : {static_cast<QWidget *>(chkTatilmi), static_cast<QWidget *>(chkOtomatikmi),
                       static_cast<QWidget *>(chkOncemesaidolacak)})
        m_scheme->watch(w);
    for (int i = 0; i < 8; ++i) {
        m_scheme->watch(maskOtoSaat[i]);
        m_scheme->watch(cmbOtoVardiya[i]);
    }
    // setKeyRings needs m_scheme, so it runs after the scheme exists.
    setKeyRings();
    chkTatilmi->installEventFilter(this);
    chkOncemesaidolacak->installEventFilter(this);
    for (TimeBox *b : maskOtoSaat)
        b->installEventFilter(this);

    // The shared shift cache is reread after every save and every unload.
    connect(m_scheme, &EditScheme::recordSaved, this, &frmvardiya::reloadCache);
    connect(m_scheme, &EditScheme::unloaded, this, &frmvardiya::reloadCache);
    connect(chkOncemesaidolacak, &QCheckBox::toggled, this, &frmvardiya::showDeductionList);
    connect(CmdYuvarla, &QPushButton::clicked, this, &frmvardiya::CmdYuvarla_Click);

    auto *left = new QVBoxLayout;
    left->addWidget(listHeading(QStringLiteral("Kayıtlı Vardiyalar"), this));
    left->addWidget(m_list, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(m_tabs, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headingBand(QStringLiteral("Vardiya Bilgileri"), this));
    layout->addLayout(body, 1);
    layout->addWidget(m_scheme->buttonBar());

    // The kind lists are filled and the deduction list hidden before m_scheme->start().
    fillKindLists();
    showDeductionList(false);
    m_scheme->start();
}

void frmvardiya::buildGeneral(QWidget *page)
{
    txtVardiyaadi = new QLineEdit;
    txtVardiyaadi->setObjectName(QStringLiteral("txtVardiyaadi"));
    // A shift name is at most 20 characters.
    txtVardiyaadi->setMaxLength(20);
    maskBaslama = timeBox(QStringLiteral("maskBaslama"));
    maskBitis = timeBox(QStringLiteral("maskBitis"));
    maskGunlukpuantaj = timeBox(QStringLiteral("maskGunlukpuantaj"));
    maskGundonumu = timeBox(QStringLiteral("maskGundonumu"));
    maskGunuzatma = timeBox(QStringLiteral("maskGunuzatma"));
    maskGiristolerans = timeBox(QStringLiteral("maskGiristolerans"));
    maskCikistolerans = timeBox(QStringLiteral("maskCikistolerans"));
    chkTatilmi = new QCheckBox;
    chkTatilmi->setObjectName(QStringLiteral("chkTatilmi"));
    chkOtomatikmi = new QCheckBox;
    chkOtomatikmi->setObjectName(QStringLiteral("chkOtomatikmi"));
    // The key is kept, never shown.
    txtDosyano = new QLineEdit(page);
    txtDosyano->setObjectName(QStringLiteral("txtDosyano"));
    txtDosyano->hide();

    auto *g = new QGridLayout(page);
    // The label goes in column c*2 and the field in c*2+1, giving two label/field pairs per grid
    // row. Row 0 fills only its first pair.
    auto row = [&](int r, int c, const QString &label, QWidget *w) {
        g->addWidget(fieldLabel(label, page), r, c * 2);
        g->addWidget(w, r, c * 2 + 1);
    };
    row(0, 0, QStringLiteral("Vardiya adı :"), txtVardiyaadi);
    row(1, 0, QStringLiteral("Başlama :"), maskBaslama);
    row(2, 0, QStringLiteral("Bitiş :"), maskBitis);
    row(3, 0, QStringLiteral("Günlük Puantaj :"), maskGunlukpuantaj);
    row(4, 0, QStringLiteral("Gün dönümü :"), maskGundonumu);
    row(1, 1, QStringLiteral("Gün uzatma :"), maskGunuzatma);
    row(2, 1, QStringLiteral("Tatil mi ? :"), chkTatilmi);
    row(3, 1, QStringLiteral("Otomatik Vardiya :"), chkOtomatikmi);
    row(4, 1, QStringLiteral("Giriş Tolerans :"), maskGiristolerans);
    row(5, 1, QStringLiteral("Çıkış Tolerans :"), maskCikistolerans);
    g->setRowStretch(6, 1);
    // This order is the order the save hook checks these times in.
    m_timeFields << maskBaslama << maskBitis << maskGunlukpuantaj << maskGundonumu << maskGunuzatma
                 << maskGiristolerans << maskCikistolerans;
}

void frmvardiya::buildOvertime(QWidget *page)
{
    auto *g = new QGridLayout(page);
    g->addWidget(fieldLabel(QStringLiteral("Başlama :"), page), 0, 1);
    g->addWidget(fieldLabel(QStringLiteral("Bitiş :"), page), 0, 2);
    g->addWidget(fieldLabel(QStringLiteral("Hesaplanacak Alan"), page), 0, 3);
    for (int i = 0; i < 4; ++i) {
        // Object names are 1-based: index 0 gives "maskFM1baslama".
        maskFMbaslama[i] = timeBox(QStringLiteral("maskFM%1baslama").arg(i + 1));
        maskFMbitis[i] = timeBox(QStringLiteral("maskFM%1bitis").arg(i + 1));
        cmbFMtipi[i] = kindList(QStringLiteral("cmbFMtipi%1").arg(i + 1));
        g->addWidget(fieldLabel(QStringLiteral("Mesai aralığı %1").arg(i + 1), page), i + 1, 0);
        g->addWidget(maskFMbaslama[i], i + 1, 1);
        g->addWidget(maskFMbitis[i], i + 1, 2);
        g->addWidget(cmbFMtipi[i], i + 1, 3);
        m_timeFields << maskFMbaslama[i] << maskFMbitis[i];
    }
    maskFMgecisgiris = timeBox(QStringLiteral("maskFMgecisgiris"));
    maskFMgecisgiris->setToolTip(
        QStringLiteral("Bu alan erken gelme durumunda hesaplanmayacak süreyi gösterir."));
    maskFMgeciscikis = timeBox(QStringLiteral("maskFMgeciscikis"));
    g->addWidget(fieldLabel(QStringLiteral("FM hesaplamaya geçiş süresi GİRİŞte"), page), 5, 0, 1,
                 3);
    g->addWidget(maskFMgecisgiris, 5, 3);
    g->addWidget(fieldLabel(QStringLiteral("FM hesaplamaya geçiş süresi ÇIKIŞta"), page), 6, 0, 1,
                 3);
    g->addWidget(maskFMgeciscikis, 6, 3);
    g->setRowStretch(7, 1);
    // The two switch times join the save check after the four overtime rows.
    m_timeFields << maskFMgecisgiris << maskFMgeciscikis;
}

void frmvardiya::buildBreaks(QWidget *page)
{
    auto *g = new QGridLayout(page);
    g->addWidget(fieldLabel(QStringLiteral("Başlama :"), page), 0, 1);
    g->addWidget(fieldLabel(QStringLiteral("Bitiş :"), page), 0, 2);
    for (int i = 0; i < 3; ++i) {
        maskArabaslama[i] = timeBox(QStringLiteral("maskArabaslama%1").arg(i + 1));
        maskArabitis[i] = timeBox(QStringLiteral("maskArabitis%1").arg(i + 1));
        g->addWidget(fieldLabel(QStringLiteral("Ara Tanımı %1").arg(i + 1), page), i + 1, 0);
        g->addWidget(maskArabaslama[i], i + 1, 1);
        g->addWidget(maskArabitis[i], i + 1, 2);
        // Each break pair joins the save check, row by row.
        m_timeFields << maskArabaslama[i] << maskArabitis[i];
    }
    g->setRowStretch(4, 1);
}

void frmvardiya::buildOther(QWidget *page)
{
    auto *question = new QLabel(
        QStringLiteral("Gün içinde oluşan borç aynı gün içinde yapılan mesaiden düşülsün mü?"));
    question->setWordWrap(true);
    chkOncemesaidolacak = new QCheckBox;
    chkOncemesaidolacak->setObjectName(QStringLiteral("chkOncemesaidolacak"));
    // The label is kept as a member so showDeductionList can hide it together with the list.
    lblHangiFMdendusulecek = fieldLabel(QStringLiteral("Düşülecek mesai tipi :"), page);
    lblHangiFMdendusulecek->setObjectName(QStringLiteral("lblHangiFMdendusulecek"));
    cmbHangiFMdendusulecek = kindList(QStringLiteral("cmbHangiFMdendusulecek"));
    auto *g = new QGridLayout(page);
    g->addWidget(question, 0, 0);
    g->addWidget(chkOncemesaidolacak, 0, 1);
    g->addWidget(lblHangiFMdendusulecek, 1, 0);
    g->addWidget(cmbHangiFMdendusulecek, 1, 1);
    g->setRowStretch(2, 1);
}

void frmvardiya::buildAutomatic(QWidget *page)
{
    auto *g = new QGridLayout(page);
    g->addWidget(listHeading(QStringLiteral("Saat"), page), 0, 0);
    g->addWidget(listHeading(QStringLiteral("Vardiya"), page), 0, 1);
    g->addWidget(listHeading(QStringLiteral("Saat"), page), 0, 2);
    g->addWidget(listHeading(QStringLiteral("Vardiya"), page), 0, 3);
    for (int i = 0; i < 8; ++i) {
        maskOtoSaat[i] = timeBox(QStringLiteral("maskOtoSaat%1").arg(i + 1));
        // Made with kindList, but filled by fillAutoLists with shift rows, not kinds.
        cmbOtoVardiya[i] = kindList(QStringLiteral("cmbOtoVardiya%1").arg(i + 1));
        g->addWidget(maskOtoSaat[i], i % 4 + 1, (i / 4) * 2);
        g->addWidget(cmbOtoVardiya[i], i % 4 + 1, (i / 4) * 2 + 1);
        m_timeFields << maskOtoSaat[i];
    }
    g->setRowStretch(5, 1);
}

void frmvardiya::buildRounding(QWidget *page)
{
    maskNokta = timeBox(QStringLiteral("maskNokta"));
    maskYuvarlanacakDeger = timeBox(QStringLiteral("maskYuvarlanacakDeger"));
    // Only these two rounding times are checked on save; maskSaat and maskSonuc are not in
    // m_timeFields.
    m_timeFields << maskNokta << maskYuvarlanacakDeger;

    // The sample and the result have no focus check of their own.
    auto plainTime = [](const QString &name) {
        // Each box uses the input mask "99:99".
        auto *e = new MaskedBox(QStringLiteral("99:99"));
        e->setObjectName(name);
        e->setMaximumWidth(60);
        return e;
    };
    maskSaat = plainTime(QStringLiteral("maskSaat"));
    maskSonuc = plainTime(QStringLiteral("maskSonuc"));
    CmdYuvarla = new QPushButton(QStringLiteral("Yuvarla"));
    CmdYuvarla->setObjectName(QStringLiteral("CmdYuvarla"));

    auto *test = new QGroupBox(QStringLiteral(" Test "));
    auto *t = new QGridLayout(test);
    auto *hint = new QLabel(QStringLiteral("Test etmek istediğiniz saat bilgisini girip "
                                           "<b>YUVARLA</b> tuşuna tıklayınız."));
    hint->setWordWrap(true);
    t->addWidget(hint, 0, 0, 1, 3);
    t->addWidget(fieldLabel(QStringLiteral("Saat :"), test), 1, 0);
    t->addWidget(maskSaat, 1, 1);
    t->addWidget(CmdYuvarla, 1, 2);
    t->addWidget(fieldLabel(QStringLiteral("Sonuç :"), test), 2, 0);
    t->addWidget(maskSonuc, 2, 1);

    auto *g = new QGridLayout(page);
    g->addWidget(fieldLabel(QStringLiteral("Nokta"), page), 0, 0);
    g->addWidget(maskNokta, 0, 1);
    g->addWidget(fieldLabel(QStringLiteral("Yuvarlanacak Değer"), page), 1, 0);
    g->addWidget(maskYuvarlanacakDeger, 1, 1);
    g->addWidget(test, 2, 0, 1, 3);
    g->setRowStretch(3, 1);
}

void frmvardiya::setKeyRings()
{
    // Each widget's next neighbour is the following one and its previous is the one before,
    // wrapping at both ends. In a ring of 9, item 0's previous is (0+9-1)%9 = 8. Adding the size
    // before subtracting keeps the index non-negative.
    auto ring = [this](const QList<QWidget *> &order) {
        for (qsizetype i = 0; i < order.size(); ++i)
            m_scheme->setNeighbours(order[i], order[(i + 1) % order.size()],
                                    order[(i + order.size() - 1) % order.size()]);
    };
    // The holiday box sits in the "Genel" ring; its keys come through eventFilter.
    ring({txtVardiyaadi, maskBaslama, maskBitis, maskGunlukpuantaj, maskGundonumu, maskGunuzatma,
          chkTatilmi, maskGiristolerans, maskCikistolerans});
    QList<QWidget *> overtime;
    for (int i = 0; i < 4; ++i)
        overtime << maskFMbaslama[i] << maskFMbitis[i] << cmbFMtipi[i];
    ring(overtime << maskFMgecisgiris << maskFMgeciscikis);
    QList<QWidget *> breaks;
    for (int i = 0; i < 3; ++i)
        breaks << maskArabaslama[i] << maskArabitis[i];
    ring(breaks);
    // Both of the deduction list's neighbours are its check box; the way back goes through
    // checkBoxKey.
    m_scheme->setNeighbours(cmbHangiFMdendusulecek, chkOncemesaidolacak, chkOncemesaidolacak);
    // The automatic-shift tab gets no ring.
    ring({maskNokta, maskYuvarlanacakDeger});
}

bool frmvardiya::checkBoxKey(QCheckBox *box, QKeyEvent *event)
{
    const int key = event->key();
    // Keys with Ctrl, Alt or Meta go to the box unchanged.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    // Tab, Backtab and printable keys go to the box itself, so Space still toggles it.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || (!text.isEmpty() && text.at(0).isPrint()))
        return false;
    // By default, both directions stay on the box itself.
    QWidget *down = box, *up = box;
    if (box == chkTatilmi) {
        // These match chkTatilmi's place in the Genel ring, between maskGunuzatma and
        // maskGiristolerans.
        down = maskGiristolerans;
        up = maskGunuzatma;
    } else if (box->isChecked()) {
        // The deduction list is reached only while it is shown.
        down = up = cmbHangiFMdendusulecek;
    }
    // TUSBUL gets the key with both neighbours, and its result decides whether the key press is
    // consumed.
    return m_scheme->TUSBUL(key, down, up, false, box);
}

bool frmvardiya::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == chkTatilmi || watched == chkOncemesaidolacak) {
        auto *box = static_cast<QCheckBox *>(watched);
        if (event->type() == QEvent::KeyPress)
            return checkBoxKey(box, static_cast<QKeyEvent *>(event));
        // Accepting ShortcutOverride keeps window shortcuts from taking these keys, so they reach
        // checkBoxKey as key presses.
        if (event->type() == QEvent::ShortcutOverride) {
            auto *ke = static_cast<QKeyEvent *>(event);
            const int k = ke->key();
            if ((k >= Qt::Key_F1 && k <= Qt::Key_F12) || k == Qt::Key_Escape ||
                k == Qt::Key_Insert || isEnterKey(k)) {
                event->accept();
                return true;
            }
        }
        // Every other event for the two boxes passes on unfiltered.
        return false;
    }
    // The automatic-shift times are coloured but take no keys of the scheme.
    if (auto *box = qobject_cast<TimeBox *>(watched)) {
        // Only the maskOtoSaat boxes have this filter installed, so only they get the focus look
        // here.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            showFocusLook(box, event->type() == QEvent::FocusIn);
    }
    return QWidget::eventFilter(watched, event);
}

void frmvardiya::fillKindLists()
{
    for (QComboBox *c : cmbFMtipi)
        fillKinds(c);
    fillKinds(cmbHangiFMdendusulecek);
}

void frmvardiya::fillAutoLists()
{
    // The shift rows are read fresh on each call, and all eight lines get the same list with the
    // key-0 item first.
    QList<KeyedRow> rows = autoShiftRows();
    rows.prepend({0, NO_SHIFT_ITEM});
    for (QComboBox *c : cmbOtoVardiya)
        fillKeyed(c, rows);
}

void frmvardiya::showDeductionList(bool shown)
{
    lblHangiFMdendusulecek->setVisible(shown);
    cmbHangiFMdendusulecek->setVisible(shown);
}

void frmvardiya::loadRecord(qint64 key)
{
    const Shift s = readShift(key);
    txtDosyano->setText(QString::number(key));
    txtVardiyaadi->setText(s.VARDIYAADI);
    maskBaslama->setMinutes(s.BASLAMA);
    maskBitis->setMinutes(s.BITIS);
    maskGunlukpuantaj->setMinutes(s.GUNLUKPUANTAJ);
    maskGundonumu->setMinutes(s.GUNDONUMU);
    maskGunuzatma->setMinutes(s.GUNUZATMA);
    maskGiristolerans->setMinutes(s.GIRISTOLERANS);
    maskCikistolerans->setMinutes(s.CIKISTOLERANS);
    // Only the value 1 counts as checked.
    chkTatilmi->setChecked(s.TATILMI == 1);
    chkOtomatikmi->setChecked(s.OTOMATIKMI == 1);
    for (int i = 0; i < 4; ++i) {
        maskFMbaslama[i]->setMinutes(s.FMBASLAMA[i]);
        maskFMbitis[i]->setMinutes(s.FMBITIS[i]);
    }
    maskFMgecisgiris->setMinutes(s.FMGECISSURESIGIRIS);
    maskFMgeciscikis->setMinutes(s.FMGECISSURESI);
    for (int i = 0; i < 3; ++i) {
        maskArabaslama[i]->setMinutes(s.ARABASLAMA[i]);
        maskArabitis[i]->setMinutes(s.ARABITIS[i]);
    }
    chkOncemesaidolacak->setChecked(s.ONCEMESAIDOLACAK == 1);
    // setChecked emits no toggled signal when the state does not change, so the list's visibility
    // is set explicitly.
    showDeductionList(s.ONCEMESAIDOLACAK == 1);
    // The kind lists are refilled before setKind, so the stored kinds select from a known set of
    // three items.
    fillKindLists();
    for (int i = 0; i < 4; ++i)
        setKind(cmbFMtipi[i], s.FMTIPI[i]);
    setKind(cmbHangiFMdendusulecek, s.HANGIFMDENDUSULECEK);
    // The automatic lists are reread before selecting, so a shift added since the last load is
    // offered.
    fillAutoLists();
    for (int i = 0; i < 8; ++i) {
        maskOtoSaat[i]->setMinutes(s.OTOSAAT[i]);
        // A shift no longer listed leaves the line without a choice.
        if (!selectKey(cmbOtoVardiya[i], s.OTOVARDIYA[i]))
            cmbOtoVardiya[i]->setCurrentIndex(-1);
    }
    maskNokta->setMinutes(s.YUVARLAMANOKTA);
    maskYuvarlanacakDeger->setMinutes(s.YUVARLANACAKDEGER);
}

void frmvardiya::clearFields()
{
    // "Ekle" also resets the automatic-shift table; a delete leaves it.
    const bool adding = m_scheme->isNewRecord();
    // Adding also returns to the Genel tab.
    if (adding)
        m_tabs->setCurrentIndex(0);
    txtDosyano->clear();
    txtVardiyaadi->clear();
    for (TimeBox *b : {maskBaslama, maskBitis, maskGunlukpuantaj, maskGundonumu, maskGunuzatma,
                       maskGiristolerans, maskCikistolerans, maskFMgecisgiris, maskFMgeciscikis})
        b->setMinutes(0);
    for (int i = 0; i < 4; ++i) {
        maskFMbaslama[i]->setMinutes(0);
        maskFMbitis[i]->setMinutes(0);
    }
    for (int i = 0; i < 3; ++i) {
        maskArabaslama[i]->setMinutes(0);
        maskArabitis[i]->setMinutes(0);
    }
    chkTatilmi->setChecked(false);
    // fillKinds leaves each overtime kind with no choice, which is kind 0.
    for (QComboBox *c : cmbFMtipi)
        fillKinds(c);
    chkOncemesaidolacak->setChecked(false);
    showDeductionList(false);
    // Only when adding: the eight times are zeroed, the lists reread, and each line is set to the
    // key-0 item.
    if (adding) {
        for (TimeBox *b : maskOtoSaat)
            b->setMinutes(0);
        fillAutoLists();
        for (QComboBox *c : cmbOtoVardiya)
            c->setCurrentIndex(0);
    }
}

Shift frmvardiya::shiftFromFields() const
{
    Shift s;
    s.VARDIYAADI = txtVardiyaadi->text();
    s.BASLAMA = maskBaslama->minutes();
    s.BITIS = maskBitis->minutes();
    s.GUNLUKPUANTAJ = maskGunlukpuantaj->minutes();
    s.GUNDONUMU = maskGundonumu->minutes();
    s.GUNUZATMA = maskGunuzatma->minutes();
    s.GIRISTOLERANS = maskGiristolerans->minutes();
    s.CIKISTOLERANS = maskCikistolerans->minutes();
    // The check boxes are saved as 1 or 0, which is what loadRecord tests for.
    s.TATILMI = chkTatilmi->isChecked() ? 1 : 0;
    s.OTOMATIKMI = chkOtomatikmi->isChecked() ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
        s.FMBASLAMA[i] = maskFMbaslama[i]->minutes();
        s.FMBITIS[i] = maskFMbitis[i]->minutes();
        // A kind list with no choice is saved as 0.
        s.FMTIPI[i] = kindOf(cmbFMtipi[i]);
    }
    s.FMGECISSURESIGIRIS = maskFMgecisgiris->minutes();
    s.FMGECISSURESI = maskFMgeciscikis->minutes();
    for (int i = 0; i < 3; ++i) {
        s.ARABASLAMA[i] = maskArabaslama[i]->minutes();
        s.ARABITIS[i] = maskArabitis[i]->minutes();
    }
    s.ONCEMESAIDOLACAK = chkOncemesaidolacak->isChecked() ? 1 : 0;
    // The deduction kind is kept while its list is hidden too.
    s.HANGIFMDENDUSULECEK = kindOf(cmbHangiFMdendusulecek);
    for (int i = 0; i < 8; ++i) {
        s.OTOSAAT[i] = maskOtoSaat[i]->minutes();
        s.OTOVARDIYA[i] = itemKey(cmbOtoVardiya[i]);
    }
    s.YUVARLAMANOKTA = maskNokta->minutes();
    s.YUVARLANACAKDEGER = maskYuvarlanacakDeger->minutes();
    return s;
}

void frmvardiya::reloadCache()
{
    try {
        // A database error is reported to the user and the window stays open.
        TANIMLAR::VARDIYALARIOKU();
    } catch (const DbError &e) {
        showUnknownError(this, e);
    }
}

void frmvardiya::CmdYuvarla_Click()
{
    const int point = maskNokta->minutes();
    const int step = maskYuvarlanacakDeger->minutes();
    // The sample is read from maskSaat's text, and the point and step from the rounding fields.
    // When roundingPreview returns no value, the old result stays in maskSonuc.
    const int sample = boxMinutes(maskSaat->displayText());
    if (const std::optional<QString> result = roundingPreview(sample, point, step))
        maskSonuc->setText(*result);
}

} // namespace pdks
