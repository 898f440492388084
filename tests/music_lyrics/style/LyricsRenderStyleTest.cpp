/*
 * Checks how a lyrics row's style settings become a drawable font, colour and rectangle, and how
 * those settings are stored, listed and opened for editing. A style choice is written into the
 * row's cells as text, and rendering reads those cells back, scales the size to the surface width,
 * measures the text and places it. Font size therefore affects the rectangle as well as the
 * glyphs. The last test covers the check made before the settings open.
 */
#include "MusicFixture.h"

#include "core/music_lyrics/MusicLyricsLists.h"
#include "core/music_lyrics/style/LyricsRenderStyle.h"
#include "core/music_lyrics/style/LyricsSettingsCommand.h"
#include "core/music_lyrics/style/LyricsStyleChoice.h"

#include <QFontMetrics>

namespace album {
namespace {

using namespace album::test;

// Points scale from the 513-pixel panel; the font is drawn at points × 96 / 72
// pixels, as the karaoke rows are.
class LyricsStyleTest : public MusicFixture {};

TEST_F(LyricsStyleTest, PointsScaleFromThe513PixelPanel)
{
    addLyrics("l1");
    struct Case {
        const char *size;
        int width;
        int points;
        int pixels;
    };
    // Both steps cut the fraction: "40" at 1920 is 149.7, so 149 points, then 198.7, so 198
    // pixels. Text that is no number, and "0", fall back to 10. The result never drops below one
    // point: "1" at 100 would be 0.19.
    for (const Case c : {Case{"10", 1920, 37, 49}, Case{"10", 513, 10, 13}, Case{"10", 679, 13, 17},
                         Case{"10", 1280, 24, 32}, Case{"40", 1920, 149, 198}, Case{"40", 513, 40, 53},
                         Case{"25", 800, 38, 50}, Case{"abc", 1920, 37, 49}, Case{"0", 513, 10, 13},
                         Case{"1", 100, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.size << " @ " << c.width);
        EXPECT_EQ(LyricsFontPoints(QString::fromLatin1(c.size), c.width), c.points);
        // Written straight into the cell, so unusable text such as "abc" reaches the renderer too.
        project.LyricsTable.setCell(0, LyricsCol::Size, QString::fromLatin1(c.size));
        const LyricsRenderStyle style =
            RenderLyricsStyle(project.LyricsTable, 0, c.width, c.width / 2, QStringLiteral("歌词"));
        EXPECT_EQ(style.fontPoints, c.points);
        EXPECT_EQ(style.font.pixelSize(), c.pixels);
    }
}

TEST(LyricsLinePlace, MarginsCentreAndUnknownWords)
{
    struct Case {
        const char *horizontal;
        const char *vertical;
        QPoint expected;
    };
    const QSize line(500, 40);
    const QSize surface(1920, 1080);
    const QPoint current(77, 88);
    // Edges keep a margin of 10: 1920 - 500 - 10 = 1410 and 1080 - 40 - 10 = 1030. Centring halves
    // what is left: (1920 - 500) / 2 = 710. An empty or unknown word leaves that axis at the
    // current point, 77 or 88, while the other axis is still placed.
    for (const Case c : {Case{"youbian", "xiamian", {1410, 1030}}, Case{"zuobian", "shangmian", {10, 10}},
                         Case{"juzhong", "zhongjian", {710, 520}}, Case{"", "xiamian", {77, 1030}},
                         Case{"juzhong", "bottom", {710, 88}}}) {
        EXPECT_EQ(PlaceLyricsLine(QString::fromLatin1(c.horizontal), QString::fromLatin1(c.vertical), line, surface,
                                  current),
                  c.expected)
            << c.horizontal << "/" << c.vertical;
    }
    // Odd leftovers are truncated.
    EXPECT_EQ(PlaceLyricsLine("juzhong", "zhongjian", QSize(10, 10), QSize(513, 289)), QPoint(251, 139));
}

TEST_F(LyricsStyleTest, RenderStyleReadsTheRowAndMeasuresTheLine)
{
    addLyrics("l1");
    // Size and vertical place are left at their defaults, which is why 37 points and a bottom
    // margin are expected below.
    LyricsStyleChoice style = DefaultLyricsStyle();
    style.colourNumber = QStringLiteral("255");  // red as 0x00BBGGRR
    style.font = QStringLiteral("DejaVu Sans");
    style.bold = false;
    style.italic = true;
    style.underline = true;
    style.horizontal = QStringLiteral("youbian");
    StoreLyricsStyle(project.LyricsTable, 0, style);

    const QString text = QStringLiteral("此处歌词内容");
    const LyricsRenderStyle render = RenderLyricsStyle(project.LyricsTable, 0, 1920, 1080, text);
    EXPECT_EQ(render.font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(render.fontPoints, 37);
    EXPECT_EQ(render.font.pixelSize(), 49);
    EXPECT_FALSE(render.font.bold());
    EXPECT_TRUE(render.font.italic());
    EXPECT_TRUE(render.font.underline());
    EXPECT_EQ(render.colour, QColor(255, 0, 0));
    const QFontMetrics metrics(render.font);
    // Measured with the rendered font itself, so the check holds whichever real font the machine
    // substitutes for the family.
    EXPECT_EQ(render.rect.size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
    EXPECT_EQ(render.rect.left(), 1920 - render.rect.width() - 10);
    EXPECT_EQ(render.rect.top(), 1080 - render.rect.height() - 10);

    // The defaults on the sample panel: bold, white, centred at the bottom, size 10.
    addLyrics("l2");
    const LyricsRenderStyle panel = RenderLyricsStyle(project.LyricsTable, 1, 513, 289, text);
    EXPECT_TRUE(panel.font.bold());
    EXPECT_EQ(panel.fontPoints, 10);
    EXPECT_EQ(panel.font.pixelSize(), 13);
    EXPECT_EQ(panel.colour, QColor(Qt::white));
    EXPECT_EQ(panel.rect.left(), (513 - panel.rect.width()) / 2);
}

TEST_F(LyricsStyleTest, StoredChoicesReadBackAndShowInTheList)
{
    addLyrics("l1");
    addLyrics("l2");
    LyricsStyleChoice style;
    style.colourName = QStringLiteral("clBlue");
    // 16711680 is 0xFF0000, which is blue here because the red byte is the lowest.
    style.colourNumber = QStringLiteral("16711680");
    style.size = QStringLiteral("24");
    style.font = QStringLiteral("宋体");
    style.bold = false;
    style.italic = true;
    style.underline = true;
    style.horizontal = QStringLiteral("zuobian");
    style.vertical = QStringLiteral("shangmian");
    // Kept to prove that storing into row 1 leaves its neighbour alone.
    const QStringList untouched = project.LyricsTable.row(0);
    StoreLyricsStyle(project.LyricsTable, 1, style);

    EXPECT_EQ(project.LyricsTable.row(0), untouched);
    const QStringList row = project.LyricsTable.row(1);
    // Flags are stored as words, with "wu" for the bold that is off; mid() without a length runs
    // to the row's last cell.
    EXPECT_EQ(row.mid(LyricsCol::ColourName),
              (QStringList{"clBlue", "16711680", "24", QStringLiteral("宋体"), "wu", "xieti", "xiahuaxian", "zuobian",
                           "shangmian"}));
    const LyricsStyleChoice back = LyricsStyleOfRow(project.LyricsTable, 1);
    EXPECT_EQ(back.colourName, style.colourName);
    EXPECT_EQ(back.size, style.size);
    EXPECT_EQ(back.bold, style.bold);
    EXPECT_EQ(back.italic, style.italic);
    EXPECT_EQ(back.underline, style.underline);
    EXPECT_EQ(back.vertical, style.vertical);
    // The list shows six cells for these nine: the colour number is dropped and the three flags
    // share one cell, where bold, being off, adds nothing.
    EXPECT_EQ(BuildLyricsList(project.LyricsTable).row(1).mid(LyricsListCol::ColourName),
              (QStringList{"clBlue", "24", QStringLiteral("宋体"), QStringLiteral("[斜体][下划线]"),
                           QStringLiteral("歌词左边"), QStringLiteral("歌词在上面")}));

    // Anything but the flag's own word is off.
    project.LyricsTable.setCell(1, LyricsCol::Italic, QStringLiteral("T"));
    EXPECT_FALSE(LyricsStyleOfRow(project.LyricsTable, 1).italic);
}

TEST_F(LyricsStyleTest, SettingsCommandNeedsASelectedRow)
{
    // With no lyrics at all the refusal is silent; the message appears only once there are rows
    // but none is selected.
    EXPECT_FALSE(CanOpenLyricsSettings(project, 0, notifier));
    EXPECT_TRUE(notifier.messages.isEmpty());
    addLyrics("l1");
    EXPECT_FALSE(CanOpenLyricsSettings(project, -1, notifier));
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("没有选中歌词文件！")});
    EXPECT_TRUE(CanOpenLyricsSettings(project, 0, notifier));
    const QStringList sizes = LyricsSizeChoices();
    // 10 to 40 inclusive makes 31 entries; the assert also keeps first() and last() from running
    // on an empty list.
    ASSERT_EQ(sizes.size(), 31);
    EXPECT_EQ(sizes.first(), "10");
    EXPECT_EQ(sizes.last(), "40");
}

}  // namespace
}  // namespace album
