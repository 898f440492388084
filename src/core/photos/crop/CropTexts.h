#pragma once

#include <QSize>
#include <QString>

namespace album {

// Texts of the photo crop tool.

// The smallest part of a photo a slot picture can be made from.
inline constexpr int kMinimumCropSide = 16;

// Refusal of a crop smaller than kMinimumCropSide in either direction.
QString CropTooSmallMessage();
// A photo that cannot be read any more.
QString UnreadablePhotoMessage(const QString &path);
// A slot picture that cannot be written.
QString UnwritableSlotPictureMessage(const QString &path);
// "剪裁区域：1600 × 900".
QString CropSizeText(QSize size);
// "已剪裁：<name>".
QString CroppedStatusText(const QString &name);

}  // namespace album
