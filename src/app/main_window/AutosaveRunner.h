#pragma once

#include "core/workspace/album_project/AlbumAutosave.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace album {

class Project;

// Writes the album aside (AlbumAutosave) on a worker thread, from a copy of
// the project taken when asked, so that the window never waits for the
// photos to be read. One write runs at a time; a request while one runs
// waits for it, and only the newest waiting request is written.
class AutosaveRunner : public QObject {
    Q_OBJECT
public:
    explicit AutosaveRunner(const WorkingPaths &paths, QObject *parent = nullptr);
    // Waits for the write under way.
    ~AutosaveRunner() override;

    const AlbumAutosave &autosave() const { return m_autosave; }

    // Writes `project` as it is now; `belongsTo` is the project file the
    // album belongs to (empty: none).
    void write(const Project &project, const QString &belongsTo);
    // Whether a write runs or waits.
    bool busy() const { return m_thread != nullptr; }
    // Until no write runs or waits.
    void wait();
    // Waits, then removes the written album.
    void remove();
    // Removes the written album without waiting: a write under way is
    // removed once it has ended, and a waiting one is not made.
    void discard();
    // Since the last write was asked for; a large number before the first.
    qint64 msSinceLastRequest() const;

Q_SIGNALS:
    // A write has ended; `message` tells why it failed.
    void written(bool ok, const QString &message);

private:
    void start(std::unique_ptr<Project> album, const QString &belongsTo);
    // Takes the ended write's result and starts the waiting one.
    void collect();

    AlbumAutosave m_autosave;
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<Project> m_writing;
    std::unique_ptr<Project> m_waiting;
    QString m_waitingBelongsTo;
    bool m_discardWhenDone = false;
    bool m_ok = false;
    QString m_message;
    QElapsedTimer m_sinceRequest;
};

}  // namespace album
