#pragma once

#include "core/music_lyrics/lrc/LrcTimeline.h"

#include <QStringList>

namespace album {

// Reads an LRC file into its timeline (text encoding as for every lyrics file,
// see LyricsTextFile.h). A file that cannot be read gives an empty timeline
// with an error naming the file.
LrcTimeline readLrcFile(const QString &path);

// The timeline of the lines of an LRC file:
// - a line ending in "]" is a tag line (ID tags such as [ti:...], [offset:...],
//   lines made only of time tags); it creates no timed line;
// - every other line is a lyric line; its brackets are paired from the right,
//   one record per pair: [00:10.00]a[00:12.00]b gives (00:12.00, b) then
//   (00:10.00, a); stacked tags share the text: [00:10.00][00:15.00]c gives
//   (00:15.00, c) then (00:10.00, c); a line with a "[" that has no "]" left to
//   pair with gives no records at all; the last character is never examined;
// - records whose time text begins with "ti", "ar", "al" or "by" are moved to
//   the tag lines (in that order of passes), so they come back as ID records;
// - ID records (ti, ar, al, by: characters 2-3 of a tag line, case sensitive;
//   the value is characters 5 to n - 1) follow the lyric records in tag-line
//   order.
LrcTimeline lrcTimelineFromLines(const QStringList &lines);

}  // namespace album
