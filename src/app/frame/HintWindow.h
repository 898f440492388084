#pragma once

#include <QWidget>

#include <functional>

namespace album {

struct FadeTimings {
    int delayMs = 2000;
    int stepMs = 1;
    int holdMs = 2000;
};

// Placeholder until the fading hint lands.
class HintWindow : public QWidget {
    Q_OBJECT
public:
    using Timings = FadeTimings;
    explicit HintWindow(Timings timings = Timings(), QWidget *parent = nullptr) : QWidget(parent) { Q_UNUSED(timings); }
    void ShowFadingHint(const QString &text) { m_text = text; }
    void DismissFadingHint() {}
    QString text() const { return m_text; }

private:
    QString m_text;
};

inline void attachHoverHint(QWidget *, HintWindow *, const QString &) {}

}  // namespace album
