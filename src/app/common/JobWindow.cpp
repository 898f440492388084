/*
 * Takes a job window from its first show, through the timer, to the job's start and end. Flags
 * that only go from false to true decide what a close or stop request still does. Progress reports
 * process events, so reject() can run while startJob() is still on the stack.
 */
#include "app/common/JobWindow.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>

namespace album {

JobWindow::JobWindow(const QString &caption, QSize size, StopPolicy policy, int startDelayMs, QWidget *parent)
    : SkinnedDialog(caption, size, parent), m_policy(policy), m_startTimer(new QTimer(this))
{
    if (m_policy == StopPolicy::IgnoreWhileRunning)
        setCloseMarkCloses(false);
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(startDelayMs);
    connect(m_startTimer, &QTimer::timeout, this, &JobWindow::start);
}

void JobWindow::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    m_startTimer->start();
}

void JobWindow::start()
{
    if (m_started)
        return;
    // Set before startJob(), so a close request handled during the job takes the running-job path
    // in reject().
    m_started = true;
    startJob();
}

void JobWindow::endJob()
{
    m_ended = true;
    accept();
}

void JobWindow::reject()
{
    if (m_ended) {
        SkinnedDialog::reject();
        return;
    }
    switch (m_policy) {
    case StopPolicy::AskToStop:
        requestStop();
        return;
    case StopPolicy::AskToStopOrCancel:
        if (m_started) {
            requestStop();
            return;
        }
        // The job has not started, so stopping the timer is enough to keep it from running;
        // askJobToStop() is not called.
        m_stopRequested = true;
        m_startTimer->stop();
        SkinnedDialog::reject();
        return;
    case StopPolicy::IgnoreWhileRunning:
        return;
    }
}

void JobWindow::requestStop()
{
    if (m_ended || m_stopRequested)
        return;
    m_stopRequested = true;
    askJobToStop();
}

void JobWindow::showOnBar(QProgressBar *bar, long long done, long long total)
{
    // A progress bar counts in int; a longer count is shown to scale.
    const long long scale = total > 1000000000LL ? total / 1000000000LL + 1 : 1;
    // A total of 3,000,000,000 gives scale 4 and a maximum of 750,000,000.
    const int maximum = int(total / scale);
    if (bar->minimum() != 0 || bar->maximum() != maximum)
        bar->setRange(0, maximum);
    bar->setValue(int(done / scale));
}

void JobWindow::reportProgress(QProgressBar *bar, int done, int total)
{
    showOnBar(bar, done, total);
    Q_EMIT progressed(done, total);
    QCoreApplication::processEvents();
}

}  // namespace album
