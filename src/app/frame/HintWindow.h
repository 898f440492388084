#pragma once

#include "app/frame/FadingWindow.h"

#include <QSize>

#include <functional>

class QLabel;

namespace album {

// The fading hint window "提示窗口": one line of white 宋体 12 pixels on the
// hint colour, shown after a delay below the pointer, held, then faded out.
class HintWindow : public FadingWindow {
    Q_OBJECT
public:
    explicit HintWindow(Timings timings = {}, QWidget *parent = nullptr);

    // Restarts the cycle from hidden with `text`.
    void ShowFadingHint(const QString &text);
    // Fades out at once; a hint still waiting for its delay never shows.
    void DismissFadingHint();

    QString text() const;
    QLabel *label() const { return m_label; }

    // The screen size the window keeps inside (default: the primary screen's).
    void setScreenSource(std::function<QSize()> screen);

protected:
    QPoint fadeInPosition(QPoint pointer) const override;

private:
    QLabel *m_label;
    std::function<QSize()> m_screen;
};

}  // namespace album
