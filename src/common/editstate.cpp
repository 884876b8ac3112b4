/*
 * Holds the button table and the flag transitions of a record-editing window. Each step changes
 * the new and selected flags, the key, and the loading and change flags. Buttons then go through
 * setButtons, which stores them and calls the observer given to onButtons. A save runs
 * applyStarts, applied, applyChoosesAgain and applyEnds in that order; a delete runs removeStarts,
 * then kept or removed.
 */
#include "common/editstate.h"

namespace pdks {

namespace {
// The member of each button, in EditButton order.
bool ButtonStates::*const MEMBERS[] = {&ButtonStates::ekle, &ButtonStates::sil,
                                       &ButtonStates::uygula, &ButtonStates::tamam,
                                       &ButtonStates::cikis};
} // namespace

// MEMBERS is indexed by the enum value, so EditButton's order must match the table; Cikis is 4,
// the last member.
bool ButtonStates::at(EditButton b) const
{
    return this->*MEMBERS[int(b)];
}

void ButtonStates::set(EditButton b, bool on)
{
    this->*MEMBERS[int(b)] = on;
}

ButtonStates EditState::states(Buttons m)
{
    // Each brace list fills ekle, sil, uygula, tamam, cikis in that order; {} leaves all five
    // false.
    switch (m) {
    case Buttons::Browsing:
    case Buttons::Saved:
    case Buttons::Deleted:
    case Buttons::Cancelled:
        return {true, false, false, true, true};
    case Buttons::Adding:
    case Buttons::CheckFailed:
        return {false, false, true, true, true};
    case Buttons::Editing:
    case Buttons::Kept:
        return {true, true, true, true, true};
    case Buttons::Working:
        return {true, false, false, false, false};
    case Buttons::Deleting:
        return {};
    case Buttons::Moved:
        return {true, true, false, true, true};
    case Buttons::LeaveOnly:
        return {false, false, false, false, true};
    }
    // Reached only for a value outside the enum.
    return {};
}

EditState::EditState()
    : EditState(Rules())
{
}

EditState::EditState(Rules rules)
    : m_rules(rules)
{
}

void EditState::onButtons(std::function<void(const ButtonStates &)> show)
{
    m_show = std::move(show);
}

EditState::Mode EditState::mode() const
{
    // m_new wins over m_selected.
    if (m_new)
        return Mode::Adding;
    if (m_selected)
        return Mode::Editing;
    return Mode::Browsing;
}

void EditState::setButtons(const ButtonStates &s)
{
    m_buttons = s;
    if (m_show)
        m_show(m_buttons);
}

void EditState::enable(EditButton b, bool on)
{
    ButtonStates s = m_buttons;
    s.set(b, on);
    setButtons(s);
}

void EditState::fieldChanged()
{
    m_changed = true;
    // The change flag is set even while a record loads. Uygula is enabled only outside loading and
    // browsing, so loading a chosen record does not turn it on, and loaded() then clears the flag.
    if (m_rules.changeEnablesApply && !m_loading && mode() != Mode::Browsing)
        enable(EditButton::Uygula, true);
}

void EditState::emptied()
{
    if (m_rules.emptyingIsChange)
        m_changed = true;
}

void EditState::browse(Buttons moment)
{
    m_new = m_selected = false;
    m_key = 0;
    setButtons(moment);
}

void EditState::dropChoice()
{
    m_selected = false;
    m_key = 0;
}

void EditState::choose(qint64 key)
{
    m_new = false;
    m_selected = true;
    setButtons(Buttons::Editing);
    m_key = key;
    // Stays true until loaded(), which keeps fieldChanged from enabling Uygula during the load.
    m_loading = true;
}

void EditState::loaded()
{
    m_loading = false;
    m_changed = false;
}

void EditState::add()
{
    m_new = true;
    m_selected = false;
    setButtons(Buttons::Adding);
    m_key = 0;
}

void EditState::saved(qint64 key)
{
    m_key = key;
    m_new = false;
}

void EditState::refused(std::optional<ButtonStates> buttons)
{
    setButtons(buttons ? *buttons : states(Buttons::CheckFailed));
}

bool EditState::applyStarts()
{
    // While the save runs, every button but Ekle is off.
    setButtons(Buttons::Working);
    // Browsing with a record still shown happens only after a kept delete
    // that cleared the flags; that record is saved.
    if (mode() == Mode::Browsing && m_key == 0) {
        setButtons(Buttons::Browsing);
        return false;
    }
    return true;
}

void EditState::applied()
{
    m_selected = false;
    // With AfterApply::Editing the saved buttons show at once; with Saved they wait for applyEnds,
    // and with Unchosen for applyChoosesAgain.
    if (m_rules.afterApply == AfterApply::Editing)
        setButtons(Buttons::Saved);
}

bool EditState::applyChoosesAgain()
{
    if (m_rules.afterApply != AfterApply::Unchosen)
        return true;
    m_key = 0;
    setButtons(Buttons::Saved);
    return false;
}

void EditState::applyEnds()
{
    if (m_rules.afterApply == AfterApply::Saved)
        setButtons(Buttons::Saved);
}

void EditState::removeStarts()
{
    if (m_rules.deleteClearsFlags)
        m_new = m_selected = false;
    setButtons(Buttons::Deleting);
}

void EditState::kept(std::optional<ButtonStates> buttons)
{
    setButtons(buttons ? *buttons : states(Buttons::Kept));
}

void EditState::removed()
{
    // The buttons are left as they are; the caller sets them.
    m_key = 0;
    m_new = m_selected = false;
}

void EditState::closed()
{
    // The key and the buttons are not reset here.
    m_changed = false;
    m_new = m_selected = false;
}

} // namespace pdks
