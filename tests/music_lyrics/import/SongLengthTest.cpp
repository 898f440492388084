/*
 * Tests song length in two halves: the arithmetic from milliseconds to clock text and frame count,
 * and the probe that finds the milliseconds in an MP3 file. The arithmetic runs from a table of
 * values. The probe is compared with a full decode of freshly encoded files, with and without a
 * header that states the length, and must throw SongReadError for a file that holds no audio or
 * does not exist.
 */
#include "Mp3Writer.h"

#include "TestSupport.h"
#include "core/music_lyrics/import/SongLength.h"
#include "core/music_lyrics/import/SongProbe.h"

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// One length in milliseconds with the clock text and the number of frames, at 25 a second,
// expected from it.
struct LengthCase {
    qint64 milliseconds;
    const char *clock;
    qint64 frames;
};

class SongLengthArithmetic : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SongLengthArithmetic, WholeSecondsMakeClockAndFrames)
{
    const LengthCase c = GetParam();
    EXPECT_EQ(SongClockText(c.milliseconds), QString::fromLatin1(c.clock));
    EXPECT_EQ(SongFrames(c.milliseconds), c.frames);
}

// Minutes run past 59 instead of carrying into hours: 4512 s is 75 * 60 + 12, hence 00:75:12, and
// 4512 * 25 gives 112800 frames. Zero and negative lengths both give a zero clock and no frames.
INSTANTIATE_TEST_SUITE_P(Lengths, SongLengthArithmetic,
                         ::testing::Values(LengthCase{59999, "00:00:59", 1475},          // fraction dropped
                                           LengthCase{605000, "00:10:05", 15125},        // 10 min 5 s
                                           LengthCase{200900, "00:03:20", 5000},         // 3 min 20.9 s
                                           LengthCase{4512000, "00:75:12", 112800},      // minutes not folded
                                           LengthCase{999, "00:00:00", 0},               // under one second
                                           LengthCase{0, "00:00:00", 0},
                                           LengthCase{-5, "00:00:00", 0},                // never negative
                                           LengthCase{600000, "00:10:00", 15000}));

class SongProbeTest : public ::testing::Test {
protected:
    ProgramFolderFixture dir;
};

TEST_F(SongProbeTest, HeaderLengthAgreesWithTheDecodedSamples)
{
    struct Case {
        double seconds;
        int sampleRate;
        bool header;
    };
    for (const Case c : {Case{2.5, 44100, true}, Case{2.5, 44100, false}, Case{1.26, 22050, true},
                         Case{1.26, 22050, false}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.sampleRate << (c.header ? " with" : " without")
                                        << " header");
        const QString path = dir.at(QStringLiteral("tone.mp3"));
        WriteMp3(path, {c.seconds, c.sampleRate, 64000, false, c.header});
        const qint64 probed = ProbeSongLength(path);
        const qint64 decoded = DecodedSongLength(path);
        // Decoding gives back the samples put in, plus the encoder's delay (1105 samples) and the
        // padding of the last frame when no header tells the decoder to drop them.
        const double frame = 1152000.0 / c.sampleRate;
        // At 44100 Hz the delay is about 25.1 ms and 1152 samples last about 26.1 ms, so a decode
        // without the header may differ from the input by some 51 ms, one with it by 26 ms.
        const double delay = 1105000.0 / c.sampleRate;
        const double expected = double(SamplesMilliseconds(c.seconds, c.sampleRate));
        EXPECT_NEAR(double(decoded), expected, c.header ? frame : delay + frame);
        if (c.header) {
            // The stated length counts whole MP3 frames, the encoder's delay (1105 samples) included.
            EXPECT_GE(probed, decoded);
            EXPECT_LE(double(probed), decoded + delay + frame);
        } else {
            EXPECT_EQ(probed, decoded) << "without a stated length the song must be decoded";
        }
    }
}

TEST_F(SongProbeTest, FilesThatAreNotAudioNameTheFile)
{
    const QString text = dir.at(QStringLiteral("notes.mp3"));
    writeFile(text, QByteArray("these are not the sounds you are looking for\n").repeated(40));
    const QString empty = dir.at(QStringLiteral("empty.mp3"));
    writeFile(empty, QByteArray());
    for (const QString &path : {text, empty, dir.at(QStringLiteral("missing.mp3"))}) {
        SCOPED_TRACE(path.toStdString());
        try {
            ProbeSongLength(path);
            // Reached only if the probe returns normally; an unreadable file has to end in the
            // exception, not in a length of zero.
            ADD_FAILURE() << "no error";
        } catch (const SongReadError &e) {
            // The error carries the path apart from the reason, and its full text contains the
            // path too, so a message built from it can name the song.
            EXPECT_EQ(e.file(), path);
            EXPECT_FALSE(e.reason().isEmpty());
            EXPECT_TRUE(e.text().contains(path));
        }
    }
}

}  // namespace
}  // namespace album
