#include "core/render/PlayerCheck.h"

#include "core/render/player/TemplatePlayer.h"

namespace album {

bool PlayerAvailable(const QString &checkMovie)
{
    // Small frames: the check only asks whether a frame renders at all.
    TemplatePlayer player(QSize(192, 108));
    if (!player.Movie(checkMovie))
        return false;
    return player.TotalFrames() > 0 && !player.FrameNum(0).isNull();
}

}  // namespace album
