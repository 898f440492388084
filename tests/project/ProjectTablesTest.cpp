/*
 * Tests the Table class and the tables and settings a new Project starts with. Table rows must be
 * as wide as the caption list, and an index outside the table throws, except in removeRows, which
 * skips it. The project tests compare each table's captions in order and several column counts
 * with the Count constants, since code reaches cells by those column numbers. The last test pins
 * the default texts of the settings and the template library.
 */
#include "core/project/Project.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace album;

namespace {

// Empty parts are kept, so "1|first|" gives three cells, the last one empty. Without that, rows
// and captions could not be compared cell by cell.
QStringList split(const char *bars) { return QString::fromUtf8(bars).split(QLatin1Char('|')); }

TEST(TableTest, RowsAndCells)
{
    // The first column is the one that renumber fills in; the rows below carry a wrong "9" there
    // to show it.
    Table table({QStringLiteral("序号"), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_TRUE(table.isEmpty());
    table.appendRow({QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("y")});
    table.appendRow({QStringLiteral("9"), QStringLiteral("p"), QStringLiteral("q")});
    // Inserting at 0 pushes the other rows down, so the order is now first, x, p.
    table.insertRow(0, {QStringLiteral("9"), QStringLiteral("first"), QString()});
    ASSERT_EQ(table.rowCount(), 3);
    // Numbers start at 1 while row indexes start at 0: the row at index 2 gets "3".
    table.renumber();
    // The last cell was inserted as a null QString, which compares equal to the empty part from
    // split.
    EXPECT_EQ(table.row(0), split("1|first|"));
    EXPECT_EQ(table.cell(2, 0), QStringLiteral("3"));
    // The search takes a column and a text and returns the row index, or -1 when no cell matches.
    EXPECT_EQ(table.findRow(1, QStringLiteral("p")), 2);
    EXPECT_EQ(table.findRow(1, QStringLiteral("none")), -1);

    table.setCell(1, 2, QStringLiteral("changed"));
    // The changed row x moves from index 1 to 2 and p takes its place, giving first, p, x.
    // Removing row 0 afterwards leaves p on top.
    table.moveRow(1, 2);
    EXPECT_EQ(table.cell(2, 2), QStringLiteral("changed"));
    table.removeRow(0);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cell(0, 1), QStringLiteral("p"));
    // Clearing drops the rows and keeps the columns, so the table can be filled again.
    table.clear();
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 3);
}

// Several selected rows go at once, whatever their order; rows that do not
// exist and repeated indexes are passed over.
TEST(TableTest, RemovesSelectedRowsOnceEach)
{
    Table table({QStringLiteral("a")});
    for (const char *name : {"r0", "r1", "r2", "r3", "r4"})
        table.appendRow({QString::fromUtf8(name)});
    // The indexes mean the rows as they were before the call: r1 and r3 go. Removing 1 first and
    // then 3 from the shrunken table would take r4 instead. The second 3, the -1 and the 9 do not
    // count, so the result is 2.
    EXPECT_EQ(table.removeRows({3, 1, 3, -1, 9}), 2);
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cell(0, 0), QStringLiteral("r0"));
    EXPECT_EQ(table.cell(1, 0), QStringLiteral("r2"));
    EXPECT_EQ(table.cell(2, 0), QStringLiteral("r4"));
    EXPECT_EQ(table.removeRows({7}), 0);
    EXPECT_EQ(table.rowCount(), 3);
}

TEST(TableTest, RefusesRowsOfTheWrongWidthAndBadIndexes)
{
    Table table({QStringLiteral("a"), QStringLiteral("b")});
    // One cell too few and one too many are both refused; neither is padded or cut.
    EXPECT_THROW(table.appendRow({QStringLiteral("only one")}), std::invalid_argument);
    EXPECT_THROW(table.appendRow({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}),
                 std::invalid_argument);
    table.appendRow({QStringLiteral("1"), QStringLiteral("2")});
    // The table has one row and two columns, so row 1 and column 2 are the first indexes past the
    // end.
    EXPECT_THROW(table.cell(1, 0), std::out_of_range);
    EXPECT_THROW(table.cell(0, 2), std::out_of_range);
    EXPECT_THROW(table.setCell(0, -1, QString()), std::out_of_range);
    EXPECT_THROW(table.removeRow(5), std::out_of_range);
    EXPECT_THROW(table.insertRow(3, {QString(), QString()}), std::out_of_range);
    // None of the refused calls may have added or removed a row.
    EXPECT_EQ(table.rowCount(), 1);
}

TEST(ProjectTest, EveryTableHasItsColumns)
{
    const Project project(Edition::Professional, QStringLiteral("/opt/album/"));
    struct TableCase {
        const char *name;
        // A reference, so the rows below look at the project's own tables; the project must
        // outlive them.
        const Table &table;
        const char *captions;
    };
    // The three library lists have the columns of TemplateTable plus two photo counts before the
    // last one. The frame count is therefore column 10 in TemplateTable and column 12 in the
    // lists, and a column number from one cannot be used for the other.
    const TableCase cases[] = {
        {"PhotoTable", project.PhotoTable,
         "序号|位置|文件名|类型|相片宽度|相片高度|竖照or横照|模板文件夹|对应主模板编号|图片名称(测试使用)|"
         "对应模板所需照片数量|图片名称|模板地址|所需照片_宽度尺寸|所需照片_高度尺寸|模板_相片宽度|模板_相片高度|"
         "模板_竖照横照|模板_相片JPG名称|模板swf总帧数|suoluotu_wancheng|jiancai_wancheng"},
        {"MusicTable", project.MusicTable, "序号|音乐文件名|类型|位置|音乐时间|需要帧数|绑定歌词|绑定歌词名称"},
        {"LyricsTable", project.LyricsTable,
         "序号|歌词文件名|类型|位置|绑定音乐|绑定音乐名称|歌词颜色|歌词颜色(数字)|歌词大小|歌词字体|歌词粗体|"
         "歌词斜体|歌词下划线|歌词左边居中右边|歌词上面中间下面"},
        {"TemplateTable", project.TemplateTable,
         "模板类型|模板分类|相片数量|相片宽度|相片高度|竖照横照|相片JPG名称|位置|分类标注|序号|模板swf总帧数"},
        {"CaptionTable", project.CaptionTable,
         "文字|开始时间|结束时间|启动|文字装饰特效|x_zhi|y_zhi|文字特效名称|字体颜色|字体名称|字体大小|粗体|斜体|"
         "下划线|字体颜色(数字)"},
        {"PictureEffectTable", project.PictureEffectTable, "帧数|开始时间|结束时间|启动|图片装饰特效|顺序号"},
        {"KaraokeStyleTable", project.KaraokeStyleTable,
         "序号|歌词名称|歌词颜色|渲染颜色|歌词字体|歌词大小|粗体|斜体|下划线|歌词位置|歌词颜色(数字)|"
         "渲染颜色(数字)|简体或繁体"},
        {"TemplateRunTable", project.TemplateRunTable,
         "序号|模板文件夹|对应主模板编号|对应模板所需照片数量|模板地址|模板_竖照横照|模板_相片JPG名称|"
         "模板swf总帧数|解压后的模板地址"},
        {"TemplatePlayTable", project.TemplatePlayTable,
         "序号|模板文件夹|对应主模板编号|对应模板所需照片数量|模板地址|模板_竖照横照|模板_相片JPG名称|"
         "模板swf总帧数|解压后的模板地址"},
        {"LandscapeTemplateList", project.library.LandscapeTemplateList,
         "模板类型|模板分类|相片数量|相片宽度|相片高度|竖照横照|相片JPG名称|位置|分类标注|序号|横照几张|竖照几张|"
         "模板swf总帧数"},
        {"PortraitTemplateList", project.library.PortraitTemplateList,
         "模板类型|模板分类|相片数量|相片宽度|相片高度|竖照横照|相片JPG名称|位置|分类标注|序号|横照几张|竖照几张|"
         "模板swf总帧数"},
        {"MixedTemplateList", project.library.MixedTemplateList,
         "模板类型|模板分类|相片数量|相片宽度|相片高度|竖照横照|相片JPG名称|位置|分类标注|序号|横照几张|竖照几张|"
         "模板swf总帧数"},
    };
    for (const TableCase &c : cases) {
        EXPECT_EQ(c.table.captions(), split(c.captions)) << c.name;
        EXPECT_EQ(c.table.rowCount(), 0) << c.name;
    }
    // This caption list is reached through a function, not through a table of the project, so one
    // column is checked by its position.
    EXPECT_EQ(candidateListCaptions()[OrientationCol::Number], QStringLiteral("模板所在序号"));
    // Ties the column constants to the captions: a column added on one side only fails here. Two
    // swapped columns keep the count and are caught by the caption comparison above.
    EXPECT_EQ(project.PhotoTable.columnCount(), PhotoCol::Count);
    EXPECT_EQ(project.MusicTable.columnCount(), MusicCol::Count);
    EXPECT_EQ(project.LyricsTable.columnCount(), LyricsCol::Count);
    EXPECT_EQ(project.CaptionTable.columnCount(), CaptionCol::Count);
    EXPECT_EQ(project.KaraokeStyleTable.columnCount(), KaraokeCol::Count);
    EXPECT_EQ(project.TemplateRunTable.columnCount(), RunCol::Count);
    EXPECT_EQ(project.PictureEffectTable.columnCount(), PictureEffectCol::Count);
    EXPECT_EQ(project.TemplateTable.columnCount(), TemplateCol::Count);
}

TEST(ProjectTest, EverySettingStartsAtItsDefault)
{
    const Project project(Edition::Lite, QStringLiteral("/opt/album/"));
    const ProjectSettings &s = project.settings;
    // The last two rows come from the template library, which keeps these values apart from the
    // settings.
    const std::pair<QString, const char *> cases[] = {
        {s.Edit_VCDSVCDDVD_leixing, "DVD"},
        {s.Edit_VCDSVCDDVD_zhishi, "PAL"},
        {s.Edit_huanmian_zhiliang, "gaoqing_huazhi"},
        {s.Edit_tongbu_shezhi, "sui_zhaopian_tongbu"},
        {s.Edit_mobanleijia_sum, "0"},
        {s.Edit_kuozhanming_1, ".rar"},
        {s.Edit_kuozhanming_2, ".rar"},
        {s.Edit_kuozhanming_3, ".rar"},
        {s.Edit_kuozhanming_4, ".rar"},
        {s.Edit_kuozhanming_5, ".jpg"},
        {s.Edit_kuozhanming_6, ".png"},
        {s.Edit_kuozhanming_7, ".bmp"},
        {s.Edit1_shiyong_lrc_or_ksc, "shiyong_lrcksc"},
        {s.TextOutlineSetting, "wenzi_miaobian"},
        {project.library.Edit_wj_1_jy_leijia, "0"},
        {project.library.Edit_daoru_moban_kaishishiyong_kaiguan, "kai"},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(value, QString::fromUtf8(expected));
    EXPECT_EQ(project.edition(), Edition::Lite);
    EXPECT_EQ(project.paths().programFolder(), QStringLiteral("/opt/album/"));
}

}  // namespace
