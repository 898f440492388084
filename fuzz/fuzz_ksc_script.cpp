// KSC karaoke scripts read whole: records, unit widths measured with the
// font and the shown text in simplified or traditional characters.
#include "FuzzSupport.h"

#include "music_lyrics/ksc/KaraokeScriptReader.h"
#include "music_lyrics/ksc/KaraokeScriptSyntax.h"
#include "music_lyrics/lrc/LyricsTextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    album::fuzz::ensureGuiApplication();
    const QStringList lines = album::splitLyricsLines(album::decodeLyricsText(album::fuzz::bytesOf(data, size)));
    for (const QString &line : lines) {
        if (const auto values = album::karaokeAddValues(line))
            album::karaokeUnits(values->lyric);
    }
    album::KaraokeReading reading;
    reading.chineseScript = size % 2 ? QStringLiteral("fanti") : QStringLiteral("jianti");
    album::karaokeScriptFromLines(lines, reading);
    return 0;
}
