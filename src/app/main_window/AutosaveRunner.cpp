/*
 * Passes project copies to one worker thread at a time and takes the results back on the runner's
 * own thread. A non-null m_thread marks a write as under way, and until collect clears it the
 * worker owns m_autosave, m_ok and m_message. A request made meanwhile is parked in m_waiting, and
 * collect starts it.
 */
#include "app/main_window/AutosaveRunner.h"

#include "core/project/Project.h"

#include <QThread>

#include <limits>
#include <utility>

namespace album {

AutosaveRunner::AutosaveRunner(const WorkingPaths &paths, QObject *parent) : QObject(parent), m_autosave(paths) {}

AutosaveRunner::~AutosaveRunner()
{
    // Dropped first so that no further write follows; collect is not called, so no signal is sent.
    m_waiting.reset();
    if (m_thread)
        m_thread->wait();
}

void AutosaveRunner::write(const Project &project, const QString &belongsTo)
{
    m_sinceRequest.start();
    auto album = std::make_unique<Project>(project);
    if (m_thread) {
        m_waiting = std::move(album);
        m_waitingBelongsTo = belongsTo;
        return;
    }
    start(std::move(album), belongsTo);
}

void AutosaveRunner::start(std::unique_ptr<Project> album, const QString &belongsTo)
{
    m_writing = std::move(album);
    // The worker alone touches the autosave (and its cache) until collected.
    m_thread.reset(QThread::create([this, belongsTo] {
        QString message;
        m_ok = m_autosave.write(*m_writing, belongsTo, &message);
        m_message = message;
    }));
    connect(m_thread.get(), &QThread::finished, this, &AutosaveRunner::collect, Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

void AutosaveRunner::collect()
{
    // After wait() has collected a write, its queued finished signal may still arrive; this check
    // ignores it.
    if (!m_thread || !m_thread->isFinished())
        return;
    m_thread->wait();
    m_thread.reset();
    m_writing.reset();
    // Removal comes before the waiting write starts, so an album requested after discard() is
    // kept.
    if (std::exchange(m_discardWhenDone, false))
        m_autosave.remove();
    // Copied because the next worker overwrites both members.
    const bool ok = m_ok;
    const QString message = m_message;
    if (m_waiting)
        start(std::move(m_waiting), m_waitingBelongsTo);
    Q_EMIT written(ok, message);
}

void AutosaveRunner::wait()
{
    while (m_thread) {
        m_thread->wait();
        collect();
    }
}

void AutosaveRunner::remove()
{
    m_waiting.reset();
    wait();
    m_autosave.remove();
}

void AutosaveRunner::discard()
{
    m_waiting.reset();
    if (m_thread)
        m_discardWhenDone = true;
    else
        m_autosave.remove();
}

qint64 AutosaveRunner::msSinceLastRequest() const
{
    return m_sinceRequest.isValid() ? m_sinceRequest.elapsed() : std::numeric_limits<qint64>::max();
}

}  // namespace album
