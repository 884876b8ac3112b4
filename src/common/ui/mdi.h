#pragma once

#include <QPointer>
#include <functional>

class QWidget;

namespace pdks {

// The one open window of a kind that opens only once. `get` hands out the
// open window or makes one; a window that counts as open from its
// construction on marks itself there and unmarks itself in its destructor
// (the pointer would still be set while the window is being destroyed).
template <class W> class OpenOnce
{
public:
    static W *instance() { return slot().data(); }
    template <class Make> static W *get(Make make)
    {
        if (!slot())
            slot() = make();
        return slot().data();
    }
    static W *get()
    {
        return get([] { return new W; });
    }
    static void mark(W *w) { slot() = w; }
    static void unmark(const W *w)
    {
        if (slot() == w)
            slot() = nullptr;
    }

private:
    static QPointer<W> &slot()
    {
        static QPointer<W> w;
        return w;
    }
};

// Child windows are shown in the main window's MDI area when it has set a
// host, else as top-level windows; subsystem windows need not know the main window.
void setChildHost(std::function<void(QWidget *)> host);
void showChild(QWidget *window);

// Gives a shown window the keyboard: back to the control it last had, else its
// first usable control. A bare window takes no keys itself, so focusing it
// would leave every key unheard until a click or Tab.
void focusWindow(QWidget *window);

} // namespace pdks
