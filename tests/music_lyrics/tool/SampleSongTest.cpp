/*
 * Checks that the sample song shipped beside the built program fits together: the MP3, the LRC
 * lyrics and the karaoke script. The audio is decoded through FFmpeg and its length compared with
 * the intended 32 seconds. Both lyric files then go through the program's own readers and must end
 * before that same limit, so a change to the tune's length affects all three tests.
 */
#include "core/music_lyrics/ksc/KaraokeSchedule.h"
#include "core/music_lyrics/ksc/KaraokeTiming.h"
#include "core/music_lyrics/lrc/LrcReader.h"
#include "core/platform/FfmpegHandles.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <optional>

namespace album {
namespace {

// The sample tune: 16 bars of 4 beats at 120 beats a minute.
constexpr double kIntendedSeconds = 32.0;

// The three sample files share one base name, so the suffix alone picks the audio, the lyrics or
// the script.
QString sampleFile(const char *suffix)
{
    return test::builtProgramFolder() + QStringLiteral("yinyuegeci/甜蜜蜜") + QLatin1String(suffix);
}

// Decodes the whole audio stream; its length in seconds, or none when the file
// does not decode.
std::optional<double> decodedSeconds(const QString &path)
{
    AVFormatContext *raw = nullptr;
    if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    // Ownership passes to the smart pointer only once opening has succeeded; from here on the
    // early returns release the context.
    ffmpeg::InputContextPtr input(raw);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return std::nullopt;
    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return std::nullopt;
    ffmpeg::CodecContextPtr codec(avcodec_alloc_context3(decoder));
    if (avcodec_parameters_to_context(codec.get(), input->streams[index]->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return std::nullopt;

    ffmpeg::PacketPtr packet(av_packet_alloc());
    ffmpeg::FramePtr frame(av_frame_alloc());
    long long samples = 0;
    // One packet can yield several frames or none, so frames are taken until the decoder has no
    // more to give. Doing this after each accepted packet also keeps its output from filling up
    // and blocking the next send.
    const auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) >= 0)
            samples += frame->nb_samples;
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) >= 0)
            drain();
        // Packets of other streams, such as cover art, are released here too, since av_read_frame
        // hands over a new reference each time.
        av_packet_unref(packet.get());
    }
    // A null packet starts the flush; without it and the last drain, frames still held in the
    // decoder would be missing from the count.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    if (codec->sample_rate <= 0 || codec->codec_id != AV_CODEC_ID_MP3)
        return std::nullopt;
    // nb_samples counts per channel, so the channel count plays no part: 1,411,200 samples at
    // 44,100 Hz would be 32.0 seconds.
    return double(samples) / codec->sample_rate;
}

TEST(SampleSongTest, TheSongDecodesToItsIntendedLength)
{
    const std::optional<double> seconds = decodedSeconds(sampleFile(".mp3"));
    ASSERT_TRUE(seconds.has_value());
    // MP3 stores whole frames and encoders add padding, so an exact match cannot be expected.
    EXPECT_NEAR(*seconds, kIntendedSeconds, 0.2);
}

TEST(SampleSongTest, LyricsReadCleanlyAndEndWithinTheSong)
{
    const LrcTimeline timeline = readLrcFile(sampleFile(".lrc"));
    ASSERT_TRUE(timeline.ok()) << timeline.error.toStdString();
    int lyricLines = 0;
    int lastSecond = 0;
    // Starts at 1, so the entry at index 0 is not checked as a lyric line.
    for (qsizetype n = 1; n < timeline.entries.size(); ++n) {
        const TimedLine &entry = timeline.entries[n];
        const std::optional<int> second = karaokeTimeSeconds(entry.time);
        if (!second)
            continue;  // ID record
        ++lyricLines;
        EXPECT_FALSE(entry.text.trimmed().isEmpty()) << entry.time.toStdString();
        EXPECT_GE(*second, 1) << "a line within the first second is never shown";
        lastSecond = std::max(lastSecond, *second);
        // Compares addresses, not text: the lookup must return this very entry. Two lyric lines in
        // the same second would therefore fail.
        EXPECT_EQ(lineAtSecond(timeline, *second), &entry) << entry.time.toStdString();
    }
    EXPECT_GE(lyricLines, 4);
    EXPECT_LT(lastSecond, kIntendedSeconds);
}

TEST(SampleSongTest, KaraokeScriptReadsCleanlyAndEndsWithinTheSong)
{
    KaraokeStyle style;
    style.location = sampleFile(".ksc");
    KaraokeSchedule schedule;
    ASSERT_TRUE(schedule.read(style, QSize(1920, 1080)).isEmpty());
    const KaraokeScript &script = schedule.script();
    EXPECT_TRUE(script.skippedLines.isEmpty());
    // Fatal, because last() below needs a list that is not empty.
    ASSERT_GE(script.lines.size(), 4);
    for (const KaraokeLine &line : script.lines) {
        EXPECT_EQ(line.durationCount, line.units.size()) << line.fileLine;
        int frames = 0;
        for (const KaraokeUnit &unit : line.units) {
            EXPECT_GT(unit.frames, 0) << line.fileLine;
            frames += unit.frames;
        }
        // A time that does not parse becomes -1, which then fails the start check or, for the end,
        // the frame check.
        const int start = karaokeTimeSeconds(line.startTime).value_or(-1);
        const int end = karaokeTimeSeconds(line.endTime).value_or(-1);
        EXPECT_GE(start, 1) << line.fileLine;
        // At 25 frames a second, with one second of slack for times cut to whole seconds: a line
        // from 10 to 13 may hold up to 100 frames.
        EXPECT_LE(start * 25 + frames, end * 25 + 25) << "units outlast their line " << line.fileLine;
    }
    const int lastHide = karaokeTimeSeconds(script.lines.last().hideKey).value_or(-1);
    EXPECT_GT(lastHide, 0);
    EXPECT_LT(lastHide, kIntendedSeconds);
}

}  // namespace
}  // namespace album
