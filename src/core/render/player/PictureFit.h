#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace album {

// How a picture of another shape than its asset's box is fitted. A movie
// chooses it per picture asset with the asset's "fit" key.
enum class PictureFitMode {
    Contain,  // no key or "contain": scaled as large as fits, centred, transparent around it
    Cover,    // "cover": scaled to cover the whole box, centred, what overflows cut off
    Frame,    // "frame": the box takes the picture's shape (see frameBoxForPicture)
};

// The mode a "fit" value names; Contain for anything unknown.
PictureFitMode pictureFitModeOf(const QString &fit);

// Fits `picture` into a box of `box`, keeping its shape: scaled as large as
// fits, centred, transparent around it. A picture of exactly the box size, or
// an invalid box, gives the picture back unchanged.
QImage fitPictureIntoBox(const QImage &picture, QSize box);

// Covers a box of `box` with `picture`, keeping its shape: scaled as small as
// covers the box, cut to the box, so no part of the box stays clear. The part
// kept is centred, or placed round `faces` (boxes in the picture's pixels) as
// ChooseCropWindow places it. A picture of exactly the box size, or an
// invalid box, gives the picture back unchanged.
QImage coverBoxWithPicture(const QImage &picture, QSize box, const QList<QRect> &faces = {});

// The box a picture of size `picture` gets in a "frame" asset written with
// `box`: the largest box of the picture's shape that fits inside `box`
// (whole pixels, at least one). When the two shapes differ by less than one
// per cent the written box stays, and the picture is stretched by that much.
QSize frameBoxForPicture(QSize picture, QSize box);

// The picture as the renderer gets it for an asset box `box` (for Frame, the
// box frameBoxForPicture gave) in `mode`; a cover keeps `faces` in it.
QImage pictureForBox(const QImage &picture, QSize box, PictureFitMode mode, const QList<QRect> &faces = {});

}  // namespace album
