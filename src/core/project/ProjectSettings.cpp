/*
 * Parses the photo grid's cell sides independently of each other: width "240" with height "abc"
 * gives 240 x 180.
 */
#include "core/project/ProjectSettings.h"

namespace album {

namespace {

int cellSide(const QString &text)
{
    bool ok = false;
    const int side = text.toInt(&ok);
    return ok && side > 0 ? side : 180;
}

}  // namespace

QSize PhotoGridCellSize(const ProjectSettings &settings)
{
    return QSize(cellSide(settings.Edit_xiangpian_Width), cellSide(settings.Edit_xiangpian_Height));
}

}  // namespace album
