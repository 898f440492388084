#pragma once

#include "app/frame/SkinnedDialog.h"

#include "core/platform/Notifier.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace album {

// The small window a long job runs in: a progress bar (steps done of all), a
// line telling what is being done and the button "停止". The job starts from
// a one-shot timer once the window shows and runs on the user-interface
// thread; after every step the window shows the progress and lets pending
// events through, so "停止" is answered between steps. The window closes by
// itself when the job has ended. "停止", the close mark, Escape and closing
// the window all ask the job to stop; the job decides where it ends.
// Notices the job gives while it runs are held back until tellNotices(),
// after the window has closed.
class JobProgressWindow : public SkinnedDialog {
    Q_OBJECT
public:
    struct Timings {
        int startDelayMs = 1;  // from showing the window to starting the job
    };

    JobProgressWindow(const QString &caption, Notifier &notifier, QWidget *parent, Timings timings);

    // exec() shows the window modally until the job has ended. Then this
    // shows the notices the job gave, each once.
    void tellNotices();

    QProgressBar *progressBar() const { return m_bar; }
    QLabel *stepLabel() const { return m_step; }
    QPushButton *stopButton() const { return m_stop; }
    QTimer *startTimer() const { return m_startTimer; }
    bool stopRequested() const { return m_stopRequested; }
    bool jobEnded() const { return m_ended; }

    void reject() override;

Q_SIGNALS:
    // The job finished a step; the window shows it already.
    void progressed(int done, int total);

protected:
    // Runs the job to its end. The job gives its notices to notices() and
    // reports every step through report().
    virtual void runJob() = 0;
    // Asks the running job to stop.
    virtual void stopJob() = 0;

    // Where the job's notices are held until the window has closed.
    Notifier &notices() { return m_held; }
    // Shows `done` of `total` and `what`.
    void showProgress(int done, int total, const QString &what);
    // As showProgress(), then lets pending events through.
    void report(int done, int total, const QString &what);

    void showEvent(QShowEvent *event) override;

private:
    void start();
    void requestStop();
    void setStepText(const QString &text);

    Notifier &m_notifier;
    RecordingNotifier m_held;
    QLabel *m_step;
    QProgressBar *m_bar;
    QPushButton *m_stop;
    QTimer *m_startTimer;
    bool m_started = false;
    bool m_ended = false;
    bool m_stopRequested = false;
};

}  // namespace album
