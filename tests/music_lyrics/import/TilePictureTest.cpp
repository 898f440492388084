/*
 * Checks the captions painted on the song and lyrics tiles. One test pins the measured width from
 * which a name is left-aligned; the other renders each artwork with no name, a short one and a
 * long one and compares pixels. The nameless picture serves as the reference, and whiteSpan finds
 * where the text landed.
 */
#include "core/music_lyrics/import/TilePicture.h"

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(TilePictureCaption, LeftAlignedFrom130MeasuredPixels)
{
    struct Case {
        int width;
        bool left;
    };
    for (const Case c : {Case{0, false}, Case{129, false}, Case{130, true}, Case{131, true}, Case{400, true}})
        EXPECT_EQ(TileCaptionLeftAligned(c.width), c.left) << c.width;
    // Measured at 11 pixels: a longer name measures wider.
    EXPECT_GT(TileCaptionMeasure(QStringLiteral("甜蜜蜜甜蜜蜜")), TileCaptionMeasure(QStringLiteral("甜蜜蜜")));
    EXPECT_EQ(TileCaptionMeasure(QString()), 0);
}

// The first and last columns of the caption box's rows that hold white pixels.
QPair<int, int> whiteSpan(const QImage &tile)
{
    // Stays -1 when no white pixel is found, so a blank caption differs from one that starts at
    // column 0.
    int first = -1;
    int last = -1;
    // Columns run over the whole tile, not just the box, so text spilling out at the sides would
    // show up too.
    for (int x = 0; x < tile.width(); ++x) {
        for (int y = kTileCaptionBox.top(); y <= kTileCaptionBox.bottom(); ++y) {
            const QColor c = tile.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
    }
    return {first, last};
}

TEST(TilePictureRender, NameIsDrawnWhiteInsideTheCaptionBox)
{
    for (const TileArtwork artwork : {TileArtwork::Music, TileArtwork::Lyrics}) {
        const QImage empty = RenderTilePicture(artwork, QString());
        ASSERT_EQ(empty.size(), QSize(163, 144));
        const QImage shortName = RenderTilePicture(artwork, QStringLiteral("歌"));
        const QImage longName = RenderTilePicture(artwork, QStringLiteral("很长很长的一首歌的名字很长很长很长很长"));
        // Confirms that the long name reaches the 130-pixel limit; below it the caption would be
        // centred and the left-edge checks would test the wrong case.
        ASSERT_GE(TileCaptionMeasure(QStringLiteral("很长很长的一首歌的名字很长很长很长很长")), 130);

        // Everything outside the caption box is the same artwork.
        for (int y = 0; y < 144; ++y) {
            for (int x = 0; x < 163; ++x) {
                if (!kTileCaptionBox.contains(x, y)) {
                    ASSERT_EQ(shortName.pixel(x, y), empty.pixel(x, y)) << x << "," << y;
                    ASSERT_EQ(longName.pixel(x, y), empty.pixel(x, y)) << x << "," << y;
                }
            }
        }
        // The spans below rely on this: bright artwork in these rows would be counted as text.
        EXPECT_EQ(whiteSpan(empty).first, -1) << "the artwork itself leaves the caption band dark";
        const auto centred = whiteSpan(shortName);
        ASSERT_GE(centred.first, 0);
        const int middle = (centred.first + centred.second) / 2;
        EXPECT_NEAR(middle, kTileCaptionBox.center().x(), 3);
        const auto left = whiteSpan(longName);
        // The first white pixel may lie up to two columns inside the edge, since a glyph need not
        // fill its leftmost columns.
        EXPECT_LE(left.first, kTileCaptionBox.left() + 2);
        EXPECT_GE(left.first, kTileCaptionBox.left());
        EXPECT_LE(left.second, kTileCaptionBox.right()) << "clipped by the box";
    }
}

}  // namespace
}  // namespace album
