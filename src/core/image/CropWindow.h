#pragma once

#include "core/image/PhotoFitting.h"

#include <QList>
#include <QRect>
#include <QSize>

namespace album {

// The room kept around a face when a part of its photo is chosen, as shares
// of the face box: the hair above the head, the chin and neck below, the ears
// at the sides.
inline constexpr double kRoomAboveFace = 0.4;
inline constexpr double kRoomBelowFace = 0.25;
inline constexpr double kRoomBesideFace = 0.15;

// `face` with its room around it, within `picture`.
QRect FaceWithRoom(QRect face, QSize picture);

// Where a window of `window` size goes inside a picture of `picture` size
// so that it shows the faces (boxes in the picture's pixels):
//  - without faces, at the top-left corner, as photos are cut without them;
//  - the faces that fit together with their room are all inside, the group
//    they make centred in the window;
//  - when they cannot all fit, the group that fits with the largest face
//    area (a big face near the camera before several small ones far off);
//  - a face too large to fit with its room is taken without it, and one
//    too large even so is centred.
// The window never leaves the picture; a window larger than the picture
// is the whole picture on that side.
QRect ChooseCropWindow(QSize picture, QSize window, const QList<QRect> &faces);

// The part of the photo drawn at `layout.drawn` that a slot picture's canvas
// shows (in drawn pixels), for a photo of `photo` pixels with `faces` in them.
// Without faces it is the top-left part of the canvas's size.
QRect ShownPartOfDrawn(const SlotLayout &layout, QSize photo, const QList<QRect> &faces);

// That part in the photo's pixels (rounded, within the photo).
QRect ShownPartOfPhoto(const SlotLayout &layout, QSize photo, const QList<QRect> &faces);

// The faces as a slot picture's canvas shows them (in its pixels): those of
// `faces` (in the photo's pixels) that fall on the shown part, cut to it.
QList<QRect> FacesOnCanvas(const SlotLayout &layout, QSize photo, const QList<QRect> &faces);

}  // namespace album
