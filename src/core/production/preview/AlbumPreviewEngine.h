#pragma once

#include "core/production/preview/PreviewTimeline.h"
#include "core/project/Project.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace album {

// One picture of the album preview: album picture `frame` (from 0, 25 a
// second, the opening video's pictures first) as production makes it.
struct PreviewPicture {
    long long frame = -1;
    QImage image;

    bool isNull() const { return frame < 0; }
};

// What the preview engine has done since it opened.
struct PreviewEngineCounts {
    long long composed = 0;  // pictures made
    long long dropped = 0;   // pictures left out because the clock had passed them
};

// Plays an album as production would make it, without writing it: a worker
// thread composes the pictures ahead of the clock with the production's own
// composition (templates, hand-over pictures, overlays, opening video), a few
// at most, and leaves out the pictures the clock has already passed, so a
// slow machine shows fewer pictures but never late ones.
//
// The engine works on its own copy of the album; it writes the hand-over
// pictures into the program's working files as production does, so it must
// not run beside a production. Destroying it stops the worker and frees
// everything it made.
class AlbumPreviewEngine {
public:
    struct Options {
        QSize frameSize{960, 540};
        int picturesAhead = 3;      // pictures composed ahead of the clock at most
        int pictureWaitMs = 5000;   // longest wait for a template's pictures
    };

    // `programFolder` holds the decorations of the picture effects.
    AlbumPreviewEngine(const Project &project, const QString &programFolder, Options options);
    AlbumPreviewEngine(const Project &project, const QString &programFolder);
    ~AlbumPreviewEngine();
    AlbumPreviewEngine(const AlbumPreviewEngine &) = delete;
    AlbumPreviewEngine &operator=(const AlbumPreviewEngine &) = delete;

    // Prepares the album (its play list, the opening video, the first
    // template) and starts the worker at picture 0. Empty, or why the album
    // cannot be previewed (the opening video's problem, naming the file; a
    // working file that cannot be written).
    QString open();
    bool isOpen() const { return m_worker.joinable(); }
    // The album's pictures and template spans; valid after open().
    const PreviewTimeline &timeline() const { return m_timeline; }
    QSize frameSize() const { return m_options.frameSize; }
    // The opening video's pictures (0 without one) and whether it has its
    // own sound; valid after open().
    long long openingFrames() const { return m_openingFrames; }
    bool openingHasSound() const { return m_openingHasSound; }

    // The clock has reached picture `frame`: the worker composes from there
    // on, leaving out what lies before it.
    void setClock(long long frame);
    // Jumps to picture `frame`: the pictures composed ahead are thrown away and
    // `frame` is composed first.
    void seek(long long frame);
    // The picture to show at picture `frame`: the latest composed one at or
    // before it, which goes; older ones go with it. Null while none is ready.
    PreviewPicture take(long long frame);
    // Waits up to `ms` until the picture `frame` (or a later one) has been
    // composed since the last seek, taken or not; true once it has. For
    // tests and the first picture.
    bool waitFor(long long frame, int ms);

    PreviewEngineCounts counts() const;
    // Problems met so far (templates that could not be played, files that
    // could not be read), one line each.
    QStringList problems() const;

    // Stops the worker and lets the players, overlays and working files go.
    void close();

private:
    class Worker;

    void run();
    bool roomAhead() const;

    Project m_project;
    QString m_programFolder;
    Options m_options;
    PreviewTimeline m_timeline;
    long long m_openingFrames = 0;
    bool m_openingHasSound = false;
    std::unique_ptr<Worker> m_work;  // used on the worker thread only

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_composedSignal;
    std::deque<PreviewPicture> m_ready;  // composed, oldest first
    long long m_clock = 0;
    long long m_seekTo = -1;   // a seek the worker has not taken yet
    long long m_next = 0;      // the picture the worker makes next
    long long m_composedUpTo = -1;  // the last picture composed since the last seek
    std::atomic<bool> m_stop{false};
    PreviewEngineCounts m_counts;
    QStringList m_problems;
    std::thread m_worker;
};

}  // namespace album
