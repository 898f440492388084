/*
 * Jobs pass through a mutex-guarded queue from enqueue() to the one thread in run(), and the
 * destructor joins that thread after the queue has drained.
 */
#include "core/platform/SerialWorker.h"

namespace album {

SerialWorker::SerialWorker() : m_thread([this] { run(); }) {}

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialWorker::enqueue(std::function<void()> job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SerialWorker::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;  // ending, and nothing is left to run
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs without the lock, so a job may itself post another and callers of enqueue() need
        // not wait for it.
        job();
    }
}

}  // namespace album
