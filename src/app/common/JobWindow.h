#pragma once

#include "app/frame/SkinnedDialog.h"

class QProgressBar;
class QTimer;

namespace album {

// The skinned window a long job runs in. When the window first shows, a
// one-shot timer starts; when it fires the job starts, once. A job on the
// user-interface thread reports its steps through reportProgress(), which
// lets pending events through, so a stop request is answered between steps.
// When the job has ended (endJob()) the window closes by itself, accepted.
// What Escape, the close mark and closing the window do while the job has
// not ended is the window's stop policy.
class JobWindow : public SkinnedDialog {
    Q_OBJECT
public:
    enum class StopPolicy {
        // They ask the job to stop; the job decides where it ends, and the
        // window closes when it has ended.
        AskToStop,
        // As AskToStop; before the job has started the window closes at
        // once (rejected) and the job never runs.
        AskToStopOrCancel,
        // They do nothing: the job ends by itself (or by a button of the
        // window's own). The close mark only changes its picture.
        IgnoreWhileRunning,
    };

    JobWindow(const QString &caption, QSize size, StopPolicy policy, int startDelayMs, QWidget *parent = nullptr);

    StopPolicy stopPolicy() const { return m_policy; }
    // The one-shot timer from the first show to the job's start.
    QTimer *startTimer() const { return m_startTimer; }
    bool jobStarted() const { return m_started; }
    bool jobEnded() const { return m_ended; }
    bool stopRequested() const { return m_stopRequested; }

    // Escape, the close mark and closing the window: as the stop policy
    // says while the job has not ended; after that as in any dialog.
    void reject() override;

Q_SIGNALS:
    // The job finished a step; the window shows it already.
    void progressed(int done, int total);

protected:
    // Starts the job, once. A job on the user-interface thread runs to its
    // end here and then calls endJob(); a job that runs outside (a process)
    // calls endJob() when it has ended.
    virtual void startJob() = 0;
    // Asks the job to stop; called once, only before the job has ended.
    // A job that looks at stopRequested() between its steps needs nothing here.
    virtual void askJobToStop() {}

    // Asks the job to stop (also for a stop button of the window's own):
    // sets stopRequested() and calls askJobToStop(), once; nothing after the
    // job has ended.
    void requestStop();
    // The job has ended: the window closes by itself, accepted.
    void endJob();

    // Shows `done` of `total` on `bar`; counts beyond an int are shown to scale.
    static void showOnBar(QProgressBar *bar, long long done, long long total);
    // Shows `done` of `total` on `bar`, tells progressed() and lets pending
    // events through.
    void reportProgress(QProgressBar *bar, int done, int total);

    void showEvent(QShowEvent *event) override;

private:
    void start();

    StopPolicy m_policy;
    QTimer *m_startTimer;
    bool m_shown = false;
    bool m_started = false;
    bool m_ended = false;
    bool m_stopRequested = false;
};

}  // namespace album
