/*
 * Checks the rules around previewing songs and lyrics, from the time label to the clock that
 * stands in for sound. The open and play checks return a bool and push refusals into a recording
 * notifier, so tests compare both the result and the messages. The lyric line is read from an .lrc
 * file, then asked for a position in milliseconds against a row of the lyrics table, which
 * supplies its style. The clock tests move a fake time source by hand, so elapsed time is exact
 * and nothing sleeps.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/playback/SilentPlaybackClock.h"
#include "core/music_lyrics/preview/LrcPreviewLine.h"
#include "core/music_lyrics/preview/SongPreviewRules.h"

#include <QFontInfo>

namespace album {
namespace {

using namespace album::test;

TEST(PreviewTimeText, MinutesAndSecondsOfTheWholeSeconds)
{
    struct Case {
        qint64 ms;
        const char *text;
    };
    // Milliseconds are cut, not rounded: 245900 is 245 whole seconds, 4 × 60 + 5. Minutes wrap at
    // the hour, so 3723000 (62 minutes 3 seconds) reads 02:03, and a negative time reads as zero.
    for (const Case c : {Case{245900, "04:05"}, Case{0, "00:00"}, Case{999, "00:00"}, Case{59999, "00:59"},
                         Case{600000, "10:00"}, Case{3723000, "02:03"}, Case{-5, "00:00"}})
        EXPECT_EQ(PreviewTimeText(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

class SongPreviewRulesTest : public MusicFixture {};

TEST_F(SongPreviewRulesTest, OpeningNeedsSongsAndForTheLyricsPreviewLyricsFirst)
{
    EXPECT_FALSE(CanOpenSongPreview(project, SongPreview::Music, notifier));
    // With both lists empty the complaint is about lyrics, so lyrics are checked before songs for
    // this preview.
    EXPECT_FALSE(CanOpenSongPreview(project, SongPreview::Lyrics, notifier));
    addLyrics(QStringLiteral("l1"));
    EXPECT_FALSE(CanOpenSongPreview(project, SongPreview::Lyrics, notifier));
    EXPECT_FALSE(CanOpenSongPreview(project, SongPreview::Music, notifier)) << "lyrics alone are not enough";
    addSong(QStringLiteral("s1"));
    EXPECT_TRUE(CanOpenSongPreview(project, SongPreview::Music, notifier));
    EXPECT_TRUE(CanOpenSongPreview(project, SongPreview::Lyrics, notifier));
    // The notifier is not cleared between calls, so this is the four refusals in call order; the
    // two successful opens add nothing.
    EXPECT_EQ(notifier.messages, (QStringList{QStringLiteral("没有添加音乐文件,不能音乐预览！"),
                                              QStringLiteral("没有添加歌词文件,不能歌词预览！"),
                                              QStringLiteral("没有找到音乐文件,添加音乐文件后再进行歌词预览！"),
                                              QStringLiteral("没有添加音乐文件,不能音乐预览！")}));
    EXPECT_EQ(PreviewSongNames(project), QStringList{QStringLiteral("s1")});
    EXPECT_EQ(PreviewLyricsNames(project), QStringList{QStringLiteral("l1")});
}

TEST(SongPreviewPlay, EachWindowNeedsItsChoicesInItsOrder)
{
    struct Case {
        SongPreview kind;
        bool song;
        bool lyrics;
        const char *message;  // nullptr: plays
    } cases[] = {
        {SongPreview::Music, false, true, "没有选择音乐文件！"},
        {SongPreview::Music, true, false, nullptr},
        {SongPreview::Lyrics, false, false, "没有选择歌词文件！"},
        {SongPreview::Lyrics, true, false, "没有选择歌词文件！"},
        {SongPreview::Lyrics, false, true, "没有选择音乐文件！选择音乐文件后再进行歌词预览"},
        {SongPreview::Lyrics, true, true, nullptr},
    };
    for (const Case &c : cases) {
        // A fresh notifier per case keeps one case's message out of the next comparison.
        RecordingNotifier notifier;
        EXPECT_EQ(CanPlaySongPreview(c.kind, c.song, c.lyrics, notifier), c.message == nullptr);
        EXPECT_EQ(notifier.messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    }
}

class LrcPreviewLineTest : public MusicFixture {};

TEST_F(LrcPreviewLineTest, TheLineOfTheSecondInTheRowStyleScaledToThePanel)
{
    writeFile(dir.at("l1.lrc"), QByteArray("[ti:t]\n[00:02.50]first line\n[00:05.00]second line\n"));
    addLyrics(QStringLiteral("l1"));
    LrcPreviewLine line;
    // An empty result means the file was read; otherwise it holds an error text. The checks below
    // depend on the loaded lines, hence the assert.
    ASSERT_TRUE(line.read(dir.at("l1.lrc")).isEmpty());

    line.showAt(project.LyricsTable, 0, 1500);
    EXPECT_EQ(line.text(), QString()) << "nothing is sung in second 1";
    // 2999 ms still belongs to second 2, as does the 00:02.50 stamp.
    line.showAt(project.LyricsTable, 0, 2999);
    EXPECT_EQ(line.text(), QStringLiteral("first line"));
    line.showAt(project.LyricsTable, 0, 4000);
    EXPECT_EQ(line.text(), QStringLiteral("first line")) << "a second without a line keeps the line shown";
    line.showAt(project.LyricsTable, 0, 5000);
    EXPECT_EQ(line.text(), QStringLiteral("second line"));

    // Size 10 on the 679-wide panel: 13 points (17 pixels); centred, 10 above
    // the bottom.
    EXPECT_EQ(line.style().fontPoints, 13);
    // 10 × 679 / 513 = 13.2, cut to 13 points; 13 × 96 / 72 = 17.3, cut to 17 pixels.
    EXPECT_EQ(line.style().font.pixelSize(), 17);
    EXPECT_EQ(line.style().colour, QColor(Qt::white));
    const QRect place = line.style().rect;
    EXPECT_EQ(place.left(), (LrcPreviewLine::kPanelWidth - place.width()) / 2);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get its lower edge.
    EXPECT_EQ(place.bottom() + 1, LrcPreviewLine::kPanelHeight - 10);

    line.clear();
    EXPECT_TRUE(line.text().isEmpty());
    EXPECT_FALSE(line.read(dir.at("missing.lrc")).isEmpty());
}

// A silent clock driven by a time source the test moves.
struct SilentClockFixture {
    // The clock's callback captures this object's address, so the fixture must stay where it was
    // built; a copy's clock would still read the original's time.
    qint64 now = 1000;
    SilentPlaybackClock clock{[this] { return now; }};
};

TEST(SilentPlaybackClock, RunsInRealTimeHoldsWhenPausedAndStopsAtTheEnd)
{
    SilentClockFixture f;
    SilentPlaybackClock &clock = f.clock;
    EXPECT_FALSE(clock.hasSound());
    clock.play();
    EXPECT_EQ(clock.state(), PlaybackState::Stopped) << "nothing plays without a song";

    clock.open(QStringLiteral("/songs/a.mp3"), 5000);
    EXPECT_TRUE(clock.hasFile());
    EXPECT_EQ(clock.duration(), 5000);
    EXPECT_EQ(clock.position(), 0);
    f.now += 700;
    EXPECT_EQ(clock.position(), 0) << "an opened song stands still";

    clock.play();
    f.now += 1200;
    EXPECT_EQ(clock.position(), 1200);
    EXPECT_EQ(clock.state(), PlaybackState::Playing);

    clock.pause();
    // Time passing during a pause must not count: the next play resumes at 1200 and 800 more gives
    // 2000.
    f.now += 3000;
    EXPECT_EQ(clock.position(), 1200);
    EXPECT_EQ(clock.state(), PlaybackState::Paused);

    clock.play();
    f.now += 800;
    EXPECT_EQ(clock.position(), 2000) << "it goes on from where it was held";

    // 2000 + 3500 would be 5500, past the 5000 duration, so the position is held at the end.
    f.now += 3500;
    EXPECT_EQ(clock.position(), 5000);
    EXPECT_EQ(clock.state(), PlaybackState::Stopped) << "the end of the song stops it";
    clock.pause();
    EXPECT_EQ(clock.state(), PlaybackState::Stopped);

    clock.play();
    EXPECT_EQ(clock.position(), 0) << "after the end it plays from the start";
    f.now += 400;
    EXPECT_EQ(clock.position(), 400);

    clock.stop();
    EXPECT_EQ(clock.position(), 0);
    EXPECT_EQ(clock.state(), PlaybackState::Stopped);

    clock.close();
    EXPECT_FALSE(clock.hasFile());
    EXPECT_EQ(clock.duration(), 0);
}

TEST(SilentPlaybackClock, SeekKeepsPlayingOrHoldsAndStaysInsideTheSong)
{
    SilentClockFixture f;
    SilentPlaybackClock &clock = f.clock;
    clock.seek(300);
    EXPECT_EQ(clock.position(), 0) << "nothing to seek in without a song";
    EXPECT_EQ(clock.state(), PlaybackState::Stopped);

    clock.open(QStringLiteral("/songs/a.mp3"), 5000);
    clock.seek(2000);
    EXPECT_EQ(clock.state(), PlaybackState::Paused) << "a stopped song holds where it was sent";
    f.now += 500;
    EXPECT_EQ(clock.position(), 2000);
    clock.play();
    f.now += 300;
    EXPECT_EQ(clock.position(), 2300) << "play goes on from the seek, not from 0";

    // Seeking while playing restarts the count from the new position without a pause: 800, then
    // 900 after 100 ms.
    clock.seek(800);
    EXPECT_EQ(clock.state(), PlaybackState::Playing);
    EXPECT_EQ(clock.position(), 800);
    f.now += 100;
    EXPECT_EQ(clock.position(), 900);

    // Targets outside the song are clamped: -40 becomes 0 and 9000 becomes 5000, which also counts
    // as reaching the end.
    clock.seek(-40);
    EXPECT_EQ(clock.position(), 0);
    clock.seek(9000);
    EXPECT_EQ(clock.position(), 5000);
    EXPECT_EQ(clock.state(), PlaybackState::Stopped) << "a seek to the end ends the song";

    clock.seek(4000);
    EXPECT_EQ(clock.state(), PlaybackState::Paused) << "after the end a seek holds";
    EXPECT_EQ(clock.position(), 4000);
}

}  // namespace
}  // namespace album
