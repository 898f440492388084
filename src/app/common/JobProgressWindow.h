#pragma once

#include "app/common/JobWindow.h"

#include "core/platform/Notifier.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace album {

// The small window a long job runs in: a progress bar (steps done of all), a
// line telling what is being done and the button "停止". The job starts from
// a one-shot timer once the window shows and runs on the user-interface
// thread; after every step the window shows the progress and lets pending
// events through, so "停止" is answered between steps. The window closes by
// itself when the job has ended. "停止", the close mark, Escape and closing
// the window all ask the job to stop; the job decides where it ends.
// A job that throws ends there; what went wrong is held like its notices.
// Notices the job gives while it runs are held back until tellNotices(),
// after the window has closed.
class JobProgressWindow : public JobWindow {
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
    // As showProgress(), tells progressed() and lets pending events through.
    void report(int done, int total, const QString &what);

private:
    void startJob() override;
    void askJobToStop() override;
    void setStepText(const QString &text);
    void showStepText();
    bool eventFilter(QObject *watched, QEvent *event) override;

    Notifier &m_notifier;
    RecordingNotifier m_held;
    QLabel *m_step;
    QString m_stepText;
    QProgressBar *m_bar;
    QPushButton *m_stop;
};

}  // namespace album
