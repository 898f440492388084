#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

class Project;

// The size the selected photo is shown at in a preview box: a landscape
// photo ("heng_zhao") takes the box's width and its own proportions, and the
// box's height instead when that makes it too tall; a portrait photo
// ("shu_zhao") takes the box's height, and the box's width instead when that
// makes it too wide. Empty for a photo or box without size.
QSize PreviewPictureSize(QSize box, QSize photo, const QString &orientation);

// The photo of photo-table row `row` rendered for a preview box of `box`
// (ShellThumbnail at PreviewPictureSize). A null image for a row that does
// not exist or a size that comes to nothing; throws PictureError when the
// photo cannot be read.
QImage RenderSelectedPhotoPreview(const Project &project, int row, QSize box);

}  // namespace album
