#pragma once

#include <csignal>

namespace album::convert {

// Holds back Ctrl+C, hang-up and termination requests for the life of the
// object so a conversion can stop between frames and clean up its file;
// stopRequested() takes a pending request. Make it before any thread starts
// (the encoders' threads inherit the blocked set).
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    bool stopRequested() const;
    // The signal that asked to stop, 0 while none did.
    int signal() const { return m_signal; }

private:
    sigset_t m_set{};
    sigset_t m_previous{};
    mutable int m_signal = 0;
};

}  // namespace album::convert
