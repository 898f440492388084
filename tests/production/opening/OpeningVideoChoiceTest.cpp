// What the "片头视频" window shows and writes, without the window.

#include "core/production/opening/OpeningVideoChoice.h"

#include "TestSupport.h"
#include "TestVideos.h"

#include "core/project/ProjectSettings.h"

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(OpeningVideoChoiceTest, LengthIsMinutesAndSecondsOfWholeSeconds)
{
    const struct {
        long long frames;
        const char *clock;
    } cases[] = {{0, "00:00"}, {24, "00:00"}, {25, "00:01"}, {312, "00:12"}, {1499, "00:59"},
                 {1500, "01:00"}, {90000, "60:00"}, {-5, "00:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(OpeningLengthClock(c.frames), QLatin1String(c.clock)) << c.frames;
}

// Choosing checks the file at once; a refused file keeps the earlier choice;
// nothing reaches the settings before apply().
TEST(OpeningVideoChoiceTest, ChooseRefuseClearAndApply)
{
    test::ProgramFolderFixture dir;
    test::TestVideo green;
    green.colours = {"lime"};
    green.seconds = 3;
    green.size = QSize(640, 480);
    const QString video = dir.at(QStringLiteral("green.mkv"));
    QString log;
    ASSERT_TRUE(test::writeTestVideo(video, green, &log)) << log.toStdString();
    const QString text = dir.at(QStringLiteral("text.avi"));
    test::writeFile(text, "abc\n");

    ProjectSettings settings;
    OpeningVideoChoice choice(settings, QSize(160, 90));
    EXPECT_FALSE(choice.isSet());
    EXPECT_EQ(choice.nameText(), QStringLiteral("（没有片头视频）"));
    EXPECT_EQ(choice.preview().size(), QSize(160, 90));

    QString message;
    ASSERT_TRUE(choice.choose(video, &message));
    EXPECT_EQ(choice.path(), video);
    EXPECT_EQ(choice.frames(), 75);
    EXPECT_EQ(choice.nameText(), QStringLiteral("green.mkv"));
    EXPECT_EQ(choice.lengthText(), QStringLiteral("时长：00:03"));
    EXPECT_EQ(choice.sizeText(), QStringLiteral("尺寸：640 × 480"));
    // 4:3 in 16:9: green in the middle, black at the sides.
    EXPECT_GT(qGreen(choice.preview().pixel(80, 45)), 180);
    EXPECT_EQ(qGray(choice.preview().pixel(5, 45)), 0);
    EXPECT_TRUE(settings.OpeningVideoPath.isEmpty());

    EXPECT_FALSE(choice.choose(text, &message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("无法使用片头视频：") + text)) << message.toStdString();
    EXPECT_EQ(choice.path(), video);
    EXPECT_EQ(choice.lengthText(), QStringLiteral("时长：00:03"));

    choice.apply(settings);
    EXPECT_EQ(settings.OpeningVideoPath, video);
    // Opened again, the window shows the project's video.
    const OpeningVideoChoice again(settings, QSize(160, 90));
    EXPECT_EQ(again.path(), video);
    EXPECT_EQ(again.frames(), 75);
    EXPECT_TRUE(again.problem().isEmpty());

    choice.clear();
    EXPECT_FALSE(choice.isSet());
    EXPECT_EQ(choice.lengthText(), QStringLiteral("时长：--:--"));
    EXPECT_EQ(choice.sizeText(), QStringLiteral("尺寸：--"));
    EXPECT_EQ(qGray(choice.preview().pixel(80, 45)), 0);
    choice.apply(settings);
    EXPECT_TRUE(settings.OpeningVideoPath.isEmpty());

    // A project video that has gone since it was chosen is shown with the reason.
    settings.OpeningVideoPath = dir.at(QStringLiteral("gone.avi"));
    const OpeningVideoChoice gone(settings, QSize(160, 90));
    EXPECT_TRUE(gone.isSet());
    EXPECT_TRUE(gone.problem().contains(QStringLiteral("文件不存在")));
    EXPECT_EQ(gone.lengthText(), QStringLiteral("时长：--:--"));
}

}  // namespace
}  // namespace album
