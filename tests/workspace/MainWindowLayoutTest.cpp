#include "core/workspace/MainCommands.h"
#include "core/workspace/MainWindowLayout.h"

#include <gtest/gtest.h>

using namespace album;

namespace {

struct GeometryCase {
    const char *what;
    Edition edition;
    LayoutMode mode;
    QSize screen;
    QRect expected;
};

TEST(MainWindowGeometryTest, SizeAndPlaceOfEveryModeAndScreen)
{
    const Edition L = Edition::Lite;
    const Edition P = Edition::Professional;
    const GeometryCase cases[] = {
        // Start layout: width SW - SW/8 - 2, height SW/2 + 22 (Professional SW/2 - 5), centred.
        {"1366 lite", L, LayoutMode::Start, {1366, 768}, {86, 31, 1194, 705}},
        {"1366 pro", P, LayoutMode::Start, {1366, 768}, {86, 45, 1194, 678}},
        {"1280x1024 lite", L, LayoutMode::Start, {1280, 1024}, {81, 181, 1118, 662}},
        // A 1024-wide screen that is not 768 high takes the general formula.
        {"1024x600 lite", L, LayoutMode::Start, {1024, 600}, {65, 33, 894, 534}},
        {"1024x768 lite", L, LayoutMode::Start, {1024, 768}, {11, 103, 1002, 561}},
        {"1024x768 pro", P, LayoutMode::Start, {1024, 768}, {11, 103, 1002, 561}},
        {"1920x1080 lite", L, LayoutMode::Start, {1920, 1080}, {340, 180, 1240, 720}},
        {"1920x1080 pro", P, LayoutMode::Start, {1920, 1080}, {320, 180, 1280, 720}},
        {"2560x1440", L, LayoutMode::Start, {2560, 1440}, {640, 360, 1280, 720}},
        {"1920x1200 pro", P, LayoutMode::Start, {1920, 1200}, {320, 240, 1280, 720}},
        {"full screen", L, LayoutMode::FullScreen, {1366, 768}, {0, 0, 1366, 768}},
        {"restored", P, LayoutMode::Restored, {1366, 768}, {50, 50, 1266, 668}},
        {"restored 1920", L, LayoutMode::Restored, {1920, 1080}, {50, 50, 1820, 980}},
    };
    for (const GeometryCase &c : cases)
        EXPECT_EQ(mainWindowGeometry(c.edition, c.mode, c.screen), c.expected) << c.what;
}

TEST(MainWindowGeometryTest, ModeWordsAndTitleDoubleClick)
{
    for (LayoutMode mode : {LayoutMode::Start, LayoutMode::FullScreen, LayoutMode::Restored}) {
        LayoutMode parsed{};
        ASSERT_TRUE(parseLayoutModeWord(layoutModeWord(mode), &parsed));
        EXPECT_EQ(parsed, mode);
    }
    EXPECT_EQ(layoutModeWord(LayoutMode::Start), QStringLiteral("kaishibuju"));
    EXPECT_EQ(layoutModeWord(LayoutMode::FullScreen), QStringLiteral("quanpingbuju"));
    EXPECT_EQ(layoutModeWord(LayoutMode::Restored), QStringLiteral("heshibuju"));
    LayoutMode unused{};
    EXPECT_FALSE(parseLayoutModeWord(QStringLiteral("quanping"), &unused));
    EXPECT_EQ(titleDoubleClickMode(LayoutMode::Start), LayoutMode::FullScreen);
    EXPECT_EQ(titleDoubleClickMode(LayoutMode::FullScreen), LayoutMode::Start);
    EXPECT_EQ(titleDoubleClickMode(LayoutMode::Restored), LayoutMode::Start);
    EXPECT_TRUE(shortInformationColumn(LayoutMode::Start, {1024, 768}));
    EXPECT_FALSE(shortInformationColumn(LayoutMode::FullScreen, {1024, 768}));
    EXPECT_FALSE(shortInformationColumn(LayoutMode::Start, {1024, 600}));
}

TEST(MainWindowArrangementTest, TitleBarMarksAndHitLabels)
{
    const MainWindowArrangement a = arrangeMainWindow(Edition::Lite, {1194, 705});
    EXPECT_EQ(a.titleLeft, QRect(0, 0, 330, 57));
    EXPECT_EQ(a.closeMark, QRect(1150, 0, 44, 57));
    EXPECT_EQ(a.fullScreenMark, QRect(1116, 0, 34, 57));
    EXPECT_EQ(a.restoreMark, QRect(1082, 0, 34, 57));
    EXPECT_EQ(a.startMark, QRect(1037, 0, 45, 57));
    EXPECT_EQ(a.titleMiddle, QRect(330, 0, 707, 57));
    EXPECT_EQ(a.closeHit, QRect(1149, 0, 32, 57));
    EXPECT_EQ(a.fullScreenHit, QRect(1117, 0, 32, 57));
    EXPECT_EQ(a.restoreHit, QRect(1085, 0, 32, 57));
    EXPECT_EQ(a.startHit, QRect(1053, 0, 32, 57));
}

TEST(MainWindowArrangementTest, LiteCommandRowAreaAndBar)
{
    const MainWindowArrangement a = arrangeMainWindow(Edition::Lite, {1194, 705});
    ASSERT_EQ(a.commands.size(), 9);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a.commands[i], QRect(4 + i * 106, 60, 105, 45)) << i;
    // "开始制作相册" runs from 1 pixel right of "其它设置" to 2 pixels before the edge.
    EXPECT_EQ(a.commands[8], QRect(852, 60, 340, 45));
    EXPECT_EQ(a.area, QRect(4, 106, 1186, 559));
    EXPECT_FALSE(a.informationColumnVisible);
    EXPECT_EQ(a.bar, QRect(0, 665, 550, 40));
    EXPECT_EQ(a.barEnd, QRect(1162, 665, 30, 40));
    EXPECT_EQ(a.barJoint, QRect(550, 665, 612, 40));
    // "预览相册" ends 20 pixels before the bar's end slice.
    const QVector<QRect> labels = {{19, 678, 70, 20},  {95, 678, 70, 20},  {172, 678, 70, 20},
                                   {269, 678, 70, 20}, {346, 678, 70, 20}, {423, 678, 70, 20},
                                   {1072, 678, 70, 20}};
    EXPECT_EQ(a.bottomLabels, labels);
    EXPECT_EQ(a.albumPreviewSpan, QRect(1064, 665, 86, 40));
}

// The Lite row on the windows the layout rules make: the eight commands keep
// their 105 pixels wherever that leaves "开始制作相册" room for its caption;
// on narrower windows (the start layout of a 1024 x 600 screen) they narrow
// evenly so that it still gets kLiteMakeAlbumMinWidth, and stop narrowing at
// kLiteMinCommandWidth.
TEST(MainWindowArrangementTest, LiteCommandRowLeavesRoomForMakingTheAlbum)
{
    const struct {
        QSize screen;
        LayoutMode mode;
        int windowWidth;
        int commandWidth;
        int lastWidth;
    } cases[] = {
        {{1366, 768}, LayoutMode::Start, 1194, 105, 340},
        {{1024, 768}, LayoutMode::Start, 1002, 105, 148},
        {{1920, 1080}, LayoutMode::Start, 1240, 105, 386},
        {{2560, 1440}, LayoutMode::Start, 1280, 105, 426},
        {{1024, 600}, LayoutMode::FullScreen, 1024, 105, 170},
        // 894 - 2 - 4 - 120 - 8 = 760 pixels for eight commands.
        {{1024, 600}, LayoutMode::Start, 894, 95, 120},
        {{1024, 600}, LayoutMode::Restored, 924, 98, 126},
        {{1100, 700}, LayoutMode::Start, 961, 103, 123},
    };
    for (const auto &c : cases) {
        const QSize window = mainWindowGeometry(Edition::Lite, c.mode, c.screen).size();
        SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(c.screen.width()).arg(c.screen.height()).arg(layoutModeWord(c.mode))
                         .toStdString());
        ASSERT_EQ(window.width(), c.windowWidth);
        const MainWindowArrangement a = arrangeMainWindow(Edition::Lite, window);
        ASSERT_EQ(a.commands.size(), 9);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(a.commands[i], QRect(4 + i * (c.commandWidth + 1), 60, c.commandWidth, 45)) << i;
        EXPECT_EQ(a.commands[8], QRect(4 + 8 * (c.commandWidth + 1), 60, c.lastWidth, 45));
        EXPECT_GE(a.commands[8].width(), kLiteMakeAlbumMinWidth);
        EXPECT_EQ(a.commands[8].right() + 1, window.width() - 2);
        // The areas still hang from the row's first command.
        EXPECT_EQ(a.area.topLeft(), QPoint(4, 106));
    }
    // Narrower than any screen the rules cover: the eight stop at their least
    // width and the last one takes what is left.
    const MainWindowArrangement tiny = arrangeMainWindow(Edition::Lite, {700, 500});
    EXPECT_EQ(tiny.commands[0].width(), kLiteMinCommandWidth);
    EXPECT_EQ(tiny.commands[8].left(), 4 + 8 * (kLiteMinCommandWidth + 1));
    EXPECT_EQ(tiny.commands[8].right() + 1, 698);
}

TEST(MainWindowArrangementTest, ProfessionalColumnAreaInformationAndBar)
{
    const MainWindowArrangement a = arrangeMainWindow(Edition::Professional, {1194, 678});
    ASSERT_EQ(a.commands.size(), 19);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(a.commands[i], QRect(3, 60 + i * 26, 170, 25)) << i;
    EXPECT_EQ(a.area, QRect(175, 60, 830, 578));
    EXPECT_TRUE(a.informationColumnVisible);
    ASSERT_EQ(a.informationPanels.size(), 5);
    EXPECT_EQ(a.informationPanels[0], QRect(1007, 60, 185, 103));
    EXPECT_EQ(a.informationPanels[1], QRect(1007, 165, 185, 80));
    EXPECT_EQ(a.informationPanels[2], QRect(1007, 247, 185, 103));
    EXPECT_EQ(a.informationPanels[3], QRect(1007, 352, 185, 150));
    // "帮助信息" fills the rest down to 3 pixels above the area's bottom (638).
    EXPECT_EQ(a.informationPanels[4], QRect(1007, 504, 185, 131));
    EXPECT_EQ(a.bar, QRect(0, 638, 710, 40));
    EXPECT_EQ(a.barEnd, QRect(977, 638, 30, 40));
    EXPECT_EQ(a.barColumn, QRect(1007, 638, 187, 40));
    EXPECT_EQ(a.bottomLabels[0], QRect(197, 651, 70, 20));
    EXPECT_EQ(a.bottomLabels[3], QRect(448, 651, 70, 20));
    EXPECT_EQ(a.bottomLabels[6], QRect(53, 651, 70, 20));
    EXPECT_EQ(bottomBarSpanOffset(Edition::Professional, a), 178);
    EXPECT_EQ(bottomBarSpanOffset(Edition::Lite, arrangeMainWindow(Edition::Lite, {1194, 705})), 0);
}

// The Professional column on every screen the layout rules size a window
// for: where the whole column fits above the bottom bar the rows are 26
// apart; on a lower window they close up evenly, 1 pixel staying between
// two buttons, and the last one ("帮助文件") still ends 2 pixels above the bar.
TEST(MainWindowArrangementTest, ProfessionalColumnFitsAboveTheBarOnEveryScreen)
{
    const struct {
        QSize screen;
        LayoutMode mode;
        int pitch;
    } cases[] = {
        {{1366, 768}, LayoutMode::Start, 26},      {{1366, 768}, LayoutMode::Restored, 26},
        {{1366, 768}, LayoutMode::FullScreen, 26}, {{1280, 1024}, LayoutMode::Start, 26},
        {{1280, 720}, LayoutMode::Start, 26},      {{1280, 720}, LayoutMode::Restored, 26},
        {{1920, 1080}, LayoutMode::Start, 26},     {{1920, 1200}, LayoutMode::Start, 26},
        {{2560, 1440}, LayoutMode::Start, 26},     {{1024, 600}, LayoutMode::FullScreen, 26},
        // 1002 x 561: 459 pixels between the column's top and 2 above the bar.
        {{1024, 768}, LayoutMode::Start, 24},      {{1024, 768}, LayoutMode::Restored, 26},
        {{1024, 600}, LayoutMode::Start, 21},      {{1024, 600}, LayoutMode::Restored, 21},
    };
    const QVector<MainCommand> commands = mainCommands(Edition::Professional);
    const int mp4 = int(commands.indexOf(MainCommand::Mp4));
    ASSERT_EQ(mp4, commands.indexOf(MainCommand::Avi) + 1);
    for (const auto &c : cases) {
        const QSize window = mainWindowGeometry(Edition::Professional, c.mode, c.screen).size();
        SCOPED_TRACE(QStringLiteral("%1x%2 %3 (window %4x%5)")
                         .arg(c.screen.width()).arg(c.screen.height()).arg(layoutModeWord(c.mode))
                         .arg(window.width()).arg(window.height()).toStdString());
        const MainWindowArrangement a =
            arrangeMainWindow(Edition::Professional, window, shortInformationColumn(c.mode, c.screen));
        ASSERT_EQ(a.commands.size(), commands.size());
        for (int i = 0; i < a.commands.size(); ++i)
            EXPECT_EQ(a.commands[i], QRect(3, 60 + i * c.pitch, 170, c.pitch - 1)) << i;
        EXPECT_LE(a.commands.last().bottom() + 1, a.bar.top() - 2);
        // The column stays left of the content area.
        EXPECT_LT(a.commands[mp4].right(), a.area.left());
    }
    // Lower than any screen the rules cover: the rows stop closing up at 18
    // pixels apart, where a caption can still be read.
    const MainWindowArrangement tiny = arrangeMainWindow(Edition::Professional, {1002, 400});
    EXPECT_EQ(tiny.commands[1].top() - tiny.commands[0].top(), kMinCommandPitch);
    EXPECT_EQ(tiny.commands[0].height(), kMinCommandPitch - 1);
}

TEST(MainWindowArrangementTest, InformationColumnOnSmallWindows)
{
    // The 1024 x 768 start layout shows only the first three panels.
    const MainWindowArrangement start = arrangeMainWindow(Edition::Professional, {1002, 561}, true);
    EXPECT_FALSE(start.informationPanels[2].isEmpty());
    EXPECT_TRUE(start.informationPanels[3].isEmpty());
    EXPECT_TRUE(start.informationPanels[4].isEmpty());
    // Too low for the help panel: "其它相关" is shortened to end 1 pixel above the area's bottom.
    const MainWindowArrangement low = arrangeMainWindow(Edition::Professional, {1002, 520});
    const int areaBottom = low.area.y() + low.area.height();
    EXPECT_EQ(low.informationPanels[3].y() + low.informationPanels[3].height(), areaBottom - 1);
    EXPECT_TRUE(low.informationPanels[4].isEmpty());
    // With room to spare "其它相关" keeps its 150 pixels and the help panel takes the rest.
    const MainWindowArrangement mid = arrangeMainWindow(Edition::Professional, {1002, 640});
    EXPECT_EQ(mid.informationPanels[3].height(), 150);
    EXPECT_EQ(mid.informationPanels[4].y() + mid.informationPanels[4].height(), mid.area.y() + mid.area.height() - 3);
}

// "预览相册" on every window the layout rules make, and on narrow ones: it
// lies on the bar inside the window with its lit part clear of every other
// label; in Professional under the command column, in Lite at the bar's
// right end, and on a window too narrow for that right of the sixth label.
TEST(MainWindowArrangementTest, AlbumPreviewLabelKeepsClearOfTheOtherLabels)
{
    struct Window {
        const char *what;
        QSize size;
    };
    QVector<Window> windows;
    for (const QSize screen : {QSize(1366, 768), QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080)}) {
        for (const Edition edition : {Edition::Lite, Edition::Professional})
            windows.append({"start layout", mainWindowGeometry(edition, LayoutMode::Start, screen).size()});
    }
    windows.append({"1024 wide", QSize(1024, 600)});
    windows.append({"narrower than any layout", QSize(900, 600)});
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        for (const Window &window : windows) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3x%4")
                             .arg(edition == Edition::Lite ? QStringLiteral("Lite") : QStringLiteral("Professional"))
                             .arg(QLatin1String(window.what))
                             .arg(window.size.width())
                             .arg(window.size.height())
                             .toStdString());
            const MainWindowArrangement a = arrangeMainWindow(edition, window.size);
            ASSERT_EQ(a.bottomLabels.size(), kBottomLabelCount);
            const QRect preview = a.bottomLabels[int(BottomLabel::AlbumPreview)];
            const QRect sixth = a.bottomLabels[int(BottomLabel::Last)];
            EXPECT_TRUE(QRect(QPoint(0, 0), window.size).contains(preview));
            EXPECT_TRUE(a.bar.united(a.barJoint).contains(preview.adjusted(0, -13, 0, 7)));
            EXPECT_TRUE(a.albumPreviewSpan.contains(preview));
            EXPECT_EQ(a.albumPreviewSpan.top(), a.bar.top());
            EXPECT_EQ(a.albumPreviewSpan.height(), a.bar.height());
            for (int i = 0; i < int(BottomLabel::AlbumPreview); ++i) {
                EXPECT_FALSE(a.albumPreviewSpan.intersects(a.bottomLabels[i])) << i;
            }
            if (edition == Edition::Professional) {
                const QRect column = a.commands.first();
                EXPECT_EQ(preview.center().x(), column.center().x());
                EXPECT_LT(a.albumPreviewSpan.right(), a.bottomLabels.first().left());
                continue;
            }
            EXPECT_GE(preview.left(), sixth.right() + 8);
            EXPECT_LE(preview.right() + 1, a.barEnd.left() - MainSkin::kAlbumPreviewLabelGap);
            if (a.barEnd.left() - MainSkin::kAlbumPreviewLabelGap - MainSkin::kBottomLabelWidth > sixth.right() + 16) {
                EXPECT_EQ(preview.right() + 1, a.barEnd.left() - MainSkin::kAlbumPreviewLabelGap);
            }
        }
    }
}

TEST(BottomBarTest, SpansAndStripCopies)
{
    EXPECT_EQ(bottomBarSpan(0), qMakePair(0, 89));
    EXPECT_EQ(bottomBarSpan(2), qMakePair(168, 247));
    EXPECT_EQ(bottomBarSpan(5), qMakePair(420, 500));
    EXPECT_EQ(bottomBarSpan(6), qMakePair(0, 0));

    // "音乐图标" [90, 167): normal strip, lit strip, normal strip again, tail.
    const QVector<BarStripCopy> lit = bottomBarCopies(1);
    ASSERT_EQ(lit.size(), 4);
    EXPECT_FALSE(lit[0].highlighted);
    EXPECT_EQ(lit[0].sourceX, 200);
    EXPECT_EQ(lit[0].destX, 0);
    EXPECT_TRUE(lit[1].highlighted);
    EXPECT_EQ(lit[1].sourceX, 290);
    EXPECT_EQ(lit[1].destX, 90);
    EXPECT_EQ(lit[1].width, 77);
    EXPECT_EQ(lit[2].sourceX, 367);
    EXPECT_EQ(lit[2].destX, 167);
    EXPECT_EQ(lit[3].sourceX, 550);
    EXPECT_EQ(lit[3].destX, 690);

    const QVector<BarStripCopy> plain = bottomBarCopies(-1);
    ASSERT_EQ(plain.size(), 2);
    EXPECT_FALSE(plain[0].highlighted || plain[1].highlighted);

    const QVector<BarStripCopy> shifted = bottomBarCopies(0, 178);
    EXPECT_EQ(shifted[0].destX, 178);
    EXPECT_EQ(shifted[1].destX, 178);
    EXPECT_EQ(shifted[2].destX, 267);
}

TEST(EmptyAreaPatternTest, PlaceholderCopiesFillTheArea)
{
    // 880 x 550: 4 columns (880 div 205) and 2 rows (550 div 185).
    const QVector<QPoint> points = emptyAreaPattern({880, 550});
    const QVector<QPoint> expected = {{25, -15},  {230, -15}, {435, -15}, {640, -15},
                                      {25, 165},  {230, 165}, {435, 165}, {640, 165}};
    EXPECT_EQ(points, expected);
    EXPECT_TRUE(emptyAreaPattern({204, 600}).isEmpty());
}

TEST(HelpLineTest, ScrollsUpAndWrapsToTop50)
{
    EXPECT_EQ(nextHelpLineTop(50, 40), 49);
    EXPECT_EQ(nextHelpLineTop(-39, 40), -40);  // bottom edge at 0: still in place
    EXPECT_EQ(nextHelpLineTop(-40, 40), kHelpLineRestartTop);  // above the panel: back to 50
}

}  // namespace
