#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

class QThread;

namespace album {

// The tile pictures of the template management: a frame from the middle of
// each template's movie with sample pictures in its slots. One worker thread
// renders them one at a time, in the order asked for, and the pictures are
// kept while this object lives. Destroying it stops the worker after the
// picture it is rendering.
class TemplateTilePictures : public QObject {
    Q_OBJECT
public:
    // Pictures of `size` window pixels, rendered at the device pixels of the
    // screen (screenPixelRatio()).
    explicit TemplateTilePictures(QSize size, QObject *parent = nullptr);
    ~TemplateTilePictures() override;

    QSize size() const { return m_size; }

    // Asks for the pictures of `templates` (template-table row and animation
    // package): those not yet rendered go to the front of the queue, in this
    // order, ahead of what was asked for before.
    void request(const QList<std::pair<int, QString>> &templates);

    bool has(int row) const { return m_pictures.contains(row); }
    // The picture of template-table row `row`; null when it is not rendered
    // yet or could not be (see failed()).
    QPixmap picture(int row) const { return m_pictures.value(row); }
    bool failed(int row) const { return m_failures.contains(row); }
    QString failure(int row) const { return m_failures.value(row); }
    int renderedCount() const { return int(m_pictures.size()); }
    // Pictures rendered and pictures that failed.
    int finishedCount() const { return int(m_pictures.size() + m_failures.size()); }
    int pendingCount() const;

Q_SIGNALS:
    // The picture of `row` arrived (or failed to render).
    void pictureReady(int row);

private:
    void work();
    void deliver(int row, const QImage &picture, const QString &error);

    QSize m_size;
    qreal m_ratio = 1.0;
    QSize m_pixels;  // m_size at m_ratio
    QTemporaryDir m_scratch;
    QHash<int, QPixmap> m_pictures;
    QHash<int, QString> m_failures;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QList<std::pair<int, QString>> m_queue;  // guarded by m_mutex
    QSet<int> m_known;                       // rows ever queued; guarded by m_mutex
    bool m_stop = false;                     // guarded by m_mutex
    std::unique_ptr<QThread> m_thread;
};

}  // namespace album
