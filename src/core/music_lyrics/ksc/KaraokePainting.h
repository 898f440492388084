#pragma once

class QPainter;

namespace album {

class KaraokeSchedule;

// Draws the two karaoke rows of `schedule` as the album shows them: both
// unsung labels, then both sung labels over them, each only when visible and
// clipped to its own place, in the layout's display font and colours.
// `outlined` rings the letters with the dark outline of paintOutlinedText();
// the wipe colours stay as they are.
void paintKaraokeRows(QPainter &painter, const KaraokeSchedule &schedule, bool outlined = false);

}  // namespace album
