/*
 * Checks that a template package can be turned into a sample picture: shipped movies are packed,
 * their middle frame is rendered with sample pictures, and the result is compared with the same
 * frame drawn without any. Packages that can't be read or hold no movie must give an empty picture
 * and a reason.
 */
#include "TestSupport.h"

#include "core/render/player/TemplatePlayer.h"
#include "core/templates/LayeredPackage.h"
#include "core/templates/TemplateSampleFrame.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

QByteArray shippedMovie(const QString &name)
{
    QFile file(sourceFolder() + "content/templates/" + name + ".json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The same frame without any pictures in the slots, on black.
QImage frameWithoutPictures(const QString &folder, const QByteArray &movie, QSize size)
{
    // The movie stands alone in this folder, with no slot pictures beside it, so the player has
    // nothing to put in the slots.
    writeFile(folder + "bare/w.rar", movie);
    TemplatePlayer player(size);
    EXPECT_TRUE(player.Movie(folder + "bare/w.rar")) << player.errorString().toStdString();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawImage(0, 0, player.FrameNum(player.TotalFrames() / 2));
    return picture;
}

TEST(TemplateSampleFrameTest, TheMiddleFrameShowsSamplePicturesInEverySlot)
{
    ProgramFolderFixture dir;
    const QSize size(240, 135);
    for (const QString name : {"t12_heng2_pair", "t07_shu_zoom", "t16_heng3_collage"}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray movie = shippedMovie(name);
        const QString package = dir.at("packages/" + name + ".rar");
        LayeredPackage::WritePackage(movie, package);
        const QString scratch = dir.at("scratch");

        const SampleFrame frame = RenderTemplateSampleFrame(package, size, scratch);

        ASSERT_TRUE(frame.error.isEmpty()) << frame.error.toStdString();
        ASSERT_EQ(frame.picture.size(), size);
        EXPECT_TRUE(frame.picture.allGray() == false);
        // The slots hold pictures where the bare movie shows nothing.
        const QImage bare = frameWithoutPictures(dir.path(), movie, size);
        // More than a twentieth of the picture must differ: 240 × 135 is 32400 pixels, so over
        // 1620. Both pictures are brought to one format first.
        EXPECT_GT(differingPixels(frame.picture, bare.convertToFormat(frame.picture.format()), frame.picture.rect()),
                  size.width() * size.height() / 20);
        // The scratch folder is gone after each rendering, so the next template starts without
        // leftovers.
        EXPECT_FALSE(QDir(scratch).exists());
    }
}

TEST(TemplateSampleFrameTest, ADamagedOrMissingPackageGivesNoPictureButTheReason)
{
    ProgramFolderFixture dir;
    const QString damaged = dir.at("packages/damaged.rar");
    writeFile(damaged, "not a package");
    const QString notAMovie = dir.at("packages/text.rar");
    LayeredPackage::WritePackage("just text", notAMovie);
    // Three different failures: a file that is no package, a file that isn't there, and a sound
    // package whose content is no movie.
    for (const QString &package : {damaged, dir.at("packages/missing.rar"), notAMovie}) {
        SCOPED_TRACE(package.toStdString());
        const SampleFrame frame = RenderTemplateSampleFrame(package, QSize(240, 135), dir.at("scratch"));
        EXPECT_TRUE(frame.picture.isNull());
        EXPECT_FALSE(frame.error.isEmpty());
    }
}

}  // namespace
}  // namespace album
