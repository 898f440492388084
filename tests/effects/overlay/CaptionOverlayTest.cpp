// Captions drawn into album frames.

#include "core/effects/CaptionEditing.h"
#include "core/effects/overlay/CaptionOverlay.h"
#include "core/effects/MotionPaths.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include "TestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace album::test {
namespace {

int brightPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}

QImage blackFrame(QSize size)
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::black);
    return frame;
}

class CaptionOverlayTest : public ::testing::Test {
protected:
    void add(const QString &text, const QString &time, int entry, const QString &size = QStringLiteral("10"),
             bool bold = false, bool italic = false, bool underline = false)
    {
        CaptionInput input;
        input.text = text;
        input.minuteEntry = time.left(2) + QStringLiteral("  分");
        input.secondEntry = time.mid(3, 2) + QStringLiteral("  秒");
        input.motionEntry = entry;
        input.size = size;
        input.bold = bold;
        input.italic = italic;
        input.underline = underline;
        ASSERT_TRUE(AddCaption(project.CaptionTable, MotionPathTable(QSize(513, 289)), input, notifier));
    }
    // Songs with LRC lyrics: the album has a running lyrics clock.
    void giveLyrics()
    {
        project.LyricsTable.appendRow(QStringList(project.LyricsTable.columnCount()));
        project.MusicTable.appendRow(QStringList(project.MusicTable.columnCount()));
    }
    void advance(const QString &lyricsClock, QSize frame)
    {
        clocks.lyricsClock = lyricsClock;
        overlay.advance(FrameTick{++frames, frame, &clocks});
    }

    ProgramFolderFixture dir;
    Project project{Edition::Professional, dir.path()};
    RecordingNotifier notifier;
    CaptionOverlay overlay;
    OverlayClocks clocks;
    long long frames = 0;
};

TEST_F(CaptionOverlayTest, SizesScaleWithTheFrameWidthAndStylesApply)
{
    add(QStringLiteral("小"), QStringLiteral("00:00"), 1, QStringLiteral("10"));
    add(QStringLiteral("大"), QStringLiteral("00:00"), 1, QStringLiteral("40"), true, true, true);
    const struct {
        QSize frame;
        int smallPoints;
        int largePoints;
    } cases[] = {{{1920, 1080}, 37, 149}, {{513, 289}, 10, 40}, {{320, 176}, 6, 24}};
    for (const auto &c : cases) {
        overlay.start(project, c.frame);
        ASSERT_EQ(overlay.labels().size(), 2u);
        // Points on a 96-dpi screen.
        EXPECT_EQ(overlay.labels()[0].font.pixelSize(), (c.smallPoints * 96 + 36) / 72) << c.frame.width();
        EXPECT_EQ(overlay.labels()[1].font.pixelSize(), (c.largePoints * 96 + 36) / 72) << c.frame.width();
        EXPECT_FALSE(overlay.labels()[0].font.bold());
        EXPECT_FALSE(overlay.labels()[0].font.italic());
        EXPECT_TRUE(overlay.labels()[1].font.bold());
        EXPECT_TRUE(overlay.labels()[1].font.italic());
        EXPECT_TRUE(overlay.labels()[1].font.underline());
        EXPECT_GE(overlay.labels()[0].size.height(), overlay.labels()[0].font.pixelSize());
        EXPECT_EQ(overlay.labels()[0].colour, QColor(Qt::white));
        overlay.finish();
        EXPECT_TRUE(overlay.labels().empty());
    }
}

TEST_F(CaptionOverlayTest, ChineseTextIsDrawnWithItsOwnGlyphs)
{
    // "黑体" is the default face; an installed Chinese face stands in for it.
    add(QStringLiteral("测试"), QStringLiteral("00:00"), 3, QStringLiteral("20"));
    add(QStringLiteral("文字"), QStringLiteral("00:00"), 3, QStringLiteral("20"));
    const QSize frame(513, 289);
    overlay.start(project, frame);
    advance(QStringLiteral("00:00"), frame);
    // Both are in the same column; paint each alone halfway down.
    QImage pictures[2];
    for (int row = 0; row < 2; ++row) {
        CaptionLabel label = overlay.labels()[row];
        label.position = QPoint(100, 100);
        pictures[row] = blackFrame(frame);
        QPainter painter(&pictures[row]);
        label.paint(painter);
        const QRect box(label.position, label.size);
        EXPECT_GT(brightPixels(pictures[row], box), 40) << row;
        EXPECT_EQ(brightPixels(pictures[row], pictures[row].rect()), brightPixels(pictures[row], box)) << row;
    }
    // Missing glyphs would be the same boxes for both texts.
    int different = 0;
    for (int y = 90; y < 140; ++y)
        for (int x = 90; x < 200; ++x)
            different += pictures[0].pixel(x, y) != pictures[1].pixel(x, y) ? 1 : 0;
    EXPECT_GT(different, 40);
}

TEST_F(CaptionOverlayTest, WithLyricsCaptionsStartByTheLyricsClockAndShowOnlyWhileRunning)
{
    giveLyrics();
    add(QStringLiteral("国"), QStringLiteral("00:00"), 3);  // top to bottom at x 144
    add(QStringLiteral("二"), QStringLiteral("00:02"), 1);
    // The preview's own size: the path draws as stored.
    const QSize frame(513, 289);
    overlay.start(project, frame);
    EXPECT_TRUE(overlay.followsLyricsClock());
    EXPECT_FALSE(overlay.labels()[0].visible);

    advance(QStringLiteral("00:00"), frame);
    const CaptionLabel &first = overlay.labels()[0];
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(first.position, QPoint(144, -first.size.height() + 3));
    EXPECT_FALSE(overlay.labels()[1].visible);
    // With lyrics the album clock does not start captions.
    frames = 49;
    advance(QStringLiteral("00:01"), frame);  // album frame 50: 00:02
    EXPECT_EQ(overlay.captions().cell(1, CaptionCol::Running), QStringLiteral("tingzhi"));
    advance(QStringLiteral("00:02"), frame);
    EXPECT_EQ(overlay.captions().cell(1, CaptionCol::Running), QStringLiteral("qidong"));

    // Drawn where the label stands.
    for (int i = 0; i < 40; ++i)
        advance(QStringLiteral("00:02"), frame);
    QImage picture = blackFrame(frame);
    {
        QPainter painter(&picture);
        overlay.paint(painter);
    }
    const QRect box(first.position, first.size);
    EXPECT_EQ(first.position, QPoint(144, -first.size.height() + 3 * 43));
    EXPECT_GT(brightPixels(picture, box), 10);

    // Hidden for a hand-over; shown again only where running.
    overlay.setVisible(false);
    QImage hidden = blackFrame(frame);
    {
        QPainter painter(&hidden);
        overlay.paint(painter);
    }
    EXPECT_EQ(brightPixels(hidden, hidden.rect()), 0);
    for (int i = 0; i < 200; ++i)
        advance(QStringLiteral("00:03"), frame);
    EXPECT_EQ(overlay.captions().cell(0, CaptionCol::Running), QStringLiteral("tingzhi"));
    overlay.setVisible(true);
    EXPECT_FALSE(overlay.labels()[0].visible);

    // Production changed its own copy only.
    EXPECT_EQ(project.CaptionTable.cell(1, CaptionCol::Running), QStringLiteral("tingzhi"));
    EXPECT_EQ(project.CaptionTable.cell(0, CaptionCol::Running), QStringLiteral("tingzhi"));
}

TEST_F(CaptionOverlayTest, WithoutARunningLyricsClockCaptionsGoByTheAlbumClock)
{
    add(QStringLiteral("二"), QStringLiteral("00:02"), 2);
    const QSize frame(513, 289);
    // Which albums have a lyrics clock for their captions.
    const struct {
        bool lyrics, music;
        const char *type;
        bool karaokeScripts;
        bool followsLyrics;
    } albums[] = {
        {false, false, "shiyong_lrcksc", false, false},
        {true, false, "shiyong_lrcksc", false, false},  // lyrics without songs
        {false, true, "shiyong_lrcksc", false, false},  // songs without lyrics
        {true, true, "shiyong_lrcksc", false, true},
        {true, true, "shiyong_ksc", true, false},       // karaoke only: no LRC clock
        {true, true, "shiyong_lrc", true, true},
    };
    for (const auto &album : albums) {
        SCOPED_TRACE(std::string(album.type) + (album.lyrics ? " lyrics" : "") + (album.music ? " music" : ""));
        project.LyricsTable.clear();
        project.MusicTable.clear();
        project.KaraokeStyleTable.clear();
        if (album.lyrics)
            project.LyricsTable.appendRow(QStringList(project.LyricsTable.columnCount()));
        if (album.music)
            project.MusicTable.appendRow(QStringList(project.MusicTable.columnCount()));
        if (album.karaokeScripts)
            project.KaraokeStyleTable.appendRow(QStringList(project.KaraokeStyleTable.columnCount()));
        project.settings.Edit1_shiyong_lrc_or_ksc = QLatin1String(album.type);
        overlay.start(project, frame);
        EXPECT_EQ(overlay.followsLyricsClock(), album.followsLyrics);
        overlay.finish();
    }

    // Without lyrics the lyrics clock stands at 00:00; the caption starts at
    // album frame 50, the first of second 2.
    project.LyricsTable.clear();
    project.MusicTable.clear();
    project.KaraokeStyleTable.clear();
    overlay.start(project, frame);
    frames = 0;
    for (int i = 1; i < 50; ++i) {
        advance(QStringLiteral("00:00"), frame);
        ASSERT_EQ(overlay.captions().cell(0, CaptionCol::Running), QStringLiteral("tingzhi")) << frames;
    }
    advance(QStringLiteral("00:00"), frame);
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(overlay.captions().cell(0, CaptionCol::Running), QStringLiteral("qidong"));
    EXPECT_TRUE(overlay.labels()[0].visible);
    EXPECT_EQ(overlay.labels()[0].position, QPoint(-overlay.labels()[0].size.width() + 3, 256));
}

TEST_F(CaptionOverlayTest, PathsKeepTheirPlaceAndPaceAtEveryFrameSize)
{
    add(QStringLiteral("底边文字"), QStringLiteral("00:00"), 2);  // left to right at y 256 of 289
    add(QStringLiteral("竖"), QStringLiteral("00:00"), 3);        // down at x 144 of 513
    add(QStringLiteral("斜"), QStringLiteral("00:00"), 1);        // down and right, sinking 2 a step
    for (const QSize frame : {QSize(320, 176), QSize(513, 289), QSize(1280, 720), QSize(1920, 1080)}) {
        SCOPED_TRACE(frame.width());
        overlay.start(project, frame);
        frames = 0;
        advance(QStringLiteral("00:00"), frame);
        const CaptionLabel &across = overlay.labels()[0];
        const CaptionLabel &down = overlay.labels()[1];
        const CaptionLabel &diagonal = overlay.labels()[2];
        // The bottom-edge caption lies in the picture's lower fifth, wholly inside it.
        EXPECT_GE(across.position.y(), frame.height() * 4 / 5);
        EXPECT_LE(across.position.y() + across.size.height(), frame.height());
        EXPECT_NEAR(across.exactPosition.y(), 256.0 * frame.height() / 289, 1e-9);
        // The column stays at the same share of the width.
        EXPECT_NEAR(down.exactPosition.x(), 144.0 * frame.width() / 513, 1e-9);
        // One step is 3 preview pixels, in this frame's pixels.
        EXPECT_NEAR(across.exactPosition.x(), -across.size.width() + 3.0 * frame.width() / 513, 1e-9);
        EXPECT_NEAR(down.exactPosition.y(), -down.size.height() + 3.0 * frame.height() / 289, 1e-9);
        EXPECT_NEAR(diagonal.exactPosition.y(), -diagonal.size.height() + 2.0 * frame.height() / 289, 1e-9);

        // The caption crosses the picture in as many frames as a caption of
        // its scaled width takes in the preview: 513 + w x 513 / W preview
        // pixels at 3 a tick.
        int steps = 1;
        while (overlay.captions().cell(0, CaptionCol::Running) == QLatin1String("qidong") && steps < 2000) {
            advance(QStringLiteral("00:00"), frame);
            ++steps;
        }
        const double previewWidth = 513.0 + across.size.width() * 513.0 / frame.width();
        EXPECT_NEAR(steps, previewWidth / 3, 1.0);
        // The table keeps the preview's numbers.
        EXPECT_EQ(project.CaptionTable.cell(0, CaptionCol::Y), QStringLiteral("256"));
        EXPECT_EQ(project.CaptionTable.cell(1, CaptionCol::X), QStringLiteral("144"));
        overlay.finish();
    }
}

}  // namespace
}  // namespace album::test
