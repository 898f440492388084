#pragma once

#include <QString>

namespace album {

// A song's length in the music table. Only whole seconds count: S = length in
// milliseconds div 1000.

// "00:" + minutes + ":" + seconds, each with one leading "0" below 10. Hours
// are always "00" and minutes are not folded into them (75 min -> "00:75:12").
QString SongClockText(qint64 milliseconds);

// The album frames the song covers: S × 25, whatever the television system.
qint64 SongFrames(qint64 milliseconds);

}  // namespace album
