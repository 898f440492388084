#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/player/TemplatePlayer.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace album {
namespace {

using test::imageAsset;
using test::imageLayer;
using test::MovieSpec;
using test::sameColour;

const QColor kRed(230, 20, 20);
const QColor kBlue(20, 40, 220);
const QColor kGreen(20, 200, 40);
const QColor kClear(0, 0, 0, 0);

// An instance folder as production lays it out, with the "pic" folder two
// levels up from the movie.
class RenderTest : public ::testing::Test {
protected:
    QString instance() const { return m_root.at("tp_wjj/tp_wjj/tp_wjj_1/"); }
    QString pic() const { return m_root.at("tp_wjj/pic/"); }
    QString moviePath() const { return instance() + "w_j_1.rar"; }

    test::ProgramFolderFixture m_root;
};

QColor at(const QImage &frame, int x, int y)
{
    return frame.pixelColor(x, y);
}

// A slot picture (left half red, right half blue) at (50, 30) in a 200 x 100 movie.
MovieSpec slotMovie(QSize box)
{
    MovieSpec spec;
    spec.assets = {imageAsset("image_1", "", "picture_1.rar", box.width(), box.height())};
    spec.layers = {imageLayer(1, "image_1", 50, 30, 10)};
    return spec;
}

struct FormatCase {
    const char *name;
    const char *format;
    bool progressive;
};

QByteArray encodedPicture(const QImage &picture, const FormatCase &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.format);
    writer.setQuality(100);
    writer.setProgressiveScanWrite(format.progressive);
    writer.write(picture);
    return bytes;
}

class SlotPictureFormatTest : public RenderTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SlotPictureFormatTest, SlotPictureAppearsWhereTheMoviePlacesIt)
{
    test::writeMovie(moviePath(), slotMovie(QSize(40, 20)));
    // The picture's bytes are stored under ".rar": decoded by content.
    test::writeFile(instance() + "picture_1.rar",
                    encodedPicture(test::twoColourPicture(QSize(40, 20), kRed, kBlue), GetParam()));

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath())) << player.errorString().toStdString();
    EXPECT_TRUE(player.problems().isEmpty()) << player.problems().join('\n').toStdString();
    const QImage frame = player.FrameNum(0);
    ASSERT_EQ(frame.size(), QSize(200, 100));
    EXPECT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(sameColour(at(frame, 55, 35), kRed));
    EXPECT_TRUE(sameColour(at(frame, 85, 45), kBlue));
    EXPECT_TRUE(sameColour(at(frame, 45, 35), kClear));  // left of the picture
    EXPECT_TRUE(sameColour(at(frame, 60, 55), kClear));  // below it
}

INSTANTIATE_TEST_SUITE_P(Formats, SlotPictureFormatTest,
                         ::testing::Values(FormatCase{"Jpeg", "JPG", false},
                                           FormatCase{"ProgressiveJpeg", "JPG", true},
                                           FormatCase{"Png", "PNG", false}, FormatCase{"Bmp", "BMP", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RenderTest, FrameIsScaledToTheRequestedSize)
{
    test::writeMovie(moviePath(), slotMovie(QSize(40, 20)));
    test::writeFile(instance() + "picture_1.rar",
                    test::pictureBytes(test::twoColourPicture(QSize(40, 20), kRed, kBlue), "PNG"));

    TemplatePlayer player(QSize(400, 200));
    ASSERT_TRUE(player.Movie(moviePath()));
    QImage frame = player.FrameNum(0);
    ASSERT_EQ(frame.size(), QSize(400, 200));
    EXPECT_TRUE(sameColour(at(frame, 110, 70), kRed));
    EXPECT_TRUE(sameColour(at(frame, 170, 90), kBlue));
    EXPECT_TRUE(sameColour(at(frame, 95, 70), kClear));

    player.setFrameSize(QSize(100, 50));
    frame = player.FrameNum(0);
    ASSERT_EQ(frame.size(), QSize(100, 50));
    EXPECT_TRUE(sameColour(at(frame, 27, 17), kRed));
    EXPECT_TRUE(sameColour(at(frame, 43, 22), kBlue));
}

TEST(MovieContentRectTest, FittedInTheLayoutThenStretchedToTheFrame)
{
    const struct {
        QSize movie, layout, frame;
        QRect expected;
    } cases[] = {
        {{200, 100}, {400, 200}, {400, 200}, {0, 0, 400, 200}},    // same shape: the whole frame
        {{200, 100}, {400, 200}, {200, 150}, {0, 0, 200, 150}},    // stretched with the layout
        {{100, 100}, {400, 200}, {400, 200}, {100, 0, 200, 200}},  // square movie: pillarboxed
        {{100, 100}, {400, 200}, {200, 100}, {50, 0, 100, 100}},
        {{1280, 720}, {1280, 720}, {720, 576}, {0, 0, 720, 576}},
        {{0, 0}, {400, 200}, {200, 100}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(movieContentRect(c.movie, c.layout, c.frame), c.expected)
            << c.movie.width() << "x" << c.movie.height() << " in " << c.frame.width() << "x" << c.frame.height();
}

// A frame rendered at another pixel shape for a layout frame shows the movie
// where the layout frame shows it, stretched.
TEST_F(RenderTest, LayoutFrameStretchedToTheFrameSize)
{
    test::writeMovie(moviePath(), slotMovie(QSize(40, 20)));
    test::writeFile(instance() + "picture_1.rar",
                    test::pictureBytes(test::twoColourPicture(QSize(40, 20), kRed, kBlue), "PNG"));

    TemplatePlayer player(QSize(200, 200));
    player.setLayoutFrame(QSize(400, 200));
    ASSERT_TRUE(player.Movie(moviePath()));
    const QImage frame = player.FrameNum(0);
    ASSERT_EQ(frame.size(), QSize(200, 200));
    // In the 400 x 200 layout red covers x 100-139, y 60-99 and blue x 140-179.
    EXPECT_TRUE(sameColour(at(frame, 55, 70), kRed));
    EXPECT_TRUE(sameColour(at(frame, 85, 90), kBlue));
    EXPECT_TRUE(sameColour(at(frame, 47, 70), kClear));
    EXPECT_TRUE(sameColour(at(frame, 55, 55), kClear));

    // A square layout letterboxes the movie: its content starts 50 rows down.
    player.setLayoutFrame(QSize(400, 400));
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reuses the buffers
        const QImage boxed = player.FrameNum(0);
        ASSERT_EQ(boxed.size(), QSize(200, 200));
        EXPECT_TRUE(sameColour(at(boxed, 55, 85), kRed));
        EXPECT_TRUE(sameColour(at(boxed, 85, 95), kBlue));
        EXPECT_TRUE(sameColour(at(boxed, 55, 75), kClear));
        EXPECT_TRUE(sameColour(at(boxed, 55, 160), kClear));
    }
}

// Frames render into buffers kept from frame to frame: where a frame draws
// nothing it is transparent, whatever the frame before left in the buffer.
TEST_F(RenderTest, ReusedBufferKeepsNothingOfTheFrameBefore)
{
    MovieSpec spec;
    QJsonObject first = test::rectangleLayer(1, QRect(10, 10, 30, 30), kRed, kRed, 10);
    first.insert("op", 5);  // frames 0 to 4
    QJsonObject second = test::rectangleLayer(2, QRect(120, 10, 30, 30), kBlue, kBlue, 10);
    second.insert("ip", 5);  // frames 5 on
    spec.layers = {first, second};
    test::writeMovie(moviePath(), spec);
    // The frame itself, and a layout of the movie's shape stretched to it.
    for (const QSize layout : {QSize(), QSize(400, 200)}) {
        SCOPED_TRACE(layout.width());
        TemplatePlayer player(QSize(300, 200));
        player.setLayoutFrame(layout);
        ASSERT_TRUE(player.Movie(moviePath()));
        const QPoint red = layout.isEmpty() ? QPoint(30, 50) : QPoint(37, 50);
        const QPoint blue = layout.isEmpty() ? QPoint(200, 50) : QPoint(202, 50);
        for (int pass = 0; pass < 3; ++pass) {  // each frame dropped before the next: one buffer
            EXPECT_TRUE(sameColour(at(player.FrameNum(0), red.x(), red.y()), kRed));
            const QImage later = player.FrameNum(5);
            EXPECT_TRUE(sameColour(at(later, red.x(), red.y()), kClear));
            EXPECT_TRUE(sameColour(at(later, blue.x(), blue.y()), kBlue));
        }
    }
}

TEST_F(RenderTest, HandOverPictureIsReadFromThePicFolder)
{
    MovieSpec spec;
    spec.assets = {imageAsset("image_0", "../../pic/", "picture_0.rar", 200, 100)};
    spec.layers = {imageLayer(1, "image_0", 0, 0, 10)};
    test::writeMovie(moviePath(), spec);
    test::writeFile(pic() + "picture_0.rar",
                    test::pictureBytes(test::twoColourPicture(QSize(200, 100), kGreen, kBlue), "JPG"));

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    const QImage frame = player.FrameNum(0);
    EXPECT_TRUE(sameColour(at(frame, 10, 50), kGreen));
    EXPECT_TRUE(sameColour(at(frame, 190, 50), kBlue));
}

struct FitCase {
    const char *name;
    QSize picture;
    QPoint inside;   // frame points that show the picture
    QPoint outside;  // frame points inside the box left transparent
};

class PictureFitRenderTest : public RenderTest, public ::testing::WithParamInterface<FitCase> {};

// The box is 40 x 20 at (50, 30); a picture of another shape is fitted inside it, centred.
TEST_P(PictureFitRenderTest, PictureOfAnotherShapeIsFittedIntoItsBox)
{
    test::writeMovie(moviePath(), slotMovie(QSize(40, 20)));
    test::writeFile(instance() + "picture_1.rar",
                    test::pictureBytes(test::twoColourPicture(GetParam().picture, kGreen, kGreen), "PNG"));

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    const QImage frame = player.FrameNum(0);
    EXPECT_TRUE(sameColour(at(frame, GetParam().inside.x(), GetParam().inside.y()), kGreen));
    EXPECT_TRUE(sameColour(at(frame, GetParam().outside.x(), GetParam().outside.y()), kClear));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PictureFitRenderTest,
    ::testing::Values(
        // 20 x 20 becomes 20 x 20 in the middle: columns 60 .. 79 of the frame.
        FitCase{"Square", QSize(20, 20), QPoint(70, 40), QPoint(53, 40)},
        // 400 x 100 becomes 40 x 10 in the middle: rows 35 .. 44.
        FitCase{"Wide", QSize(400, 100), QPoint(52, 40), QPoint(70, 32)},
        // 1080 x 1080 shrinks to 20 x 20, also centred.
        FitCase{"LargeSquare", QSize(1080, 1080), QPoint(61, 48), QPoint(86, 40)}),
    [](const auto &info) { return std::string(info.param.name); });

struct SlotFitCase {
    const char *name;
    const char *fit;  // the asset's "fit", or nothing
    // Frame points and the colour each must show.
    std::vector<std::pair<QPoint, QColor>> expected;
};

class SlotFitRenderTest : public RenderTest, public ::testing::WithParamInterface<SlotFitCase> {};

// On a green ground, a white frame of 90 x 90 around an 80 x 80 slot box,
// both centred at (100, 50); the slot's picture is 160 x 80, red and blue.
TEST_P(SlotFitRenderTest, SlotPictureOfAnotherShapeFollowsTheFitOfItsAsset)
{
    const QColor white(255, 255, 255);
    MovieSpec spec;
    QJsonObject asset = imageAsset("image_1", "", "picture_1.rar", 80, 80);
    if (GetParam().fit)
        asset.insert("fit", GetParam().fit);
    spec.assets = {asset};
    QJsonObject image = imageLayer(1, "image_1", 100, 50, 10);
    QJsonObject transform = image.value("ks").toObject();
    transform.insert("a", QJsonObject{{"a", 0}, {"k", QJsonArray{40, 40, 0}}});
    image.insert("ks", transform);
    QJsonObject frame = test::rectangleLayer(2, QRect(55, 5, 90, 90), white, white, 10);
    frame.insert("slot", "image_1");
    spec.layers = {image, frame, test::rectangleLayer(3, QRect(0, 0, 200, 100), kGreen, kGreen, 10)};
    test::writeMovie(moviePath(), spec);
    test::writeFile(instance() + "picture_1.rar",
                    test::pictureBytes(test::twoColourPicture(QSize(160, 80), kRed, kBlue), "PNG"));

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath())) << player.errorString().toStdString();
    const QImage shown = player.FrameNum(0);
    for (const auto &[point, colour] : GetParam().expected)
        EXPECT_TRUE(sameColour(at(shown, point.x(), point.y()), colour, 40))
            << point.x() << "," << point.y() << " shows " << at(shown, point.x(), point.y()).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fits, SlotFitRenderTest,
    ::testing::Values(
        // Contained: 80 x 40 in the middle of the box, the frame's white in bands above and below.
        SlotFitCase{"Contain", nullptr, {{{100, 20}, QColor(255, 255, 255)}, {{62, 50}, kRed}, {{138, 50}, kBlue}}},
        // Covered: the middle of the picture fills the whole box.
        SlotFitCase{"Cover", "cover",
                    {{{62, 12}, kRed}, {{138, 88}, kBlue}, {{100, 7}, QColor(255, 255, 255)}, {{100, 2}, kGreen}}},
        // Framed: the box becomes 80 x 40 and the frame 90 x 50 around it, on the green ground.
        SlotFitCase{"Frame", "frame",
                    {{{100, 20}, kGreen}, {{100, 27}, QColor(255, 255, 255)}, {{62, 32}, kRed}, {{138, 68}, kBlue},
                     {{100, 78}, kGreen}}}),
    [](const auto &info) { return std::string(info.param.name); });

struct ShapeCase {
    const char *name;
    int firstFrame;
};

class ShapeLayerTest : public RenderTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeLayerTest, FillColourFollowsTheFrame)
{
    MovieSpec spec;
    spec.firstFrame = GetParam().firstFrame;
    spec.layers = {test::rectangleLayer(1, QRect(20, 20, 60, 40), kRed, kBlue, 10, spec.firstFrame)};
    test::writeMovie(moviePath(), spec);

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    EXPECT_EQ(player.TotalFrames(), 10);
    EXPECT_TRUE(sameColour(at(player.FrameNum(0), 50, 40), kRed));
    EXPECT_TRUE(sameColour(at(player.FrameNum(9), 50, 40), kBlue));
    EXPECT_TRUE(sameColour(at(player.FrameNum(9), 150, 40), kClear));
}

INSTANTIATE_TEST_SUITE_P(Starts, ShapeLayerTest,
                         ::testing::Values(ShapeCase{"FromZero", 0}, ShapeCase{"FromFive", 5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RenderTest, FramesOutsideTheMovieShowItsFirstOrLastFrame)
{
    MovieSpec spec;
    spec.layers = {test::rectangleLayer(1, QRect(20, 20, 60, 40), kRed, kBlue, 10)};
    test::writeMovie(moviePath(), spec);

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    const QImage first = player.FrameNum(0);
    const QImage last = player.FrameNum(9);
    ASSERT_NE(first, last);
    EXPECT_EQ(player.FrameNum(10), last);
    EXPECT_EQ(player.currentFrame(), 9);
    EXPECT_EQ(player.FrameNum(100000), last);
    EXPECT_EQ(player.FrameNum(-1), first);
    EXPECT_EQ(player.currentFrame(), 0);
}

TEST_F(RenderTest, HandedOutFrameKeepsItsPictureWhenTheNextIsRendered)
{
    MovieSpec spec;
    spec.layers = {test::rectangleLayer(1, QRect(20, 20, 60, 40), kRed, kBlue, 10)};
    test::writeMovie(moviePath(), spec);

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    const QImage first = player.FrameNum(0);
    const QImage copyOfFirst = first.copy();
    player.FrameNum(9);
    EXPECT_EQ(first, copyOfFirst);

    // More pictures held at once than the player keeps buffers, then more
    // frames rendered: every held picture still shows its own frame, and a
    // picture let go makes room without changing the others.
    QList<QImage> held, copies;
    for (int k = 0; k < 7; ++k) {
        held << player.FrameNum(k % 2 == 0 ? 0 : 9);
        copies << held.last().copy();
    }
    held[2] = QImage();
    for (int k = 0; k < 5; ++k)
        player.FrameNum(k % 2 == 0 ? 9 : 0);
    for (int k = 0; k < 7; ++k) {
        if (k != 2) {
            EXPECT_EQ(held[k], copies[k]) << k;
        }
    }
    EXPECT_TRUE(sameColour(at(held[0], 50, 40), kRed));
    EXPECT_TRUE(sameColour(at(held[1], 50, 40), kBlue));
}

TEST_F(RenderTest, UnusableFrameSizeRendersNothing)
{
    MovieSpec spec;
    spec.layers = {test::rectangleLayer(1, QRect(20, 20, 60, 40), kRed, kBlue, 10)};
    test::writeMovie(moviePath(), spec);
    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    for (const QSize size : {QSize(0, 100), QSize(200, 0), QSize(-5, 100),
                             QSize(TemplatePlayer::kMaxFrameSide + 1, 100)}) {
        player.setFrameSize(size);
        EXPECT_TRUE(player.FrameNum(0).isNull()) << size.width() << " x " << size.height();
    }
    player.setFrameSize(QSize(200, 100));
    EXPECT_TRUE(sameColour(at(player.FrameNum(0), 50, 40), kRed));
}

TEST_F(RenderTest, NoMovieRendersNothing)
{
    TemplatePlayer player(QSize(200, 100));
    EXPECT_FALSE(player.isLoaded());
    EXPECT_EQ(player.TotalFrames(), 0);
    EXPECT_TRUE(player.FrameNum(0).isNull());
    EXPECT_FALSE(player.poll());
}

}  // namespace
}  // namespace album
