#include "production/FrameClock.h"

namespace album {

QString FramesToClock(long long frames)
{
    const long long seconds = frames / kAlbumFramesPerSecond;  // truncates toward zero
    const long long minutes = (seconds / 60) % 60;
    const long long rest = seconds - (seconds / 60) * 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(rest, 2, 10, QLatin1Char('0'));
}

}  // namespace album
