#pragma once

#include "app/music_lyrics/playback/PlaybackClockChoice.h"

namespace album {

class AppContext;

// "预览相册" (F5): opens the album preview over the main window; an album
// that cannot be previewed is refused with the reason.
void PreviewAlbum(AppContext &context, const PreviewPlayback &playback = {});

}  // namespace album
