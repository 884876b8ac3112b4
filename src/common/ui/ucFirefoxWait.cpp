/*
 * Draws a 16-pixel ring of eight dots and animates it with a QTimer. Each timeout moves a counter
 * on, modulo eight, and calls drawFrame, which stores the frame, counts it and schedules a
 * repaint. paintEvent reads only the stored frame: it shades each dot by how far it lies behind
 * the frame's dot, or paints all of them one grey for the still frame. StopWait resets the
 * counter, so the next play starts from dot 1.
 */
#include "common/ui/ucFirefoxWait.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace pdks {

namespace {
constexpr int kSize = 16;
constexpr int kDots = 8;
const QColor kDarkest(65, 76, 88);
const QColor kLightest(154, 165, 177);
const QColor kStill(178, 178, 178);
} // namespace

ucFirefoxWait::ucFirefoxWait(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    m_defaultColor = palette().color(QPalette::Button);
    m_backColor = m_defaultColor;
    m_timer.setInterval(m_speed);
    connect(&m_timer, &QTimer::timeout, this, &ucFirefoxWait::tick);
    drawFrame(StillFrame);
}

ucFirefoxWait::~ucFirefoxWait()
{
    m_timer.stop();
}

void ucFirefoxWait::PlayWait()
{
    if (m_playing)
        return;
    m_playing = true;
    m_timer.setInterval(m_speed);
    m_timer.start();
}

void ucFirefoxWait::StopWait()
{
    if (!m_playing)
        return;
    m_playing = false;
    m_timer.stop();
    m_counter = 0;
    drawFrame(StillFrame);
}

void ucFirefoxWait::setAnimationSpeed(int ms)
{
    m_speed = ms;
    m_timer.setInterval(ms);
}

void ucFirefoxWait::setBackColor(const QColor &c)
{
    m_backColor = c.isValid() ? c : m_defaultColor;
    drawFrame(StillFrame);
}

void ucFirefoxWait::tick()
{
    m_counter = (m_counter + 1) % kDots;
    drawFrame(m_counter);
}

void ucFirefoxWait::drawFrame(int frame)
{
    m_shown = frame;
    ++m_drawn;
    update();
}

void ucFirefoxWait::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A layout's other size is undone, keeping the ring at its fixed geometry.
    if (e->size() != QSize(kSize, kSize))
        resize(kSize, kSize);
}

void ucFirefoxWait::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_backColor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double centre = kSize / 2.0;
    const double radius = 5.5;
    const double dot = 3.6;
    for (int i = 0; i < kDots; ++i) {
        // Dot 0 sits at twelve o'clock; the darkest dot is the frame's one, and
        // the dots behind it (anticlockwise) grow lighter.
        QColor c = kStill;
        if (m_shown != StillFrame) {
            // Frame 3 and dot 1 give (3-1+8)%8 = 2, so t = 2/7 of the way to the lightest colour;
            // dot 4 gives 7 and the lightest colour itself.
            const int behind = (m_shown - i + kDots) % kDots;
            const double t = behind / double(kDots - 1);
            c = QColor::fromRgbF(kDarkest.redF() + (kLightest.redF() - kDarkest.redF()) * t,
                                 kDarkest.greenF() + (kLightest.greenF() - kDarkest.greenF()) * t,
                                 kDarkest.blueF() + (kLightest.blueF() - kDarkest.blueF()) * t);
        }
        // The angle runs clockwise from twelve o'clock, as y grows downward: dot 2, at 90 degrees,
        // sits at (13.5, 8).
        const double a = i * 2.0 * M_PI / kDots;
        const QPointF at(centre + radius * std::sin(a), centre - radius * std::cos(a));
        p.setBrush(c);
        p.drawEllipse(at, dot / 2, dot / 2);
    }
}

} // namespace pdks
