#pragma once

#include <functional>

class QWidget;

namespace pdks {

// Child windows are shown in the main window's MDI area when it has set a
// host, else as top-level windows; subsystem windows need not know the main window.
void setChildHost(std::function<void(QWidget *)> host);
void showChild(QWidget *window);

} // namespace pdks
