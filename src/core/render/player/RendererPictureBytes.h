#pragma once

#include <QByteArray>
#include <QImage>

namespace album {

// The renderer decodes embedded pictures itself, and only JPEG and PNG.
// These helpers choose bytes it reads quickly and correctly.

// Whether a JPEG file can go to the renderer as it is: 8-bit baseline,
// extended or progressive Huffman coding with one or three components.
// Anything else (arithmetic or lossless coding, CMYK) is re-encoded.
bool rendererReadsJpeg(const QByteArray &bytes);

// Whether the bytes are a PNG file (the renderer reads every PNG kind).
bool isPngFile(const QByteArray &bytes);

// The picture as a PNG file made for speed: RGB (RGBA when the picture has
// transparency), no row filters, light deflate. Larger than a careful PNG,
// but it only travels in memory.
QByteArray fastPngBytes(const QImage &picture);

}  // namespace album
