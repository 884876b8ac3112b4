/*
 * Drives windows in tests the way a person would: it answers modal boxes, types into the focused
 * widget, clicks and drags in line edits at character positions, and samples widget colours.
 * ModalAnswerer polls every 10 ms for the active modal widget and answers it. QueuedAnswers
 * installs its own box answerer for its lifetime, so boxes are never shown. The click and drag
 * helpers find pixel positions by probing QLineEdit::cursorPositionAt along the box's middle row,
 * so they follow the text and font actually drawn.
 */
#include "windowtest.h"

#include "common/ui/widgets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace pdks::test {

ModalAnswerer::ModalAnswerer(QMessageBox::StandardButton answer, int timeoutMs, int count)
{
    m_elapsed.start();
    // The active window is taken now, before the action that opens the box.
    m_under = QApplication::activeWindow();
    m_timer.setInterval(10);
    // The lambda captures by value, so answer, timeoutMs and count stay valid after the
    // constructor returns. A message box is answered by clicking its button if it has one;
    // otherwise done(answer) closes it with that code. Other dialogs are rejected only when the
    // answer is Cancel. The timeout counts from construction and is checked on every tick where no
    // box was handled.
    connect(&m_timer, &QTimer::timeout, this, [=, this] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            m_texts << box->text();
            m_titles << box->windowTitle();
            m_owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            if (auto *b = box->button(answer))
                b->click();
            else
                box->done(answer);
            // Queued with zero delay so it runs after the box has closed. It reactivates the
            // earlier window only if it is still shown and nothing else became active.
            if (m_under)
                QTimer::singleShot(0, m_under, [w = m_under] {
                    if (w && w->isVisible() && !QApplication::activeWindow())
                        w->activateWindow();
                });
            if (m_texts.size() >= count)
                m_timer.stop();
        } else if (auto *dlg = qobject_cast<QDialog *>(w); dlg && answer == QMessageBox::Cancel) {
            dlg->reject();
        } else if (m_elapsed.elapsed() > timeoutMs) {
            m_timer.stop(); // never hang the run
        }
    });
    m_timer.start();
}

QueuedAnswers::QueuedAnswers(std::initializer_list<QMessageBox::StandardButton> answers)
    : m_answers(answers)
{
    // With no answer left the test fails, but the box still returns the first of Cancel or No that
    // it offers, else Ok, so the program's code after the box can go on.
    setBoxAnswerer([this](const QString &text, const QString &title,
                          QMessageBox::StandardButtons buttons) {
        m_texts << text;
        m_titles << title;
        if (m_answers.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected box: ") + text), __FILE__, __LINE__);
            return buttons & QMessageBox::Cancel ? QMessageBox::Cancel
                   : buttons & QMessageBox::No   ? QMessageBox::No
                                                 : QMessageBox::Ok;
        }
        return m_answers.takeFirst();
    });
}

QueuedAnswers::~QueuedAnswers()
{
    setBoxAnswerer({});
}

QWidget *typeIntoFocused(const QString &text)
{
    QElapsedTimer waited;
    waited.start();
    // Events are processed at least once, then until some widget has the focus or a second has
    // passed. One more round lets queued work such as a select-all run before typing. If nothing
    // got the focus, nothing is typed and null is returned.
    do
        QCoreApplication::processEvents();
    while (!QApplication::focusWidget() && waited.elapsed() < 1000);
    QCoreApplication::processEvents();
    QWidget *w = QApplication::focusWidget();
    if (w)
        QTest::keyClicks(w, text);
    return w;
}

void installProgramWide()
{
    pressFocusedButtonsOnEnter();
    endTypingBeforeWindowKeys();
}

QSet<QRgb> groundColours(QWidget *w)
{
    // The whole window is grabbed, so the widget is seen with whatever its parents paint behind
    // it. Rows 3 px in from the top and bottom skip the frame, so a widget under 7 px high gives
    // an empty set.
    const QImage image = w->window()->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 3; y < w->height() - 3; ++y)
        colours.insert(image.pixel(w->mapTo(w->window(), QPoint(w->width() * 2 / 3, y))));
    return colours;
}

namespace {

// Inside the character at `place`, just left of the point where the nearest
// caret place turns from before it to after it; past the end of the text
// when `place` is -1.
QPoint placePoint(QLineEdit *box, int place)
{
    // Scans from the left for the first x whose caret position passes `place`; one pixel before it
    // lies inside that character. When no x passes it, such as a place at or past the text's end,
    // the point is 3 px from the right edge.
    const int y = box->height() / 2;
    if (place >= 0)
        for (int i = 0; i < box->width(); ++i)
            if (box->cursorPositionAt(QPoint(i, y)) > place)
                return {i - 1, y};
    return {box->width() - 3, y};
}

} // namespace

void clickPlace(QLineEdit *box, int place)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, placePoint(box, place));
}

void clickTimes(QLineEdit *box, int clicks, int place)
{
    // A negative count gives the focus as a window would, lets events run, then clicks once. Two
    // gives a first click on character 0. Any other count, 1 included, is a single click.
    if (clicks < 0) {
        box->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    if (clicks == 2) {
        clickPlace(box, 0);
        QCoreApplication::processEvents();
    }
    clickPlace(box, place);
}

namespace {

// The middle of the stretch of points where a click puts the caret at `caret`.
int caretX(QLineEdit *box, int caret, int y)
{
    // Every x along the row is probed. The caret's stretch runs from its first to its last hit,
    // and the middle of that stretch is returned; when no x gives that caret, the point is 3 px
    // from the right edge.
    int first = -1, last = -1;
    for (int x = 0; x < box->width(); ++x) {
        if (box->cursorPositionAt(QPoint(x, y)) != caret)
            continue;
        if (first < 0)
            first = x;
        last = x;
    }
    return first < 0 ? box->width() - 3 : (first + last) / 2;
}

void moveHeld(QLineEdit *box, QPoint at)
{
    // Sent directly, with the left button in the held-buttons state, so the box treats the move as
    // part of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), box->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    QCoreApplication::processEvents();
}

} // namespace

void dragAcross(QLineEdit *box, int from, int to)
{
    const int y = box->height() / 2;
    const QPoint start(caretX(box, from, y), y);
    // to + 1 is the caret just after the character at `to`, so the selection takes that character
    // in. The halfway move gives the box a point between start and end, as a moving hand would.
    const QPoint end(caretX(box, to + 1, y), y);
    QTest::mousePress(box, Qt::LeftButton, {}, start);
    QCoreApplication::processEvents();
    moveHeld(box, (start + end) / 2);
    moveHeld(box, end);
    QTest::mouseRelease(box, Qt::LeftButton, {}, end);
    QCoreApplication::processEvents();
}

void dragShortly(QLineEdit *box, int from, int to)
{
    const QPoint start = placePoint(box, from);
    // The first point past the middle of the character at `to`.
    const QPoint end = placePoint(box, to) + QPoint(1, 0);
    QTest::mousePress(box, Qt::LeftButton, {}, start);
    QCoreApplication::processEvents();
    moveHeld(box, end);
    QTest::mouseRelease(box, Qt::LeftButton, {}, end);
    QCoreApplication::processEvents();
}

void typeText(QWidget *w, const QString &text)
{
    // Key_unknown carrying the character as text lets letters outside ASCII, such as Turkish ones,
    // arrive as typed text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void typeKeys(QWidget *w, const QString &keys)
{
    // Each character goes through QTest's char overload, which derives the key code from the
    // character itself.
    for (QChar c : keys)
        QTest::keyClick(w, c.toLatin1());
}

} // namespace pdks::test
