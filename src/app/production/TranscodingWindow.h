#pragma once

#include "app/common/JobWindow.h"

#include <QProcess>
#include <QSize>

class QProgressBar;
class QTimer;

namespace album {

class Notifier;
class WorkingPaths;

// The waiting window "正在转码" (Lite): some seconds after it opens it writes
// the line that runs the program folder's converter into the work folder's
// "convert/convert1.bat", runs it without a
// terminal and keeps a bar running until the converter has ended. A
// converter that fails, or that never appears, is reported in the message
// box instead of keeping the window open.
class TranscodingWindow : public JobWindow {
    Q_OBJECT
public:
    struct Timings {
        int startDelayMs = 10000;  // before the converter starts
        int tickMs = 100;          // the running bar
        int appearLimitMs = 15000; // longest wait for the converter's process to show
    };

    TranscodingWindow(const WorkingPaths &paths, const QString &album, QSize frameSize, const QString &target,
                      long long overallMaximum, Notifier &notifier, QWidget *parent = nullptr);
    TranscodingWindow(const WorkingPaths &paths, const QString &album, QSize frameSize, const QString &target,
                      long long overallMaximum, Notifier &notifier, Timings timings, QWidget *parent = nullptr);

    QString outputPath() const { return m_output; }
    QString batchFile() const { return m_batchFile; }
    // Whether the converter ended and reported success.
    bool succeeded() const { return m_succeeded; }
    QProgressBar *bar() const { return m_bar; }

private:
    void startJob() override;
    void tick();
    void finish(const QString &failure);

    QString m_programFolder;
    QString m_album;
    QSize m_frameSize;
    QString m_target;
    QString m_output;
    QString m_batchFile;
    long long m_overallMaximum;
    Notifier &m_notifier;
    Timings m_timings;
    QTimer *m_tickTimer;
    QProgressBar *m_bar;
    QProcess m_process;
    bool m_seen = false;
    int m_waitedMs = 0;
    bool m_succeeded = false;
};

}  // namespace album
