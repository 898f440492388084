#pragma once

#include "app/common/JobWindow.h"

#include <functional>

class QProgressBar;

namespace album {

// "正在加载" (TForm55): shown while the photo browser renders its
// thumbnails. A while after it shows it runs one step per photo, advancing
// its bar and letting pending events through after each, then closes by
// itself. Escape or the close mark end it after the photo in hand; before
// the first photo they close it at once.
class BrowserLoadingWindow : public JobWindow {
    Q_OBJECT
public:
    using Step = std::function<void(int index)>;

    BrowserLoadingWindow(int count, Step step, int startDelayMs, QWidget *parent = nullptr);

    QProgressBar *progressBar() const { return m_bar; }

private:
    void startJob() override;

    int m_count;
    Step m_step;
    QProgressBar *m_bar;
};

}  // namespace album
