#include "core/music_lyrics/overlay/KaraokeOverlay.h"

#include "OverlayProject.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace album {
namespace {

const QSize kKaraokeFrame(1280, 720);

struct KaraokeRun {
    KaraokeOverlay overlay;
    OverlayClocks clocks;
    long long frame = 0;

    void runTo(long long last)
    {
        while (frame < last) {
            ++frame;
            overlay.advance(FrameTick{frame, kKaraokeFrame, &clocks});
        }
    }
    const KaraokeRow &upper() const { return overlay.schedule().upper(); }
};

// Song 1 (3 s) has one line sung in second 1; song 2 has one line too. The
// karaoke clock of song 2 starts at -24.
struct TwoSongs {
    test::OverlayProject album;
    TwoSongs()
    {
        album.addSong(QStringLiteral("75"));
        album.addSong(QStringLiteral("200"));
        album.addScript(QStringLiteral("one.ksc"),
                        "karaoke.add('00:01.000', '00:01.900', '[ab]c', '400,500');\n");
        album.addScript(QStringLiteral("two.ksc"),
                        "karaoke.add('00:01.000', '00:02.000', '甲乙', '500,500');\n");
    }
};

TEST(KaraokeOverlayTest, RunsEachSongsScriptOnItsOwnClock)
{
    TwoSongs songs;
    KaraokeRun run;
    run.overlay.start(songs.album.project, kKaraokeFrame);

    run.runTo(10);  // second 0: the line appears on the upper row, unsung
    EXPECT_TRUE(run.upper().unsung.visible);
    EXPECT_TRUE(run.upper().unsung.text.startsWith(QStringLiteral("abc")));
    EXPECT_EQ(run.upper().unsung.geometry.topLeft(), QPoint(75 * 1280 / 800, 338 * 720 / 450));
    EXPECT_FALSE(run.upper().sung.visible);

    run.runTo(37);  // second 1: the line rolls and its wipe is part way
    EXPECT_TRUE(run.upper().sung.visible);
    EXPECT_GT(run.upper().sung.geometry.width(), 0);
    EXPECT_LT(run.upper().sung.geometry.width(), run.upper().unsung.geometry.width());
    const int partWay = run.upper().sung.geometry.width();
    run.runTo(45);
    EXPECT_GT(run.upper().sung.geometry.width(), partWay);

    run.runTo(50);  // second 2 is the hide key of the last line
    EXPECT_FALSE(run.upper().unsung.visible);
    EXPECT_TRUE(run.upper().unsung.text.isEmpty());

    run.runTo(75);  // song 1 is over: song 2's script, its clock at -24
    EXPECT_EQ(run.overlay.songNumber(), 2);
    EXPECT_EQ(run.overlay.clock(), -24);
    run.runTo(76);
    EXPECT_EQ(run.overlay.clockText(), QStringLiteral("00:00"));
    EXPECT_TRUE(run.upper().unsung.text.startsWith(QStringLiteral("甲乙")));
    run.runTo(123);  // -23 .. 24 all read 00:00: 48 frames before the roll
    EXPECT_EQ(run.overlay.schedule().rollingLine(), -1);
    run.runTo(124);
    EXPECT_EQ(run.overlay.schedule().rollingLine(), 0);
    EXPECT_TRUE(run.overlay.problems().isEmpty());
}

TEST(KaraokeOverlayTest, PaintsUnsungAndSungTextAndHidesWithTheOverlays)
{
    TwoSongs songs;
    KaraokeRun run;
    run.overlay.start(songs.album.project, kKaraokeFrame);
    run.runTo(30);  // part way through "ab", the first unit

    auto count = [&](int *white, int *blue) {
        QImage frame(kKaraokeFrame, QImage::Format_RGB32);
        frame.fill(Qt::black);
        QPainter painter(&frame);
        run.overlay.paint(painter);
        painter.end();
        *white = *blue = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                *white += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
                *blue += qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
            }
        }
    };
    int white = 0, blue = 0;
    count(&white, &blue);
    EXPECT_GT(white, 20);  // the part not yet sung
    EXPECT_GT(blue, 20);   // the part the wipe has passed
    run.overlay.setVisible(false);
    count(&white, &blue);
    EXPECT_EQ(white + blue, 0);
}

// "shiyong_lrc" draws no karaoke; a script that cannot be read is named and
// the album goes on without rows.
TEST(KaraokeOverlayTest, LrcOnlyTypeAndUnreadableScriptDrawNothing)
{
    for (const bool lrcOnly : {true, false}) {
        SCOPED_TRACE(lrcOnly);
        test::OverlayProject album;
        album.addSong(QStringLiteral("500"));
        const QString path = album.addScript(QStringLiteral("one.ksc"), "");
        if (lrcOnly)
            album.project.settings.Edit1_shiyong_lrc_or_ksc = QStringLiteral("shiyong_lrc");
        else
            QFile::remove(path);
        KaraokeRun run;
        run.overlay.start(album.project, kKaraokeFrame);
        run.runTo(60);
        EXPECT_FALSE(run.upper().unsung.visible);
        EXPECT_EQ(run.overlay.problems().size(), lrcOnly ? 0 : 1);
        if (!lrcOnly) {
            EXPECT_TRUE(run.overlay.problems().first().contains(path));
        }
    }
}

}  // namespace
}  // namespace album
