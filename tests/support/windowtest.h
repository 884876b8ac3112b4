#pragma once

// What window tests add to testenv.h: the application object, an answerer for
// modal message boxes, and typing of Turkish text.

#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QRgb>
#include <QSet>
#include <QStringList>
#include <QTimer>

class QLineEdit;
class QWidget;

namespace pdks::test {

// Answers the next modal message box (or any modal dialog) with the given
// button, keeping its text. Create it before the action that opens the box.
// The window that was active before the box is made active again afterwards,
// as a window manager does (the offscreen platform has none).
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer, int timeoutMs = 5000, int count = 1);
    QString text() const { return m_texts.isEmpty() ? QString() : m_texts.last(); }
    QString title() const { return m_titles.isEmpty() ? QString() : m_titles.last(); }
    QStringList texts() const { return m_texts; }
    int answered() const { return m_texts.size(); }
    // The window the last box belonged to (the one it was shown over).
    QWidget *owner() const { return m_owner; }

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    QPointer<QWidget> m_under; // the window active before the box
    QPointer<QWidget> m_owner;
    QStringList m_texts, m_titles;
};

// Answers the program's boxes (showMessage, ask) from a queue without showing
// them, keeping each box's text and title. A box with no answer left fails the
// test at once. At its end the boxes are shown again.
class QueuedAnswers
{
public:
    QueuedAnswers(std::initializer_list<QMessageBox::StandardButton> answers = {});
    ~QueuedAnswers();
    QStringList texts() const { return m_texts; }
    QStringList titles() const { return m_titles; }
    int left() const { return int(m_answers.size()); }

private:
    QList<QMessageBox::StandardButton> m_answers;
    QStringList m_texts, m_titles;
};

// Types the text the way a keyboard does: into whatever widget has the focus,
// after the events that a person's pause lets run (a window's activation, a
// queued select-all). Returns the widget typed into.
QWidget *typeIntoFocused(const QString &text);

// What the program sets up on its application object for every window (Enter
// on a focused button, a date typed taken before a window's key acts); window
// tests run with it as the program does.
void installProgramWide();

// The colours of a widget's ground as its window shows it: a column of
// pixels two thirds across it, inside its frame.
QSet<QRgb> groundColours(QWidget *w);

// Clicks a text box as a mouse user does: on the character at `place` (from
// 0), or past the end of its text when `place` is -1.
void clickPlace(QLineEdit *box, int place);
// Clicks a box once or twice, the last click on `place`: with two, the first
// (on its first character) gives it the focus and the second lands where the
// clerk looks. With -1 the box gets the focus as a window gives it (a box a
// window opens with, or a message hands back), then one click lands.
void clickTimes(QLineEdit *box, int clicks, int place);
// Drags across a text box as a mouse user does: pressed on the character at
// `from`, moved and released just past the character at `to`, with the
// events a hand's pace lets run in between.
void dragAcross(QLineEdit *box, int from, int to);
// A drag shorter than the toolkit's drag distance: pressed inside the
// character at `from`, released just past the middle of the character at
// `to`, with one move between.
void dragShortly(QLineEdit *box, int from, int to);

// Types each character as a key press and release carrying that text
// (QTest::keyClicks takes ASCII only).
void typeText(QWidget *w, const QString &text);

// Types each ASCII character as its key (Key_0, Key_A, ...), as filters that
// look at the key rather than its text expect.
void typeKeys(QWidget *w, const QString &keys);

} // namespace pdks::test

#define PDKS_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        pdks::test::initTestProcess();                                                             \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        pdks::test::installProgramWide();                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
