#include "core/music_lyrics/overlay/LyricsOverlay.h"

#include "OverlayProject.h"
#include "core/music_lyrics/overlay/LyricsSelection.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>

namespace album {
namespace {

const QSize kLyricsFrame(1280, 720);

// Advances the overlay one album frame at a time and keeps what it shows
// after each frame.
struct LyricsRun {
    LyricsOverlay overlay;
    OverlayClocks clocks;
    long long frame = 0;
    std::map<long long, QString> texts;
    std::map<long long, QString> captionClocks;

    void runTo(long long last)
    {
        while (frame < last) {
            ++frame;
            overlay.advance(FrameTick{frame, kLyricsFrame, &clocks});
            texts[frame] = overlay.text();
            captionClocks[frame] = clocks.lyricsClock;
        }
    }
};

// Two songs of 3 and 4 seconds. The second lyrics row is bound to the first
// song, so the first song shows it; the second song is bound to nothing and
// shows row 0.
TEST(LyricsOverlayTest, RunsTheLyricsClockThroughTheSongsAndTheirLyrics)
{
    test::OverlayProject album;
    album.addSong(QStringLiteral("75"), QStringLiteral("k1"));
    album.addSong(QStringLiteral("100"), QStringLiteral("nothing bound"));
    album.addLyrics(QStringLiteral("b.lrc"), "[00:01.00]second song line\n", QStringLiteral("k2"));
    album.addLyrics(QStringLiteral("a.lrc"), "[ti:title]\n[00:01.00]first line\n[00:02.50]next line\n",
                    QStringLiteral("k1"));

    LyricsRun run;
    run.overlay.start(album.project, kLyricsFrame);
    EXPECT_EQ(run.overlay.lyricsSwitch(), LyricsOverlay::Switch::Running);
    run.runTo(200);

    const struct {
        long long frame;
        const char *text;
        const char *captionClock;
    } cases[] = {
        {1, "", "00:00"},            // entry 0 blanks the line during second 0
        {24, "", "00:00"},
        {25, "first line", "00:01"},
        {49, "first line", "00:01"},
        {50, "next line", "00:02"},  // [00:02.50] shows from second 2
        {74, "next line", "00:02"},
        {75, "", "00:03"},           // the song's 75 frames are over: next song, clock back to 0
        {76, "", "00:00"},
        {100, "second song line", "00:01"},
        {175, "", "00:04"},          // the last song has ended
        {200, "", "00:04"},          // the clock stands; the caption clock keeps its text
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(run.texts[c.frame], QString::fromUtf8(c.text));
        EXPECT_EQ(run.captionClocks[c.frame], QString::fromUtf8(c.captionClock));
    }
    EXPECT_EQ(run.overlay.song(), 2);
    EXPECT_EQ(run.overlay.clock(), 0);
    EXPECT_EQ(run.overlay.lyricsSwitch(), LyricsOverlay::Switch::NoLyrics);
    EXPECT_TRUE(run.overlay.problems().isEmpty());
}

// The line is drawn with the style of its lyrics row, scaled to the frame:
// size 10 on a 1280-wide frame is 24 points (32 pixels), centred, 10 pixels
// above the bottom edge.
TEST(LyricsOverlayTest, DrawsTheLineCentredAtTheBottomAndNothingWhenHidden)
{
    test::OverlayProject album;
    album.addSong(QStringLiteral("500"));
    album.addLyrics(QStringLiteral("a.lrc"), "[00:01.20]第一行歌词\n");
    LyricsRun run;
    run.overlay.start(album.project, kLyricsFrame);
    run.runTo(30);
    ASSERT_EQ(run.overlay.text(), QStringLiteral("第一行歌词"));
    EXPECT_EQ(run.overlay.font().pixelSize(), 32);
    const QRect place = run.overlay.place();
    EXPECT_EQ(place.bottom() + 1, kLyricsFrame.height() - 10);
    EXPECT_LE(std::abs(place.center().x() - kLyricsFrame.width() / 2), 1);

    // Light pixels inside the line's place and outside it.
    auto lightPixels = [&](int *inside, int *outside) {
        QImage frame(kLyricsFrame, QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        run.overlay.paint(painter);
        painter.end();
        *inside = *outside = 0;
        const QRect margin = place.adjusted(-2, -2, 2, 2);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qGray(frame.pixel(x, y)) > 200)
                    ++(margin.contains(x, y) ? *inside : *outside);
    };
    int inside = 0, outside = 0;
    lightPixels(&inside, &outside);
    EXPECT_GT(inside, 100);  // the Chinese text is drawn, in its place only
    EXPECT_EQ(outside, 0);
    run.overlay.setVisible(false);
    lightPixels(&inside, &outside);
    EXPECT_EQ(inside + outside, 0);
}

// Without lyrics, or with karaoke scripts only, the lyrics line stays empty
// and the caption clock does not move.
TEST(LyricsOverlayTest, KaraokeOnlyOrNoLyricsLeaveTheCaptionClockStanding)
{
    for (const bool withLyrics : {false, true}) {
        SCOPED_TRACE(withLyrics);
        test::OverlayProject album;
        album.addSong(QStringLiteral("500"));
        if (withLyrics) {
            album.addLyrics(QStringLiteral("a.lrc"), "[00:01.00]line\n");
            album.addScript(QStringLiteral("a.ksc"), "karaoke.add('00:01.000', '00:02.000', 'ab', '500,500');\n");
            album.project.settings.Edit1_shiyong_lrc_or_ksc = QStringLiteral("shiyong_ksc");
        }
        LyricsRun run;
        run.overlay.start(album.project, kLyricsFrame);
        run.runTo(60);
        EXPECT_EQ(run.overlay.text(), QString());
        EXPECT_EQ(run.clocks.lyricsClock, QStringLiteral("00:00"));
        EXPECT_EQ(run.overlay.clock(), withLyrics ? 60 : 0);
    }
}

TEST(LyricsOverlayTest, AnUnreadableLyricsFileIsNamedAndShowsNothing)
{
    test::OverlayProject album;
    album.addSong(QStringLiteral("500"));
    const QString path = album.addLyrics(QStringLiteral("gone.lrc"), QByteArray());
    LyricsRun run;
    run.overlay.start(album.project, kLyricsFrame);
    run.runTo(60);
    EXPECT_EQ(run.overlay.text(), QString());
    ASSERT_EQ(run.overlay.problems().size(), 1);
    EXPECT_TRUE(run.overlay.problems().first().contains(path));
}

TEST(LyricsSelectionTest, ChoosesLinesAndRowsByTheLyricsType)
{
    const struct {
        const char *type;
        bool scripts;
        bool lrc;
        bool karaoke;
    } cases[] = {
        {"shiyong_lrcksc", false, true, false}, {"shiyong_ksc", false, true, false},
        {"shiyong_lrc", true, true, false},     {"shiyong_ksc", true, false, true},
        {"shiyong_lrcksc", true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " scripts " << c.scripts);
        test::OverlayProject album;
        album.addSong(QStringLiteral("100"), QStringLiteral("k1"));
        album.addLyrics(QStringLiteral("a.lrc"), "", QStringLiteral("k0"));
        album.addLyrics(QStringLiteral("b.lrc"), "", QStringLiteral("k1"));
        album.addLyrics(QStringLiteral("c.lrc"), "", QStringLiteral("k1"));
        if (c.scripts)
            album.addScript(QStringLiteral("a.ksc"), "");
        album.project.settings.Edit1_shiyong_lrc_or_ksc = QString::fromUtf8(c.type);
        EXPECT_EQ(LrcLinesChosen(album.project), c.lrc);
        EXPECT_EQ(KaraokeRowsChosen(album.project), c.karaoke);
        // The last bound row wins; when LRC lines are not chosen the start
        // takes row 0.
        EXPECT_EQ(LyricsRowOfSong(album.project, 0), 2);
        EXPECT_EQ(LyricsRowOfSong(album.project, 0, true), c.lrc ? 2 : 0);
        EXPECT_EQ(LyricsRowOfSong(album.project, 1), -1);
    }
}

}  // namespace
}  // namespace album
