/*
 * Builds five labelled text lines describing one photo from its row in the photo table.
 */
#include "core/templates/preview/PreviewDetails.h"

#include "core/project/Table.h"
#include "core/project/TableColumns.h"

namespace album {

QStringList PreviewDetails(const Table &photos, int row)
{
    // Only the exact text "shu_zhao" counts as portrait; anything else, an empty cell included, is
    // shown as landscape.
    const bool portrait = photos.cell(row, PhotoCol::Orientation) == QLatin1String("shu_zhao");
    return {
        QStringLiteral("相片名称：") + photos.cell(row, PhotoCol::FileName),
        QStringLiteral("横照竖照：") + (portrait ? QStringLiteral("竖照相片") : QStringLiteral("横照相片")),
        QStringLiteral("相片类型：") + photos.cell(row, PhotoCol::Type).toUpper(),
        QStringLiteral("相片序号：") + photos.cell(row, PhotoCol::Number),
        QStringLiteral("相片尺寸：") + photos.cell(row, PhotoCol::Width) + QLatin1Char('*')
            + photos.cell(row, PhotoCol::Height),
    };
}

}  // namespace album
