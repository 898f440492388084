/*
 * Supplies the caption lists from which the tables take their width. Table accepts only rows with
 * as many cells as there are captions, so each list must have as many entries as the Count of its
 * enum in TableColumns.h, in the same order. Adding or moving a column means changing both places
 * together, along with any code that builds whole rows.
 */
#include "core/project/TableColumns.h"

namespace album {

QStringList photoTableCaptions()
{
    return {QStringLiteral("序号"), QStringLiteral("位置"), QStringLiteral("文件名"), QStringLiteral("类型"),
            QStringLiteral("相片宽度"), QStringLiteral("相片高度"), QStringLiteral("竖照or横照"),
            QStringLiteral("模板文件夹"), QStringLiteral("对应主模板编号"), QStringLiteral("图片名称(测试使用)"),
            QStringLiteral("对应模板所需照片数量"), QStringLiteral("图片名称"), QStringLiteral("模板地址"),
            QStringLiteral("所需照片_宽度尺寸"), QStringLiteral("所需照片_高度尺寸"), QStringLiteral("模板_相片宽度"),
            QStringLiteral("模板_相片高度"), QStringLiteral("模板_竖照横照"), QStringLiteral("模板_相片JPG名称"),
            QStringLiteral("模板swf总帧数"), QStringLiteral("suoluotu_wancheng"), QStringLiteral("jiancai_wancheng")};
}

QStringList musicTableCaptions()
{
    return {QStringLiteral("序号"), QStringLiteral("音乐文件名"), QStringLiteral("类型"), QStringLiteral("位置"),
            QStringLiteral("音乐时间"), QStringLiteral("需要帧数"), QStringLiteral("绑定歌词"),
            QStringLiteral("绑定歌词名称")};
}

// Size comes before font here (columns 8 and 9), while the karaoke style table has font before
// size (4 and 5).
QStringList lyricsTableCaptions()
{
    return {QStringLiteral("序号"), QStringLiteral("歌词文件名"), QStringLiteral("类型"), QStringLiteral("位置"),
            QStringLiteral("绑定音乐"), QStringLiteral("绑定音乐名称"), QStringLiteral("歌词颜色"),
            QStringLiteral("歌词颜色(数字)"), QStringLiteral("歌词大小"), QStringLiteral("歌词字体"),
            QStringLiteral("歌词粗体"), QStringLiteral("歌词斜体"), QStringLiteral("歌词下划线"),
            QStringLiteral("歌词左边居中右边"), QStringLiteral("歌词上面中间下面")};
}

// Column 0 holds the template type and the number sits in column 9, so Table::renumber() would
// overwrite the type.
QStringList templateTableCaptions()
{
    return {QStringLiteral("模板类型"), QStringLiteral("模板分类"), QStringLiteral("相片数量"),
            QStringLiteral("相片宽度"), QStringLiteral("相片高度"), QStringLiteral("竖照横照"),
            QStringLiteral("相片JPG名称"), QStringLiteral("位置"), QStringLiteral("分类标注"), QStringLiteral("序号"),
            QStringLiteral("模板swf总帧数")};
}

// The first ten columns equal those of the template table. The two slot counts come next and push
// the frame count from column 10 to column 12, so a row cannot be copied between the two layouts
// unchanged.
QStringList orientationListCaptions()
{
    return {QStringLiteral("模板类型"), QStringLiteral("模板分类"), QStringLiteral("相片数量"),
            QStringLiteral("相片宽度"), QStringLiteral("相片高度"), QStringLiteral("竖照横照"),
            QStringLiteral("相片JPG名称"), QStringLiteral("位置"), QStringLiteral("分类标注"), QStringLiteral("序号"),
            QStringLiteral("横照几张"), QStringLiteral("竖照几张"), QStringLiteral("模板swf总帧数")};
}

// Same layout as the orientation lists, so OrientationCol serves both. Only the caption of column
// 9 differs, announcing the number as the template's position.
QStringList candidateListCaptions()
{
    QStringList captions = orientationListCaptions();
    captions[OrientationCol::Number] = QStringLiteral("模板所在序号");
    return captions;
}

// There is no number column: column 0 is the caption text itself, which Table::renumber() would
// replace with 1..n.
QStringList captionTableCaptions()
{
    return {QStringLiteral("文字"), QStringLiteral("开始时间"), QStringLiteral("结束时间"), QStringLiteral("启动"),
            QStringLiteral("文字装饰特效"), QStringLiteral("x_zhi"), QStringLiteral("y_zhi"),
            QStringLiteral("文字特效名称"), QStringLiteral("字体颜色"), QStringLiteral("字体名称"),
            QStringLiteral("字体大小"), QStringLiteral("粗体"), QStringLiteral("斜体"), QStringLiteral("下划线"),
            QStringLiteral("字体颜色(数字)")};
}

// Column 0 holds frames and the order number is last, so Table::renumber() does not suit this
// layout either.
QStringList pictureEffectTableCaptions()
{
    return {QStringLiteral("帧数"), QStringLiteral("开始时间"), QStringLiteral("结束时间"), QStringLiteral("启动"),
            QStringLiteral("图片装饰特效"), QStringLiteral("顺序号")};
}

QStringList karaokeStyleTableCaptions()
{
    return {QStringLiteral("序号"), QStringLiteral("歌词名称"), QStringLiteral("歌词颜色"), QStringLiteral("渲染颜色"),
            QStringLiteral("歌词字体"), QStringLiteral("歌词大小"), QStringLiteral("粗体"), QStringLiteral("斜体"),
            QStringLiteral("下划线"), QStringLiteral("歌词位置"), QStringLiteral("歌词颜色(数字)"),
            QStringLiteral("渲染颜色(数字)"), QStringLiteral("简体或繁体")};
}

// Project builds both TemplateRunTable and TemplatePlayTable from this list, so a new column
// appears in both.
QStringList templateRunTableCaptions()
{
    return {QStringLiteral("序号"), QStringLiteral("模板文件夹"), QStringLiteral("对应主模板编号"),
            QStringLiteral("对应模板所需照片数量"), QStringLiteral("模板地址"), QStringLiteral("模板_竖照横照"),
            QStringLiteral("模板_相片JPG名称"), QStringLiteral("模板swf总帧数"), QStringLiteral("解压后的模板地址")};
}

}  // namespace album
