#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace album {

// The working pictures (frames, thumbnails, scratch captures) are Windows BMP
// files: BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits, BI_RGB, rows bottom-up
// and padded to four bytes.

// The resolution both BMP writers put in the header: 72 dots per inch.
inline constexpr std::uint32_t kBmpPixelsPerMetre = 2835;

// The bytes of a 24-bit BMP of `picture` (any format; alpha is dropped).
QByteArray EncodeBmp(const QImage &picture);

// Writes `picture` as a 24-bit BMP at `path` (the full target path, whatever
// its extension), replacing the file only once it is completely written.
// Throws PictureError naming the file.
void WriteBmp(const QImage &picture, const QString &path);

// Reads a BMP of 24 or 32 bits per pixel, BI_RGB, stored bottom-up or
// top-down, into RGB888. `path` only names the file in errors. Throws
// PictureError for a malformed header or too little pixel data.
QImage DecodeBmp(const QByteArray &bytes, const QString &path);

// Reads the BMP file at `path`; throws PictureError naming it.
QImage ReadBmp(const QString &path);

}  // namespace album
