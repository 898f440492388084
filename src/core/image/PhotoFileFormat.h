#pragma once

#include <QByteArray>
#include <QString>

namespace album {

// The kinds of photo file the album reads.
enum class PhotoFileFormat { Jpeg, Heif, Png, WebP, Tiff, Bmp };

// How many leading bytes PhotoFileFormatOf looks at.
inline constexpr int kPhotoFormatHeadLength = 16;

// The format the first bytes of a file name (their magic numbers), whatever
// its name says: HEIF and AVIF by an "ftyp" box, PNG, WebP ("RIFF"…"WEBP"),
// TIFF (both byte orders, also BigTIFF) and BMP by their signatures. Anything
// else counts as JPEG, whose reader then says what is wrong with it.
PhotoFileFormat PhotoFileFormatOf(const QByteArray &head);

// The format of the file at `path` by its first bytes; Jpeg when it cannot
// be read (the JPEG reader then names the reason).
PhotoFileFormat DetectPhotoFileFormat(const QString &path);

}  // namespace album
