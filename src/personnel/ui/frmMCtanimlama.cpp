/*
 * Builds the excuse type definition window: the stored types are listed beside a name box, five
 * check boxes, a days and duration pair for paid leave and another pair for unpaid leave. Only the
 * pair that matches the paid box is shown; setPaidLayout swaps them when the box toggles and when
 * a record is loaded or cleared. An EditScheme runs the list and buttons through hooks that load
 * an ExcuseType into the controls, reset them, and on save check the durations, build an
 * ExcuseType, check it with ExcuseTypes and write it. DaysBox writes two-digit day values back
 * when it loses focus.
 */
#include "personnel/ui/frmMCtanimlama.h"

#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/mdi.h"
#include "common/ui/refusalfocus.h"
#include "common/ui/widgets.h"
#include "personnel/excusetypes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace pdks {

namespace {

const int NAME_LENGTH = 20;

// A "##" box of days: leaving it writes its number with at least two digits.
class DaysBox : public MaskedBox
{
public:
    // The input mask "00;_" asks for two digits and shows blanks as underscores.
    explicit DaysBox(QWidget *parent)
        : MaskedBox(QStringLiteral("00;_"), parent)
    {
        setText(QStringLiteral("00"));
    }
    int days() const { return int(readNumber(text())); }

protected:
    void focusOutEvent(QFocusEvent *e) override
    {
        // The base handler runs first, then the value is written back padded, so a value of 7
        // leaves the box as 07.
        QLineEdit::focusOutEvent(e);
        setText(padNumber(days(), 2));
    }
};

} // namespace

frmMCtanimlama::frmMCtanimlama(QWidget *parent)
    : OpenOnceWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mazeret Tanımlama"));
    setFixedSize(twips(8130), twips(5640));

    MClist = new QListWidget(this);
    MClist->setObjectName(QStringLiteral("MClist"));
    txtMcAdi = new QLineEdit(this);
    txtMcAdi->setMaxLength(NAME_LENGTH);
    chkUcretli = new QCheckBox(this);
    chkSaatlik = new QCheckBox(this);
    chkTatiller = new QCheckBox(this);
    chkGunlukPuantaj = new QCheckBox(this);
    chkCalisma = new QCheckBox(this);
    maskUcretliGun = new DaysBox(this);
    maskUcretsizGun = new DaysBox(this);
    maskUcretliSure = new TimeBox(this);
    maskUcretsizSure = new TimeBox(this);
    lblUcretliGun = fieldLabel(QStringLiteral("Ücretli hesaplanacak gün :"), this);
    lblUcretsizGun = fieldLabel(QStringLiteral("Ücretsiz hesaplanacak gün :"), this);
    lblUcretliSure = fieldLabel(QStringLiteral("Ücretli hesaplanacak süre :"), this);
    lblUcretsizSure = fieldLabel(QStringLiteral("Ücretsiz hesaplanacak süre :"), this);
    // Toggling the paid box shows the pair that belongs to it and hides the other.
    connect(chkUcretli, &QCheckBox::toggled, this, &frmMCtanimlama::setPaidLayout);
    // The hidden pair keeps its room, so the columns stay where they are
    // whichever pair is shown.
    for (QWidget *w :
         {static_cast<QWidget *>(lblUcretliGun), static_cast<QWidget *>(maskUcretliGun),
          static_cast<QWidget *>(lblUcretliSure), static_cast<QWidget *>(maskUcretliSure),
          static_cast<QWidget *>(lblUcretsizGun), static_cast<QWidget *>(maskUcretsizGun),
          static_cast<QWidget *>(lblUcretsizSure), static_cast<QWidget *>(maskUcretsizSure)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    EditScheme::Hooks h;
    h.rows = [] { return ExcuseTypes::list(); };
    h.load = [this](qint64 key) {
        const ExcuseType t = ExcuseTypes::read(key).value_or(ExcuseType{});
        txtMcAdi->setText(t.mcAdi);
        chkUcretli->setChecked(t.ucretliMi);
        // setChecked emits toggled only when the state changes, so the layout is set explicitly
        // for a record whose paid flag matches the box already.
        setPaidLayout(t.ucretliMi);
        chkSaatlik->setChecked(t.saatlikMi);
        maskUcretliGun->setText(padNumber(t.ucretliGun, 2));
        maskUcretsizGun->setText(padNumber(t.ucretsizGun, 2));
        maskUcretliSure->setText(SAATECEVIR(t.ucretliSure));
        maskUcretsizSure->setText(SAATECEVIR(t.ucretsizSure));
        chkTatiller->setChecked(t.tatillerDahil);
        chkGunlukPuantaj->setChecked(t.sureGunlukPuantajdan);
        chkCalisma->setChecked(t.calismayiDikkateAl);
    };
    h.clear = [this] {
        txtMcAdi->clear();
        for (QCheckBox *c : {chkUcretli, chkSaatlik, chkTatiller, chkGunlukPuantaj, chkCalisma})
            c->setChecked(false);
        maskUcretliGun->setText(QStringLiteral("00"));
        maskUcretsizGun->setText(QStringLiteral("00"));
        maskUcretliSure->setText(QStringLiteral("00:00"));
        maskUcretsizSure->setText(QStringLiteral("00:00"));
        // The explicit call covers a paid box that was already unchecked, when no toggled signal
        // fires.
        setPaidLayout(false);
    };
    h.save = [this](qint64 key) {
        // A duration box still holding a time out of range is refused by its own check.
        for (TimeBox *box : {maskUcretliSure, maskUcretsizSure}) {
            // When SAATIFORMATLA flags a box's text, a hidden box is reset to zero so it stores no
            // stray value, and a visible box runs its own check; if that check fails, the save is
            // refused without a message and the box gets the focus.
            if (SAATIFORMATLA(box->text())) {
                if (box->isHidden())
                    box->setText(QStringLiteral("00:00"));
                else if (!box->check())
                    return EditScheme::SaveResult::refused(std::nullopt, box);
            }
        }
        ExcuseType t;
        t.dosyaNo = key;
        t.mcAdi = txtMcAdi->text();
        t.ucretliMi = chkUcretli->isChecked();
        t.saatlikMi = chkSaatlik->isChecked();
        t.ucretliGun = int(readNumber(maskUcretliGun->text()));
        t.ucretsizGun = int(readNumber(maskUcretsizGun->text()));
        t.ucretliSure = maskUcretliSure->minutes();
        t.ucretsizSure = maskUcretsizSure->minutes();
        t.tatillerDahil = chkTatiller->isChecked();
        t.sureGunlukPuantajdan = chkGunlukPuantaj->isChecked();
        t.calismayiDikkateAl = chkCalisma->isChecked();
        // The refusal's field name picks the control to focus: MCADI gives the name box and
        // UCRETLIHESAPLANACAKSURE the paid duration box.
        if (auto refusal = ExcuseTypes::check(t)) {
            return EditScheme::SaveResult::refused(
                refusal->message,
                refusedControl(refusal->field,
                               {{QStringLiteral("MCADI"), txtMcAdi},
                                {QStringLiteral("UCRETLIHESAPLANACAKSURE"), maskUcretliSure}}));
        }
        return EditScheme::SaveResult::saved(ExcuseTypes::write(t));
    };
    h.remove = [](qint64 key) { return ExcuseTypes::markDeleted(key); };
    EditScheme::Options o;
    o.keys = false;
    o.afterApply = EditScheme::AfterApply::Editing;
    scheme = new EditScheme(this, MClist,
                            {txtMcAdi, chkUcretli, chkSaatlik, maskUcretliGun, maskUcretsizGun,
                             maskUcretliSure, maskUcretsizSure, chkTatiller, chkGunlukPuantaj,
                             chkCalisma},
                            h, o);

    // The pair shown always takes the same place, level with the two check boxes.
    auto *g = new QGridLayout;
    g->addWidget(fieldLabel(QStringLiteral("Mazeret Adı :"), this), 0, 0);
    g->addWidget(txtMcAdi, 0, 1, 1, 3);
    g->addWidget(fieldLabel(QStringLiteral("İzin ücretli mi ?"), this), 1, 0);
    g->addWidget(chkUcretli, 1, 1);
    // Both labels and both boxes of each kind share a cell; only one of each pair is visible at a
    // time, and retained sizes keep the cell's room fixed.
    g->addWidget(lblUcretliGun, 1, 2);
    g->addWidget(lblUcretsizGun, 1, 2);
    g->addWidget(maskUcretliGun, 1, 3);
    g->addWidget(maskUcretsizGun, 1, 3);
    g->addWidget(fieldLabel(QStringLiteral("Saatlik izin mi ?"), this), 2, 0);
    g->addWidget(chkSaatlik, 2, 1);
    g->addWidget(lblUcretliSure, 2, 2);
    g->addWidget(lblUcretsizSure, 2, 2);
    g->addWidget(maskUcretliSure, 2, 3);
    g->addWidget(maskUcretsizSure, 2, 3);
    const QString options[3] = {QStringLiteral("Tatiller hesaplansın mı ?"),
                                QStringLiteral("Mazeret suresi gunluk puantajdan mı hesaplansın?"),
                                QStringLiteral("Mazeretli iken çalışmayı dikkate al")};
    QCheckBox *boxes[3] = {chkTatiller, chkGunlukPuantaj, chkCalisma};
    for (int i = 0; i < 3; ++i) {
        QLabel *l = fieldLabel(options[i], this);
        l->setWordWrap(true);
        g->addWidget(l, 3 + i, 0, 1, 3);
        g->addWidget(boxes[i], 3 + i, 3, Qt::AlignLeft);
    }
    // The stretch below the last option keeps the rows packed at the top.
    g->setRowStretch(6, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(listHeading(QStringLiteral("Kayıtlı Mazeretler"), this));
    left->addWidget(MClist);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(g, 3);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(headingBand(QStringLiteral("Mazeret Tanımlama"), this));
    lay->addLayout(body, 1);
    lay->addWidget(scheme->buttonBar());

    // Tab follows the layout: each check box, then the box it shows.
    QWidget *order[] = {MClist,          txtMcAdi,         chkUcretli,      maskUcretliGun,
                        maskUcretsizGun, chkSaatlik,       maskUcretliSure, maskUcretsizSure,
                        chkTatiller,     chkGunlukPuantaj, chkCalisma};
    // Each setTabOrder call links one control to the next, chaining the whole array in order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Running the clear hook before start leaves the controls zeroed and only the unpaid pair
    // visible.
    h.clear();
    scheme->start();
}

void frmMCtanimlama::setPaidLayout(bool paid)
{
    // One pair is always shown and the other hidden, never both.
    for (QWidget *w :
         {static_cast<QWidget *>(lblUcretliGun), static_cast<QWidget *>(maskUcretliGun),
          static_cast<QWidget *>(lblUcretliSure), static_cast<QWidget *>(maskUcretliSure)})
        w->setVisible(paid);
    for (QWidget *w :
         {static_cast<QWidget *>(lblUcretsizGun), static_cast<QWidget *>(maskUcretsizGun),
          static_cast<QWidget *>(lblUcretsizSure), static_cast<QWidget *>(maskUcretsizSure)})
        w->setVisible(!paid);
}

} // namespace pdks
