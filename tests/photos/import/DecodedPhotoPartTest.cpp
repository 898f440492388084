#include "PictureFixtures.h"

#include "TestSupport.h"

#include "core/image/JpegWriter.h"
#include "core/photos/pictures/DecodedPhoto.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace album {
namespace {

using namespace album::test;

TEST(DecodedPhotoPartTest, AnyPartMatchesTheWholeDrawingThereAndTheCornerIsTheTopLeftRendering)
{
    ProgramFolderFixture dir;
    const QString path = dir.at("field.jpg");
    writeBytes(path, EncodeJpeg(positionColours(800, 600), 95));
    const struct {
        QSize drawn;
        QRect shown;
    } cases[] = {
        {{960, 720}, {240, 0, 720, 720}},      // square slot from the right
        {{960, 720}, {117, 0, 720, 720}},      // from the middle, off the decode's pixel grid
        {{720, 960}, {0, 420, 720, 540}},      // the lower part
        {{1920, 1440}, {0, 181, 1920, 1080}},  // full screen, moved down
        {{300, 225}, {0, 0, 300, 225}},        // nothing cut
        {{4000, 3000}, {3001, 2000, 999, 1000}},  // drawn beyond the decode's size
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawn.width() << "x" << c.drawn.height() << " at " << c.shown.x() << ","
                                        << c.shown.y());
        const DecodedPhoto photo(path, {c.drawn});
        const QImage part = photo.renderPart(c.drawn, c.shown);
        ASSERT_EQ(part.size(), c.shown.size());
        const QImage whole = photo.render(c.drawn);
        for (const QPoint p : {QPoint(0, 0), QPoint(c.shown.width() - 1, c.shown.height() - 1),
                               QPoint(c.shown.width() / 2, c.shown.height() / 2)})
            EXPECT_TRUE(closeTo(part.pixel(p), QColor(whole.pixel(p + c.shown.topLeft())), 8)) << p.x() << "," << p.y();
        // At the corner, the very pixels of the top-left rendering.
        const QImage corner = photo.renderPart(c.drawn, QRect(QPoint(0, 0), c.shown.size()));
        EXPECT_EQ(corner, photo.renderTopLeft(c.drawn, c.shown.size()));
    }
    const DecodedPhoto photo(path, {{960, 720}});
    EXPECT_THROW(photo.renderPart({960, 720}, QRect(1000, 0, 10, 10)), std::invalid_argument);
    EXPECT_THROW(photo.renderPart({960, 720}, QRect(0, 0, 0, 10)), std::invalid_argument);
}

}  // namespace
}  // namespace album
