#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace album {

// The tile pictures of the music and lyrics grids: a 163 × 144 artwork with the
// row's display name near the bottom in white "宋体" at a character height of
// 15 pixels, inside a 155 × 15 text box at (6, 123). The name is left-aligned
// when it measures 130 pixels or more in "宋体" at 11 pixels, and centred
// otherwise; a longer name is clipped by the box.
enum class TileArtwork { Music, Lyrics };

inline constexpr int kTilePictureWidth = 163;
inline constexpr int kTilePictureHeight = 144;
inline constexpr QRect kTileCaptionBox{6, 123, 155, 15};

// The name's width in "宋体" at a character height of 11 pixels.
int TileCaptionMeasure(const QString &name);
// Whether a name of that measured width is drawn left-aligned.
bool TileCaptionLeftAligned(int measuredWidth);

QImage RenderTilePicture(TileArtwork artwork, const QString &name);

// Renders and writes the tile picture as a BMP file at `path`, replacing any
// file there. Throws PictureError naming the file when it cannot be written.
void WriteTilePicture(TileArtwork artwork, const QString &name, const QString &path);

}  // namespace album
