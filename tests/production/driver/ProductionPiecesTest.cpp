// The small parts of a production: clocks, logs, the play list, the encoder
// settings of each album type.

#include "core/production/CompositionSize.h"
#include "core/production/EncodingJob.h"
#include "core/render/FrameClock.h"
#include "core/production/ProductionLogs.h"
#include "core/production/TemplatePlayList.h"

#include "TestSupport.h"
#include "core/project/Project.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// Whole seconds are cut off, not rounded: 1499 frames are 59.96 s and show 00:59. Counts from -24
// to -1 divide to zero, so a slightly negative position reads 00:00 with no minus sign. There is
// no hour field, so the clock starts again after 59:59: 25 * 3600 frames give 00:00.
TEST(FrameClockTest, TwentyFiveFramesPerSecond)
{
    const struct {
        long long frames;
        const char *clock;
    } cases[] = {{0, "00:00"}, {24, "00:00"}, {25, "00:01"}, {-1, "00:00"}, {-24, "00:00"},
                 {1499, "00:59"}, {1500, "01:00"}, {25 * 3599, "59:59"}, {25 * 3600, "00:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(FramesToClock(c.frames), QLatin1String(c.clock)) << c.frames;
}

// Disc albums are composed on the part of the disc picture the album frame
// fills; the others at the album frame itself.
TEST(CompositionSizeTest, DiscPictureOrAlbumFrame)
{
    // A 16:9 album fills three quarters of the height of a 4:3 picture, as (4/3) / (16/9) = 0.75:
    // 288 lines become 216 and 240 become 180. DVD takes 4:3 albums at full size too, since the
    // pixels are stretched to either shape. An album size of 0x0 must come back as 0x0 rather than
    // lead to a division by zero.
    const struct {
        const char *type;
        const char *system;
        QSize album;
        QSize composed;
    } cases[] = {
        {"DVD", "PAL", {1280, 720}, {720, 576}},   // 16:9 fills the 16:9 picture
        {"DVD", "NTSC", {1280, 720}, {720, 480}},
        {"DVD", "PAL", {1024, 768}, {720, 576}},   // 4:3 fills the 4:3 picture
        {"SVCD", "PAL", {1280, 720}, {480, 576}},
        {"VCD", "PAL", {1280, 720}, {352, 216}},   // 4:3 only: letterboxed
        {"VCD", "NTSC", {1280, 720}, {352, 180}},
        {"AVI", "PAL", {1280, 720}, {1280, 720}},
        {"XLTP", "PAL", {800, 600}, {800, 600}},
        {"MP4", "PAL", {3840, 2160}, {3840, 2160}},  // no disc picture in between
        {"MP4", "NTSC", {1920, 1080}, {1920, 1080}},
        {"DVD", "PAL", {0, 0}, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompositionSize(QLatin1String(c.type), QLatin1String(c.system), c.album), c.composed)
            << c.type << " " << c.system << " " << c.album.width() << "x" << c.album.height();
}

TEST(ProductionLogsTest, PlayerLogLinesCarryTheirNumber)
{
    NumberedLog log;
    QStringList heard;
    // The listener must get the line with its number, exactly as stored, so a display fed by it
    // matches lines().
    log.setListener([&](const QString &line) { heard << line; });
    log.add(QStringLiteral("B-卸载创建的FLASH完成！"));
    log.add(QStringLiteral("B-创建FLASH控件完成！"));
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("1B-卸载创建的FLASH完成！"), QStringLiteral("2B-创建FLASH控件完成！")}));
    EXPECT_EQ(heard, log.lines());
    // Clearing also restarts the numbering, so the next line is 1 and not 3.
    log.clear();
    log.add(QStringLiteral("x"));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("1x")});
}

TEST(ProductionLogsTest, EncoderLogKeepsTheNewest32000Lines)
{
    EncoderLog log;
    // Fills the log exactly to its limit, where nothing may be dropped yet: line "0" is still
    // first. The two lines after that push out "0" and "1", leaving "2" at the front.
    for (int i = 0; i < EncoderLog::kMaxLines; ++i)
        log.add(QString::number(i));
    // The literal number makes a changed kMaxLines fail here instead of passing unnoticed.
    EXPECT_EQ(log.lines().size(), 32000);
    EXPECT_EQ(log.lines().first(), QStringLiteral("0"));
    log.add(QStringLiteral("new"));
    log.add(QStringLiteral("newer"));
    EXPECT_EQ(log.lines().size(), 32000);
    EXPECT_EQ(log.lines().first(), QStringLiteral("2"));
    EXPECT_EQ(log.lines().last(), QStringLiteral("newer"));
}

TEST(EncodingSettingsTest, PresetAndFrameFormatPerTypeSystemAndQuality)
{
    // disc counts VCD, SVCD, DVD from 0, and tv is 0 for PAL and 1 for NTSC. In rows without a
    // preset both are placeholders that are not compared.
    const struct {
        const char *type;
        const char *system;
        bool preset;
        int disc;
        int tv;
    } presets[] = {{"VCD", "PAL", true, 0, 0},   {"VCD", "NTSC", true, 0, 1}, {"SVCD", "PAL", true, 1, 0},
                   {"SVCD", "NTSC", true, 1, 1}, {"DVD", "PAL", true, 2, 0},  {"DVD", "NTSC", true, 2, 1},
                   {"AVI", "PAL", false, 0, 0},  {"XLTP", "NTSC", false, 0, 0}};
    for (const auto &c : presets) {
        // -1 is no valid index, so an output that presetFor leaves unwritten shows up in the
        // comparison.
        int disc = -1;
        int tv = -1;
        EXPECT_EQ(EncodingJob::presetFor(QLatin1String(c.type), QLatin1String(c.system), &disc, &tv), c.preset)
            << c.type;
        if (c.preset) {
            EXPECT_EQ(disc, c.disc) << c.type;
            EXPECT_EQ(tv, c.tv) << c.type << c.system;
        }
    }
    for (const char *type : {"VCD", "SVCD", "DVD", "AVI"}) {
        EXPECT_TRUE(EncodingJob::setsFrameFormat(QLatin1String(type), QStringLiteral("yiban_huazhi")));
        EXPECT_TRUE(EncodingJob::setsFrameFormat(QLatin1String(type), QStringLiteral("gaoqing_huazhi")));
    }
    // Quality decides for the picture sequence alone; the four types above set the frame format at
    // either quality.
    EXPECT_TRUE(EncodingJob::setsFrameFormat(QStringLiteral("XLTP"), QStringLiteral("gaoqing_huazhi")));
    EXPECT_FALSE(EncodingJob::setsFrameFormat(QStringLiteral("XLTP"), QStringLiteral("yiban_huazhi")));
}

// With no pictures and no songs the job has to return before it opens the output, so no empty file
// is left behind. Both totals are still logged ahead of the reason.
TEST(EncodingJobTest, EmptyListsWriteNothing)
{
    test::ProgramFolderFixture dir;
    EncoderLog log;
    EncodingJob job(log, {});
    EncodingSettings settings;
    settings.videoOut = settings.audioOut = dir.at(QStringLiteral("a.mpg"));
    EXPECT_EQ(job.run({}, {}, settings), EncodingOutcome::NothingToConvert);
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Total frames:  0"), QStringLiteral("Total samples: 0"),
                                        QStringLiteral("Nothing to convert.")}));
    EXPECT_FALSE(QFile::exists(settings.videoOut));
}

TEST(TemplatePlayListTest, OneRowPerInstanceFromItsPhotos)
{
    test::ProgramFolderFixture dir;
    Project project(Edition::Lite, dir.path());
    auto photo = [&](int instance, const char *templateNumber, const char *frames) {
        QStringList row;
        // Every column starts as "-", so a play list that read a column not set below would show a
        // dash in the expected rows.
        for (int c = 0; c < PhotoCol::Count; ++c)
            row << QStringLiteral("-");
        row[PhotoCol::InstanceFolder] = QString::number(instance);
        row[PhotoCol::TemplateNumber] = QLatin1String(templateNumber);
        row[PhotoCol::TemplatePhotoCount] = QStringLiteral("2");
        row[PhotoCol::TemplateLocation] = QStringLiteral("/t/") + QLatin1String(templateNumber);
        row[PhotoCol::TemplateOrientations] = QStringLiteral("|heng|shu|");
        row[PhotoCol::TemplatePictureNames] = QStringLiteral("|picture_1|picture_2|");
        row[PhotoCol::TemplateFrames] = QLatin1String(frames);
        project.PhotoTable.appendRow(row);
    };
    // Rows in album order after a reordering: instance 2's photo first.
    photo(2, "7", "200");
    photo(1, "3", "150");
    // The same instance twice, for its two photos. Its 150 frames count once: the total is 150 +
    // 200 + 100 = 450, not 600.
    photo(1, "3", "150");
    project.settings.Edit_mobanleijia_sum = QStringLiteral("3");  // instance 3 lost its photos
    // A leftover row from an earlier run, which the rebuild has to remove.
    project.TemplatePlayTable.appendRow(QStringList(RunCol::Count, QStringLiteral("old")));

    EXPECT_EQ(BuildTemplatePlayList(project), 150 + 200 + 100);
    const Table &play = project.TemplatePlayTable;
    ASSERT_EQ(play.rowCount(), 3);
    // Rows follow the instance number and not the photo order, so instance 1 comes first although
    // instance 2's photo leads the table.
    EXPECT_EQ(play.row(0), (QStringList{"1", "1", "3", "2", "/t/3", "|heng|shu|", "|picture_1|picture_2|", "150",
                                        dir.path() + "smxcwjj/2_tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar"}));
    EXPECT_EQ(play.cell(1, RunCol::TemplateNumber), QStringLiteral("7"));
    EXPECT_EQ(play.cell(1, RunCol::MoviePath), dir.path() + "smxcwjj/2_tp_wjj/tp_wjj/tp_wjj_2/w_j_2.rar");
    // An instance without photos keeps its row, so the numbering has no gap, but its zeros add no
    // frames.
    EXPECT_EQ(play.row(2), (QStringList{"3", "3", "0", "0", "0", "0", "0", "0", "0"}));
    // Both tables must be filled with the same rows.
    EXPECT_EQ(project.TemplateRunTable.rows(), play.rows());

    // With no instances the 100 closing frames remain in the total, yet the closing has no row of
    // its own.
    project.PhotoTable.clear();
    project.settings.Edit_mobanleijia_sum = QStringLiteral("0");
    EXPECT_EQ(BuildTemplatePlayList(project), 100);
    EXPECT_TRUE(project.TemplatePlayTable.isEmpty());
}

}  // namespace
}  // namespace album
