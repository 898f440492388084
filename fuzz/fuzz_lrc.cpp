// LRC lyrics: the text check, the decoding and the timeline reading.
#include "FuzzSupport.h"

#include "core/music_lyrics/lrc/LrcReader.h"
#include "core/music_lyrics/lrc/LrcTimeline.h"
#include "core/music_lyrics/lrc/LyricsFileCheck.h"
#include "core/music_lyrics/lrc/LyricsTextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    album::LyricsTextProblem(bytes);
    const QStringList lines = album::splitLyricsLines(album::decodeLyricsText(bytes));
    album::lrcTimelineFromLines(lines);
    return 0;
}
