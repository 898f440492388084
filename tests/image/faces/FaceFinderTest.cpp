/*
 * Runs a face finder over pictures with one face at a known place, over pictures without a face,
 * and with cascade files that cannot be used. SetUp stores the cascade path before each test, and
 * the first two tests build their finder from it. The last test makes its own bad paths, yet it is
 * skipped as well when no cascade is found, because it shares the fixture.
 */
#include "FacePictures.h"
#include "TestSupport.h"

#include "core/image/faces/FaceFinder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// Whether `found` is `expected` give or take a fifth of its size.
::testing::AssertionResult sameFace(const QRect &found, const QRect &expected)
{
    // For an expected width of 200 the slack is 40: the centre may be off by 40 pixels on each
    // axis and the width by 80. Height is printed on failure but not compared.
    const int slack = expected.width() / 5;
    if (std::abs(found.center().x() - expected.center().x()) <= slack
        && std::abs(found.center().y() - expected.center().y()) <= slack
        && std::abs(found.width() - expected.width()) <= 2 * slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "found " << found.x() << "," << found.y() << " " << found.width() << "x"
                                         << found.height() << ", expected " << expected.x() << "," << expected.y()
                                         << " " << expected.width() << "x" << expected.height();
}

class FaceFinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bool found = false;
        // The returned string has two meanings: the cascade path when `found` is set, otherwise
        // the reason for the skip.
        cascade = faceCascadeOrSkipReason(&found);
        if (!found)
            GTEST_SKIP() << cascade.toStdString();
        ASSERT_FALSE(faceFixture().isNull()) << "the face fixture is missing";
    }
    QString cascade;
};

TEST_F(FaceFinderTest, FindsAFaceNearTheEdgeInThePhotosPixelsAtAnyDecodeScale)
{
    const FaceFinder finder(cascade);
    ASSERT_TRUE(finder.ready());
    const struct {
        const char *what;
        QSize size;
        QPoint at;
        double scale;
    } cases[] = {
        {"wide photo, face at the right edge", {1600, 900}, {1350, 300}, 2.0},
        {"wide photo, face at the top left", {1600, 900}, {0, 0}, 2.0},
        {"large photo, searched reduced", {4000, 3000}, {3300, 2200}, 5.0},
        {"portrait photo, face low down", {900, 1600}, {300, 1250}, 2.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QRect face;
        const QImage picture = pictureWithFace(c.size, c.at, c.scale, &face);
        const QList<QRect> full = finder.find(picture, c.size);
        // Fatal, since first() below needs a non-empty list; it also rejects a second, false box.
        ASSERT_EQ(full.size(), 1);
        EXPECT_TRUE(sameFace(full.first(), face));
        // A decode at a quarter of the size gives the boxes in the photo's own pixels.
        const QImage quarter = picture.scaled(c.size / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The size passed stays that of the full photo. For 1600 × 900 the search sees 400 × 225,
        // so a box has to come back four times larger to match `face`.
        const QList<QRect> reduced = finder.find(quarter.convertToFormat(QImage::Format_RGB888), c.size);
        ASSERT_EQ(reduced.size(), 1);
        EXPECT_TRUE(sameFace(reduced.first(), face));
    }
}

TEST_F(FaceFinderTest, APictureWithoutPeopleHasNoFaces)
{
    const FaceFinder finder(cascade);
    QImage plain(1200, 800, QImage::Format_RGB32);
    plain.fill(QColor(120, 140, 160));
    EXPECT_TRUE(finder.find(plain, plain.size()).isEmpty());
    // The gradient the face pictures lie on, without the face.
    QImage gradient = pictureWithFace({1200, 800}, {0, 0}, 0.01, nullptr);
    EXPECT_TRUE(finder.find(gradient, gradient.size()).isEmpty());
    EXPECT_TRUE(finder.find(QImage(), {1200, 800}).isEmpty());
}

TEST_F(FaceFinderTest, AMissingOrBrokenCascadeFindsNothing)
{
    ProgramFolderFixture dir;
    const QString broken = dir.at(QStringLiteral("broken.xml"));
    writeFile(broken, "<opencv_storage><cascade>not a cascade");
    QRect face;
    // The picture does hold a face, so an empty result below comes from the cascade and not from
    // the picture.
    const QImage picture = pictureWithFace({1600, 900}, {600, 300}, 2.0, &face);
    for (const QString &file : {QString(), dir.at(QStringLiteral("missing.xml")), broken}) {
        SCOPED_TRACE(file.toStdString());
        const FaceFinder finder(file);
        EXPECT_FALSE(finder.ready());
        EXPECT_TRUE(finder.find(picture, picture.size()).isEmpty());
    }
}

}  // namespace
}  // namespace album
