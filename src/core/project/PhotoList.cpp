/*
 * Derives the visible photo list from the photo table. RebuildPhotoList discards the old list and
 * passes each photo row through PhotoListRow, so edits made only in the list are lost at the next
 * rebuild.
 */
#include "core/project/PhotoList.h"

#include "core/project/Project.h"

namespace album {

QStringList photoListCaptions()
{
    return {QStringLiteral("序号"),     QStringLiteral("文件名"),     QStringLiteral("类型"),
            QStringLiteral("相片宽度"), QStringLiteral("相片高度"),   QStringLiteral("竖照或横照"),
            QStringLiteral("模板绑定"), QStringLiteral("文件位置")};
}

// The row must reach at least PhotoCol::Orientation, the highest column read here. The cells
// follow the PhotoListCol order, and their number must equal the caption count or appendRow
// throws.
QStringList PhotoListRow(int number, const QStringList &photoRow)
{
    const bool portrait = photoRow[PhotoCol::Orientation] == QLatin1String("shu_zhao");
    return {QString::number(number),
            photoRow[PhotoCol::FileName],
            photoRow[PhotoCol::Type].toLower(),
            photoRow[PhotoCol::Width],
            photoRow[PhotoCol::Height],
            portrait ? QStringLiteral("竖照片") : QStringLiteral("横照片"),
            QStringLiteral("已绑定"),
            photoRow[PhotoCol::Location].toLower()};
}

void RebuildPhotoList(Project &project)
{
    project.PhotoTable.renumber();
    project.PhotoList.clear();
    // The number comes from the position, i + 1, and so equals what renumber() just wrote to the
    // table.
    for (int i = 0; i < project.PhotoTable.rowCount(); ++i)
        project.PhotoList.appendRow(PhotoListRow(i + 1, project.PhotoTable.row(i)));
}

}  // namespace album
