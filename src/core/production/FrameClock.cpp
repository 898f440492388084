#include "production/FrameClock.h"

#include "platform/ClockText.h"

namespace album {

QString FramesToClock(long long frames)
{
    return clockTextOfSeconds(frames / kAlbumFramesPerSecond);  // truncates toward zero
}

}  // namespace album
