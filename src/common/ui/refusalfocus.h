#pragma once

// The window side of a refusal: the control its field names, and showing it.

#include "common/refusal.h"
#include "common/ui/widgets.h"

#include <QWidget>

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace pdks {

// The window's control for a refused field, from the window's table of its
// fields; nullptr when the table has none.
template <typename Field>
QWidget *
refusedControl(const Field &field,
               std::initializer_list<std::pair<std::type_identity_t<Field>, QWidget *>> controls)
{
    for (const auto &[f, control] : controls)
        if (f == field)
            return control;
    return nullptr;
}

// Shows the refusal's message, then sends the focus to its control.
template <typename Field>
void showRefusal(QWidget *window, const Refusal<Field> &refusal,
                 std::initializer_list<std::pair<std::type_identity_t<Field>, QWidget *>> controls)
{
    showMessage(window, refusal.message);
    if (QWidget *control = refusedControl(refusal.field, controls))
        control->setFocus();
}

// A refusal that names no control: its message only.
inline void showRefusal(QWidget *window, const Refusal<> &refusal)
{
    showMessage(window, refusal.message);
}

} // namespace pdks
