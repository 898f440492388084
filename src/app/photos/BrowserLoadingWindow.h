#pragma once

#include "app/frame/SkinnedDialog.h"

#include <functional>

class QProgressBar;
class QTimer;

namespace album {

// "正在加载" (TForm55): shown while the photo browser renders its
// thumbnails. A while after it shows it runs one step per photo, advancing
// its bar and letting pending events through after each, then closes by
// itself. Escape or the close mark end it after the photo in hand.
class BrowserLoadingWindow : public SkinnedDialog {
    Q_OBJECT
public:
    using Step = std::function<void(int index)>;

    BrowserLoadingWindow(int count, Step step, int startDelayMs, QWidget *parent = nullptr);

    QProgressBar *progressBar() const { return m_bar; }
    QTimer *startTimer() const { return m_startTimer; }
    bool stopRequested() const { return m_stopRequested; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void run();

    int m_count;
    Step m_step;
    QProgressBar *m_bar;
    QTimer *m_startTimer;
    bool m_started = false;
    bool m_running = false;
    bool m_stopRequested = false;
};

}  // namespace album
