// KSC karaoke scripts read whole: records, unit widths measured with the
// font and the shown text in simplified or traditional characters.
#include "FuzzSupport.h"

#include "core/music_lyrics/ksc/ChineseScriptConverter.h"
#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/music_lyrics/ksc/KaraokeScriptSyntax.h"
#include "core/music_lyrics/lrc/LyricsTextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    album::fuzz::ensureGuiApplication();
    const QStringList lines = album::splitLyricsLines(album::decodeLyricsText(album::fuzz::bytesOf(data, size)));
    for (const QString &line : lines) {
        if (const auto values = album::karaokeAddValues(line))
            album::karaokeUnits(values->lyric);
    }
    // Both converters are opened once for the whole run.
    static const album::ChineseScriptConverter traditional(QStringLiteral("fanti"));
    static const album::ChineseScriptConverter simplified(QStringLiteral("jianti"));
    album::karaokeScriptFromLines(lines, album::KaraokeReading{}, size % 2 ? traditional : simplified);
    return 0;
}
