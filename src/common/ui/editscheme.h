#pragma once

// The record-editing scheme shared by the definition and entry windows: a list
// of records, the fields of the chosen one, the hidden key, the five buttons
// with their enabled states, the leave and delete questions, the key handler
// TUSBUL, the focus colour and the window's own unsaved-change state.
//
// A window builds its controls, then creates one EditScheme with its list, its
// fields in order and its hooks (the record work itself lives in logic
// classes), places buttonBar() (or the single buttons) and calls start().

#include "common/keys.h"
#include "common/util.h"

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
class QTabWidget;
class QWidget;

namespace pdks {

enum class EditButton { Ekle, Sil, Uygula, Tamam, Cikis };

// Enabled state of the five buttons.
struct ButtonStates
{
    bool ekle = false, sil = false, uygula = false, tamam = false, cikis = false;
    bool operator==(const ButtonStates &) const = default;
};

class EditScheme : public QObject
{
    Q_OBJECT
public:
    // The editing state follows from the new-record and record-selected flags.
    enum class Mode { Browsing, Adding, Editing };

    // The named moments of the button table.
    enum class Buttons {
        Browsing,    // 1 0 0 1 1
        Adding,      // 0 0 1 1 1
        Editing,     // 1 1 1 1 1
        Working,     // 1 0 0 0 0
        Deleting,    // 0 0 0 0 0
        CheckFailed, // 0 0 1 1 1
        Saved,       // 1 0 0 1 1
        Kept,        // 1 1 1 1 1
        Deleted,     // 1 0 0 1 1
        Cancelled,   // 1 0 0 1 1
        Moved,       // 1 1 0 1 1: other records shown, none chosen yet
        LeaveOnly,   // 0 0 0 0 1: nothing left to edit
    };
    static ButtonStates states(Buttons moment);

    // Where the Delete key deletes the record.
    enum class DeleteKey { ListOnly, AnyField };
    // Keys TUSBUL leaves to the control: Basic = Left, Right, Delete, Home,
    // End; Variant = Left and Right only.
    enum class KeptKeys { Basic, Variant };
    enum class FocusColour { None, WhileFocused, Sticky };
    // After a successful "Uygula": Saved = buttons as saved and the focus in
    // the first field; Editing = the reloaded record's state (all five
    // enabled), the focus left where it was; Unchosen = buttons as saved, no
    // record chosen in the refilled list and the focus on "Ekle".
    enum class AfterApply { Saved, Editing, Unchosen };

    struct Options
    {
        bool keys = true; // TUSBUL handles the keys of the fields and the list
        DeleteKey deleteKey = DeleteKey::ListOnly;
        KeptKeys keptKeys = KeptKeys::Basic;
        FocusColour focusColour = FocusColour::None;
        AfterApply afterApply = AfterApply::Saved;
        bool askOnLeave = true;     // "Çıkış" asks when there are unsaved changes
        QTabWidget *tabs = nullptr; // F3 and F4 step through its tabs
        bool selectOnFocus = true;  // a coloured field selects its text on focus
        bool sortList = true;       // false: the list keeps the order of the rows hook
        // "Sil" clears both flags as it starts, whatever the answer; a kept
        // record then stays shown, and "Uygula" still saves it.
        bool deleteClearsFlags = false;
        // Emptying the fields ("Ekle", a delete) is a change by itself; false:
        // only where a field's own change signal says so.
        bool emptyingIsChange = true;
        // A field's change enables "Uygula" while adding or editing.
        bool changeEnablesApply = false;
        bool focusAfterDelete = true; // the first field gets the focus after a delete
        bool tamamAfterDelete = true; // "Tamam" stays enabled after a delete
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
        UserMessage message;
        std::optional<ButtonStates> buttons;
    };

    struct Hooks
    {
        // The list's rows (live ones only); shown in Turkish order of the name.
        std::function<QList<KeyedRow>()> rows;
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
    Mode mode() const;
    bool isNewRecord() const { return m_new; }           // the window's ...YENIKAYIT
    bool isRecordSelected() const { return m_selected; } // the window's ...KAYITSECILI
    bool hasChanges() const { return m_changed; }        // this window's DEGISIKLIKVAR
    qint64 currentKey() const { return m_key; }          // the hidden key box
    bool isLoading() const { return m_loading; }         // the load hook is filling the fields
    ButtonStates buttonStates() const;
    void setButtons(Buttons moment);
    void setButtons(const ButtonStates &s);
    void markChanged() { m_changed = true; }
    void setChanged(bool changed) { m_changed = changed; }

    // List work: refill (keeps no selection) and select a record as a click
    // does; false when the list does not hold the key.
    void refillList();
    bool selectRecord(qint64 key);

    // Fields: the first, focusing one (switching to its tab), the neighbours
    // TUSBUL uses (default: the next and previous shown field of the order),
    // widgets whose changes also count, and fields in which Delete edits the
    // text or deletes the record whatever the DeleteKey switch says.
    QWidget *firstField() const;
    void focusField(QWidget *field);
    void setNeighbours(QWidget *field, QWidget *down, QWidget *up);
    void watch(QWidget *widget);
    void setDeleteKeyEditsText(QWidget *field);
    void setDeleteKeyDeletes(QWidget *field);

    QListWidget *list() const { return m_list; }
    QWidget *window() const { return m_window; }

    static const QColor focusColour; // light yellow (255, 255, 192)

    // Closes the window, or the MDI sub-window that holds it.
    static void closeWindow(QWidget *window);

signals:
    void recordLoaded(qint64 key);
    void recordSaved(qint64 key);
    void recordDeleted(qint64 key);
    void unloaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadRow(int row);
    void unselect();
    void loadKey(qint64 key);
    bool runSave();
    void closeNow();
    void registerWidget(QWidget *w, QWidget *owner);
    void trackChanges(QWidget *w);
    QWidget *neighbour(QWidget *field, int step) const;
    QWidget *ownerOf(QObject *o) const;
    bool handleKey(QWidget *owner, QKeyEvent *ke);
    void colour(QWidget *field, bool focused);
    void showError(const std::exception &e);
    bool guard(EditButton b) const;

    QWidget *m_window;
    QListWidget *m_list;
    QList<QWidget *> m_fields;
    Hooks m_hooks;
    Options m_opt;
    QPushButton *m_buttons[5] = {};
    QHash<QObject *, QWidget *> m_owner; // field or list for each watched widget
    QHash<QWidget *, QPair<QPointer<QWidget>, QPointer<QWidget>>> m_neighbours;
    QSet<QWidget *> m_deleteEdits, m_deleteDeletes;
    bool m_new = false;
    bool m_selected = false;
    bool m_changed = false;
    bool m_loading = false;
    bool m_justSelected = false;
    qint64 m_key = 0;
};

// Helpers for the look every scheme window shares.
int twips(int t); // twips to pixels (15 a pixel)
QLabel *headingBand(const QString &text, QWidget *parent);
QLabel *listHeading(const QString &text, QWidget *parent);
QLabel *fieldLabel(const QString &text, QWidget *parent);
// Shows a scheme window as a child of the main window, at its top left corner
// without minimise and maximise buttons; an open one comes to the front.
// Either way the window gets the keyboard (focusWindow).
void showOrRaise(QWidget *window);

} // namespace pdks
