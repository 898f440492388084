/*
 * Checks the renderer that turns a JPEG file into a picture of exactly the requested size, upright
 * according to its Exif orientation. The tests write synthetic photos with known colours to a
 * temporary folder, render them with ShellThumbnail and compare average colours over small areas,
 * because JPEG loss and resampling rule out exact pixels. Requests that don't match the photo's
 * proportions and files cut short are covered as well.
 */
#include "core/image/JpegWriter.h"
#include "core/image/ShellThumbnail.h"

#include "PictureFixtures.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The names refer to the picture as shown, after turning, not to the stored pixels.
enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

QColor cornerColour(const QImage &picture, Corner corner)
{
    // The sampled square is 6 pixels wide and keeps 3 pixels from the edges. In a picture 80 wide
    // the right one starts at 80 - 3 - 6 = 71 and covers columns 71 to 76.
    constexpr int inset = 3, area = 6;
    const int right = picture.width() - inset - area, bottom = picture.height() - inset - area;
    switch (corner) {
    case TopLeft: return averageColour(picture, inset, inset, area, area);
    case TopRight: return averageColour(picture, right, inset, area, area);
    case BottomRight: return averageColour(picture, right, bottom, area, area);
    case BottomLeft: return averageColour(picture, inset, bottom, area, area);
    }
    // The four corners return above; this line gives any other value an invalid colour instead of
    // running off the end of the function.
    return {};
}

class ShellThumbnailTest : public testing::Test {
protected:
    QString at(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A photo whose stored top-left corner is red shows that corner where a file
// browser would, in either Exif byte order.
TEST_F(ShellThumbnailTest, AppliesExifOrientationLikeAFileBrowser)
{
    const QImage stored = cornerMarkedPicture(160, 120, Qt::blue, Qt::red);
    // The last column tells where the stored top-left corner ends up. Orientation 6 turns the
    // photo clockwise and moves it to the top right; 5 mirrors along the diagonal and leaves it in
    // place.
    const struct {
        int orientation;
        bool bigEndian;
        Corner red;
    } cases[] = {
        {1, false, TopLeft},     {2, true, TopRight},  {3, false, BottomRight}, {3, true, BottomRight},
        {4, false, BottomLeft},  {5, true, TopLeft},   {6, false, TopRight},    {6, true, TopRight},
        {7, false, BottomRight}, {8, false, BottomLeft}, {8, true, BottomLeft},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << (c.bigEndian ? " MM" : " II"));
        // The byte order is part of the name as 0 or 1, so orientation 3 gives o30.jpg and
        // o31.jpg.
        const QString path = at(QStringLiteral("o%1%2.jpg").arg(c.orientation).arg(c.bigEndian));
        writeBytes(path, jpegWithOrientation(stored, c.orientation, c.bigEndian));
        // From 5 on the sides are swapped: 160 × 120 is shown as 120 × 160, and half of that is 60
        // × 80.
        const bool portrait = c.orientation >= 5;
        const QImage shown = ShellThumbnail(path, portrait ? 60 : 80, portrait ? 80 : 60);
        // Stops the test on a wrong size, since the corner positions are computed from it.
        ASSERT_EQ(shown.size(), portrait ? QSize(60, 80) : QSize(80, 60));
        for (Corner corner : {TopLeft, TopRight, BottomRight, BottomLeft}) {
            const QColor expected = corner == c.red ? QColor(Qt::red) : QColor(Qt::blue);
            // The tolerance is wide because of JPEG loss and shrinking, yet red and blue differ by
            // 255 in two channels and can't be confused.
            EXPECT_TRUE(closeTo(cornerColour(shown, corner).rgb(), expected, 40))
                << "corner " << corner << " is " << cornerColour(shown, corner).name().toStdString();
        }
    }
}

TEST_F(ShellThumbnailTest, ReturnsExactlyTheRequestedSize)
{
    const QString landscape = at("landscape.jpg");
    writeBytes(landscape, EncodeJpeg(cornerMarkedPicture(400, 300, Qt::darkGreen, Qt::yellow), 90));
    const QString turned = at("turned.jpg");
    writeBytes(turned, jpegWithOrientation(cornerMarkedPicture(400, 300, Qt::darkGreen, Qt::yellow), 6, false));
    // The requests include other proportions, a single pixel, enlargement and 37 × 301, which
    // shrinks one side and enlarges the other. The turned photo is displayed as 300 × 400, so 150
    // × 200 is its half size.
    const struct {
        const QString *path;
        QSize requested;
    } cases[] = {
        {&landscape, {150, 112}}, {&landscape, {150, 150}}, {&landscape, {1, 1}},   {&landscape, {37, 301}},
        {&landscape, {400, 300}}, {&landscape, {960, 720}}, {&turned, {150, 200}}, {&turned, {51, 49}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.path->toStdString() << " " << c.requested.width() << "x"
                                        << c.requested.height());
        const QImage shown = ShellThumbnail(*c.path, c.requested.width(), c.requested.height());
        EXPECT_EQ(shown.size(), c.requested);
        EXPECT_EQ(shown.format(), QImage::Format_RGB888);
    }
    // A side of zero is a mistake in the call, not in the file, and so is not reported as a
    // PictureError.
    EXPECT_THROW(ShellThumbnail(landscape, 0, 10), std::invalid_argument);
}

// Colours survive the reduced decode and the resampling: each quarter of a
// four-colour photo keeps its colour.
TEST_F(ShellThumbnailTest, LargeReductionKeepsRegionsAndColours)
{
    QImage stored(1600, 1200, QImage::Format_RGB888);
    QPainter painter(&stored);
    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 40, 210), QColor(240, 240, 240)};
    painter.fillRect(0, 0, 800, 600, colours[0]);
    painter.fillRect(800, 0, 800, 600, colours[1]);
    painter.fillRect(0, 600, 800, 600, colours[2]);
    painter.fillRect(800, 600, 800, 600, colours[3]);
    // The painter must let go of the picture before it is encoded.
    painter.end();
    const QString path = at("quarters.jpg");
    writeBytes(path, EncodeJpeg(stored, 90));

    const QImage shown = ShellThumbnail(path, 150, 112);
    ASSERT_EQ(shown.size(), QSize(150, 112));
    // In the result the quarters meet at x = 75 and y = 56. The sampled areas cover columns 5 to
    // 64 and 85 to 144, rows 5 to 49 and 62 to 106, clear of the blended borders.
    EXPECT_TRUE(closeTo(averageColour(shown, 5, 5, 60, 45).rgb(), colours[0], 12));
    EXPECT_TRUE(closeTo(averageColour(shown, 85, 5, 60, 45).rgb(), colours[1], 12));
    EXPECT_TRUE(closeTo(averageColour(shown, 5, 62, 60, 45).rgb(), colours[2], 12));
    EXPECT_TRUE(closeTo(averageColour(shown, 85, 62, 60, 45).rgb(), colours[3], 12));
}

// A file cut off inside its picture data still renders: the rows that
// arrived keep their colour and the missing part is grey.
TEST_F(ShellThumbnailTest, PhotoCutShortInsideThePictureDataStillRenders)
{
    QImage stored(256, 256, QImage::Format_RGB888);
    stored.fill(QColor(200, 20, 20));
    const QByteArray whole = EncodeJpeg(stored, 90);
    const qsizetype scan = whole.indexOf(QByteArray("\xff\xda", 2));
    ASSERT_GT(scan, 0);
    const QString path = at("cut.jpg");
    // Keeps all headers and half of what follows the scan marker: with the marker at 600 in a file
    // of 2000 bytes, 1300 bytes remain.
    writeBytes(path, whole.left(scan + (whole.size() - scan) / 2));

    const QImage shown = ShellThumbnail(path, 64, 64);
    ASSERT_EQ(shown.size(), QSize(64, 64));
    // In one flat colour the data is spread evenly over the rows, so the cut falls near the
    // middle. The top 8 and bottom 6 rows lie far from it; libjpeg decodes missing blocks as zero
    // coefficients, which is mid grey, 128.
    EXPECT_TRUE(closeTo(averageColour(shown, 0, 0, 64, 8).rgb(), QColor(200, 20, 20), 12));
    EXPECT_TRUE(closeTo(averageColour(shown, 0, 58, 64, 6).rgb(), QColor(128, 128, 128), 12));
}

}  // namespace
