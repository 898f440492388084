#include "core/render/FrameClock.h"

#include "core/platform/ClockText.h"

namespace album {

QString FramesToClock(long long frames)
{
    return clockTextOfSeconds(frames / kAlbumFramesPerSecond);  // truncates toward zero
}

}  // namespace album
