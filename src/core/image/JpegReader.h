#pragma once

#include "core/image/JpegInfo.h"

#include <QImage>
#include <QString>

#include <memory>

namespace album {

// One JPEG file opened for decoding: the header is read on construction, the
// pixels on decode(). Throws PictureError naming the file on failure.
class JpegReader {
public:
    explicit JpegReader(const QString &path);
    ~JpegReader();
    JpegReader(const JpegReader &) = delete;
    JpegReader &operator=(const JpegReader &) = delete;

    const JpegInfo &info() const;

    // Decodes the pixels with DCT scaling at scaleEighths / 8 (1..8), in stored
    // orientation, as RGB888. A file cut short inside the picture data still
    // gives the whole picture (the missing part grey); one decode per reader.
    QImage decode(int scaleEighths);

    // Warnings libjpeg raised so far (damaged or cut-short data).
    int warnings() const;
    // Whether the file ended before the picture data did (the decode then
    // shows the missing rows grey).
    bool cutShort() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Size of a picture of storedSize decoded at scaleEighths / 8, as libjpeg
// computes it (rounding up).
QSize ScaledDecodeSize(QSize storedSize, int scaleEighths);

// The smallest DCT scale (in eighths, 1..8) whose decode is at least `wanted`
// in both directions; 8 when even the full size is smaller. Both sizes are in
// stored orientation.
int ChooseDctScale(QSize storedSize, QSize wanted);

}  // namespace album
