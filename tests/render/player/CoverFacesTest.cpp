// A "cover" asset cuts its picture to the box: centred, or round the faces
// the album knows in the picture.
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/player/DetailPictures.h"
#include "core/render/player/PictureFit.h"
#include "core/render/player/TemplatePlayer.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace album {
namespace {

// How many pixels of `area` are clearly red.
int redPixels(const QImage &picture, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60 && c.alpha() > 200 ? 1 : 0;
        }
    return n;
}

// A wide grey picture with a red "face" near its right end.
QImage wideWithFace(QSize size, const QRect &face)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    QPainter(&picture).fillRect(face, Qt::red);
    return picture;
}

TEST(CoverFacesTest, TheCutKeepsTheFacesAndIsCentredWithout)
{
    const struct {
        const char *what;
        QSize picture, box;
        QRect face;
    } cases[] = {
        {"full-screen picture into a square box, face at the left", {1920, 1080}, {500, 500}, {60, 400, 200, 200}},
        {"full-screen picture into a square box, face at the right", {1920, 1080}, {1000, 1000}, {1700, 300, 160, 160}},
        {"photo-shaped picture into a wide box, face at the top", {1440, 1080}, {960, 540}, {600, 5, 120, 120}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage picture = wideWithFace(c.picture, c.face);
        const QImage centred = coverBoxWithPicture(picture, c.box);
        ASSERT_EQ(centred.size(), c.box);
        EXPECT_EQ(redPixels(centred, centred.rect()), 0);
        EXPECT_EQ(pictureForBox(picture, c.box, PictureFitMode::Cover, {}), centred);

        const QImage kept = pictureForBox(picture, c.box, PictureFitMode::Cover, {c.face});
        ASSERT_EQ(kept.size(), c.box);
        // The whole face, scaled as the cut scales the picture.
        const double scale = std::max(double(c.box.width()) / c.picture.width(),
                                      double(c.box.height()) / c.picture.height());
        const double faceArea = c.face.width() * scale * c.face.height() * scale;
        EXPECT_GT(redPixels(kept, kept.rect()), faceArea * 0.9);
        // Every pixel of the box still covered.
        EXPECT_EQ(kept.pixelColor(0, 0).alpha(), 255);
        EXPECT_EQ(kept.pixelColor(kept.width() - 1, kept.height() - 1).alpha(), 255);
    }
}

TEST(CoverFacesTest, ThePlayerCutsASlotPictureRoundTheFacesItIsGiven)
{
    test::ProgramFolderFixture root;
    const QString instance = root.at("tp_wjj/tp_wjj/tp_wjj_1/");
    // A 40 x 40 cover slot at (50, 30) of a 200 x 100 movie, and a picture of
    // 120 x 40 with its red face at the right end.
    test::MovieSpec spec;
    QJsonObject asset = test::imageAsset("image_1", "", "picture_1.rar", 40, 40);
    asset.insert("fit", "cover");
    spec.assets = {asset};
    spec.layers = {test::imageLayer(1, "image_1", 50, 30, 10)};
    test::writeMovie(instance + "w_j_1.rar", spec);
    const QRect face(95, 10, 20, 20);
    test::writeFile(instance + "picture_1.rar", test::pictureBytes(wideWithFace({120, 40}, face), "PNG"));
    const QRect slot(100, 60, 80, 80);  // in the 400 x 200 frame

    for (bool withFaces : {false, true}) {
        SCOPED_TRACE(withFaces ? "faces given" : "no faces");
        DetailPictures detail;
        if (withFaces)
            detail.faces.insert(detailPictureKey(instance + "picture_1.rar"), {face});
        TemplatePlayer player(QSize(400, 200));
        player.setDetailPictures(detail);
        ASSERT_TRUE(player.Movie(instance + "w_j_1.rar")) << player.errorString().toStdString();
        ASSERT_TRUE(player.picturesReady()) << player.problems().join('\n').toStdString();
        const QImage frame = player.FrameNum(0);
        const int red = redPixels(frame, slot);
        if (withFaces)
            EXPECT_GT(red, 40 * 40 * 0.8);  // the 20 x 20 face, drawn twice as large
        else
            EXPECT_EQ(red, 0);
    }
}

}  // namespace
}  // namespace album
