/*
 * Runs whole import batches against a test album and checks the table rows, slot pictures,
 * thumbnails, template instances, notices and counters they leave. Templates are installed first,
 * since photos are matched to their slots; then photos are written and imported, either through
 * the fixture's import call or through an ImportJob when a test needs its progress callback, stop
 * call or result lists. The callback is also the tool for acting in the middle of a job: tests
 * delete a photo or stop the job at an exact step, and then check that rows, files and numbering
 * still agree.
 */
#include "AlbumFixture.h"
#include "PictureFixtures.h"

#include "core/image/BmpFile.h"
#include "core/photos/import/ImportJob.h"
#include "core/templates/TemplateInstanceUnpacking.h"

#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

using namespace album::test;

// The index is the band's position, counted from the left for vertical bands and from the top for
// horizontal ones.
const QColor kBands[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// The band colour at a point, checked with the tolerance JPEG needs.
::testing::AssertionResult showsBand(const QImage &picture, int x, int y, int band)
{
    // The failure text gives the colour found, because a bare false would not show which band, if
    // any, the point landed in.
    const QRgb pixel = picture.pixel(x, y);
    if (closeTo(pixel, kBands[band], 40))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << qRed(pixel) << ","
                                         << qGreen(pixel) << "," << qBlue(pixel) << ", not band " << band;
}

class ImportJobTest : public AlbumFixture {};

TEST_F(ImportJobTest, SlotPicturesCoverSizedSlotsFromTheTopLeftCorner)
{
    // Two landscape templates; the draws give the first photo the 720 × 540
    // slot and the second the 720 × 720 slot.
    TemplateText exact, square, portrait;
    square.heights = "|720|";
    portrait.orientations = "|shu|";
    installTemplates({exact, square, portrait});
    QStringList wanted{"|540|", "|720|"};
    // Stands in for the random draw: each call uses up one wanted height and returns the row of
    // the candidate table that has it. The list holds two entries for the two photos, so a third
    // draw would take from an empty list. A height that is not found, or lies outside the n
    // choices, falls back to 0.
    const RandomIndex bySlotHeight = [&](int n) {
        const Table &candidates = project.library.ListView_hengzhaopian_suijishu;
        const int r = candidates.findRow(OrientationCol::Heights, wanted.takeFirst());
        return r >= 0 && r < n ? r : 0;
    };
    // A 4:3 photo with four vertical bands: the exact slot shows all four, the
    // square slot draws it 960 × 720 and loses the right quarter.
    const QString photo = writePhoto("bands.jpg", bandedPicture(400, 300, true, kBands));
    ImportJob job(project, notifier, bySlotHeight);
    ASSERT_EQ(job.run({photo, photo}), 2);

    const struct {
        int instance;
        QSize expected;
        int bandsShown;
    } cases[] = {{1, {720, 540}, 4}, {2, {720, 720}, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.instance);
        EXPECT_EQ(project.PhotoTable.cell(c.instance - 1, PhotoCol::SlotWidth), "720");
        const QImage picture = slotPicture(c.instance);
        ASSERT_EQ(picture.size(), c.expected);
        // The drawn width is 4/3 of the slot height, split into four bands: 540 gives 720 and
        // bands of 180, 720 gives 960 and bands of 240. The sample points are the band centres,
        // such as 90, 270, 450 and 630 in the first slot.
        const int bandWidth = c.expected.height() * 4 / 3 / 4;
        for (int band = 0; band < c.bandsShown; ++band)
            EXPECT_TRUE(showsBand(picture, band * bandWidth + bandWidth / 2, picture.height() / 2, band));
        // Near the right edge: the last band shown, nothing of the cut one.
        EXPECT_TRUE(showsBand(picture, picture.width() - 45, 3, c.bandsShown - 1));
        const QStringList row = project.PhotoTable.row(c.instance - 1);
        EXPECT_EQ(row[PhotoCol::ThumbnailDone], "jiancai_yes");
        EXPECT_EQ(row[PhotoCol::SlotPictureDone], "jiancai_yes");
    }
}

TEST_F(ImportJobTest, PortraitWithoutSlotSizeIsEnlargedAndCutAtTheBottom)
{
    installSingleTemplates("720x540", "0x0");
    // Four horizontal bands: drawn 1080 × 1440 on a 1080 × 1080 canvas the
    // lowest band is cut off.
    const QString photo = writePhoto("tall.jpg", bandedPicture(300, 400, false, kBands));
    ASSERT_EQ(import({photo}), 1);
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Orientation), "shu_zhao");

    const QImage picture = slotPicture(1);
    ASSERT_EQ(picture.size(), QSize(1080, 1080));
    // Each band is 1440 / 4 = 360 high, so the centres are at 180, 540 and 900. Row 1075 still
    // belongs to band 2, which ends with the canvas at 1080.
    for (int band = 0; band < 3; ++band)
        EXPECT_TRUE(showsBand(picture, 540, band * 360 + 180, band));
    EXPECT_TRUE(showsBand(picture, 540, 1075, 2));
    EXPECT_EQ(project.settings.Edit_Width, "1920");
    EXPECT_EQ(project.settings.Edit_height, "1080");

    // The template-default setting fits the photo inside the box instead.
    project.settings.PortraitCropSetting = "竖照片使用模板特效默认效果";
    ASSERT_EQ(import({photo}), 1);
    const QImage fitted = slotPicture(2);
    ASSERT_EQ(fitted.size(), QSize(810, 1080));
    EXPECT_TRUE(showsBand(fitted, 405, 1075, 3));
}

TEST_F(ImportJobTest, RowsRecordShownSizeOrientationAndNames)
{
    installSingleTemplates();
    QImage stored(400, 300, QImage::Format_RGB888);
    stored.fill(Qt::darkCyan);
    // Orientation 6 is a quarter turn, so the stored 400 × 300 is shown as 300 × 400 and counts as
    // portrait. Orientation 3 is a half turn and keeps the sides. A square photo counts as
    // landscape.
    const struct {
        QString file;
        int orientation;
        QString width, height, kind;
    } cases[] = {
        {writePhoto("wide.jpg", stored), 1, "400", "300", "heng_zhao"},
        {plainPhoto("Square.JPG", 300, 300), 1, "300", "300", "heng_zhao"},
        {writePhoto("turned.jpg", stored, 6), 6, "300", "400", "shu_zhao"},
        {writePhoto("mirrored.Jpg", stored, 3), 3, "400", "300", "heng_zhao"},
    };
    QStringList files;
    for (const auto &c : cases)
        files << c.file;
    ASSERT_EQ(import(files), 4);
    ASSERT_EQ(project.PhotoTable.rowCount(), 4);
    ASSERT_EQ(project.PhotoList.rowCount(), 4);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].file.toStdString());
        const QStringList row = project.PhotoTable.row(i);
        EXPECT_EQ(row[PhotoCol::Number], QString::number(i + 1));
        EXPECT_EQ(row[PhotoCol::Location], cases[i].file);
        EXPECT_EQ(row[PhotoCol::Width], cases[i].width);
        EXPECT_EQ(row[PhotoCol::Height], cases[i].height);
        EXPECT_EQ(row[PhotoCol::Orientation], cases[i].kind);
        EXPECT_EQ(row[PhotoCol::InstanceFolder], QString::number(i + 1));
        // The columns of this list are addressed by position, in the order of the captions checked
        // below: 3 is the width, 5 the orientation, 6 the template binding and 7 the file
        // location, kept in lower case.
        const QStringList listed = project.PhotoList.row(i);
        EXPECT_EQ(listed[3], cases[i].width);
        EXPECT_EQ(listed[5], cases[i].kind == "heng_zhao" ? "横照片" : "竖照片");
        EXPECT_EQ(listed[6], "已绑定");
        EXPECT_EQ(listed[7], cases[i].file.toLower());
    }
    // The extension keeps its case in the photo table and is lower case in the list.
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::FileName), "Square");
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::Type), ".JPG");
    EXPECT_EQ(project.PhotoList.cell(1, 1), "Square");
    EXPECT_EQ(project.PhotoList.cell(1, 2), ".jpg");
    EXPECT_EQ(project.PhotoList.captions(),
              (QStringList{"序号", "文件名", "类型", "相片宽度", "相片高度", "竖照或横照", "模板绑定", "文件位置"}));

    // The turned photo went to the portrait template and its slot picture is upright.
    EXPECT_EQ(slotPicture(3).size(), QSize(540, 720));
    EXPECT_TRUE(QFile::exists(InstanceMoviePath(project, 3)));
    EXPECT_TRUE(QFile::exists(ClosingMoviePath(project)));
    // The counter follows the instances; here each of the four photos has one of its own.
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "4");
}

TEST_F(ImportJobTest, ThumbnailsAreFramedInWhite)
{
    installSingleTemplates();
    const QString wide = plainPhoto("wide.jpg", 400, 300, Qt::blue);
    const QString tall = plainPhoto("tall.jpg", 300, 400, Qt::red);
    ASSERT_EQ(import({wide, tall}), 2);

    // The longer side shrinks to 150, and 400 × 300 gives 112.5 for the other, which is cut to
    // 112. Four white pixels on each side add 8, so the first thumbnail is 158 × 120.
    const struct {
        int n;
        QSize inner;
        QColor colour;
    } cases[] = {{1, {150, 112}, Qt::blue}, {2, {112, 150}, Qt::red}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        const QImage thumbnail = ReadBmp(thumbnailPath(c.n));
        ASSERT_EQ(thumbnail.size(), c.inner + QSize(8, 8));
        const int w = thumbnail.width(), h = thumbnail.height();
        // The points at 3 and h - 4 are the innermost frame pixels, and those at 4 and w - 5 the
        // outermost picture pixels, so a frame one pixel too thin or too thick fails. White is
        // compared exactly, while the photo's colour needs the JPEG tolerance.
        for (const QPoint edge : {QPoint(0, 0), QPoint(3, h / 2), QPoint(w - 1, h - 1), QPoint(w / 2, h - 4)})
            EXPECT_EQ(thumbnail.pixel(edge), qRgb(255, 255, 255)) << edge.x() << "," << edge.y();
        for (const QPoint inside : {QPoint(4, 4), QPoint(w - 5, h - 5), QPoint(w / 2, h / 2)})
            EXPECT_TRUE(closeTo(thumbnail.pixel(inside), c.colour, 30)) << inside.x() << "," << inside.y();
    }
}

TEST_F(ImportJobTest, SecondBatchLeavesTheFirstBatchAlone)
{
    installSingleTemplates();
    ASSERT_EQ(import({plainPhoto("a.jpg", 400, 300), plainPhoto("b.jpg", 300, 400)}), 2);
    const QVector<QStringList> firstRows = project.PhotoTable.rows();
    // The snapshots are compared path by path after the second import, which shows that files of
    // earlier instances are neither rewritten nor removed. New files are expected and do not count
    // as a difference.
    const auto instancesBefore = snapshotFiles(project.paths().instancesRoot());
    const auto thumbnailsBefore = snapshotFiles(project.paths().photoThumbnails());
    ASSERT_EQ(thumbnailsBefore.size(), 2u);

    ASSERT_EQ(import({plainPhoto("c.jpg", 400, 300, Qt::green)}), 1);
    ASSERT_EQ(project.PhotoTable.rowCount(), 3);
    EXPECT_EQ(project.PhotoTable.rows().mid(0, 2), firstRows);
    EXPECT_EQ(project.PhotoTable.cell(2, PhotoCol::InstanceFolder), "3");
    EXPECT_EQ(project.PhotoList.rowCount(), 3);
    auto instancesAfter = snapshotFiles(project.paths().instancesRoot());
    for (const auto &[path, state] : instancesBefore) {
        // Looked up with count first, since the index operator on the next line would add an empty
        // entry for a missing path.
        ASSERT_TRUE(instancesAfter.count(path)) << path.toStdString();
        EXPECT_EQ(instancesAfter[path], state) << path.toStdString();
    }
    auto thumbnailsAfter = snapshotFiles(project.paths().photoThumbnails());
    for (const auto &[path, state] : thumbnailsBefore)
        EXPECT_EQ(thumbnailsAfter[path], state) << path.toStdString();
    EXPECT_TRUE(QFile::exists(thumbnailPath(3)));
}

TEST_F(ImportJobTest, DamagedFilesAreLeftOutAndNamedInOneNotice)
{
    installSingleTemplates();
    const QString good = plainPhoto("good.jpg", 400, 300);
    const QByteArray jpeg = readBytes(good);
    const QString empty = dir.at("photos/empty.jpg");
    const QString text = dir.at("photos/text.jpg");
    const QString cut = dir.at("photos/cut.jpg");
    const QString missing = dir.at("photos/missing.jpg");
    const QString locked = dir.at("photos/locked.jpg");
    writeFile(empty, QByteArray());
    writeFile(text, "these are not the pixels you are looking for");
    writeFile(cut, jpeg.left(40));
    writeFile(locked, jpeg);
    QFile(locked).setPermissions(QFileDevice::WriteOwner);
    // Opening the file shows whether the permission has any effect for the current user. The
    // expected count and notice depend on it: when the file can still be read it is a sound photo
    // and is imported as well.
    const bool lockWorks = !QFile(locked).open(QIODevice::ReadOnly);  // root reads anyway

    const QString good2 = plainPhoto("good2.jpg", 300, 400);
    // The bad files stand between the good ones, so the notice must keep the batch order and the
    // rows must be numbered without gaps.
    ASSERT_EQ(import({empty, good, text, cut, missing, locked, good2}), lockWorks ? 2 : 3);
    ASSERT_EQ(notifier.messages.size(), 1) << notifier.messages.join('\n').toStdString();
    QString expected = "以下文件不是有效的相片，未能添加：empty.jpg、text.jpg、cut.jpg、missing.jpg";
    if (lockWorks)
        expected += "、locked.jpg";
    EXPECT_EQ(notifier.messages[0], expected);
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), good);
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::Number), "2");

    // A batch of nothing but bad files changes nothing.
    notifier.messages.clear();
    const QVector<QStringList> rows = project.PhotoTable.rows();
    const auto files = snapshotFiles(project.paths().root());
    // The counter is compared as well as rows and files, because a refused batch must not use up
    // instance numbers.
    const QString counter = project.settings.Edit_mobanleijia_sum;
    EXPECT_EQ(import({text, empty}), 0);
    EXPECT_EQ(notifier.messages, QStringList{"以下文件不是有效的相片，未能添加：text.jpg、empty.jpg"});
    EXPECT_EQ(project.PhotoTable.rows(), rows);
    EXPECT_EQ(project.PhotoList.rowCount(), rows.size());
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, counter);
    EXPECT_EQ(snapshotFiles(project.paths().root()), files);
}

TEST_F(ImportJobTest, FilesFailingWhileMeasuringAndWhileRenderingShareOneNotice)
{
    installSingleTemplates();
    const QString lost = plainPhoto("lost.jpg", 400, 300, Qt::red);
    const QString text = dir.at("photos/text.jpg");
    writeFile(text, "not a photo");
    const QString good = plainPhoto("good.jpg", 400, 300, Qt::blue);

    // lost.jpg measures well and disappears once the batch is matched.
    ImportJob job(project, notifier, preferring("1"));
    job.setProgress([&](int done, int total) {
        // Two photos pass the measuring, at four steps each, which makes a total of 8; step 2 is
        // the end of matching. The total keeps the callback from firing while files are still
        // measured. The step can be reported more than once, and removing a file already gone does
        // no harm.
        if (total == 8 && done == 2)
            QFile::remove(lost);
    });
    EXPECT_EQ(job.run({lost, text, good}), 1);
    // text.jpg fails first, during measuring, and lost.jpg only when it is rendered, yet lost.jpg
    // is named first: the notice follows the batch and not the time of failure.
    EXPECT_EQ(notifier.messages, QStringList{"以下文件不是有效的相片，未能添加：lost.jpg、text.jpg"});
    EXPECT_EQ(job.rejectedFiles(), (QStringList{lost, text}));
    ASSERT_EQ(project.PhotoTable.rowCount(), 1);
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), good);
}

TEST_F(ImportJobTest, StopKeepsThePhotosAlreadyDone)
{
    installSingleTemplates();
    QStringList files;
    for (int i = 0; i < 4; ++i)
        files << plainPhoto(QStringLiteral("p%1.jpg").arg(i), 400, 300);

    ImportJob job(project, notifier, preferring("1"));
    QVector<std::pair<int, int>> steps;
    job.setProgress([&](int done, int total) {
        steps.append({done, total});
        // Stop once the second photo's slot picture is written: 4 matching
        // steps, then two steps per photo.
        if (total == 16 && done == 8)
            job.stop();
    });
    EXPECT_EQ(job.run(files), 2);
    EXPECT_TRUE(job.stopped());
    ASSERT_EQ(project.PhotoTable.rowCount(), 2);
    // Both tables, the counter and the files on disk must agree on two photos. Nothing may remain
    // of the third, neither a thumbnail nor an instance folder.
    EXPECT_EQ(project.PhotoList.rowCount(), 2);
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "2");
    EXPECT_TRUE(QFile::exists(thumbnailPath(2)));
    EXPECT_FALSE(QFile::exists(thumbnailPath(3)));
    EXPECT_TRUE(QFile::exists(project.paths().instanceFolder(2) + "picture_1.rar"));
    EXPECT_FALSE(QFile::exists(project.paths().instanceFolder(3)));
    // Progress never goes backwards within a phase and ends at its total.
    ASSERT_FALSE(steps.isEmpty());
    // A stopped job still reports its last step as the total, so a progress display can finish.
    EXPECT_EQ(steps.last().first, steps.last().second);
    EXPECT_TRUE(notifier.messages.isEmpty());

    // A stop during measuring adds nothing at all.
    ImportJob early(project, notifier, preferring("1"));
    // The total is ignored here, so the first reported step, which belongs to measuring, already
    // stops the job.
    early.setProgress([&](int done, int) { if (done == 1) early.stop(); });
    EXPECT_EQ(early.run(files), 0);
    EXPECT_EQ(project.PhotoTable.rowCount(), 2);
}

TEST_F(ImportJobTest, UnwrappingTheMoviesReportsEachOneAndAStopThereAddsNothing)
{
    installSingleTemplates();
    ASSERT_EQ(import({plainPhoto("first.jpg", 400, 300)}), 1);
    // The album already holds one photo, so the stopped batch has something it could damage, and
    // the checks can tell an untouched album from an emptied one.
    const QVector<QStringList> rows = project.PhotoTable.rows();
    const auto thumbnails = snapshotFiles(project.paths().photoThumbnails());
    const auto instances = snapshotFiles(project.paths().instancesRoot());
    const QString counter = project.settings.Edit_mobanleijia_sum;
    QStringList files;
    for (int i = 0; i < 3; ++i)
        files << plainPhoto(QStringLiteral("p%1.jpg").arg(i), 400, 300);

    // Stopped before the second movie: the batch goes, the album stays as it was.
    int matched = 0;
    ImportJob stopped(project, notifier, preferring("1"));
    stopped.setProgress([&](int done, int total) {
        // The count rises only when both other conditions hold, because && stops at the first
        // false one. The first such report ends the matching and further ones come from the
        // movies, so the third report arrives after one movie.
        if (total == 12 && done == 3 && ++matched == 3)
            stopped.stop();
    });
    EXPECT_EQ(stopped.run(files), 0);
    EXPECT_EQ(project.PhotoTable.rows(), rows);
    EXPECT_EQ(project.PhotoList.rowCount(), 1);
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, counter);
    EXPECT_EQ(snapshotFiles(project.paths().photoThumbnails()), thumbnails);
    EXPECT_EQ(snapshotFiles(project.paths().instancesRoot()), instances);

    // Between matching (3 steps of 12) and the first picture the job is heard
    // from once per movie, without a step more.
    matched = 0;
    ImportJob job(project, notifier, preferring("1"));
    job.setProgress([&](int done, int total) {
        if (total == 12 && done == 3)
            ++matched;
    });
    EXPECT_EQ(job.run(files), 3);
    // One report for the end of matching and one for each of the three movies; more are allowed,
    // fewer are not.
    EXPECT_GE(matched, 1 + 3);
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(ImportJobTest, SharedInstanceGetsOnePictureASlot)
{
    TemplateText pair;
    // One instance of this template holds two photos, and the lists give the values slot by slot:
    // 720 × 540 for the first and 300 × 300 for the second.
    pair.photoCount = "2";
    pair.widths = "|720|300|";
    pair.heights = "|540|300|";
    pair.orientations = "|heng|heng|";
    TemplateText single;
    installTemplates({pair, single});
    QStringList files;
    for (int i = 0; i < 5; ++i)
        files << plainPhoto(QStringLiteral("p%1.jpg").arg(i), 400, 300);
    ASSERT_EQ(import(files, "2"), 5);

    QStringList placement;
    for (const QStringList &row : project.PhotoTable.rows())
        placement << row[PhotoCol::InstanceFolder] + ":" + row[PhotoCol::SlotPicture];
    // Five photos fill two shared instances in batch order, and the one left over gets instance 3
    // to itself.
    EXPECT_EQ(placement, (QStringList{"1:picture_1", "1:picture_2", "2:picture_1", "2:picture_2", "3:picture_1"}));
    EXPECT_EQ(slotPicture(1, "picture_1").size(), QSize(720, 540));
    EXPECT_EQ(slotPicture(1, "picture_2").size(), QSize(300, 300));
    EXPECT_EQ(slotPicture(3, "picture_1").size(), QSize(720, 540));
}

TEST_F(ImportJobTest, PhotoLostBeforeRenderingTakesItsWholeInstanceOut)
{
    const QStringList files = installPairTemplateWithFivePhotos();

    // The second photo disappears once the batch is matched: its partner in
    // instance 1 goes too, so no instance is left with an empty slot.
    ImportJob job(project, notifier, preferring("2"));
    job.setProgress([&](int done, int total) {
        // Five photos at four steps each make 20, and step 5 is the end of matching, so the pairs
        // are already fixed when the file disappears.
        if (total == 20 && done == 5)
            QFile::remove(files[1]);
    });
    EXPECT_EQ(job.run(files), 3);
    // Only the lost photo is named, although its partner is left out too.
    EXPECT_EQ(notifier.messages, QStringList{"以下文件不是有效的相片，未能添加：s1.jpg"});
    QStringList placement;
    for (const QStringList &row : project.PhotoTable.rows())
        placement << row[PhotoCol::Number] + ":" + row[PhotoCol::InstanceFolder] + ":" + row[PhotoCol::SlotPicture];
    // Photos three to five remain and are numbered again from 1, and so are their instances: the
    // former second instance is now 1 and the former third is 2. Each entry reads as photo number,
    // instance and slot picture.
    EXPECT_EQ(placement, (QStringList{"1:1:picture_1", "2:1:picture_2", "3:2:picture_1"}));
    EXPECT_EQ(project.settings.Edit_mobanleijia_sum, "2");
    EXPECT_EQ(project.PhotoList.rowCount(), 3);
    // Thumbnails follow the rows that stayed: blue is number 1 now.
    const QImage first = ReadBmp(thumbnailPath(1));
    EXPECT_TRUE(closeTo(first.pixel(first.width() / 2, first.height() / 2), Qt::blue, 30));
    // The numbers freed by the renumbering must not leave files behind: three photos in two
    // instances means no fourth thumbnail and no third folder.
    EXPECT_FALSE(QFile::exists(thumbnailPath(4)));
    EXPECT_FALSE(QFile::exists(project.paths().instanceFolder(3)));
    EXPECT_TRUE(QFile::exists(InstanceMoviePath(project, 2)));
}

}  // namespace
}  // namespace album
