#pragma once

#include <atomic>
#include <functional>

namespace album {

// The progress and the stop request of a job: steps done of the steps in
// all, told to a callback after each step, and a stop that may be asked for
// from the callback or from another thread. A stopped job stays stopped.
class JobProgress {
public:
    using Callback = std::function<void(int done, int total)>;

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // Starts over with `total` steps, none done; `report` tells the callback.
    void restart(int total, bool report = false);
    // One step more, never beyond the total, told to the callback.
    void advance();
    // `steps` more without telling the callback; the next advance() does.
    void skip(int steps);
    // Advances step by step until every step is done.
    void complete();
    // Tells the callback the steps so far once more, without a step more:
    // a long stretch of work between two steps lets its caller breathe.
    void pulse();

    int done() const { return m_done; }
    int total() const { return m_total; }

    void requestStop() { m_stop.store(true); }
    bool stopRequested() const { return m_stop.load(); }

private:
    Callback m_callback;
    std::atomic<bool> m_stop{false};
    int m_done = 0;
    int m_total = 0;
};

}  // namespace album
