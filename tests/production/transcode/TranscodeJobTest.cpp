// The converter's transcoding job driven directly: its progress reports and
// its stop between frames.

#include "TranscodeJob.h"

#include "DvdInput.h"

#include "TestSupport.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace album::test {
namespace {

using convert::TranscodeJob;

// Each test gets a new folder and a two-second album. `dir` must stay declared before `input` and
// `output`, whose initialisers call it.
class TranscodeJobTest : public ::testing::Test {
protected:
    // The converter program keeps FFmpeg quiet; so do these tests.
    static void SetUpTestSuite()
    {
        // The log level belongs to the whole process, so it is saved here and put back after the
        // suite for other tests.
        savedLogLevel = av_log_get_level();
        av_log_set_level(AV_LOG_QUIET);
    }
    static void TearDownTestSuite() { av_log_set_level(savedLogLevel); }

    // A fatal failure here keeps the test body from running without an album.
    void SetUp() override { ASSERT_EQ(writeDvdInput(input, {.seconds = 2}), QString()); }

    ProgramFolderFixture dir;
    QString input = dir.at(QStringLiteral("album.mpg"));
    QString output = dir.at(QStringLiteral("album_MP4.MP4"));
    static int savedLogLevel;
};

int TranscodeJobTest::savedLogLevel = AV_LOG_INFO;

TEST_F(TranscodeJobTest, ProgressRisesFromTheStartToOneHundred)
{
    TranscodeJob job;
    std::vector<int> reports;
    job.setProgress([&](int percent) { reports.push_back(percent); });
    QString error;
    ASSERT_TRUE(job.run({input, output, {320, 176}}, &error)) << error.toStdString();
    // Two seconds at 25 pictures a second.
    EXPECT_EQ(job.framesWritten(), 50);
    ASSERT_GE(reports.size(), 20u);  // about one report per picture of a two-second album
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports.back(), 100);
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_GT(reports[i], reports[i - 1]);
    // 100 only once the file is complete.
    EXPECT_LT(reports[reports.size() - 2], 100);
    EXPECT_EQ(listTree(dir.path()), (QStringList{"album.mpg", "album_MP4.MP4"}));
}

TEST_F(TranscodeJobTest, StopEndsTheConversionAndRemovesWhatWasWritten)
{
    TranscodeJob job;
    int last = -1;
    job.setProgress([&](int percent) { last = percent; });
    int asked = 0;
    // The check reads what the progress callback stored, so the job stops at the first question
    // after 30 %, not at an exact frame.
    job.setStopCheck([&] {
        ++asked;
        return last >= 30;
    });
    QString error;
    EXPECT_FALSE(job.run({input, output, {320, 176}}, &error));
    EXPECT_EQ(error, QStringLiteral("转码已停止，没有写出输出文件：") + output);
    EXPECT_GE(last, 30);
    EXPECT_LT(last, 100);
    EXPECT_GT(job.framesWritten(), 0);
    // Fewer than the album's 50 pictures: the job broke off and did not merely report a stop at
    // the end.
    EXPECT_LT(job.framesWritten(), 50);
    // 30 % of 50 pictures is 15, so a job that asks about once a picture has asked more often than
    // that.
    EXPECT_GT(asked, 15);
    // Neither the output nor its temporary file is left.
    EXPECT_EQ(listTree(dir.path()), QStringList{"album.mpg"});
}

TEST_F(TranscodeJobTest, StopKeepsAnExistingFile)
{
    writeFile(output, "earlier conversion");
    TranscodeJob job;
    // Stops at the first question, so the earlier file must not be emptied or removed when the job
    // begins.
    job.setStopCheck([] { return true; });
    QString error;
    EXPECT_FALSE(job.run({input, output, {320, 176}}, &error));
    QFile kept(output);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier conversion"));
    EXPECT_EQ(listTree(dir.path()), (QStringList{"album.mpg", "album_MP4.MP4"}));
}

}  // namespace
}  // namespace album::test
