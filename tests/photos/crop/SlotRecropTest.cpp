#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/photos/crop/CropTexts.h"
#include "core/photos/crop/SlotCrop.h"
#include "core/photos/crop/SlotRecrop.h"
#include "core/photos/pictures/SlotPicture.h"

#include <QFile>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

const QColor kQuadrants[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};  // TL, TR, BL, BR
enum Quadrant { TopLeft, TopRight, BottomLeft, BottomRight };

// A photo in four colour quadrants.
QImage quadrantPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB888);
    QPainter painter(&picture);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, kQuadrants[TopLeft]);
    painter.fillRect(w, 0, size.width() - w, h, kQuadrants[TopRight]);
    painter.fillRect(0, h, w, size.height() - h, kQuadrants[BottomLeft]);
    painter.fillRect(w, h, size.width() - w, size.height() - h, kQuadrants[BottomRight]);
    return picture;
}

// The quadrant colour nearest to a pixel.
int nearestQuadrant(QRgb pixel)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < 4; ++i) {
        const int dr = qRed(pixel) - kQuadrants[i].red(), dg = qGreen(pixel) - kQuadrants[i].green(),
                  db = qBlue(pixel) - kQuadrants[i].blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Pixels of rows [top, bottom) whose nearest quadrant colour is not `quadrant`.
int pixelsNotOf(const QImage &picture, int top, int bottom, int quadrant)
{
    int wrong = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture.width(); ++x)
            wrong += nearestQuadrant(picture.pixel(x, y)) != quadrant;
    }
    return wrong;
}

// An album of two 1600 × 1200 quadrant photos in 640 × 360 slots: the first
// stored as shown, the second stored turned with an Exif orientation (6) that
// shows it the same way.
class SlotRecropTest : public AlbumFixture {
protected:
    void SetUp() override
    {
        installSingleTemplates(QStringLiteral("640x360"), QStringLiteral("360x640"));
        const QImage shown = quadrantPicture(QSize(1600, 1200));
        plainPath = writePhoto(QStringLiteral("plain.jpg"), shown);
        turnedPath = writePhoto(QStringLiteral("turned.jpg"), shown.transformed(QTransform().rotate(-90)), 6);
        ASSERT_EQ(import({plainPath, turnedPath}), 2);
        ASSERT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
    }

    QString slotPath(int row) const { return SlotPicturePath(project, project.PhotoTable.row(row)); }
    QImage slotPictureOf(int row) const
    {
        QImage picture;
        EXPECT_TRUE(picture.load(slotPath(row), "JPEG")) << slotPath(row).toStdString();
        return picture;
    }

    QString plainPath, turnedPath;
};

TEST_F(SlotRecropTest, TheSlotPictureShowsOnlyTheChosenPart)
{
    ASSERT_EQ(project.PhotoTable.cell(1, PhotoCol::Width), QStringLiteral("1600"));
    // The normal fitting shows the upper 16:9 part: all four colours.
    for (int row : {0, 1}) {
        const QImage before = slotPictureOf(row);
        ASSERT_EQ(before.size(), QSize(640, 360));
        EXPECT_EQ(nearestQuadrant(before.pixel(100, 100)), TopLeft);
        EXPECT_EQ(nearestQuadrant(before.pixel(540, 100)), TopRight);
        EXPECT_EQ(nearestQuadrant(before.pixel(100, 320)), BottomLeft);
    }

    const struct {
        const char *what;
        int row;
        QRect crop;
        int upper, lower;  // the colours of the upper and the lower half
    } cases[] = {
        {"top-left quadrant", 0, {0, 0, 800, 600}, TopLeft, TopLeft},
        {"bottom-right quadrant", 0, {800, 600, 800, 600}, BottomRight, BottomRight},
        {"reaching beyond the photo: clamped", 0, {-300, -300, 1100, 900}, TopLeft, TopLeft},
        // Taller than the slot: trimmed about its centre, so both left quadrants show, undistorted.
        {"the left half, trimmed to 16:9", 0, {0, 0, 800, 1200}, TopLeft, BottomLeft},
        {"turned photo, top-left as shown", 1, {0, 0, 800, 600}, TopLeft, TopLeft},
        {"turned photo, top-right as shown", 1, {800, 0, 800, 600}, TopRight, TopRight},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(RecropSlotPicture(project, c.row, c.crop, notifier));
        const QImage after = slotPictureOf(c.row);
        ASSERT_EQ(after.size(), QSize(640, 360));
        // The middle rows may blend the two halves.
        EXPECT_EQ(pixelsNotOf(after, 0, 170, c.upper), 0);
        EXPECT_EQ(pixelsNotOf(after, 190, 360, c.lower), 0);
    }
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
}

TEST_F(SlotRecropTest, RefusedCropsLeaveTheSlotPictureAsItWas)
{
    const QByteArray before = readBytes(slotPath(0));
    ASSERT_FALSE(before.isEmpty());
    const struct {
        const char *what;
        QRect crop;
        bool unreadable;
        QString message;
    } cases[] = {
        {"narrower than 16", {100, 100, 15, 300}, false, CropTooSmallMessage()},
        {"10 high once clamped", {-20, 1190, 100, 100}, false, CropTooSmallMessage()},
        {"outside the photo", {2000, 0, 300, 300}, false, CropTooSmallMessage()},
        {"photo no longer a JPEG", {0, 0, 800, 600}, true, UnreadablePhotoMessage(plainPath)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.unreadable)
            writeBytes(plainPath, "not a photo any more");
        notifier.messages.clear();
        EXPECT_FALSE(RecropSlotPicture(project, 0, c.crop, notifier));
        EXPECT_EQ(notifier.messages, QStringList{c.message});
        EXPECT_EQ(readBytes(slotPath(0)), before);
    }
    EXPECT_TRUE(UnreadablePhotoMessage(plainPath).contains(plainPath));

    // A photo that is gone is refused the same way.
    ASSERT_TRUE(QFile::remove(turnedPath));
    const QByteArray turnedBefore = readBytes(slotPath(1));
    notifier.messages.clear();
    EXPECT_FALSE(RecropSlotPicture(project, 1, QRect(0, 0, 800, 600), notifier));
    EXPECT_EQ(notifier.messages, QStringList{UnreadablePhotoMessage(turnedPath)});
    EXPECT_EQ(readBytes(slotPath(1)), turnedBefore);
}

// Crop geometry from the photo table alone: rows with a photo size and a slot size.
TEST(SlotCropTest, DefaultRectIsWhatTheNormalFittingShows)
{
    ProgramFolderFixture dir;
    Project project(Edition::Lite, dir.path());
    const struct {
        const char *what;
        QSize photo, slot;
        QSize shape;
        QRect normal;
    } cases[] = {
        // Drawn 640 × 480 on a 640 × 360 canvas: the upper 16:9 part.
        {"landscape in a 16:9 slot", {1600, 1200}, {640, 360}, {640, 360}, {0, 0, 1600, 900}},
        // Drawn 840 × 360: the left part.
        {"wide landscape in a 16:9 slot", {2100, 900}, {640, 360}, {640, 360}, {0, 0, 1600, 900}},
        {"landscape in its own shape", {800, 600}, {720, 540}, {720, 540}, {0, 0, 800, 600}},
        // Drawn 480 × 640 on a 360 × 640 canvas: the left part.
        {"portrait in a portrait slot", {1200, 1600}, {360, 640}, {360, 640}, {0, 0, 900, 1600}},
        // No slot size, full screen: 1920 × 1440 on 1920 × 1080.
        {"landscape, no slot size", {1600, 1200}, {0, 0}, {1920, 1080}, {0, 0, 1600, 900}},
        // No slot size, wider than 16:9: the whole photo, a band left below.
        {"wide landscape, no slot size", {2100, 900}, {0, 0}, {1920, 822}, {0, 0, 2100, 900}},
        // No slot size, portrait enlarged by a third: 1080 × 1440 on 1080 × 1080.
        {"portrait, no slot size", {3000, 4000}, {0, 0}, {1080, 1080}, {0, 0, 3000, 3000}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList row(PhotoCol::Count);
        row[PhotoCol::Width] = QString::number(c.photo.width());
        row[PhotoCol::Height] = QString::number(c.photo.height());
        row[PhotoCol::SlotWidth] = QString::number(c.slot.width());
        row[PhotoCol::SlotHeight] = QString::number(c.slot.height());
        project.PhotoTable.clear();
        project.PhotoTable.appendRow(row);
        EXPECT_EQ(CropAspect(project, 0), c.shape);
        EXPECT_EQ(DefaultCropRect(project, 0), c.normal);
    }
    EXPECT_THROW(DefaultCropRect(project, 1), std::out_of_range);
}

TEST(SlotCropTest, TrimToShapeKeepsTheCentre)
{
    const struct {
        QRect rect;
        QSize shape;
        QRect trimmed;
    } cases[] = {
        {{0, 0, 800, 1200}, {16, 9}, {0, 375, 800, 450}},
        {{100, 0, 1600, 450}, {16, 9}, {500, 0, 800, 450}},
        {{10, 20, 300, 400}, {3, 4}, {10, 20, 300, 400}},
        {{0, 0, 90, 100}, {9, 16}, {17, 0, 56, 100}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrimToShape(c.rect, c.shape), c.trimmed) << c.rect.x() << "," << c.rect.width();
}

}  // namespace
}  // namespace album
