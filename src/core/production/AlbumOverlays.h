#pragma once

#include "core/effects/overlay/CaptionOverlay.h"
#include "core/effects/overlay/PictureEffectOverlay.h"
#include "core/music_lyrics/overlay/KaraokeOverlay.h"
#include "core/music_lyrics/overlay/LyricsOverlay.h"

#include <vector>

namespace album {

class Project;

// The overlays of one production: picture effects, captions, the lyrics line
// and the karaoke rows, from back to front. Keep it alive until the
// production has finished.
class AlbumOverlays {
public:
    explicit AlbumOverlays(const QString &programFolder);

    // The overlays the project has something for, back to front, for
    // ProductionJob::setOverlays(). An album without songs, lyrics, captions
    // or picture effects has none, and its frames are the movie frames alone.
    std::vector<FrameOverlay *> forProject(const Project &project);

private:
    PictureEffectOverlay m_pictureEffects;
    CaptionOverlay m_captions;
    LyricsOverlay m_lyrics;
    KaraokeOverlay m_karaoke;
};

}  // namespace album
