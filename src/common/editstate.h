#pragma once

// The state of a record-editing window, without its widgets: the new-record
// and record-selected flags, the chosen record's key, the unsaved-change flag
// and the enabled state of the five buttons, with the steps that move them.
// The window binder (common/ui/editscheme) runs the steps and mirrors the
// buttons onto its push buttons.

#include <QtGlobal>

#include <functional>
#include <optional>

namespace pdks {

enum class EditButton { Ekle, Sil, Uygula, Tamam, Cikis };

// Enabled state of the five buttons.
struct ButtonStates
{
    bool ekle = false, sil = false, uygula = false, tamam = false, cikis = false;
    bool operator==(const ButtonStates &) const = default;
    bool at(EditButton b) const;
    void set(EditButton b, bool on);
};

class EditState
{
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

    // After a successful "Uygula": Saved = buttons as saved (the record
    // chosen again); Editing = the reloaded record's state (all five
    // enabled); Unchosen = buttons as saved, no record chosen.
    enum class AfterApply { Saved, Editing, Unchosen };

    struct Rules
    {
        AfterApply afterApply = AfterApply::Saved;
        bool askOnLeave = true; // "Çıkış" asks when there are unsaved changes
        // "Sil" clears both flags as it starts, whatever the answer; a kept
        // record then stays shown, and "Uygula" still saves it.
        bool deleteClearsFlags = false;
        // Emptying the fields ("Ekle", a delete) is a change by itself; false:
        // only where a field's own change signal says so.
        bool emptyingIsChange = true;
        // A field's change enables "Uygula" while adding or editing.
        bool changeEnablesApply = false;
    };

    EditState();
    explicit EditState(Rules rules);

    // Called with the new states whenever the buttons change.
    void onButtons(std::function<void(const ButtonStates &)> show);

    Mode mode() const;
    bool isNewRecord() const { return m_new; }
    bool isRecordSelected() const { return m_selected; }
    bool hasChanges() const { return m_changed; }
    qint64 currentKey() const { return m_key; }
    bool isLoading() const { return m_loading; }
    const Rules &rules() const { return m_rules; }

    const ButtonStates &buttons() const { return m_buttons; }
    bool allows(EditButton b) const { return m_buttons.at(b); }
    void setButtons(Buttons moment) { setButtons(states(moment)); }
    void setButtons(const ButtonStates &s);
    void enable(EditButton b, bool on);

    void markChanged() { m_changed = true; }
    void setChanged(bool changed) { m_changed = changed; }
    // A field changed (a signal of the control).
    void fieldChanged();
    // The fields were emptied ("Ekle", a delete).
    void emptied();

    // Browsing, no record chosen and none begun, the buttons at the moment given.
    void browse(Buttons moment);
    // Forgets the chosen record; a new record being typed stays.
    void dropChoice();
    // A record is chosen and its values are being loaded; loaded() ends that.
    void choose(qint64 key);
    void loaded();
    // "Ekle": a new record is begun.
    void add();

    // A save wrote the record under `key`; a refused save sets the buttons
    // given, else those of a failed check.
    void saved(qint64 key);
    void refused(std::optional<ButtonStates> buttons);

    // "Uygula" starts: false when there is nothing to save (browsing with no
    // record shown), the buttons back to browsing.
    bool applyStarts();
    // "Uygula" saved: the choice is dropped before the list is refilled.
    void applied();
    // After the refill: true when the saved record is chosen again.
    bool applyChoosesAgain();
    // The end of "Uygula" once the record is chosen again.
    void applyEnds();

    // "Sil" starts: the buttons off while it asks.
    void removeStarts();
    // The record stays: the buttons given, else "kept".
    void kept(std::optional<ButtonStates> buttons);
    // The record is gone: nothing chosen, nothing begun.
    void removed();

    // "Çıkış" asks before closing.
    bool asksOnLeave() const { return m_rules.askOnLeave && m_changed; }
    // The window closed: nothing begun, chosen or changed.
    void closed();

private:
    Rules m_rules;
    ButtonStates m_buttons;
    std::function<void(const ButtonStates &)> m_show;
    bool m_new = false;
    bool m_selected = false;
    bool m_changed = false;
    bool m_loading = false;
    qint64 m_key = 0;
};

} // namespace pdks
