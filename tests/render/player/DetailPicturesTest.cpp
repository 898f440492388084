// Larger versions of slot pictures: a movie rendered at twice its size reads
// the larger version and draws it inside the asset's box, pixel for pixel.
// Smaller pictures of their box's shape (the hand-over picture, written at
// the frame's size) reach a frame of their own size pixel for pixel.

#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/player/DetailPictures.h"
#include "core/render/player/TemplatePlayer.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cstdlib>

namespace album {
namespace {

using test::imageAsset;
using test::imageLayer;
using test::MovieSpec;
using test::sameColour;

const QColor kGrey(128, 128, 128);
const QColor kClearPixel(0, 0, 0, 0);

// One-pixel black and white squares: detail that only a picture drawn pixel
// for pixel keeps.
QImage checkerboard(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return picture;
}

// Share of horizontally neighbouring pixels in `area` that differ by more than
// half the range: near 1 for a checkerboard, 0 for a flat colour.
double checkerShare(const QImage &frame, QRect area)
{
    int strong = 0;
    int pairs = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            ++pairs;
            if (std::abs(qGray(frame.pixel(x, y)) - qGray(frame.pixel(x + 1, y))) > 128)
                ++strong;
        }
    }
    return pairs ? double(strong) / pairs : 0.0;
}

struct DetailCase {
    const char *name;
    bool insideComposition;  // the image layer sits in a pre-composition
    bool largerVersion;      // the larger version exists
};

class DetailPicturesTest : public ::testing::TestWithParam<DetailCase> {
protected:
    QString instance() const { return m_root.at("tp_wjj/tp_wjj/tp_wjj_1/"); }
    QString moviePath() const { return instance() + "w_j_1.rar"; }
    test::ProgramFolderFixture m_root;
};

TEST_P(DetailPicturesTest, LargerVersionIsDrawnInsideTheBoxAtTheFramesScale)
{
    const DetailCase c = GetParam();
    // A 40 x 20 slot at (50, 30) of a 200 x 100 movie.
    MovieSpec spec;
    spec.assets = {imageAsset("image_1", "", "picture_1.rar", 40, 20)};
    if (c.insideComposition) {
        spec.assets.append(QJsonObject{{"id", "comp_1"}, {"layers", QJsonArray{imageLayer(1, "image_1", 50, 30, 10)}}});
        QJsonObject layer = imageLayer(1, "comp_1", 0, 0, 10);
        layer.insert("ty", 0);
        layer.insert("w", 200);
        layer.insert("h", 100);
        spec.layers = {layer};
    } else {
        spec.layers = {imageLayer(1, "image_1", 50, 30, 10)};
    }
    test::writeMovie(moviePath(), spec);
    QImage flat(40, 20, QImage::Format_RGB32);
    flat.fill(kGrey);
    test::writeFile(instance() + "picture_1.rar", test::pictureBytes(flat, "PNG"));
    const QString larger = m_root.at("large/picture_1.png");
    if (c.largerVersion)
        test::writeFile(larger, test::pictureBytes(checkerboard(QSize(80, 40)), "PNG"));

    DetailPictures detail;
    detail.scale = 2.0;
    detail.files.insert(detailPictureKey(instance() + "picture_1.rar"), larger);
    TemplatePlayer player(QSize(400, 200));
    player.setDetailPictures(detail);
    ASSERT_TRUE(player.Movie(moviePath())) << player.errorString().toStdString();
    ASSERT_TRUE(player.picturesReady()) << player.problems().join('\n').toStdString();
    const QImage frame = player.FrameNum(0);
    ASSERT_EQ(frame.size(), QSize(400, 200));

    // The slot covers (100, 60) .. (179, 99) of the frame either way.
    const QRect slot(100, 60, 80, 40);
    if (c.largerVersion) {
        EXPECT_GT(checkerShare(frame, slot.adjusted(1, 1, -1, -1)), 0.9);
    } else {
        EXPECT_EQ(checkerShare(frame, slot.adjusted(1, 1, -1, -1)), 0.0);
        EXPECT_TRUE(sameColour(frame.pixelColor(140, 80), kGrey));
    }
    EXPECT_NE(qAlpha(frame.pixel(slot.left() + 1, slot.top() + 1)), 0);
    EXPECT_NE(qAlpha(frame.pixel(slot.right() - 1, slot.bottom() - 1)), 0);
    EXPECT_TRUE(sameColour(frame.pixelColor(slot.left() - 2, 80), kClearPixel));
    EXPECT_TRUE(sameColour(frame.pixelColor(slot.right() + 2, 80), kClearPixel));
    EXPECT_TRUE(sameColour(frame.pixelColor(140, slot.top() - 2), kClearPixel));
    EXPECT_TRUE(sameColour(frame.pixelColor(140, slot.bottom() + 2), kClearPixel));
}

INSTANTIATE_TEST_SUITE_P(Layers, DetailPicturesTest,
                         ::testing::Values(DetailCase{"ImageLayer", false, true},
                                           DetailCase{"ImageLayerOfComposition", true, true},
                                           DetailCase{"LargerVersionMissing", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A full-frame 200 x 100 box holding a smaller picture, the movie rendered at
// `frame`.
QImage smallPictureFrame(const test::ProgramFolderFixture &root, const QImage &picture, QSize frame)
{
    const QString instance = root.at("tp_wjj/tp_wjj/tp_wjj_1/");
    MovieSpec spec;
    spec.assets = {imageAsset("image_0", "", "picture_0.rar", 200, 100)};
    spec.layers = {imageLayer(1, "image_0", 0, 0, 10)};
    test::writeMovie(instance + "w_j_1.rar", spec);
    test::writeFile(instance + "picture_0.rar", test::pictureBytes(picture, "PNG"));
    TemplatePlayer player(frame);
    EXPECT_TRUE(player.Movie(instance + "w_j_1.rar")) << player.errorString().toStdString();
    EXPECT_TRUE(player.picturesReady()) << player.problems().join('\n').toStdString();
    return player.FrameNum(0);
}

TEST(SmallPictureTest, PictureOfTheBoxsShapeReachesAFrameOfItsSizePixelForPixel)
{
    test::ProgramFolderFixture root;
    const QImage picture = checkerboard(QSize(100, 50));
    // At the picture's own size every pixel is the picture's.
    const QImage same = smallPictureFrame(root, picture, QSize(100, 50));
    ASSERT_EQ(same.size(), QSize(100, 50));
    int off = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x)
            off += std::abs(qGray(same.pixel(x, y)) - qGray(picture.pixel(x, y))) > 2 ? 1 : 0;
    }
    EXPECT_EQ(off, 0);
    // At the movie's size it fills the whole box, up to its edges, as opaque
    // as a picture of the box's own size (the renderer never draws pictures
    // quite opaque).
    const QImage full = smallPictureFrame(root, picture, QSize(200, 100));
    const QImage boxSized = smallPictureFrame(root, checkerboard(QSize(200, 100)), QSize(200, 100));
    const int opaque = qAlpha(boxSized.pixel(100, 50));
    EXPECT_GE(opaque, 250);
    for (const QPoint at : {QPoint(1, 1), QPoint(198, 1), QPoint(1, 98), QPoint(198, 98), QPoint(100, 50)})
        EXPECT_EQ(qAlpha(full.pixel(at)), opaque) << at.x() << "," << at.y();
}

TEST(SmallPictureTest, PictureOfAnotherShapeIsFittedIntoTheBoxAsBefore)
{
    test::ProgramFolderFixture root;
    QImage band(100, 25, QImage::Format_RGB32);
    band.fill(kGrey);
    // Fitted keeping its shape: a 200 x 50 band in the middle of the box.
    const QImage frame = smallPictureFrame(root, band, QSize(200, 100));
    EXPECT_TRUE(sameColour(frame.pixelColor(100, 50), kGrey));
    EXPECT_TRUE(sameColour(frame.pixelColor(100, 10), kClearPixel));
    EXPECT_TRUE(sameColour(frame.pixelColor(100, 90), kClearPixel));
}

}  // namespace
}  // namespace album
