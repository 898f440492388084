/*
 * Renders template sample frames one by one on a low-priority worker thread and hands them back to
 * the thread this object lives in. Callers and worker meet at a queue, a set of known rows and a
 * stop flag, all under one mutex. Results return as queued calls, so the picture and failure
 * tables need no lock.
 */
#include "app/photos/TemplateTilePictures.h"

#include "app/frame/ScreenPixmap.h"
#include "core/templates/TemplateSampleFrame.h"

#include <QThread>

namespace album {

TemplateTilePictures::TemplateTilePictures(QSize size, QObject *parent)
    : QObject(parent), m_size(size), m_ratio(screenPixelRatio()), m_pixels(screenPixmap(size, m_ratio).size())
{
    m_thread.reset(QThread::create([this] { work(); }));
    m_thread->setObjectName(QStringLiteral("TemplateTilePictures"));
    m_thread->start(QThread::LowPriority);
}

TemplateTilePictures::~TemplateTilePictures()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    // Members are destroyed only after this body, so waiting here keeps the mutex, the queue and
    // the scratch folder alive until work() has returned.
    m_thread->wait();
}

void TemplateTilePictures::request(const QList<std::pair<int, QString>> &templates)
{
    {
        std::lock_guard lock(m_mutex);
        QList<std::pair<int, QString>> front;
        for (const auto &entry : templates) {
            // Still waiting: moves to the front. Rendered, being rendered or failed: stays as it is.
            const auto removed = m_queue.removeIf([&entry](const auto &queued) { return queued.first == entry.first; });
            // A row the worker has taken is gone from the queue but still known, so it is not
            // rendered twice. With rows 1, 2, 3 waiting, asking for 3 and 4 leaves 3, 4, 1, 2.
            if (removed == 0 && m_known.contains(entry.first))
                continue;
            m_known.insert(entry.first);
            front.append(entry);
        }
        m_queue = front + m_queue;
    }
    m_wake.notify_all();
}

int TemplateTilePictures::pendingCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_queue.size());
}

void TemplateTilePictures::work()
{
    const QString scratch = m_scratch.path() + QStringLiteral("/tile");
    for (;;) {
        std::pair<int, QString> next;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.isEmpty(); });
            if (m_stop)
                return;
            next = m_queue.takeFirst();
        }
        // The lock is released by now, so request() and pendingCount() need not wait for a
        // rendering to finish.
        const SampleFrame frame = RenderTemplateSampleFrame(next.second, m_pixels, scratch);
        // Delivered on the user-interface thread; dropped if this object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, row = next.first, picture = frame.picture, error = frame.error] { deliver(row, picture, error); },
            Qt::QueuedConnection);
    }
}

void TemplateTilePictures::deliver(int row, const QImage &picture, const QString &error)
{
    if (picture.isNull())
        m_failures.insert(row, error.isEmpty() ? QStringLiteral("no picture") : error);
    else {
        QPixmap pixmap = QPixmap::fromImage(picture);
        pixmap.setDevicePixelRatio(m_ratio);
        m_pictures.insert(row, pixmap);
    }
    Q_EMIT pictureReady(row);
}

}  // namespace album
