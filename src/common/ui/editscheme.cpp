/*
 * Binds a record-editing window to an EditState: a list whose selection loads a record through the
 * load hook, an ordered list of fields, and five push buttons that mirror the state's button
 * table. Each button handler first checks the state and its push button, then steps the state
 * through the clear, save and remove hooks, which may refuse, and refills the list. One event
 * filter, on the window, the list, the fields and their children, sends key presses to TUSBUL,
 * colours focused fields and reports the window's close. The constructor wires all of this;
 * start() must follow once the window is built.
 */
#include "common/ui/editscheme.h"

#include "common/dbmessages.h"
#include "common/turkish.h"
#include "common/ui/focusreturn.h"
#include "common/ui/listfill.h"
#include "common/ui/mdi.h"
#include "common/ui/widgets.h"
#include "platform/database.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace pdks {

const QColor EditScheme::focusColour = FOCUS_COLOUR;

namespace {

const QString WARNING_TITLE = QStringLiteral("Uyarı");
const QString LEAVE_QUESTION =
    QStringLiteral("Çıkmadan önce değişiklikleri kaydetmek istiyor musunuz?");
const QString DELETE_QUESTION = QStringLiteral("Seçili kaydı silmek istediğinizden emin misiniz?");

// Qt reports the main Return key and the keypad Enter as two keys; both count as Enter here.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The scheme is a child of the window and goes with it; the buttons are made in EditButton order,
// so index i of texts, names and m_buttons is EditButton(i).
EditScheme::EditScheme(QWidget *window, QListWidget *list, QList<QWidget *> fields, Hooks hooks,
                       Options options)
    : QObject(window)
    , m_window(window)
    , m_list(list)
    , m_fields(std::move(fields))
    , m_hooks(std::move(hooks))
    , m_opt(options)
    , m_state(options)
{
    static const char *const texts[5] = {"Ekle", "Sil", "Uygula", "Tamam", "Çıkış"};
    static const char *const names[5] = {"cmdEkle", "cmdSil", "cmdUygula", "cmdTamam", "cmdCikis"};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(texts[i]), window);
        b->setObjectName(QString::fromLatin1(names[i]));
        // Clicks run through click() into the same guarded handlers that TUSBUL's keys call.
        connect(b, &QPushButton::clicked, this, [this, i] { click(EditButton(i)); });
        m_buttons[i] = b;
    }
    // Asked by apply() where a clicked Uygula should leave the focus.
    m_applyFocus = new FocusReturn(button(EditButton::Uygula), window);
    // The state starts as the buttons do, all enabled; the buttons follow it.
    m_state.setButtons(ButtonStates{true, true, true, true, true});
    // From here on every change of the state's button table is copied to the push buttons' enabled
    // flags.
    m_state.onButtons([this](const ButtonStates &s) {
        for (int i = 0; i < 5; ++i)
            m_buttons[i]->setEnabled(s.at(EditButton(i)));
    });

    // The window is watched only for its Close event, which eventFilter reports as closed() and
    // unloaded().
    window->installEventFilter(this);
    if (m_list) {
        registerWidget(m_list, m_list);
        // A selection, not the current row: the list makes its first row
        // current on focus without selecting it, which is no click.
        connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
            const QList<QListWidgetItem *> sel = m_list->selectedItems();
            if (sel.isEmpty())
                return;
            loadRow(m_list->row(sel.first()));
            // The flag tells the itemPressed of the same mouse press that this row is loaded
            // already; the zero-delay timer clears it when no press follows, as with a keyboard
            // selection.
            m_justSelected = true;
            QTimer::singleShot(0, this, [this] { m_justSelected = false; });
        });
        // A press on the item already selected is a click too; a press that
        // selected its item has loaded it already.
        connect(m_list, &QListWidget::itemPressed, this, [this](QListWidgetItem *item) {
            if (m_justSelected)
                m_justSelected = false;
            else
                loadRow(m_list->row(item));
        });
    }
    // Fields get the key and focus filter and also count towards unsaved changes; the list gets
    // only the filter.
    for (QWidget *f : std::as_const(m_fields)) {
        registerWidget(f, f);
        trackChanges(f);
    }
}

void EditScheme::start()
{
    m_state.browse(Buttons::Browsing);
    refillList();
    // Clearing the flag last means the window opens with no unsaved change, whatever the steps
    // before did.
    m_state.setChanged(false);
}

QPushButton *EditScheme::button(EditButton b) const
{
    return m_buttons[int(b)];
}

QWidget *EditScheme::buttonBar()
{
    // The bar is a new widget, but the five buttons are moved into it, not copied, in the order
    // Ekle, Sil, Tamam, Çıkış, Uygula.
    auto *bar = new QWidget(m_window);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (EditButton b : {EditButton::Ekle, EditButton::Sil, EditButton::Tamam, EditButton::Cikis,
                         EditButton::Uygula}) {
        button(b)->setParent(bar);
        row->addWidget(button(b));
    }
    return bar;
}

ButtonStates EditScheme::buttonStates() const
{
    // isEnabledTo(m_window) ignores whether the window itself is disabled, so the answer reflects
    // only the buttons and the widgets between them and the window.
    return {m_buttons[0]->isEnabledTo(m_window), m_buttons[1]->isEnabledTo(m_window),
            m_buttons[2]->isEnabledTo(m_window), m_buttons[3]->isEnabledTo(m_window),
            m_buttons[4]->isEnabledTo(m_window)};
}

bool EditScheme::guard(EditButton b) const
{
    // Both must agree, the state's rule and the push button's enabled flag, so a key cannot run a
    // handler whose button shows greyed.
    return m_state.allows(b) && m_buttons[int(b)]->isEnabledTo(m_window);
}

void EditScheme::click(EditButton b)
{
    switch (b) {
    case EditButton::Ekle:
        add();
        break;
    case EditButton::Sil:
        remove();
        break;
    case EditButton::Uygula:
        apply();
        break;
    case EditButton::Tamam:
        saveAndClose();
        break;
    case EditButton::Cikis:
        leave();
        break;
    }
}

void EditScheme::showError(const std::exception &e)
{
    // A UserError carries a text meant for the clerk; any other exception goes to the generic
    // error box.
    if (auto *u = dynamic_cast<const UserError *>(&e)) {
        showMessage(m_window, u->message());
    } else {
        showUnknownError(m_window, e);
    }
}

void EditScheme::refillList()
{
    // With no list or no rows hook there is nothing to fill, and the list stays as it is.
    if (!m_list || !m_hooks.rows)
        return;
    try {
        // A refusal from beforeRows is shown and the old rows stay in the list.
        if (m_hooks.beforeRows)
            if (const std::optional<Refusal<>> refusal = m_hooks.beforeRows()) {
                showMessage(m_window, refusal->message);
                return;
            }
        QList<KeyedRow> rows = m_hooks.rows();
        // stable_sort keeps the hook's order among names that compare equal, so two records of the
        // same name stay as the hook gave them.
        if (m_opt.sortList)
            std::stable_sort(rows.begin(), rows.end(), [](const KeyedRow &a, const KeyedRow &b) {
                return trLess(a.name, b.name);
            });
        fillKeyed(m_list, rows);
        // The refill ends with nothing selected or current, and no row is loaded.
        unselect();
    } catch (const std::exception &e) {
        showError(e);
    }
}

bool EditScheme::selectRecord(qint64 key)
{
    if (!m_list)
        return false;
    // Linear scan by key; with duplicate keys the earliest row wins.
    for (int row = 0; row < m_list->count(); ++row)
        if (itemKey(m_list->item(row)) == key)
            return chooseRow(row);
    return false;
}

bool EditScheme::chooseRow(int row)
{
    if (!m_list || !m_list->item(row))
        return false;
    {
        // Signals are blocked while the row becomes current so itemSelectionChanged does not load
        // it; loadRow below does the single load.
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(row);
    }
    loadRow(row);
    return true;
}

void EditScheme::unselect()
{
    if (!m_list)
        return;
    // Selection and current item are both cleared under blocked signals, so nothing loads.
    const QSignalBlocker block(m_list);
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr);
}

void EditScheme::browse(Buttons moment)
{
    unselect();
    m_state.browse(moment);
}

void EditScheme::dropChoice()
{
    m_state.dropChoice();
}

void EditScheme::loadRow(int row)
{
    // An out-of-range row gives a null item and loads nothing.
    if (QListWidgetItem *item = m_list->item(row))
        loadKey(itemKey(item));
}

void EditScheme::loadKey(qint64 key)
{
    // The state hears the key before the hook and loaded() after it, even when the hook threw, so
    // isLoading() brackets the filling of the fields.
    m_state.choose(key);
    try {
        if (m_hooks.load)
            m_hooks.load(key);
    } catch (const std::exception &e) {
        showError(e);
    }
    m_state.loaded();
    emit recordLoaded(key);
}

void EditScheme::add()
{
    if (!guard(EditButton::Ekle))
        return;
    // The state hears add() before the fields are cleared and emptied() after, so the change
    // signals fired by clearing fall between the two.
    m_state.add();
    unselect();
    if (m_hooks.clear)
        m_hooks.clear();
    m_state.emptied();
    focusField(firstField());
}

bool EditScheme::runSave()
{
    SaveResult r;
    try {
        const qint64 key = m_state.currentKey();
        // A new record is saved with key 0, which the save hook takes as an insert; with no save
        // hook the current key counts as saved.
        r = m_hooks.save ? m_hooks.save(m_state.isNewRecord() ? 0 : key) : SaveResult::saved(key);
    } catch (const std::exception &e) {
        showError(e);
        r = SaveResult::refused(std::nullopt);
    }
    if (!r.ok) {
        if (r.message)
            showMessage(m_window, *r.message);
        if (r.focus)
            focusField(r.focus);
        // r.buttons, when set, replaces the state's usual button table for a refused save.
        m_state.refused(r.buttons);
        return false;
    }
    m_state.saved(r.key);
    emit recordSaved(r.key);
    return true;
}

void EditScheme::apply()
{
    if (!guard(EditButton::Uygula))
        return;
    // Taken before the save, which may move the focus; a QPointer turns null if its widget is
    // destroyed, and focusField then does nothing.
    const QPointer<QWidget> stay = m_applyFocus->place();
    // applyStarts() may stop the apply before any hook runs; a failed save skips the refill and
    // leaves the state as refused() set it.
    if (!m_state.applyStarts() || !runSave())
        return;
    m_state.applied();
    refillList();
    if (!m_state.applyChoosesAgain()) {
        button(EditButton::Ekle)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // For an empty list, or none, the row is -1 and chooseRow returns false without loading.
    if (m_opt.applyChoosesLastLine)
        chooseRow(m_list ? m_list->count() - 1 : -1);
    else
        selectRecord(m_state.currentKey());
    if (m_opt.afterApply == AfterApply::Saved)
        focusField(firstField());
    else
        focusField(stay);
    m_state.applyEnds();
}

void EditScheme::saveAndClose()
{
    if (!guard(EditButton::Tamam))
        return;
    // A refused save leaves the buttons as refused() sets them, and the window stays open.
    m_state.setButtons(Buttons::Working);
    // While browsing there is nothing typed to save, so Tamam just closes.
    if (mode() != Mode::Browsing && !runSave())
        return;
    closeNow();
}

void EditScheme::leave()
{
    if (!guard(EditButton::Cikis))
        return;
    m_state.setButtons(Buttons::Working);
    // The box typed into when the clerk chose to leave: "Evet" saves what it shows.
    const QPointer<QWidget> typing = QApplication::focusWidget();
    QMessageBox::StandardButton answer = QMessageBox::No;
    if (m_state.asksOnLeave())
        answer = ask(m_window, LEAVE_QUESTION, WARNING_TITLE,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Any answer but Yes or No, such as Cancel, keeps the window open with the buttons at
    // Cancelled; when the state does not ask, the answer stays No and the window closes without
    // saving.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No) {
        m_state.setButtons(Buttons::Cancelled);
        return;
    }
    // Only a box inside this window is passed to takeTyping; its false keeps the window open with
    // the refused buttons.
    if (answer == QMessageBox::Yes && typing && m_window->isAncestorOf(typing) &&
        !takeTyping(typing)) {
        m_state.refused(std::nullopt);
        return;
    }
    if (answer == QMessageBox::Yes && mode() != Mode::Browsing && !runSave())
        return;
    closeNow();
}

void EditScheme::remove()
{
    // Key 0 means no saved record is chosen, so Sil does nothing even while enabled.
    if (!guard(EditButton::Sil) || m_state.currentKey() == 0)
        return;
    m_state.removeStarts();
    // Runs a hook that may refuse; a refusal or an error keeps the record.
    const auto allowed = [this](const std::function<std::optional<RemoveRefusal>(qint64)> &hook,
                                qint64 key) {
        if (!hook)
            return true;
        std::optional<RemoveRefusal> refusal;
        try {
            refusal = hook(key);
        } catch (const std::exception &e) {
            showError(e);
            m_state.kept(std::nullopt);
            return false;
        }
        if (refusal) {
            showMessage(m_window, refusal->message);
            // The refusal's own buttons, when it gives them, replace the usual "kept" table.
            m_state.kept(refusal->buttons);
            return false;
        }
        return true;
    };
    if (!allowed(m_hooks.beforeRemove, m_state.currentKey()))
        return;
    if (ask(m_window, DELETE_QUESTION, WARNING_TITLE) != QMessageBox::Yes) {
        m_state.kept(std::nullopt);
        return;
    }
    const qint64 key = m_state.currentKey();
    if (!allowed(m_hooks.remove, key))
        return;
    // As in add(): removed() before the clear hook and emptied() after, then the refill drops the
    // deleted row.
    m_state.removed();
    if (m_hooks.clear)
        m_hooks.clear();
    m_state.emptied();
    refillList();
    if (m_opt.focusAfterDelete)
        focusField(firstField());
    // Set last, so the buttons end at Deleted whatever the refill and focus steps did before.
    m_state.setButtons(Buttons::Deleted);
    emit recordDeleted(key);
}

void EditScheme::closeNow()
{
    closeWindow(m_window);
}

QWidget *EditScheme::firstField() const
{
    return m_fields.isEmpty() ? nullptr : m_fields.first();
}

void EditScheme::focusField(QWidget *field)
{
    if (!field)
        return;
    // A field on a hidden tab brings its tab forward first.
    for (QWidget *p = field; p && p != m_window; p = p->parentWidget()) {
        QWidget *stack = p->parentWidget();
        // A tab page's parent is the QTabWidget's inner stack, whose parent is the QTabWidget;
        // each enclosing tab widget on the way up, nested ones too, switches to the page holding
        // the field.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr)) {
            const int i = tabs->indexOf(p);
            if (i >= 0 && tabs->currentIndex() != i)
                tabs->setCurrentIndex(i);
        }
    }
    field->setFocus(Qt::OtherFocusReason);
}

void EditScheme::setNeighbours(QWidget *field, QWidget *down, QWidget *up)
{
    m_neighbours.insert(field, {down, up});
}

QWidget *EditScheme::neighbour(QWidget *field, int step) const
{
    // Neighbours set by setNeighbours win over the field order; a null or destroyed one there
    // makes focusField do nothing.
    if (auto it = m_neighbours.constFind(field); it != m_neighbours.constEnd())
        return step > 0 ? it->first.data() : it->second.data();
    const qsizetype n = m_fields.size();
    const qsizetype at = m_fields.indexOf(field);
    // A widget outside the order, or an empty order, leads to the first field, which is null when
    // there are no fields.
    if (at < 0 || n == 0)
        return firstField();
    for (qsizetype i = 1; i <= n; ++i) {
        // The double modulo wraps both ways: with n = 4, at = 0 and step = -1, i = 1 gives ((0 -
        // 1) % 4 + 4) % 4 = 3, the last field.
        QWidget *w = m_fields.at(((at + step * i) % n + n) % n);
        // Hidden or disabled fields are skipped; at i = n the index is the field itself, and if
        // even that fails the field is still returned.
        if (!w->isHidden() && w->isEnabled())
            return w;
    }
    return field;
}

void EditScheme::watch(QWidget *widget)
{
    trackChanges(widget);
}

void EditScheme::setDeleteKeyEditsText(QWidget *field)
{
    // The two sets exclude each other: marking a field one way takes it out of the other.
    m_deleteDeletes.remove(field);
    m_deleteEdits.insert(field);
}

void EditScheme::setDeleteKeyDeletes(QWidget *field)
{
    m_deleteEdits.remove(field);
    m_deleteDeletes.insert(field);
}

void EditScheme::registerWidget(QWidget *w, QWidget *owner)
{
    m_owner.insert(w, owner);
    w->installEventFilter(this);
    // Composite controls (combo boxes) type into inner editors.
    for (QWidget *child : w->findChildren<QWidget *>()) {
        m_owner.insert(child, owner);
        child->installEventFilter(this);
    }
}

void EditScheme::trackChanges(QWidget *w)
{
    auto changed = [this] { m_state.fieldChanged(); };
    // Only these widget kinds are tracked; any other widget given here or to watch() adds no
    // connection. A combo counts both a new choice and edited text.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        connect(e, &QLineEdit::textChanged, this, changed);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        connect(p, &QPlainTextEdit::textChanged, this, changed);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        connect(t, &QTextEdit::textChanged, this, changed);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        connect(b, &QAbstractButton::toggled, this, changed);
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        connect(c, &QComboBox::currentIndexChanged, this, changed);
        connect(c, &QComboBox::editTextChanged, this, changed);
    } else if (auto *l = qobject_cast<QListWidget *>(w))
        connect(l, &QListWidget::currentRowChanged, this, changed);
}

QWidget *EditScheme::ownerOf(QObject *o) const
{
    return m_owner.value(o, nullptr);
}

void EditScheme::colour(QWidget *field, bool focused, Qt::FocusReason reason)
{
    // The record list is never coloured.
    if (m_opt.focusColour == FocusColour::None || field == m_list)
        return;
    // Sticky keeps the colour after the focus leaves; only WhileFocused removes it on focus-out.
    if (!focused && m_opt.focusColour == FocusColour::Sticky)
        return;
    showFocusLook(field, focused);
    // A box that selects on its own clicks keeps what a drag selects.
    if (!focused || !selectsOnFocus(field, reason))
        return;
    selectAllWhileFocused(field);
}

bool EditScheme::handleKey(QObject *watched, QWidget *owner, QKeyEvent *ke)
{
    const int key = ke->key();
    // Keys isControlsKey claims go to the control untouched, before any TUSBUL step.
    if (isControlsKey(watched, ke))
        return false;
    // F4 drops a date's calendar down, as in every window without an F4 of its own.
    if (auto *picker = qobject_cast<DatePicker *>(owner); picker && picker->calendarKey(ke))
        return false;
    // From the list both targets are the first field; TUSBUL moves there only on Enter.
    const bool fromList = owner == m_list;
    QWidget *down = fromList ? firstField() : neighbour(owner, +1);
    QWidget *up = fromList ? firstField() : neighbour(owner, -1);
    return TUSBUL(key, down, up, fromList, owner);
}

bool EditScheme::TUSBUL(int keyCode, QWidget *ASAGIGIDECEGIYER, QWidget *YUKARIGIDECEGIYER,
                        bool LISTBOXMI, QWidget *source)
{
    // A true from the key hook ends everything here: no focus move and no button action.
    if (m_hooks.key && m_hooks.key(keyCode, source, LISTBOXMI))
        return true;
    // If a handler below leads to this scheme being deleted, alive turns null and the method
    // returns before reading any member.
    const QPointer<QObject> alive(this);
    // Enter in a field moves down like the Down arrow, so the clerk walks the fields in order with
    // Enter.
    if ((keyCode == Qt::Key_Down || isEnter(keyCode)) && !LISTBOXMI)
        focusField(ASAGIGIDECEGIYER);
    if (keyCode == Qt::Key_Up && !LISTBOXMI)
        focusField(YUKARIGIDECEGIYER);
    if (isEnter(keyCode) && LISTBOXMI)
        focusField(ASAGIGIDECEGIYER);
    if (keyCode == Qt::Key_F9)
        apply();
    if (keyCode == Qt::Key_F12)
        saveAndClose();
    if (keyCode == Qt::Key_Insert)
        add();
    if (keyCode == Qt::Key_Delete) {
        // Delete removes the record in fields marked by setDeleteKeyDeletes, and in the list
        // unless the list was marked to edit text.
        const bool deletes =
            m_deleteDeletes.contains(source) || (!m_deleteEdits.contains(source) && LISTBOXMI);
        if (deletes)
            remove();
    }
    if (keyCode == Qt::Key_Escape)
        leave();
    if (keyCode == Qt::Key_F2 && m_hooks.f2)
        m_hooks.f2();
    if (!alive)
        return true;

    // The return decides whether the control also sees the key: Left and Right always reach it,
    // Delete reaches text-editing fields, and Basic also passes Delete, Home and End; all else,
    // Up, Down and Enter included, is consumed.
    if (keyCode == Qt::Key_Left || keyCode == Qt::Key_Right)
        return false;
    if (keyCode == Qt::Key_Delete && m_deleteEdits.contains(source))
        return false;
    if (m_opt.keptKeys == KeptKeys::Basic &&
        (keyCode == Qt::Key_Delete || keyCode == Qt::Key_Home || keyCode == Qt::Key_End))
        return false;
    return true;
}

bool EditScheme::eventFilter(QObject *watched, QEvent *event)
{
    // The Close event is passed on, so the window still closes.
    if (watched == m_window) {
        if (event->type() == QEvent::Close) {
            m_state.closed();
            emit unloaded();
        }
        return false;
    }
    QWidget *owner = ownerOf(watched);
    if (!owner)
        return false;
    // The drop-down of a combo or date box is a window of its own: its keys are its own.
    if (static_cast<QWidget *>(watched)->window() != owner->window())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Keys of TUSBUL reach it even when a menu shortcut would take them.
        if (m_opt.keys) {
            auto *ke = static_cast<QKeyEvent *>(event);
            const int k = ke->key();
            // Ctrl and Alt combinations stay with shortcuts; the listed keys without them are
            // accepted here, so Qt sends them to the widget as a KeyPress instead of firing a
            // shortcut.
            if (!(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                ((k >= Qt::Key_F1 && k <= Qt::Key_F12) || k == Qt::Key_Escape ||
                 k == Qt::Key_Insert || k == Qt::Key_Delete || isEnter(k) || k == Qt::Key_Up ||
                 k == Qt::Key_Down)) {
                event->accept();
                return true;
            }
        }
        return false;
    case QEvent::KeyPress:
        if (m_opt.keys)
            return handleKey(watched, owner, static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::FocusIn:
        // The owner, not the inner child, is coloured, so a combo's editor colours the combo.
        colour(owner, true, static_cast<QFocusEvent *>(event)->reason());
        return false;
    case QEvent::FocusOut:
        colour(owner, false);
        return false;
    default:
        return false;
    }
}

QLabel *headingBand(const QString &text, QWidget *parent)
{
    // Builds the grey banner: centred bold white Tahoma at 18 points, at least 40 pixels high.
    auto *l = new QLabel(text, parent);
    QFont f(QStringLiteral("Tahoma"), 18);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    // Without autofill the label paints no background and the Window colour would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, QColor(Qt::white));
    l->setPalette(p);
    l->setMinimumHeight(40);
    return l;
}

QLabel *listHeading(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    // A field label is the bold list heading, aligned right and centred vertically.
    QLabel *l = listHeading(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace pdks
