#include "core/music_lyrics/overlay/KaraokeOverlay.h"
#include "core/music_lyrics/overlay/LyricsOverlay.h"
#include "core/music_lyrics/style/LyricsLinePainting.h"
#include "core/music_lyrics/style/LyricsRenderStyle.h"

#include "OverlayProject.h"
#include "core/project/TableColumns.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace album {
namespace {

// The rows of a frame holding light ink, from the first to the last.
int inkHeight(QSize frameSize, const std::function<void(QPainter &)> &paint)
{
    QImage frame(frameSize, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    paint(painter);
    painter.end();
    int first = -1, last = -1;
    for (int y = 0; y < frame.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            if (qGray(line[x]) > 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// One song of 20 seconds with the text "甲乙丙" both as an LRC line shown from
// second 1 and as a karaoke line sung in second 1 (shown unsung in second 0).
struct SameText {
    test::OverlayProject album;
    SameText(const char *lyricsSize, const char *karaokeSize)
    {
        album.addSong(QStringLiteral("500"));
        album.addLyrics(QStringLiteral("a.lrc"), "[00:01.00]甲乙丙\n");
        album.project.LyricsTable.setCell(0, LyricsCol::Size, QString::fromLatin1(lyricsSize));
        album.addScript(QStringLiteral("a.ksc"), "karaoke.add('00:01.000', '00:02.000', '甲乙丙', '300,300,400');\n");
        album.project.KaraokeStyleTable.setCell(0, KaraokeCol::Size, QString::fromLatin1(karaokeSize));
    }
};

template <typename Overlay>
void runTo(Overlay &overlay, QSize frameSize, long long last)
{
    for (long long frame = 1; frame <= last; ++frame)
        overlay.advance(FrameTick{frame, frameSize, nullptr});
}

// The lyrics size is set on the 513-pixel panel, the karaoke size on the
// 800-pixel one; settings that come to the same points on a frame draw the
// same text equally high.
TEST(LyricLineSizeTest, LineIsAsHighAsAKaraokeRowOfTheSamePoints)
{
    const struct {
        QSize frame;
        const char *lyricsSize;
        const char *karaokeSize;
        int points;
    } cases[] = {
        {{1920, 1080}, "13", "20", 48},  // 13 × 1920 div 513 = 20 × 1920 div 800
        {{1280, 720}, "10", "15", 24},
        {{800, 450}, "25", "38", 38},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width() << " lyrics " << c.lyricsSize);
        SameText album(c.lyricsSize, c.karaokeSize);
        album.album.project.settings.Edit1_shiyong_lrc_or_ksc = QStringLiteral("shiyong_lrcksc");

        LyricsOverlay lyrics;
        lyrics.start(album.album.project, c.frame);
        runTo(lyrics, c.frame, 30);
        ASSERT_EQ(lyrics.text(), QStringLiteral("甲乙丙"));
        KaraokeOverlay karaoke;
        karaoke.start(album.album.project, c.frame);
        runTo(karaoke, c.frame, 10);
        ASSERT_TRUE(karaoke.schedule().upper().unsung.visible);
        EXPECT_TRUE(karaoke.schedule().upper().unsung.text.startsWith(QStringLiteral("甲乙丙")));

        const int lyricsInk = inkHeight(c.frame, [&](QPainter &p) { lyrics.paint(p); });
        const int karaokeInk = inkHeight(c.frame, [&](QPainter &p) { karaoke.paint(p); });
        RecordProperty("lyricsInk" + std::to_string(c.frame.width()), lyricsInk);
        RecordProperty("karaokeInk" + std::to_string(c.frame.width()), karaokeInk);
        EXPECT_GT(lyricsInk, c.points / 2);
        EXPECT_NEAR(lyricsInk, karaokeInk, 2) << "lyrics " << lyricsInk << " karaoke " << karaokeInk;
        lyrics.finish();
        karaoke.finish();
    }
}

// The default line of a 1280 × 720 album, size 10, is 24 points: a third
// higher than the 24 pixels it was drawn at when the points were taken for
// pixels.
TEST(LyricLineSizeTest, DefaultLineOfA720Album)
{
    SameText album("10", "25");
    const QSize frame(1280, 720);
    LyricsOverlay lyrics;
    lyrics.start(album.album.project, frame);
    runTo(lyrics, frame, 30);
    ASSERT_EQ(lyrics.text(), QStringLiteral("甲乙丙"));

    LyricsRenderStyle asPixels =
        RenderLyricsStyle(album.album.project.LyricsTable, 0, frame.width(), frame.height(), lyrics.text());
    ASSERT_EQ(asPixels.fontPoints, 24);
    asPixels.font.setPixelSize(asPixels.fontPoints);

    const int now = inkHeight(frame, [&](QPainter &p) { lyrics.paint(p); });
    const int before = inkHeight(frame, [&](QPainter &p) { paintLyricsLine(p, asPixels, lyrics.text(), true); });
    RecordProperty("inkNow", now);
    RecordProperty("inkBefore", before);
    EXPECT_GE(now * 100, before * 125) << now << " against " << before;
    EXPECT_LE(now * 100, before * 142) << now << " against " << before;
    EXPECT_EQ(lyrics.font().pixelSize(), 32);
}

}  // namespace
}  // namespace album
