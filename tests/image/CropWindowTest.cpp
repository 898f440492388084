#include "core/image/CropWindow.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// Every chosen window lies in the picture and has the window's size there.
void expectInPicture(const QRect &window, QSize picture, QSize size)
{
    EXPECT_TRUE(QRect(QPoint(0, 0), picture).contains(window)) << window.x() << "," << window.y();
    EXPECT_EQ(window.size(), size.boundedTo(picture));
}

TEST(CropWindowTest, WithoutFacesTheWindowStaysAtTheTopLeftCorner)
{
    const struct {
        QSize picture, window;
    } cases[] = {{{4000, 3000}, {2000, 3000}}, {{1920, 1440}, {1920, 1080}}, {{300, 400}, {300, 200}},
                 {{100, 100}, {300, 50}}};
    for (const auto &c : cases) {
        const QRect window = ChooseCropWindow(c.picture, c.window, {});
        EXPECT_EQ(window, QRect(QPoint(0, 0), c.window.boundedTo(c.picture)));
        // A face wholly off the picture counts as none.
        EXPECT_EQ(ChooseCropWindow(c.picture, c.window, {QRect(c.picture.width() + 5, 0, 20, 20)}), window);
    }
}

TEST(CropWindowTest, TheWindowMovesToKeepAFaceWithRoomAboveTheHead)
{
    const struct {
        const char *what;
        QSize picture, window;
        QRect face;
    } cases[] = {
        {"wide photo cut to portrait, face at the right edge", {4000, 3000}, {2000, 3000}, {3550, 900, 400, 400}},
        {"wide photo cut to portrait, face in the middle", {4000, 3000}, {1500, 3000}, {1900, 1200, 300, 300}},
        {"wide photo cut to portrait, face at the left edge", {4000, 3000}, {1600, 3000}, {40, 600, 300, 300}},
        {"4:3 photo cut to 16:9, face near the top", {1920, 1440}, {1920, 1080}, {800, 30, 200, 200}},
        {"4:3 photo cut to 16:9, face low down", {1920, 1440}, {1920, 1080}, {300, 1150, 200, 200}},
        {"portrait enlarged, lower part cut, face at the bottom", {1080, 1440}, {1080, 1080}, {400, 1200, 160, 160}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect window = ChooseCropWindow(c.picture, c.window, {c.face});
        expectInPicture(window, c.picture, c.window);
        EXPECT_TRUE(window.contains(c.face));
        // The room above the head and below the chin, as far as the picture reaches.
        EXPECT_TRUE(window.contains(FaceWithRoom(c.face, c.picture)));
        const int above = c.face.y() - window.y();
        EXPECT_GE(above, std::min(c.face.y(), int(c.face.height() * kRoomAboveFace)));
    }
}

TEST(CropWindowTest, TheFacesAreCentredInTheWindowAsAGroup)
{
    // Two faces close together in a wide photo: the window keeps both, the
    // pair in its middle.
    const QList<QRect> faces{{2000, 1000, 200, 200}, {2400, 1050, 200, 200}};
    const QRect window = ChooseCropWindow({4000, 3000}, {1200, 3000}, faces);
    for (const QRect &face : faces)
        EXPECT_TRUE(window.contains(FaceWithRoom(face, {4000, 3000})));
    const QRect pair = FaceWithRoom(faces[0], {4000, 3000}) | FaceWithRoom(faces[1], {4000, 3000});
    EXPECT_NEAR(window.center().x(), pair.center().x(), 1);
}

TEST(CropWindowTest, FacesThatCannotAllFitGiveTheGroupWithTheLargestArea)
{
    const QSize picture(4000, 3000), size(1200, 3000);
    const struct {
        const char *what;
        QList<QRect> faces;
        QList<int> kept;  // indices of the faces the window must hold
        QList<int> left;  // and of those it cannot
    } cases[] = {
        {"a big face near the camera before a small one far off",
         {{100, 800, 150, 150}, {3300, 900, 500, 500}}, {1}, {0}},
        {"two faces together before one larger alone",
         {{200, 900, 300, 300}, {600, 900, 300, 300}, {3400, 900, 380, 380}}, {0, 1}, {2}},
        {"a row of four that only partly fits: the three larger neighbours",
         {{100, 900, 250, 250}, {600, 900, 300, 300}, {1000, 900, 300, 300}, {1400, 900, 300, 300}}, {1, 2, 3}, {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect window = ChooseCropWindow(picture, size, c.faces);
        expectInPicture(window, picture, size);
        for (int i : c.kept)
            EXPECT_TRUE(window.contains(FaceWithRoom(c.faces[i], picture))) << i;
        for (int i : c.left)
            EXPECT_FALSE(window.contains(c.faces[i])) << i;
    }
}

TEST(CropWindowTest, FacesLargerThanTheWindowAndWindowsLargerThanThePicture)
{
    // A face too tall for its room: kept without it.
    const QRect tall(500, 150, 700, 700);
    QRect window = ChooseCropWindow({2000, 1000}, {800, 800}, {tall});
    expectInPicture(window, {2000, 1000}, {800, 800});
    EXPECT_TRUE(window.contains(tall));

    // A face larger than the window: the window on its middle.
    const QRect huge(900, 100, 900, 900);
    window = ChooseCropWindow({2000, 1000}, {600, 600}, {huge});
    expectInPicture(window, {2000, 1000}, {600, 600});
    EXPECT_EQ(window.center(), QRect(1050, 250, 600, 600).center());

    // A window larger than the picture on one side is the whole picture on that side.
    window = ChooseCropWindow({1000, 500}, {400, 800}, {QRect(800, 100, 100, 100)});
    expectInPicture(window, {1000, 500}, {400, 800});
    EXPECT_EQ(window.y(), 0);
    EXPECT_TRUE(window.contains(QRect(800, 100, 100, 100)));

    // A face reaching over the picture's edge is taken as far as it is in it.
    window = ChooseCropWindow({1000, 500}, {300, 500}, {QRect(900, 200, 200, 100)});
    expectInPicture(window, {1000, 500}, {300, 500});
    EXPECT_EQ(window.right(), 999);
}

TEST(CropWindowTest, TheShownPartOfASlotFollowsTheFacesAndIsTodaysWithoutThem)
{
    const struct {
        const char *what;
        QSize photo, slot;
        QRect face;
    } cases[] = {
        {"wide photo covering a portrait slot", {4000, 3000}, {600, 900}, {3500, 1000, 400, 400}},
        {"4:3 photo on the full screen", {4000, 3000}, {0, 0}, {1800, 2400, 400, 400}},
        {"portrait photo enlarged", {3000, 4000}, {0, 0}, {1300, 3300, 400, 400}},
        {"portrait photo covering a landscape slot", {3000, 4000}, {720, 405}, {1200, 2900, 500, 500}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const SlotLayout layout = LayoutPhotoForSlot(c.photo, c.slot);
        const QSize visible = layout.drawn.boundedTo(layout.canvas);
        // Without faces: the top-left part, as the slot pictures were always cut.
        EXPECT_EQ(ShownPartOfDrawn(layout, c.photo, {}), QRect(QPoint(0, 0), visible));
        const QRect plain = ShownPartOfPhoto(layout, c.photo, {});
        EXPECT_EQ(plain.topLeft(), QPoint(0, 0));
        EXPECT_FALSE(plain.contains(c.face));

        const QRect drawnPart = ShownPartOfDrawn(layout, c.photo, {c.face});
        EXPECT_EQ(drawnPart.size(), visible);
        EXPECT_TRUE(QRect(QPoint(0, 0), layout.drawn).contains(drawnPart));
        const QRect inPhoto = ShownPartOfPhoto(layout, c.photo, {c.face});
        EXPECT_TRUE(QRect(QPoint(0, 0), c.photo).contains(inPhoto));
        EXPECT_TRUE(inPhoto.contains(c.face));
        // The same part, only scaled: its size as without faces, give or take rounding.
        EXPECT_NEAR(inPhoto.width(), plain.width(), 1);
        EXPECT_NEAR(inPhoto.height(), plain.height(), 1);
    }
    // Nothing to choose when the canvas shows the whole drawing.
    const SlotLayout whole = LayoutPhotoForSlot({4000, 3000}, {800, 600});
    EXPECT_EQ(ShownPartOfPhoto(whole, {4000, 3000}, {QRect(3500, 100, 300, 300)}), QRect(0, 0, 4000, 3000));
}

}  // namespace
}  // namespace album
