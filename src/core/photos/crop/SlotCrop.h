#pragma once

#include "core/image/PhotoFitting.h"

#include <QRect>
#include <QSize>

namespace album {

class Project;

// What the slot picture of one photo-table row shows of its photo. All
// rectangles are in the photo's displayed pixels (after its Exif
// orientation), the size the row records.
struct SlotCrop {
    QSize photo;        // the photo's displayed size (columns 4 and 5)
    SlotLayout layout;  // the slot picture's canvas and the size the photo is drawn at
    QSize shape;        // the drawn area on the canvas: what a crop is scaled to cover
    QRect normal;       // the part of the photo the normal fitting shows (kept round its faces)
};

// The crop geometry of PhotoTable row `row` under the project's settings.
// Throws std::out_of_range for a row that does not exist and
// std::invalid_argument for a row without a photo size.
SlotCrop SlotCropOfRow(const Project &project, int row);

// The part of the photo of `row` that the normal fitting shows.
QRect DefaultCropRect(const Project &project, int row);

// The shape of a crop frame for `row`: the slot's drawn area.
QSize CropAspect(const Project &project, int row);

// `rect` trimmed to the proportions of `shape` about its centre (the
// narrower side keeps its length), never below one pixel.
QRect TrimToShape(QRect rect, QSize shape);

}  // namespace album
