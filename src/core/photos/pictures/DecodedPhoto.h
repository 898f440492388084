#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>

namespace album {

// One photo decoded once for all the pictures an import makes of it, through
// DecodePhotoFile (any photo format): a JPEG is decoded at the smallest DCT
// scale that still covers every size asked for (in displayed orientation),
// the other formats whole, and turned by the photo's orientation, so each
// picture is only a resample of that decode. Throws PictureError naming the
// file when it cannot be decoded.
class DecodedPhoto {
public:
    DecodedPhoto(const QString &path, std::initializer_list<QSize> sizes);

    // The photo at exactly `size`, as ShellThumbnail renders it.
    QImage render(QSize size) const;

    // The top-left `visible` part of the photo drawn at `drawn`: what a canvas
    // of `visible` size shows when the photo is stretched to `drawn` from its
    // top-left corner. Only the part of the decode that lands on the canvas
    // is resampled, so a photo drawn far larger than its slot costs no more
    // than the slot. `visible` must not exceed `drawn`.
    QImage renderTopLeft(QSize drawn, QSize visible) const;

    // The part `shown` (in drawn pixels, within the drawing) of the photo
    // drawn at `drawn`, resampled only where it lands. At the top-left corner
    // it is exactly renderTopLeft(drawn, shown.size()).
    QImage renderPart(QSize drawn, QRect shown) const;

    // The decoded picture in displayed orientation.
    const QImage &picture() const { return m_picture; }
    // Whether the file was cut short inside the picture data: the picture is
    // whole, but its missing part is grey.
    bool incomplete() const { return m_incomplete; }

private:
    QImage m_picture;
    bool m_incomplete = false;
};

}  // namespace album
