#pragma once

#include <QObject>
#include <QTimer>

namespace album {

// The intervals of a fade cycle: the wait before fading in, one fade step,
// and how long the window holds at full opacity.
struct FadeTimings {
    int delayMs = 2000;
    int stepMs = 1;
    int holdMs = 2000;
};

// The fade cycle of the hint and tile information windows: after a delay the
// window fades in, holds, fades out and closes. The cycle counts the opacity
// (0..255) and drives the window through its signals; the window only places,
// shows, hides and sets its opacity.
//
// start():   both timers stop, the fade-out interval becomes the hold time,
//            the window hides, opacity 0, counter 0, and the fade-in timer
//            starts with the delay.
// fade-in:   every tick asks the window to place and show itself, sets the
//            fade-in interval to one step and counts up by 10; once the
//            counter exceeds 254 it stops at 255 (opacity 1) and the fade-out
//            timer starts with the hold time.
// fade-out:  every tick sets the fade-out interval to one step and counts down
//            by 10; once below 0 it stops at 0 and the window hides.
// dismiss(): fading in stops and the window fades out from 255 at once. A
//            window that was never shown stays hidden: only fade-in shows.
// stop():    fading in and out stop, the counter is 255 (opacity 1) and the
//            window hides at once.
class FadeCycle : public QObject {
    Q_OBJECT
public:
    using Timings = FadeTimings;

    explicit FadeCycle(Timings timings = {}, QObject *parent = nullptr);

    void start();
    void dismiss();
    void stop();

    // One tick of each timer, as the timers run them.
    void fadeInTick();
    void fadeOutTick();

    int counter() const { return m_counter; }
    qreal opacity() const;
    bool isFadingIn() const { return m_fadeIn.isActive(); }
    bool isFadingOut() const { return m_fadeOut.isActive(); }
    bool isRunning() const { return isFadingIn() || isFadingOut(); }
    int fadeInInterval() const { return m_fadeIn.interval(); }
    int fadeOutInterval() const { return m_fadeOut.interval(); }
    const Timings &timings() const { return m_timings; }

Q_SIGNALS:
    // A fade-in tick: the window places itself and shows (without activating).
    void showRequested();
    void hideRequested();
    void opacityChanged(qreal opacity);

private:
    void setCounter(int counter);

    Timings m_timings;
    QTimer m_fadeIn;
    QTimer m_fadeOut;
    int m_counter = 0;
};

}  // namespace album
