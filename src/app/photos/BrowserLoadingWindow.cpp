/*
 * Runs a caller's step once per photo from inside a progress window, checking between steps
 * whether the user asked to stop.
 */
#include "app/photos/BrowserLoadingWindow.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace album {

BrowserLoadingWindow::BrowserLoadingWindow(int count, Step step, int startDelayMs, QWidget *parent)
    : JobWindow(QStringLiteral("正在加载"), QSize(360, 92), StopPolicy::AskToStopOrCancel, startDelayMs, parent),
      m_count(count),
      m_step(std::move(step)),
      m_bar(new QProgressBar(body()))
{
    setObjectName(QStringLiteral("TForm55"));
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, m_count);
    m_bar->setValue(0);
    m_bar->setFixedHeight(20);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 12, 20, 12);
    layout->addWidget(m_bar);
}

void BrowserLoadingWindow::startJob()
{
    // The stop request is read before each step, so a step once begun is completed. With a count
    // of zero the job ends at once.
    for (int i = 0; i < m_count && !stopRequested(); ++i) {
        m_step(i);
        // i is the photo just finished, so i + 1 is the number done, and the last step fills the
        // bar.
        reportProgress(m_bar, i + 1, m_count);
    }
    endJob();
}

}  // namespace album
