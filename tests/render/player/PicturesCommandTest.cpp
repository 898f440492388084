/*
 * Exercises how a TemplatePlayer reports, through its command handler, that the pictures of a
 * loaded movie can be used. Movie() loads and poll() raises the command, so each test writes
 * files, loads, polls and then compares the recorded commands. The fixture writes the movie but no
 * pictures, which leaves each test to choose what exists before the load. Pictures may also arrive
 * or be replaced after it, and later polls must then notice them without another load.
 */
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/player/TemplatePlayer.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace album {
namespace {

// A movie with one slot picture and the hand-over picture, in an instance folder.
class PicturesCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::MovieSpec spec;
        // image_0's folder is relative to the movie: two levels up from tp_wjj/tp_wjj/tp_wjj_1/
        // and into pic/ gives tp_wjj/pic/, the path handOverPicture() returns. image_1 has no
        // folder and lies beside the movie.
        spec.assets = {test::imageAsset("image_0", "../../pic/", "picture_0.rar", 200, 100),
                       test::imageAsset("image_1", "", "picture_1.rar", 40, 20)};
        // The first layer lies on top. The slot picture covers x 50-89 and y 30-49, so pixel (60,
        // 40) shows it, while (150, 80) can show only the hand-over picture, which fills the
        // frame.
        spec.layers = {test::imageLayer(1, "image_1", 50, 30, 10), test::imageLayer(2, "image_0", 0, 0, 10)};
        test::writeMovie(moviePath(), spec);
        // Command and arguments are joined with a bar, so "picture_0|" stands for picture_0 with
        // empty arguments.
        m_player.setCommandHandler([this](const QString &command, const QString &args) {
            m_commands.append(command + "|" + args);
        });
    }

    QString instance() const { return m_root.at("tp_wjj/tp_wjj/tp_wjj_1/"); }
    QString slotPicture() const { return instance() + "picture_1.rar"; }
    QString handOverPicture() const { return m_root.at("tp_wjj/pic/picture_0.rar"); }
    QString moviePath() const { return instance() + "w_j_1.rar"; }

    // JPEG is lossy, so tests compare the drawn colour with sameColour() instead of exactly.
    void writeSlotPicture(QColor colour)
    {
        test::writeFile(slotPicture(), test::pictureBytes(test::twoColourPicture(QSize(40, 20), colour, colour), "JPG"));
    }
    void writeHandOverPicture()
    {
        test::writeFile(handOverPicture(),
                        test::pictureBytes(test::twoColourPicture(QSize(200, 100), Qt::black, Qt::black), "JPG"));
    }

    // Declared before the player, so it is destroyed after it.
    test::ProgramFolderFixture m_root;
    TemplatePlayer m_player{QSize(200, 100)};
    QStringList m_commands;
};

TEST_F(PicturesCommandTest, RaisedOnceOnTheFirstPollWhenEveryPictureIsThere)
{
    writeSlotPicture(Qt::red);
    writeHandOverPicture();
    ASSERT_TRUE(m_player.Movie(moviePath()));
    EXPECT_TRUE(m_commands.isEmpty());  // never inside Movie()
    EXPECT_TRUE(m_player.picturesReady());

    EXPECT_TRUE(m_player.poll());
    EXPECT_FALSE(m_player.poll());
    EXPECT_FALSE(m_player.poll());
    EXPECT_EQ(m_commands, QStringList{"picture_0|"});
}

TEST_F(PicturesCommandTest, EachLoadRaisesItAgain)
{
    writeSlotPicture(Qt::red);
    writeHandOverPicture();
    ASSERT_TRUE(m_player.Movie(moviePath()));
    EXPECT_TRUE(m_player.poll());
    // Loading the same path again must reset the once-only state, otherwise the next poll would
    // return false.
    ASSERT_TRUE(m_player.Movie(moviePath()));
    EXPECT_TRUE(m_player.poll());
    EXPECT_EQ(m_commands.size(), 2);
}

// A true flag means that picture is absent at load time and written only later in the test.
struct MissingCase {
    const char *name;
    bool slot;
    bool handOver;
};

class MissingPictureTest : public PicturesCommandTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPictureTest, NeverRaisedWhileAPictureIsMissingThenOnceWhenItAppears)
{
    if (!GetParam().slot)
        writeSlotPicture(Qt::red);
    if (!GetParam().handOver)
        writeHandOverPicture();
    ASSERT_TRUE(m_player.Movie(moviePath()));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(m_player.poll());
    EXPECT_TRUE(m_commands.isEmpty());
    EXPECT_FALSE(m_player.picturesReady());
    const QStringList problems = m_player.problems();
    // One problem per absent picture: the flags add up to 1, 1 and 2 for the three cases.
    ASSERT_EQ(problems.size(), int(GetParam().slot) + int(GetParam().handOver));
    if (GetParam().slot) {
        EXPECT_TRUE(problems.join('\n').contains("picture_1.rar"));
    }
    if (GetParam().handOver) {
        EXPECT_TRUE(problems.join('\n').contains("picture_0.rar"));
    }
    // The movie still plays without the picture, which shows nothing.
    const QImage before = m_player.FrameNum(0);
    // Without the slot picture this pixel shows the black hand-over picture behind it, or nothing
    // when both are missing, so the check is only that it isn't red.
    if (GetParam().slot) {
        EXPECT_FALSE(test::sameColour(before.pixelColor(60, 40), QColor(Qt::red)));
    }
    if (GetParam().handOver) {
        EXPECT_EQ(before.pixelColor(150, 80).alpha(), 0);
    }

    // Written after Movie() and with no reload, so poll() itself has to pick the files up.
    if (GetParam().slot)
        writeSlotPicture(Qt::red);
    if (GetParam().handOver)
        writeHandOverPicture();
    EXPECT_TRUE(m_player.poll());
    EXPECT_FALSE(m_player.poll());
    // Still a single entry when two pictures arrived together: the command is raised per load, not
    // per picture.
    EXPECT_EQ(m_commands, QStringList{"picture_0|"});
    EXPECT_TRUE(m_player.problems().isEmpty());
    // The pictures that arrived late are drawn.
    EXPECT_TRUE(test::sameColour(m_player.FrameNum(0).pixelColor(60, 40), QColor(Qt::red)));
    EXPECT_TRUE(test::sameColour(m_player.FrameNum(0).pixelColor(150, 80), QColor(Qt::black)));
}

INSTANTIATE_TEST_SUITE_P(Missing, MissingPictureTest,
                         ::testing::Values(MissingCase{"Slot", true, false}, MissingCase{"HandOver", false, true},
                                           MissingCase{"Both", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PicturesCommandTest, DamagedPictureCountsAsMissingUntilReplaced)
{
    // Both cut cases derive from these bytes: one ends just before the FF DA marker that starts
    // the scan, the other loses only its last 8 bytes.
    const QByteArray jpeg = test::pictureBytes(test::twoColourPicture(QSize(40, 20), Qt::red, Qt::red), "JPG");
    // Bytes that are no picture; a JPEG the renderer could read but cut
    // before its scan; the same JPEG cut inside its scan, which still decodes
    // (the missing part grey) and so is used.
    const struct {
        const char *name;
        QByteArray bytes;
        bool used;
    } cases[] = {
        {"no picture", "these bytes are no picture", false},
        {"cut before the scan", jpeg.left(jpeg.indexOf("\xFF\xDA")), false},
        {"cut inside the scan", jpeg.left(jpeg.size() - 8), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The player and the list are shared by all three cases, so commands of the previous one
        // must go before counting.
        m_commands.clear();
        test::writeFile(slotPicture(), c.bytes);
        writeHandOverPicture();
        ASSERT_TRUE(m_player.Movie(moviePath()));
        EXPECT_EQ(m_player.poll(), c.used);
        if (c.used)
            continue;
        // The hand-over picture is good, so the only problem can be the slot's.
        ASSERT_EQ(m_player.problems().size(), 1);
        EXPECT_TRUE(m_player.problems().first().contains("picture_1.rar"));
        EXPECT_TRUE(m_player.problems().first().contains("not a picture"));

        writeSlotPicture(Qt::blue);
        EXPECT_TRUE(m_player.poll());
        EXPECT_EQ(m_commands.size(), 1);
    }
}

// A load given up (a movie loaded ahead that a seek left behind) stops and
// leaves nothing loaded; the same player loads again once nobody gives up.
TEST_F(PicturesCommandTest, LoadGivenUpLeavesNothingLoaded)
{
    writeSlotPicture(Qt::red);
    writeHandOverPicture();
    // The test keeps its own reference to the flag it hands to the player, so it can change the
    // value between loads.
    const auto cancel = std::make_shared<std::atomic<bool>>(true);
    m_player.setLoadCancel(cancel);
    EXPECT_FALSE(m_player.Movie(moviePath()));
    EXPECT_FALSE(m_player.isLoaded());
    EXPECT_TRUE(m_player.errorString().contains("given up")) << m_player.errorString().toStdString();
    EXPECT_FALSE(m_player.poll());
    EXPECT_TRUE(m_commands.isEmpty());

    // The flag is not handed over again; the next load must read its new value.
    cancel->store(false);
    ASSERT_TRUE(m_player.Movie(moviePath()));
    EXPECT_TRUE(m_player.poll());
    EXPECT_TRUE(test::sameColour(m_player.FrameNum(0).pixelColor(60, 40), QColor(Qt::red)));
}

TEST_F(PicturesCommandTest, MovieWithoutPicturesRaisesItOnPoll)
{
    // No assets means no picture to wait for, yet the command is still expected.
    test::MovieSpec spec;
    spec.layers = {test::rectangleLayer(1, QRect(0, 0, 10, 10), Qt::red, Qt::red, 10)};
    test::writeMovie(m_root.at("plain.json"), spec);
    ASSERT_TRUE(m_player.Movie(m_root.at("plain.json")));
    EXPECT_TRUE(m_player.poll());
    EXPECT_EQ(m_commands.size(), 1);
}

TEST_F(PicturesCommandTest, FailedLoadRaisesNothing)
{
    ASSERT_FALSE(m_player.Movie(m_root.at("absent.rar")));
    EXPECT_FALSE(m_player.poll());
    EXPECT_TRUE(m_commands.isEmpty());
}

}  // namespace
}  // namespace album
