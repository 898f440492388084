/*
 * Checks the template preview from copying files to the last shown frame: small movies built in
 * code go into a one-photo album, a session copies them into its own preview tree, and its frames
 * are read back pixel by pixel. A session goes through prepare, play, repeated ticks and leave;
 * stop may break off the ticks, after which play starts over. The last template frame becomes the
 * hand-over picture, which the closing movie then loads as its backdrop. The rule tests need no
 * session and check sizes, waits, paths and captions alone.
 */
#include "AlbumFixture.h"
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/image/JpegInfo.h"
#include "core/image/JpegWriter.h"
#include "core/render/player/TemplatePlayer.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/render/TemplateMarker.h"
#include "core/templates/preview/PreviewDetails.h"
#include "core/templates/preview/PreviewTree.h"
#include "core/templates/preview/TemplatePreviewSession.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <gtest/gtest.h>

namespace album {
namespace {

using Phase = TemplatePreviewSession::Phase;

// Movies are 160 × 90 (drawn five times larger in the preview). The
// instance movie shows the hand-over picture, a rectangle turning from red
// to blue and its slot pictures; the closing movie shows only the
// hand-over picture.
constexpr int kInstance = 3;
constexpr int kTemplateFrames = 6;
constexpr int kClosingFrames = 4;

// play() refuses a movie whose vars lack this entry or hold another value in it, so both test
// movies carry it until a case changes it on purpose.
QJsonObject markerVars() { return QJsonObject{{"l_x_z_f_c", QLatin1String(kTemplateMarker)}}; }

// Layers earlier in the list are drawn over later ones. The hand-over picture fills the whole
// movie, so it comes last as the backdrop; put first, it would hide the slots and the rectangle
// that the pixel checks look for.
test::MovieSpec instanceMovie(int photoCount)
{
    test::MovieSpec spec;
    spec.width = 160;
    spec.height = 90;
    spec.frames = kTemplateFrames;
    spec.vars = markerVars();
    // The folder is relative to the movie's own folder, so this picture is found two levels up in
    // pic/.
    QJsonArray assets{test::imageAsset("pic0", "../../pic/", "picture_0.rar", 160, 90)};
    QJsonArray layers;
    for (int k = 1; k <= photoCount; ++k) {
        const QString id = QStringLiteral("slot%1").arg(k);
        assets.append(test::imageAsset(id, "", QStringLiteral("picture_%1.rar").arg(k), 32, 18));
        // Slots stand at x = 10, 50 and 90. In the fivefold preview slot 1 covers x 50 to 210 and
        // y 300 to 390, which is why pixel (120, 345) is read to see a slot picture.
        layers.append(test::imageLayer(k, id, 10 + 40 * (k - 1), 60, kTemplateFrames));
    }
    // Five times larger this covers x 500 to 750 and y 50 to 250, so pixel (600, 150) lies well
    // inside it and clear of the slots.
    layers.append(test::rectangleLayer(10, QRect(100, 10, 50, 40), Qt::red, Qt::blue, kTemplateFrames));
    layers.append(test::imageLayer(11, "pic0", 0, 0, kTemplateFrames));
    spec.assets = assets;
    spec.layers = layers;
    return spec;
}

test::MovieSpec closingMovie()
{
    test::MovieSpec spec;
    spec.width = 160;
    spec.height = 90;
    spec.frames = kClosingFrames;
    spec.vars = markerVars();
    spec.assets = {test::imageAsset("pic0", "../../pic/", "picture_0.rar", 160, 90)};
    spec.layers = {test::imageLayer(1, "pic0", 0, 0, kClosingFrames)};
    return spec;
}

QColor pixel(const QImage &picture, int x, int y) { return QColor(picture.pixel(x, y)); }

// An album of one photo in instance 3, whose template takes `photoCount`
// photos, as import leaves it: the instance movie, the closing movie and
// the slot pictures in the album's working tree.
class TemplatePreviewTest : public ::testing::Test {
protected:
    // slotSizes holds slot k's size at index k - 1; slots beyond the list get 1920 × 1080. The
    // files are written anew on each call but the photo row is appended, so a second call on the
    // same project needs PhotoTable cleared first.
    void makeAlbum(int photoCount, const QList<QSize> &slotSizes = {})
    {
        test::writeMovie(InstanceMoviePath(project, kInstance), instanceMovie(photoCount));
        test::writeMovie(ClosingMoviePath(project), closingMovie());
        for (int k = 1; k <= photoCount; ++k) {
            QImage slot(slotSizes.value(k - 1, QSize(1920, 1080)), QImage::Format_RGB32);
            slot.fill(Qt::green);
            WriteJpeg(slot, AlbumSlotPicture(project, kInstance, k), 90);
        }
        QStringList row;
        for (int c = 0; c < PhotoCol::Count; ++c)
            row << QString();
        row[PhotoCol::Number] = "1";
        row[PhotoCol::Location] = dir.at("photos/海边.jpg");
        row[PhotoCol::FileName] = QStringLiteral("海边");
        row[PhotoCol::Type] = ".jpg";
        row[PhotoCol::Width] = "4000";
        row[PhotoCol::Height] = "3000";
        row[PhotoCol::Orientation] = "heng_zhao";
        row[PhotoCol::InstanceFolder] = QString::number(kInstance);
        row[PhotoCol::TemplatePhotoCount] = QString::number(photoCount);
        row[PhotoCol::SlotPicture] = "picture_1";
        project.PhotoTable.appendRow(row);
    }

    // Ticks until the session stops stepping, recording the frames it showed.
    void runToEnd(TemplatePreviewSession &session)
    {
        // The guard keeps a session that never ends from hanging the test; ten frames in all leave
        // ample room for ticks that show nothing.
        for (int guard = 0; guard < 100 && session.stepping(); ++guard) {
            const QImage shown = session.tick();
            if (shown.isNull())
                continue;
            EXPECT_EQ(shown.size(), kPreviewPictureSize);
            // Frame numbers start again at 0 in the closing movie, so the number alone can't tell
            // which list a frame belongs to.
            const TemplatePreviewSession::Shown what = session.lastShown();
            (what.closing ? closingShown : templateShown).append(what.frame);
            lastTemplatePicture = what.closing ? lastTemplatePicture : shown;
            if (what.closing && firstClosingPicture.isNull())
                firstClosingPicture = shown;
        }
    }

    // Declared before the project, so it is built first and destroyed last and outlives the
    // project that uses its path.
    test::ProgramFolderFixture dir;
    Project project{Edition::Lite, dir.path()};
    QList<int> templateShown;
    QList<int> closingShown;
    QImage lastTemplatePicture;
    QImage firstClosingPicture;
};

// The factor is 800 / 1920, or 5 / 12, and fractions are cut off: 4000 × 5 / 12 is 1666.67 and
// gives 1666, not 1667. A side that would fall to 0 is kept at 1, as the 1 × 1 picture shows.
TEST(PreviewRulesTest, SlotPicturesAreReducedToThePreviewScale)
{
    const std::pair<QSize, QSize> cases[] = {
        {{1920, 1080}, {800, 450}},
        {{720, 540}, {300, 225}},
        {{4000, 3000}, {1666, 1250}},
        {{1, 1}, {1, 1}},
    };
    for (const auto &[slot, reduced] : cases)
        EXPECT_EQ(ReducedSlotSize(slot), reduced) << slot.width() << "x" << slot.height();
}

TEST(PreviewRulesTest, TemplatesOfSeveralPhotosAreSteppedMoreSlowly)
{
    // The second argument holds the wait for one photo, then the wait for several; left empty it
    // stands for 10 and 30. Two and three photos wait alike, so 3 with {1, 2} gives 2.
    EXPECT_EQ(PreviewFrameWait(1, {}), 10);
    EXPECT_EQ(PreviewFrameWait(2, {}), 30);
    EXPECT_EQ(PreviewFrameWait(3, {}), 30);
    EXPECT_EQ(PreviewFrameWait(1, {1, 2}), 1);
    EXPECT_EQ(PreviewFrameWait(3, {1, 2}), 2);
}

TEST(PreviewRulesTest, TheTreeHasTheProductionTreesShapeBelowThePreviewRoot)
{
    test::ProgramFolderFixture dir;
    const Project lite(Edition::Lite, dir.path());
    const PreviewTree tree(lite, 12);
    const QString root = dir.at("smxcwjj/2_wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/");
    EXPECT_EQ(tree.root, root);
    EXPECT_EQ(tree.handOverPicture, root + "pic/picture_0.rar");
    EXPECT_EQ(tree.closingMovie, root + "2_tp_wjj/wj_yl_xg_zuihou/wj_yl_xg_zuihou.rar");
    // The instance number goes into both the folder and the movie name, with an underscore before
    // it only in the latter.
    EXPECT_EQ(tree.instanceMovie, root + "2_tp_wjj/wj_yl_xg12/wj_yl_xg_12.rar");
    EXPECT_EQ(tree.slotPicture(2), root + "2_tp_wjj/wj_yl_xg12/picture_2.rar");
    // "../../pic/" from the instance folder reaches the hand-over folder.
    EXPECT_EQ(QDir::cleanPath(tree.instanceFolder + "../../pic/picture_0.rar"), QDir::cleanPath(tree.handOverPicture));
    EXPECT_EQ(QDir::cleanPath(tree.closingFolder + "../../pic/picture_0.rar"), QDir::cleanPath(tree.handOverPicture));

    // This edition names two of the folders differently, wj_yl_xg_1 for 2_wj_yl_xg_1 and tp_wjj
    // for 2_tp_wjj, at the same depth.
    const Project pro(Edition::Professional, dir.path());
    EXPECT_EQ(PreviewTree(pro, 12).instanceMovie,
              dir.at("smxcwjj/wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/tp_wjj/wj_yl_xg12/wj_yl_xg_12.rar"));
}

TEST(PreviewRulesTest, DetailsDescribeThePhoto)
{
    Table photos(photoTableCaptions());
    QStringList row;
    for (int c = 0; c < PhotoCol::Count; ++c)
        row << QString();
    row[PhotoCol::Number] = "2";
    row[PhotoCol::FileName] = QStringLiteral("山顶");
    row[PhotoCol::Type] = ".Jpg";
    row[PhotoCol::Width] = "3000";
    row[PhotoCol::Height] = "4000";
    row[PhotoCol::Orientation] = "shu_zhao";
    photos.appendRow(row);
    row[PhotoCol::Orientation] = "heng_zhao";
    photos.appendRow(row);
    // The lines keep a fixed order. The type is put in upper case, .Jpg giving .JPG, and the
    // number is the table's own 2, not the row index 0.
    EXPECT_EQ(PreviewDetails(photos, 0),
              (QStringList{QStringLiteral("相片名称：山顶"), QStringLiteral("横照竖照：竖照相片"),
                           QStringLiteral("相片类型：.JPG"), QStringLiteral("相片序号：2"),
                           QStringLiteral("相片尺寸：3000*4000")}));
    // Both rows are 3000 by 4000, so the other wording can only come from the orientation column,
    // not from comparing the sides.
    EXPECT_EQ(PreviewDetails(photos, 1).value(1), QStringLiteral("横照竖照：横照相片"));
}

// A three-photo instance: both movies are copied and all three slot
// pictures reduced, nothing of the album's working tree changes, and a
// second preview starts from an empty tree.
TEST_F(TemplatePreviewTest, PreparingCopiesTheMoviesAndReducesEverySlotPictureOfTheInstance)
{
    makeAlbum(3, {QSize(1920, 1080), QSize(720, 540), QSize(960, 720)});
    const auto before = test::snapshotFiles(project.paths().root());
    // Written after the snapshot, so the comparison at the end would also fail if this leftover
    // outlived the preview.
    test::writeFile(PreviewTree(project, kInstance).root + "stale.rar");

    TemplatePreviewSession session(project, 0);
    ASSERT_TRUE(session.prepare()) << session.failure().toStdString();
    const PreviewTree &tree = session.tree();
    EXPECT_FALSE(QFile::exists(tree.root + "stale.rar"));
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(bytes(tree.instanceMovie), bytes(InstanceMoviePath(project, kInstance)));
    EXPECT_EQ(bytes(tree.closingMovie), bytes(ClosingMoviePath(project)));
    EXPECT_EQ(ReadJpegInfo(tree.slotPicture(1)).storedSize, QSize(800, 450));
    EXPECT_EQ(ReadJpegInfo(tree.slotPicture(2)).storedSize, QSize(300, 225));
    EXPECT_EQ(ReadJpegInfo(tree.slotPicture(3)).storedSize, QSize(400, 300));
    EXPECT_FALSE(QFile::exists(tree.slotPicture(4)));

    ASSERT_TRUE(session.play());
    runToEnd(session);
    session.leave();
    // leave() removes the whole preview folder, which is what lets the files match the snapshot
    // again.
    EXPECT_FALSE(QFileInfo::exists(project.paths().previewRoot()));
    auto after = test::snapshotFiles(project.paths().root());
    EXPECT_TRUE(after == before);
}

TEST_F(TemplatePreviewTest, AMissingMovieOrSlotPictureEndsThePreviewNamingTheFile)
{
    makeAlbum(2);
    QFile::remove(AlbumSlotPicture(project, kInstance, 2));
    TemplatePreviewSession missingPicture(project, 0);
    EXPECT_FALSE(missingPicture.prepare());
    EXPECT_EQ(missingPicture.phase(), Phase::Failed);
    EXPECT_EQ(missingPicture.failure(),
              QStringLiteral("模板图片无法读取，预览已关闭：") + AlbumSlotPicture(project, kInstance, 2));

    // Slot picture 2 is still missing here, yet the message names the movie: a missing movie is
    // reported before a missing picture.
    QFile::remove(InstanceMoviePath(project, kInstance));
    TemplatePreviewSession missingMovie(project, 0);
    EXPECT_FALSE(missingMovie.prepare());
    EXPECT_EQ(missingMovie.failure(),
              QStringLiteral("找不到模板文件，预览已关闭：") + InstanceMoviePath(project, kInstance));
    EXPECT_FALSE(missingMovie.play());
}

// The instance movie is stepped frame by frame to its last frame; that frame
// becomes the hand-over picture, and the closing movie, once its pictures are
// reported, is stepped from it to its own end.
TEST_F(TemplatePreviewTest, StepsTheTemplateToItsLastFrameThenTheClosingMovieFromThatFrame)
{
    makeAlbum(1);
    TemplatePreviewSession session(project, 0);
    EXPECT_EQ(session.state().Edit_xuangzhong, "0");
    EXPECT_TRUE(session.tick().isNull());  // nothing before play
    ASSERT_TRUE(session.prepare());
    ASSERT_TRUE(session.play()) << session.failure().toStdString();
    EXPECT_EQ(session.phase(), Phase::Template);
    EXPECT_EQ(session.state().Edit_Exit, "Play");
    EXPECT_EQ(session.state().Edit_dangqian_zhengshuo_leijia, "-1");
    EXPECT_EQ(session.templateFrames(), kTemplateFrames);
    // Starts from the black hand-over picture.
    const QImage blank(session.tree().handOverPicture);
    EXPECT_EQ(blank.size(), kPreviewBlankHandOverSize);
    EXPECT_TRUE(test::sameColour(pixel(blank, 400, 225), Qt::black));

    const QImage first = session.tick();
    // Divided by five these are movie points: (600, 150) is (120, 30) in the rectangle, (20, 20)
    // is (4, 4) on bare backdrop, and (120, 345) is (24, 69) in slot 1.
    EXPECT_TRUE(test::sameColour(pixel(first, 600, 150), Qt::red, 30));   // the rectangle
    EXPECT_TRUE(test::sameColour(pixel(first, 20, 20), Qt::black));       // the blank hand-over
    EXPECT_TRUE(test::sameColour(pixel(first, 120, 345), Qt::green, 30)); // the reduced slot picture
    // This tick was made outside runToEnd(), so its frame is added by hand; otherwise the list
    // would begin at 1.
    templateShown.append(session.lastShown().frame);
    runToEnd(session);

    EXPECT_EQ(templateShown, (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(closingShown, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(session.closingFrames(), kClosingFrames);
    EXPECT_EQ(session.phase(), Phase::Ended);
    EXPECT_EQ(session.state().Edit_wancheng, "picture_0_wancheng");
    EXPECT_EQ(session.player().currentFrame(), kClosingFrames - 1);
    // The last template frame (blue rectangle) is the hand-over picture, and
    // the closing movie starts from it.
    EXPECT_TRUE(test::sameColour(pixel(lastTemplatePicture, 600, 150), Qt::blue, 30));
    const QImage handOver(session.tree().handOverPicture);
    EXPECT_EQ(handOver.size(), kPreviewPictureSize);
    EXPECT_TRUE(test::sameColour(pixel(handOver, 600, 150), Qt::blue, 30));
    EXPECT_TRUE(test::sameColour(pixel(firstClosingPicture, 600, 150), Qt::blue, 30));
    // The closing movie has no slots of its own; green shows here because the hand-over picture
    // carries the whole last template frame.
    EXPECT_TRUE(test::sameColour(pixel(firstClosingPicture, 120, 345), Qt::green, 30));
    EXPECT_TRUE(session.tick().isNull());
}

TEST_F(TemplatePreviewTest, StopEndsSteppingAndPlayStartsAgainFromTheBlankPicture)
{
    makeAlbum(1);
    TemplatePreviewSession session(project, 0);
    ASSERT_TRUE(session.prepare());
    ASSERT_TRUE(session.play());
    // Three ticks show frames 0, 1 and 2. stop() leaves the number at 2, and the next play() puts
    // it back to -1.
    for (int i = 0; i < 3; ++i)
        session.tick();
    session.stop();
    EXPECT_EQ(session.phase(), Phase::Stopped);
    EXPECT_EQ(session.state().Edit_Exit, "tuichuxunhuan");
    EXPECT_TRUE(session.tick().isNull());
    EXPECT_EQ(session.frame(), 2);

    // Stopping while waiting for the closing movie ends the wait too.
    ASSERT_TRUE(session.play());
    EXPECT_EQ(session.frame(), -1);
    // Six ticks use up the template, frames 0 to 5. The session then waits with the closing movie
    // loaded, and its count already stands at 0.
    for (int i = 0; i < kTemplateFrames; ++i)
        session.tick();
    EXPECT_EQ(session.phase(), Phase::WaitingForClosing);
    EXPECT_TRUE(session.closingLoaded());
    EXPECT_EQ(session.state().Edit_dangqian_zhengshuo_leijia, "0");
    session.stop();
    EXPECT_TRUE(session.tick().isNull());
    EXPECT_FALSE(session.stepping());

    ASSERT_TRUE(session.play());
    EXPECT_EQ(session.phase(), Phase::Template);
    EXPECT_TRUE(test::sameColour(pixel(QImage(session.tree().handOverPicture), 10, 10), Qt::black));
    session.tick();
    EXPECT_EQ(session.frame(), 0);
}

// A movie without the program's marker, or one that is no movie at all,
// ends the preview with a message naming the album's movie; the program
// goes on and the album keeps its files.
TEST_F(TemplatePreviewTest, AForeignOrDamagedMovieEndsThePreviewNamingTheMovie)
{
    struct Case {
        const char *name;
        bool closing;
        QByteArray text;
        QString message;
    };
    test::MovieSpec foreign = closingMovie();
    foreign.vars = QJsonObject{{"l_x_z_f_c", "someone-else"}};
    test::MovieSpec unmarked = instanceMovie(1);
    unmarked.vars = QJsonObject{};
    const Case cases[] = {
        {"instance without marker", false, test::movieText(unmarked), QStringLiteral("模板文件不是本软件的模板，预览已关闭：")},
        {"closing with another marker", true, test::movieText(foreign), QStringLiteral("模板文件不是本软件的模板，预览已关闭：")},
        {"instance not a movie", false, "not a movie", QStringLiteral("模板文件无法播放，预览已关闭：")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One project serves all the cases, so the row of the case before must go. makeAlbum()
        // also writes both movies anew, which undoes the earlier damage.
        project.PhotoTable.clear();
        makeAlbum(1);
        const QString movie = c.closing ? ClosingMoviePath(project) : InstanceMoviePath(project, kInstance);
        test::writeFile(movie, c.text);
        const auto before = test::snapshotFiles(project.paths().root());

        TemplatePreviewSession session(project, 0);
        // prepare() succeeds even with text that is no movie; the content is judged in play(),
        // which turns down a bad closing movie before any template frame is shown.
        ASSERT_TRUE(session.prepare());
        EXPECT_FALSE(session.play());
        EXPECT_EQ(session.phase(), Phase::Failed);
        EXPECT_EQ(session.failure(), c.message + movie);
        EXPECT_TRUE(session.tick().isNull());
        session.leave();
        // leave() clears the preview files away but keeps the phase, so a failed session still
        // reads as failed afterwards.
        EXPECT_EQ(session.phase(), Phase::Failed);
        EXPECT_TRUE(test::snapshotFiles(project.paths().root()) == before);
    }
}

}  // namespace
}  // namespace album
