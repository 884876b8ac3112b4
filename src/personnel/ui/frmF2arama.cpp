/*
 * Implements the F2 person search dialog: it lists the persons of a filter and moves the list to
 * the row found for the text typed so far. On Enter or a double click it reads the chosen person,
 * makes it current through the program-wide selector or directly, fills an optional target box,
 * calls an optional callback and accepts. The selector and the filter source live in
 * function-local statics, so they are shared by every dialog and outlive each one. F2Opener event
 * filters open a modal search from whatever widget they are attached to.
 */
#include "personnel/ui/frmF2arama.h"

#include "common/globals.h"
#include "common/timefmt.h"
#include "common/ui/editscheme.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace pdks {

namespace {

// A function-local static, so the setting exists on first use and every dialog reads the same one.
std::function<bool(const ChosenPerson &)> &selector()
{
    static std::function<bool(const ChosenPerson &)> s;
    return s;
}

std::function<PersonFilter()> &filterSource()
{
    static std::function<PersonFilter()> s;
    return s;
}

PersonFilter currentFilter()
{
    // Without a source, the search lists the Working filter.
    return filterSource() ? filterSource()() : PersonFilter::Working;
}

} // namespace

// The search box: every key but Escape and a successful Enter searches
// with the text as the key has left it.
class SearchBox : public QLineEdit
{
public:
    explicit SearchBox(frmF2arama *owner)
        : QLineEdit(owner)
        , m_owner(owner)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        switch (e->key()) {
        case Qt::Key_Escape:
            m_owner->reject();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_owner->personel->currentItem() &&
                m_owner->personel->currentItem()->isSelected()) {
                // choose() may accept and end the dialog; the QPointer catches the owner being
                // destroyed, and an accepted dialog runs no further search. When choose()
                // declines, for example because the selector refused, control falls through and
                // the search runs again.
                const QPointer<frmF2arama> alive(m_owner);
                m_owner->choose();
                if (!alive || m_owner->result() == QDialog::Accepted)
                    return;
            }
            break;
        // Up and Down hand the focus to the list without passing the key on; the search below then
        // runs with the text unchanged.
        case Qt::Key_Up:
        case Qt::Key_Down:
            m_owner->personel->setFocus();
            break;
        default:
            QLineEdit::keyPressEvent(e);
            break;
        }
        m_owner->find();
    }

private:
    frmF2arama *m_owner;
};

frmF2arama::frmF2arama(QWidget *parent)
    : frmF2arama(currentFilter(), parent)
{
}

frmF2arama::frmF2arama(PersonFilter filter, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Aranılacak İsmi Yazınız"));
    setFixedSize(twips(4260), twips(5880));
    arama = new SearchBox(this);
    arama->setObjectName(QStringLiteral("arama"));
    personel = new QListWidget(this);
    personel->setObjectName(QStringLiteral("personel"));
    // The list's key releases go to this dialog's eventFilter, which handles Escape and Enter.
    personel->installEventFilter(this);
    connect(personel, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(arama);
    lay->addWidget(personel, 1);
    arama->setFocus();
    fill(filter);
}

void frmF2arama::fill(PersonFilter filter)
{
    // A database error shows a message and leaves the list empty; the dialog still opens.
    try {
        m_rows = personList(filter);
    } catch (const DbError &e) {
        m_rows.clear();
        showUnknownError(this, e);
    }
    fillKeyed(personel, m_rows);
}

void frmF2arama::find()
{
    // A negative index means no match, and the current row is left where it was.
    const int i = findByNameStart(m_rows, arama->text());
    if (i >= 0)
        personel->setCurrentRow(i);
}

void frmF2arama::setTarget(QLineEdit *box, Number which, int digits)
{
    m_target = box;
    m_number = which;
    m_digits = digits;
}

void frmF2arama::setOnChosen(std::function<void(const ChosenPerson &)> onChosen)
{
    m_onChosen = std::move(onChosen);
}

void frmF2arama::setSelector(std::function<bool(const ChosenPerson &)> s)
{
    selector() = std::move(s);
}

void frmF2arama::setFilterSource(std::function<PersonFilter()> source)
{
    filterSource() = std::move(source);
}

void frmF2arama::choose()
{
    const qint64 key = itemKey(personel);
    // A zero key is taken as no person, and nothing happens.
    if (key == 0)
        return;
    std::optional<ChosenPerson> p;
    try {
        p = readChosenPerson(key);
    } catch (const DbError &e) {
        showUnknownError(this, e);
        return;
    }
    // A person that cannot be read leaves the dialog open with nothing chosen.
    if (!p)
        return;
    // A selector answering false keeps the dialog open and the person unchosen.
    if (selector()) {
        if (!selector()(*p))
            return;
    } else {
        CurrentPerson::instance().set(p->dosyaNo, p->kartNo);
    }
    // The chosen number is padded to the target's digit count; with 12 digits and a registration
    // number of 345 the box shows 000000000345.
    if (m_target)
        m_target->setText(
            padNumber(m_number == Number::SicilNo ? p->sicilNo : p->kartNo, m_digits));
    // m_chosen is set before the callback and accept(), so search() returns the person after
    // exec() ends.
    m_chosen = p;
    if (m_onChosen)
        m_onChosen(*p);
    accept();
}

void frmF2arama::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The dialog is centred on the available area of its screen each time it is shown.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

bool frmF2arama::eventFilter(QObject *watched, QEvent *event)
{
    // Escape and Enter are handled on key release, and returning true keeps the list from handling
    // that release itself.
    if (watched == personel && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<ChosenPerson> frmF2arama::search(QWidget *parent, QLineEdit *box, Number which,
                                               int digits)
{
    // The dialog lives on the stack for one modal run; when it is cancelled, chosen() is empty.
    frmF2arama w(parent);
    if (box)
        w.setTarget(box, which, digits);
    w.exec();
    return w.chosen();
}

namespace {

// Opens the search on F2 in the widget it watches.
class F2Opener : public QObject
{
public:
    // The watched widget is the parent, so the opener is deleted with it.
    F2Opener(QWidget *widget, QLineEdit *box, frmF2arama::Number which, int digits)
        : QObject(widget)
        , m_widget(widget)
        , m_box(box)
        , m_which(which)
        , m_digits(digits)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_F2)
            return false;
        // Returning true keeps F2 from the widget; the result is not used here, since the target
        // box and the current person already carry the choice.
        frmF2arama::search(m_widget->window(), m_box, m_which, m_digits);
        return true;
    }

private:
    QWidget *m_widget;
    QLineEdit *m_box;
    frmF2arama::Number m_which;
    int m_digits;
};

} // namespace

void attachPersonSearch(QWidget *widget)
{
    // Without a box no target is set, so the number kind and digit count are never read.
    new F2Opener(widget, nullptr, frmF2arama::Number::SicilNo, 0);
}

void attachPersonSearch(QLineEdit *box, frmF2arama::Number which, int digits)
{
    new F2Opener(box, box, which, digits);
}

} // namespace pdks
