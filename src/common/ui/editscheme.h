#pragma once

// The record-editing scheme shared by the definition and entry windows, bound
// to their widgets: a list of records, the fields of the chosen one, the five
// buttons, the leave and delete questions, the key handler TUSBUL and the
// focus colour. The flags, the key, the unsaved-change state and the button
// table are an EditState (common/editstate); this class runs its steps and
// mirrors its buttons onto the push buttons.
//
// A window builds its controls, then creates one EditScheme with its list, its
// fields in order and its hooks (the record work itself lives in logic
// classes), places buttonBar() (or the single buttons) and calls start().

#include "common/editstate.h"
#include "common/keys.h"
#include "common/refusal.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace pdks {

class FocusReturn;

class EditScheme : public QObject
{
    Q_OBJECT
public:
    using Mode = EditState::Mode;
    using Buttons = EditState::Buttons;
    using AfterApply = EditState::AfterApply;
    static ButtonStates states(Buttons moment) { return EditState::states(moment); }

    // Keys TUSBUL leaves to the control: Basic = Left, Right, Delete, Home,
    // End; Variant = Left and Right only.
    enum class KeptKeys { Basic, Variant };
    enum class FocusColour { None, WhileFocused, Sticky };

    // The state's rules (afterApply: after "Saved" the focus goes to the
    // first field, after "Unchosen" to "Ekle", after "Editing" it stays),
    // and how the widgets are bound.
    struct Options : EditState::Rules
    {
        bool keys = true; // TUSBUL handles the keys of the fields and the list
        KeptKeys keptKeys = KeptKeys::Basic;
        FocusColour focusColour = FocusColour::None; // a coloured field selects its text on focus
        bool sortList = true;         // false: the list keeps the order of the rows hook
        bool focusAfterDelete = true; // the first field gets the focus after a delete
        // "Uygula" ends on the list's last line, not on the saved record (the
        // entry windows, whose lists run in date order).
        bool applyChoosesLastLine = false;
    };

    // What a save hook answers.
    struct SaveResult
    {
        bool ok = false;
        qint64 key = 0;                      // the saved record's key
        std::optional<UserMessage> message;  // the refusal to show (none: already told)
        QWidget *focus = nullptr;            // the field that gets the focus on a refusal
        std::optional<ButtonStates> buttons; // on a refusal: other than "check failed"

        static SaveResult saved(qint64 key) { return {true, key, std::nullopt, nullptr, {}}; }
        static SaveResult refused(std::optional<UserMessage> m, QWidget *field = nullptr)
        {
            return {false, 0, std::move(m), field, {}};
        }
        static SaveResult refused(const Refusal<> &r, QWidget *field = nullptr)
        {
            return refused(r.message, field);
        }
    };

    // What a delete hook answers when it keeps the record: the message, and
    // the buttons when they are other than "kept".
    struct RemoveRefusal
    {
        RemoveRefusal(UserMessage m, std::optional<ButtonStates> b = std::nullopt)
            : message(std::move(m))
            , buttons(b)
        {
        }
        RemoveRefusal(const Refusal<> &r)
            : message(r.message)
        {
        }
        UserMessage message;
        std::optional<ButtonStates> buttons;
    };

    struct Hooks
    {
        // The list's rows (live ones only); shown in Turkish order of the name.
        std::function<QList<KeyedRow>()> rows;
        // Optional: a refusal that comes before the rows are read; the list then stays as it is.
        std::function<std::optional<Refusal<>>()> beforeRows;
        // Puts the record's values into the fields.
        std::function<void(qint64 key)> load;
        // Sets every field to its empty or default value.
        std::function<void()> clear;
        // Checks and writes the fields: key 0 adds a new record.
        std::function<SaveResult(qint64 key)> save;
        // Marks the record deleted, or answers why it may not be.
        std::function<std::optional<RemoveRefusal>(qint64 key)> remove;
        // Optional: a refusal that comes before the delete question.
        std::function<std::optional<RemoveRefusal>(qint64 key)> beforeRemove;
        // Optional: F2 (the person search).
        std::function<void()> f2;
        // Optional: runs first for every key TUSBUL sees; true = handled and consumed.
        std::function<bool(int key, QWidget *source, bool fromList)> key;
    };

    EditScheme(QWidget *window, QListWidget *list, QList<QWidget *> fields, Hooks hooks,
               Options options);
    EditScheme(QWidget *window, QListWidget *list, QList<QWidget *> fields, Hooks hooks)
        : EditScheme(window, list, std::move(fields), std::move(hooks), Options())
    {
    }

    // The load step: fills the list and starts browsing. Call once the window is built.
    void start();

    // The buttons, and a row of them in the usual order (Ekle, Sil, Tamam, Çıkış, Uygula).
    QPushButton *button(EditButton b) const;
    QWidget *buttonBar();

    // Back to browsing with no record chosen and no new one begun, the
    // buttons at the moment given; the list keeps its rows.
    void browse(Buttons moment);
    // Forgets the chosen record, as when the list is refilled from elsewhere;
    // a new record being typed stays.
    void dropChoice();

    // Button handlers; each does nothing while its button is disabled ("Sil"
    // also while no record is chosen).
    void add();
    void remove();
    void apply();
    void saveAndClose();
    void leave();
    void click(EditButton b);

    // TUSBUL: the key, the control that gets the focus on Down or Enter, the
    // one on Up, and whether the key came from the list. Returns true when the
    // key is consumed (the control must not act on it).
    bool TUSBUL(int keyCode, QWidget *ASAGIGIDECEGIYER, QWidget *YUKARIGIDECEGIYER, bool LISTBOXMI,
                QWidget *source = nullptr);

    // State.
    const EditState &state() const { return m_state; }
    Mode mode() const { return m_state.mode(); }
    bool isNewRecord() const { return m_state.isNewRecord(); } // the window's ...YENIKAYIT
    bool isRecordSelected() const { return m_state.isRecordSelected(); } // ...KAYITSECILI
    bool hasChanges() const { return m_state.hasChanges(); }   // this window's DEGISIKLIKVAR
    qint64 currentKey() const { return m_state.currentKey(); } // the hidden key box
    bool isLoading() const { return m_state.isLoading(); } // the load hook is filling the fields
    // The buttons as the window shows them.
    ButtonStates buttonStates() const;
    void setButtons(Buttons moment) { m_state.setButtons(moment); }
    void setButtons(const ButtonStates &s) { m_state.setButtons(s); }
    void enable(EditButton b, bool on) { m_state.enable(b, on); }
    void markChanged() { m_state.markChanged(); }
    void setChanged(bool changed) { m_state.setChanged(changed); }

    // List work: refill (keeps no selection) and select a record as a click
    // does; false when the list does not hold the key.
    void refillList();
    bool selectRecord(qint64 key);

    // Fields: the first, focusing one (switching to its tab), the neighbours
    // TUSBUL uses (default: the next and previous shown field of the order),
    // widgets whose changes also count, and fields in which Delete edits the
    // text or deletes the record (elsewhere it deletes only from the list).
    QWidget *firstField() const;
    void focusField(QWidget *field);
    void setNeighbours(QWidget *field, QWidget *down, QWidget *up);
    void watch(QWidget *widget);
    void setDeleteKeyEditsText(QWidget *field);
    void setDeleteKeyDeletes(QWidget *field);

    QListWidget *list() const { return m_list; }
    QWidget *window() const { return m_window; }

    static const QColor focusColour; // light yellow (255, 255, 192)

signals:
    void recordLoaded(qint64 key);
    void recordSaved(qint64 key);
    void recordDeleted(qint64 key);
    void unloaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadRow(int row);
    bool chooseRow(int row);
    void unselect();
    void loadKey(qint64 key);
    bool runSave();
    void closeNow();
    void registerWidget(QWidget *w, QWidget *owner);
    void trackChanges(QWidget *w);
    QWidget *neighbour(QWidget *field, int step) const;
    QWidget *ownerOf(QObject *o) const;
    bool handleKey(QObject *watched, QWidget *owner, QKeyEvent *ke);
    void colour(QWidget *field, bool focused, Qt::FocusReason reason = Qt::OtherFocusReason);
    void showError(const std::exception &e);
    bool guard(EditButton b) const;

    QWidget *m_window;
    QListWidget *m_list;
    QList<QWidget *> m_fields;
    Hooks m_hooks;
    Options m_opt;
    EditState m_state;
    QPushButton *m_buttons[5] = {};
    FocusReturn *m_applyFocus = nullptr; // where a clicked "Uygula" leaves the focus
    QHash<QObject *, QWidget *> m_owner; // field or list for each watched widget
    QHash<QWidget *, QPair<QPointer<QWidget>, QPointer<QWidget>>> m_neighbours;
    QSet<QWidget *> m_deleteEdits, m_deleteDeletes;
    bool m_justSelected = false;
};

// Helpers for the look every scheme window shares.
QLabel *headingBand(const QString &text, QWidget *parent);
QLabel *listHeading(const QString &text, QWidget *parent);
QLabel *fieldLabel(const QString &text, QWidget *parent);

} // namespace pdks
