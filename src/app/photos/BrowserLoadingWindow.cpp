#include "app/photos/BrowserLoadingWindow.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace album {

BrowserLoadingWindow::BrowserLoadingWindow(int count, Step step, int startDelayMs, QWidget *parent)
    : SkinnedDialog(QStringLiteral("正在加载"), QSize(360, 92), parent),
      m_count(count),
      m_step(std::move(step)),
      m_bar(new QProgressBar(body())),
      m_startTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm55"));
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, m_count);
    m_bar->setValue(0);
    m_bar->setFixedHeight(20);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 12, 20, 12);
    layout->addWidget(m_bar);
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(startDelayMs);
    connect(m_startTimer, &QTimer::timeout, this, &BrowserLoadingWindow::run);
}

void BrowserLoadingWindow::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    m_startTimer->start();
}

void BrowserLoadingWindow::run()
{
    m_running = true;
    for (int i = 0; i < m_count && !m_stopRequested; ++i) {
        m_step(i);
        m_bar->setValue(i + 1);
        QCoreApplication::processEvents();
    }
    m_running = false;
    accept();
}

void BrowserLoadingWindow::reject()
{
    m_stopRequested = true;
    if (!m_running) {
        m_startTimer->stop();
        SkinnedDialog::reject();
    }
}

}  // namespace album
