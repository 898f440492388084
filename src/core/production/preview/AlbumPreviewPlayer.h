#pragma once

#include "core/production/preview/AlbumPreviewClock.h"
#include "core/production/preview/AlbumPreviewEngine.h"

#include <QString>

#include <memory>

namespace album {

class Project;

// One album preview as the preview window plays it: the engine composing
// the album's pictures, and the clock playing its sound, which sets the
// pace. Play, pause, stop and every seek move both; tick() follows the clock
// and hands out the picture it has reached once the engine has made it.
// Destroying the player stops the worker and the sound and frees the
// pictures.
class AlbumPreviewPlayer {
public:
    // `project` is read again by open() and must live until then.
    AlbumPreviewPlayer(const Project &project, const QString &programFolder, PlaybackClockFactory makeClock,
                       PlaybackClockFactory makeSilentClock = {},
                       AlbumPreviewEngine::Options options = AlbumPreviewEngine::Options{});
    ~AlbumPreviewPlayer();
    AlbumPreviewPlayer(const AlbumPreviewPlayer &) = delete;
    AlbumPreviewPlayer &operator=(const AlbumPreviewPlayer &) = delete;

    // Opens the album (the engine, then the sound), stopped at picture 0.
    // Empty, or why the album cannot be previewed.
    QString open();
    bool isOpen() const { return m_clock != nullptr; }

    const PreviewTimeline &timeline() const { return m_engine.timeline(); }
    AlbumPreviewEngine &engine() { return m_engine; }
    // The album's sound; valid once open.
    AlbumPreviewClock &clock() { return *m_clock; }
    const AlbumPreviewClock &clock() const { return *m_clock; }

    bool playing() const;
    // Space: pauses while playing, plays otherwise.
    void playOrPause();
    // Plays on from the picture reached; after the album's end from the start.
    void play();
    void pause();
    // Back to picture 0, stopped.
    void stop();
    // Goes to picture `frame` (kept inside the album), playing on if it was playing.
    void seek(long long frame);
    // `seconds` forward (or back, negative), kept inside the album.
    void step(int seconds);
    void toStart();
    // The album's last picture.
    void toEnd();

    // Follows the clock once: the next song starts when one ends, the
    // engine learns the picture reached, and that picture (or the latest
    // ready before it) is returned once made; null when nothing newer is ready.
    PreviewPicture tick();

    // The album picture the clock is at, from 0.
    long long frame() const;
    // "0:12 / 3:45": the time reached and the album's length.
    QString timeText() const;

private:
    const Project &m_project;
    AlbumPreviewEngine m_engine;
    PlaybackClockFactory m_makeClock;
    PlaybackClockFactory m_makeSilentClock;
    std::unique_ptr<AlbumPreviewClock> m_clock;
};

}  // namespace album
