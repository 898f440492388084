/*
 * Checks how a karaoke style and a frame size become fonts, colours and row positions in pixels. A
 * table row is first read into a style, with defaults standing in for cells that are empty or
 * unreadable, and the layout is then computed from that style and the frame. The expected numbers
 * fit a preview of 800 by 450 scaled up or down, horizontally by width and vertically by height.
 */
#include "core/music_lyrics/ksc/KaraokeLayout.h"

#include "core/project/TableColumns.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(KaraokeLayoutTest, ScalesThePreviewPlacesToTheFrame)
{
    struct Case {
        QSize frame;
        int points, left, upperTop, lowerTop;
    };
    // Results are cut to whole numbers. For 720x576 the width factor is 0.9, so size 25 gives 22.5
    // and then 22, and left 75 gives 67.5 and then 67; the height factor 1.28 turns 338 into
    // 432.64 and then 432.
    const std::vector<Case> cases = {
        {{1920, 1080}, 60, 180, 811, 931},
        {{1280, 720}, 40, 120, 540, 620},
        {{800, 450}, 25, 75, 338, 388},
        {{720, 576}, 22, 67, 432, 496},
    };
    KaraokeStyle style;  // size 25
    for (const Case &c : cases) {
        const KaraokeLayout layout = karaokeLayout(style, c.frame);
        EXPECT_EQ(layout.fontPoints, c.points) << c.frame.width();
        EXPECT_EQ(layout.upperLeft, c.left) << c.frame.width();
        EXPECT_EQ(layout.upperTop, c.upperTop) << c.frame.width();
        EXPECT_EQ(layout.lowerTop, c.lowerTop) << c.frame.width();
        // Points become pixels at 96 dpi in whole-number division: 22 points give 29 pixels.
        EXPECT_EQ(layout.displayFont.pixelSize(), c.points * 96 / 72);
        EXPECT_EQ(layout.measuringFont.pixelSize(), layout.displayFont.pixelSize());
    }
}

TEST(KaraokeLayoutTest, StyleComesFromTheTableRow)
{
    QStringList row(KaraokeCol::Count, QString());
    row[KaraokeCol::Font] = QStringLiteral("宋体");
    row[KaraokeCol::Size] = QStringLiteral("30");
    row[KaraokeCol::Bold] = QStringLiteral("F");
    row[KaraokeCol::Italic] = QStringLiteral("T");
    row[KaraokeCol::Underline] = QStringLiteral("t");  // only "T" sets a style
    // The colour number holds red in its lowest byte, so 255 is red and 65280 (255 * 256) is
    // green.
    row[KaraokeCol::ColourNumber] = QStringLiteral("255");        // red
    row[KaraokeCol::WipeColourNumber] = QStringLiteral("65280");  // green
    row[KaraokeCol::Script] = QStringLiteral("fanti");
    row[KaraokeCol::Location] = QStringLiteral("/songs/a.ksc");

    const KaraokeStyle style = karaokeStyleFromRow(row);
    EXPECT_EQ(style.chineseScript, "fanti");
    EXPECT_EQ(style.location, "/songs/a.ksc");

    const KaraokeLayout layout = karaokeLayout(style, QSize(1600, 900));
    EXPECT_EQ(layout.fontPoints, 60);
    EXPECT_EQ(layout.displayFont.family(), "宋体");
    EXPECT_FALSE(layout.displayFont.bold());
    EXPECT_TRUE(layout.displayFont.italic());
    EXPECT_FALSE(layout.displayFont.underline());
    // The measuring font ignores the row's family and styles and shares only the pixel size.
    EXPECT_EQ(layout.measuringFont.family(), "微软雅黑");
    EXPECT_FALSE(layout.measuringFont.bold());
    EXPECT_FALSE(layout.measuringFont.italic());
    EXPECT_EQ(layout.unsungColour, QColor(255, 0, 0));
    EXPECT_EQ(layout.sungColour, QColor(0, 255, 0));
}

TEST(KaraokeLayoutTest, ImportDefaultsAndUnreadableCellsKeepTheDefaultStyle)
{
    QStringList row(KaraokeCol::Count, QString());
    row[KaraokeCol::Size] = QStringLiteral("big");
    row[KaraokeCol::ColourNumber] = QStringLiteral("white");
    const KaraokeStyle style = karaokeStyleFromRow(row);
    EXPECT_EQ(style.text.size, 25);
    EXPECT_EQ(style.text.fontFamily, "黑体");
    EXPECT_EQ(style.text.colour, QColor(255, 255, 255));  // 16777215
    EXPECT_EQ(style.sungColour, QColor(0, 0, 255));       // 16711680
    EXPECT_FALSE(style.text.bold);
}

}  // namespace
}  // namespace album
