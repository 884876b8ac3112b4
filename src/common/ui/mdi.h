#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <type_traits>
#include <utility>

namespace pdks {

// The one open window of a kind that opens only once (a class serving
// several kinds, such as the ledgers, keeps one for each kind). `get` hands
// out the open window or makes one; `mark` and `unmark` are for a window that
// counts as open from its construction on (see OpenOnceWindow).
template <class W> class OpenOnce
{
public:
    static W *instance(int kind = 0) { return static_cast<W *>(slot(kind).data()); }
    template <class Make> static W *get(Make make, int kind = 0)
    {
        if (!slot(kind))
            slot(kind) = make();
        return instance(kind);
    }
    static W *get()
    {
        return get([] { return new W; });
    }
    static void mark(QWidget *w, int kind = 0) { slot(kind) = w; }
    static void unmark(const QWidget *w, int kind = 0)
    {
        if (slot(kind) == w)
            slot(kind) = nullptr;
    }

private:
    // The widget, not W: a window marks itself while W is not built yet.
    static QPointer<QWidget> &slot(int kind)
    {
        static std::map<int, QPointer<QWidget>> windows;
        return windows[kind];
    }
};

// Any argument that is no T (nor derived from one).
template <class A, class T>
concept NotA = !std::is_base_of_v<T, std::remove_cvref_t<A>>;

// The kind of window a class serving several kinds is built as.
struct WindowKind
{
    int value = 0;
};

// The base of a window of which one stands open: it counts as open from its
// construction until its destructor, the last one made winning. A second
// showView raises the open one instead of making another.
//
//   class frmX : public OpenOnceWindow<frmX> { ... };        // on QWidget
//   class frmY : public OpenOnceWindow<frmY, QDialog> { ... };
template <class W, class Base = QWidget> class OpenOnceWindow : public Base
{
public:
    // The open window, or null.
    static W *openInstance(int kind = 0) { return OpenOnce<W>::instance(kind); }
    // The open window, or a new one.
    static W *openOrMake() { return OpenOnce<W>::get(); }
    // Opens the window, or brings the open one to the front (showOrRaise).
    static W *showView();

protected:
    // The base's own arguments; never a window, so the class stays uncopyable.
    template <NotA<OpenOnceWindow>... Args>
    explicit OpenOnceWindow(Args &&...args)
        : OpenOnceWindow(WindowKind{}, std::forward<Args>(args)...)
    {
    }
    template <class... Args>
    explicit OpenOnceWindow(WindowKind kind, Args &&...args)
        : Base(std::forward<Args>(args)...)
        , m_kind(kind.value)
    {
        OpenOnce<W>::mark(this, m_kind);
    }
    ~OpenOnceWindow() override { release(); }
    // The window no longer counts as open (it is closing for good).
    void release() { OpenOnce<W>::unmark(this, m_kind); }

private:
    int m_kind;
};

// Child windows are shown in the main window's MDI area when it has set a
// host, else as top-level windows; subsystem windows need not know the main window.
void setChildHost(std::function<void(QWidget *)> host);
void showChild(QWidget *window);

// Gives a shown window the keyboard: back to the control it last had, else its
// first usable control. A bare window takes no keys itself, so focusing it
// would leave every key unheard until a click or Tab.
void focusWindow(QWidget *window);

// Shows a window as a child of the main window, at its top left corner
// without minimise and maximise buttons; an open one comes to the front.
// Either way the window gets the keyboard (focusWindow).
void showOrRaise(QWidget *window);

// Closes the window, or the MDI sub-window that holds it.
void closeWindow(QWidget *window);

// Opens the one window of the kind, or brings the open one to the front.
template <class W> W *showOnce()
{
    W *w = OpenOnce<W>::get();
    showOrRaise(w);
    return w;
}

template <class W, class Base> W *OpenOnceWindow<W, Base>::showView()
{
    return showOnce<W>();
}

// Twips to pixels (15 a pixel), for sizes given in twips.
int twips(int t);

} // namespace pdks
