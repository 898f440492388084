// KSC karaoke scripts, line by line: the syntax, the units and the timing.
// (fuzz_ksc_script reads whole scripts with their widths and characters,
// which is far slower per input.)
#include "FuzzSupport.h"

#include "core/music_lyrics/ksc/KaraokeScriptSyntax.h"
#include "core/music_lyrics/ksc/KaraokeTiming.h"
#include "core/music_lyrics/lrc/LyricsTextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = album::splitLyricsLines(album::decodeLyricsText(album::fuzz::bytesOf(data, size)));
    for (const QString &line : lines) {
        album::isKaraokeAddLine(line);
        const auto values = album::karaokeAddValues(line);
        if (!values)
            continue;
        album::karaokeUnits(values->lyric);
        for (const QString &time : {values->startTime, values->endTime}) {
            if (const auto seconds = album::karaokeTimeSeconds(time))
                album::karaokeKey(*seconds);
        }
        for (const QString &duration : values->durations.split(QLatin1Char(','))) {
            const int frames = album::karaokeDurationFrames(duration);
            album::karaokeWipeStep(int(values->lyric.size()) * 10, frames);
        }
    }
    return 0;
}
