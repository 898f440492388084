/*
 * Runs an external converter on an album file through a shell batch file and keeps a cycling bar
 * on screen until it is over. startJob() writes and launches the batch, then a timer calls tick(),
 * which watches both the process list and the shell held in m_process. Each way out goes through
 * finish(), which records the result and ends the job before it shows a failure message.
 */
#include "app/production/TranscodingWindow.h"

#include "core/platform/Notifier.h"
#include "core/platform/ProcessList.h"
#include "core/production/Transcoding.h"
#include "core/project/WorkingPaths.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace album {

TranscodingWindow::TranscodingWindow(const WorkingPaths &paths, const QString &album, QSize frameSize,
                                     const QString &target, long long overallMaximum, Notifier &notifier,
                                     QWidget *parent)
    : TranscodingWindow(paths, album, frameSize, target, overallMaximum, notifier, Timings{}, parent)
{
}

TranscodingWindow::TranscodingWindow(const WorkingPaths &paths, const QString &album, QSize frameSize,
                                     const QString &target, long long overallMaximum, Notifier &notifier,
                                     Timings timings, QWidget *parent)
    // The converter runs on while the window shows: Escape and the close
    // mark do nothing, the window waits for it.
    : JobWindow(QStringLiteral("正在转码"), QSize(520, 190), StopPolicy::IgnoreWhileRunning, timings.startDelayMs,
                parent),
      m_programFolder(paths.programFolder()),
      m_album(album),
      m_frameSize(frameSize),
      m_target(target),
      m_output(TranscodedOutputPath(album, target)),
      m_batchFile(paths.transcodeBatchFile()),
      m_overallMaximum(overallMaximum),
      m_notifier(notifier),
      m_timings(timings),
      m_tickTimer(new QTimer(this)),
      m_bar(new QProgressBar(body()))
{
    setObjectName(QStringLiteral("TForm56"));
    auto *text = new QLabel(QStringLiteral("耐心等待一会，正在转码中，即将完成"), body());
    text->setAlignment(Qt::AlignCenter);
    QFont font = text->font();
    font.setPixelSize(15);
    text->setFont(font);
    // A provisional range; startJob() replaces it with one derived from m_overallMaximum.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(18);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(30, 18, 30, 24);
    layout->addWidget(text, 1);
    layout->addWidget(m_bar);

    m_tickTimer->setInterval(m_timings.tickMs);
    connect(m_tickTimer, &QTimer::timeout, this, &TranscodingWindow::tick);
    // Standard error stays apart from normal output, so tick() can quote it alone as the reason of
    // a failure.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

void TranscodingWindow::startJob()
{
    // QProgressBar takes an int, so the long long maximum is capped at 1000000000 before the cast.
    m_bar->setRange(0, int(std::min<long long>(TranscodingBarMaximum(m_overallMaximum), 1000000000LL)));
    m_bar->setValue(0);
    QString error;
    const QString line = TranscodingBatchLine(m_programFolder, m_album, m_frameSize, m_output);
    // Without a batch file there is nothing to run, so the job ends here with neither shell nor
    // timer started.
    if (!WriteTranscodingBatch(m_batchFile, line, &error)) {
        finish(error);
        return;
    }
    // The batch file runs without a terminal.
    m_process.start(QStringLiteral("/bin/sh"), {m_batchFile});
    // QProcess::start() does not wait for the shell, so a shell that fails to start is noticed by
    // tick(), as a process that is not running.
    m_tickTimer->start();
}

void TranscodingWindow::tick()
{
    // The bar wraps one short of its end: with a maximum of 100 it goes 98, 99, 0. Only finish()
    // fills it.
    m_bar->setValue(m_bar->value() + 1 >= m_bar->maximum() ? 0 : m_bar->value() + 1);
    const bool running = IsProcessRunning(QLatin1String(kConverterName));
    if (running) {
        m_seen = true;
        return;
    }
    if (m_process.state() != QProcess::NotRunning) {
        // The shell has not started the converter yet (or is ending).
        m_waitedMs += m_timings.tickMs;
        // Time is counted in ticks while the shell lives and the converter is not listed; by
        // default 150 ticks of 100 ms reach the limit of 15000. Once the converter has been seen
        // the limit no longer applies, so a shell that is slow to end is not killed.
        if (!m_seen && m_waitedMs >= m_timings.appearLimitMs) {
            m_process.kill();
            m_process.waitForFinished(1000);
            finish(QStringLiteral("转码程序没有启动：") + m_programFolder + QLatin1String(kConverterName));
        }
        return;
    }
    // The converter has ended: its exit code tells how.
    if (m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0 && QFileInfo::exists(m_output)) {
        finish(QString());
        return;
    }
    // Also reached when the exit code is 0 but the output file does not exist. If nothing was
    // written to standard error, QProcess's own error text is used.
    QString reason = QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed();
    if (reason.isEmpty())
        reason = m_process.errorString();
    finish(QStringLiteral("转码失败：") + QFileInfo(m_output).fileName() + QStringLiteral("\n") + reason);
}

void TranscodingWindow::finish(const QString &failure)
{
    // Stopped first, so that no later tick can finish the job a second time.
    m_tickTimer->stop();
    m_bar->setValue(m_bar->maximum());
    // Set before endJob(), so code that runs as the job ends already reads the right result from
    // succeeded().
    m_succeeded = failure.isEmpty();
    endJob();
    if (!failure.isEmpty())
        m_notifier.MessageBox(failure);
}

}  // namespace album
