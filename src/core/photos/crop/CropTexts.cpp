/*
 * Fills the crop tool's messages with the paths, names and sizes passed in.
 */
#include "core/photos/crop/CropTexts.h"

namespace album {

QString CropTooSmallMessage()
{
    // One arg() call replaces both %1 markers, giving "16 × 16" from the limit of 16.
    return QStringLiteral("剪裁区域太小，至少要 %1 × %1 像素！").arg(kMinimumCropSide);
}

QString UnreadablePhotoMessage(const QString &path) { return QStringLiteral("无法读取相片文件：%1").arg(path); }

QString UnwritableSlotPictureMessage(const QString &path)
{
    return QStringLiteral("无法写入剪裁后的相片：%1").arg(path);
}

QString CropSizeText(QSize size)
{
    return QStringLiteral("剪裁区域：%1 × %2").arg(size.width()).arg(size.height());
}

QString CroppedStatusText(const QString &name) { return QStringLiteral("已剪裁：%1").arg(name); }

}  // namespace album
