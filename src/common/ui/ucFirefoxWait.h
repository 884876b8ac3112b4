#pragma once

// A small busy animation: a ring of eight dots in which the darkest dot
// circles clockwise, one step per tick of its timer.

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace pdks {

class ucFirefoxWait : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int AnimationSpeed READ AnimationSpeed WRITE setAnimationSpeed)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool IsPlaying READ IsPlaying WRITE setIsPlaying)
public:
    static constexpr int StillFrame = 8;

    explicit ucFirefoxWait(QWidget *parent = nullptr);
    ~ucFirefoxWait() override;

    void PlayWait();
    void StopWait();

    int AnimationSpeed() const { return m_speed; }
    void setAnimationSpeed(int ms);
    QColor BackColor() const { return m_backColor; }
    // An invalid colour stands for the default colour (the button face).
    void setBackColor(const QColor &c);
    bool IsPlaying() const { return m_playing; }
    // Only stores the value; PlayWait and StopWait start and stop the timer.
    void setIsPlaying(bool playing) { m_playing = playing; }

    // The frame on show: 0 to 7 while animating, StillFrame when still.
    int shownFrame() const { return m_shown; }
    // How many frames were drawn so far (each frame change, still frame included).
    int framesDrawn() const { return m_drawn; }
    bool timerRunning() const { return m_timer.isActive(); }
    int timerInterval() const { return m_timer.interval(); }

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void tick();
    void drawFrame(int frame);

    QTimer m_timer;
    int m_speed = 100;
    QColor m_defaultColor;
    QColor m_backColor;
    bool m_playing = false;
    int m_counter = 0;
    int m_shown = StillFrame;
    int m_drawn = 0;
};

} // namespace pdks
