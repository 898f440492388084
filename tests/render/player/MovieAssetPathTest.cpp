/*
 * Checks which files a movie's assets may name. resolveMovieAsset() joins the movie's folder with
 * the asset's "u" and "p" and returns either an allowed path or a refusal with an empty path. The
 * movie's own folder, what lies below it and the pic folder two levels up are allowed. The first
 * tests work on path text, while the link tests put real files and links on disk and also play the
 * movie, to show that a refused picture is reported and not drawn.
 */
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/player/MovieAssetPath.h"
#include "core/render/player/TemplatePlayer.h"

#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

struct AssetPathCase {
    const char *name;
    const char *folder;  // the asset's "u"
    const char *file;    // the asset's "p"
    const char *expected;  // relative to the program folder fixture; "" when refused
};

class AssetPathTest : public ::testing::TestWithParam<AssetPathCase> {
protected:
    test::ProgramFolderFixture m_root;
};

TEST_P(AssetPathTest, ResolvesInsideTheMovieAndPicFoldersOnly)
{
    // Three levels below the fixture's root, so "../../" reaches the outer tp_wjj and "../../../"
    // reaches the root itself.
    const QString movieFolder = m_root.at("tp_wjj/tp_wjj/tp_wjj_1");
    const MovieAssetLocation location = resolveMovieAsset(movieFolder, GetParam().folder, GetParam().file);
    const QString expected = QString::fromUtf8(GetParam().expected);
    if (expected.isEmpty()) {
        EXPECT_FALSE(location.allowed()) << location.path.toStdString();
        // A refusal must leave no path behind that a caller could open by mistake.
        EXPECT_TRUE(location.path.isEmpty());
    } else {
        EXPECT_TRUE(location.allowed()) << location.refusal.toStdString();
        // The exact comparison also requires a tidied path: "sub/../" must be gone and backslashes
        // turned into slashes.
        EXPECT_EQ(location.path, m_root.at(expected));
    }
}

// The lookalike cases, such as "pic2" beside "pic", fail if folders are compared as plain text
// prefixes without the separator. "ParentOfPic" passes through the allowed folder but ends outside
// it, so the check has to follow the resolving of "..".
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetPathTest,
    ::testing::Values(
        AssetPathCase{"OwnFolder", "", "picture_1.rar", "tp_wjj/tp_wjj/tp_wjj_1/picture_1.rar"},
        AssetPathCase{"OwnFolderDot", "./", "picture_2.rar", "tp_wjj/tp_wjj/tp_wjj_1/picture_2.rar"},
        AssetPathCase{"SubFolder", "images/", "a.png", "tp_wjj/tp_wjj/tp_wjj_1/images/a.png"},
        AssetPathCase{"PicFolder", "../../pic/", "picture_0.rar", "tp_wjj/pic/picture_0.rar"},
        AssetPathCase{"PicFolderBackslashes", "..\\..\\pic\\", "picture_0.rar", "tp_wjj/pic/picture_0.rar"},
        AssetPathCase{"DetourBack", "sub/../", "picture_1.rar", "tp_wjj/tp_wjj/tp_wjj_1/picture_1.rar"},
        AssetPathCase{"ClimbsOut", "", "../../../x", ""},
        AssetPathCase{"ClimbsOutThroughFolder", "../../../", "etc/passwd", ""},
        AssetPathCase{"SiblingInstance", "../tp_wjj_2/", "picture_1.rar", ""},
        AssetPathCase{"ParentOfPic", "../../pic/../", "secret.rar", ""},
        AssetPathCase{"LookalikeOfPic", "../../pic2/", "picture_0.rar", ""},
        AssetPathCase{"LookalikeOfOwnFolder", "../tp_wjj_1x/", "picture_1.rar", ""},
        AssetPathCase{"Absolute", "", "/etc/passwd", ""},
        AssetPathCase{"AbsoluteFolder", "/tmp/", "picture_1.rar", ""},
        AssetPathCase{"DriveLetter", "C:\\", "picture_1.rar", ""},
        AssetPathCase{"FileUrl", "file:///etc/", "passwd", ""},
        AssetPathCase{"NoFileName", "", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A NUL character is refused before any file function sees the path (the
// asset-path fuzzer fed such names, and Qt warned about every one).
TEST(AssetPathNulTest, NameWithANulCharacterIsRefused)
{
    test::ProgramFolderFixture root;
    const QString movieFolder = root.at("tp_wjj/tp_wjj/tp_wjj_1");
    // Built from a QChar because a string literal would end at the NUL. The loop puts it once into
    // the file name and once into the folder.
    const QString nul(QChar(0));
    for (const auto &[u, p] : {std::pair{QString(), "picture_1.rar" + nul + "x"}, std::pair{"images" + nul + "/", QStringLiteral("a.png")}}) {
        const MovieAssetLocation location = resolveMovieAsset(movieFolder, u, p);
        EXPECT_FALSE(location.allowed());
        EXPECT_TRUE(location.path.isEmpty());
        // The reason is checked too, so that a refusal on other grounds does not pass.
        EXPECT_TRUE(location.refusal.contains("NUL")) << location.refusal.toStdString();
    }
}

// Symbolic links in the movie's folder are followed before the file is trusted.
class AssetLinkTest : public ::testing::Test {
protected:
    QString instance() const { return m_root.at("tp_wjj/tp_wjj/tp_wjj_1/"); }
    QString moviePath() const { return instance() + "w_j_1.rar"; }

    // The slot covers x 50 to 89 and y 30 to 49, so the pixel (60, 40) read by the tests lies
    // inside it.
    void writeSlotMovie()
    {
        test::MovieSpec spec;
        spec.assets = {test::imageAsset("image_1", "", "picture_1.rar", 40, 20)};
        spec.layers = {test::imageLayer(1, "image_1", 50, 30, 10)};
        test::writeMovie(moviePath(), spec);
    }

    QByteArray greenPicture() const
    {
        return test::pictureBytes(test::twoColourPicture(QSize(40, 20), Qt::green, Qt::green), "PNG");
    }

    test::ProgramFolderFixture m_root;
    // A second folder tree, so that a link into it leaves the program folder altogether.
    test::ProgramFolderFixture m_outside;
};

TEST_F(AssetLinkTest, LinkLeadingOutsideIsRefusedAndNeverRaisesPictures)
{
    writeSlotMovie();
    // The target is a valid picture, so only its place can be the reason for the refusal.
    test::writeFile(m_outside.at("elsewhere.png"), greenPicture());
    // The link itself has an allowed name in the movie's own folder; only following it shows that
    // the file lies outside.
    ASSERT_TRUE(QFile::link(m_outside.at("elsewhere.png"), instance() + "picture_1.rar"));

    EXPECT_FALSE(resolveMovieAsset(instance(), "", "picture_1.rar").allowed());

    TemplatePlayer player(QSize(200, 100));
    int raised = 0;
    player.setCommandHandler([&](const QString &, const QString &) { ++raised; });
    // A refused picture does not make the load fail. It keeps poll() from raising the command and
    // appears in problems().
    ASSERT_TRUE(player.Movie(moviePath()));
    EXPECT_FALSE(player.poll());
    EXPECT_EQ(raised, 0);
    ASSERT_EQ(player.problems().size(), 1);
    EXPECT_TRUE(player.problems().first().contains("picture_1.rar"));
    EXPECT_TRUE(player.problems().first().contains("refused"));
    // The refused picture draws nothing.
    EXPECT_EQ(player.FrameNum(0).pixelColor(60, 40).alpha(), 0);
}

TEST_F(AssetLinkTest, LinkIntoThePicFolderIsAllowed)
{
    writeSlotMovie();
    test::writeFile(m_root.at("tp_wjj/pic/picture_0.rar"), greenPicture());
    // The same kind of link as in the test before, but its target lies in an allowed folder, so
    // links are not refused as such.
    ASSERT_TRUE(QFile::link(m_root.at("tp_wjj/pic/picture_0.rar"), instance() + "picture_1.rar"));

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    EXPECT_TRUE(player.poll());
    EXPECT_TRUE(test::sameColour(player.FrameNum(0).pixelColor(60, 40), QColor(Qt::green)));
}

TEST_F(AssetLinkTest, PathClimbingOutIsRefusedEvenWhenTheFileExists)
{
    // The file exists and is a valid picture, so neither refusal below can come from a missing or
    // unreadable file.
    test::writeFile(m_root.at("secret.png"), greenPicture());
    test::MovieSpec spec;
    // Both assets name the same file, once by climbing three levels to the root and once by its
    // absolute path.
    spec.assets = {test::imageAsset("image_1", "", "../../../secret.png", 40, 20),
                   test::imageAsset("image_2", "", m_root.at("secret.png"), 40, 20)};
    // The slots lie side by side, x 50 to 89 and 100 to 139, so each of the two pixels checked
    // belongs to one asset.
    spec.layers = {test::imageLayer(1, "image_1", 50, 30, 10), test::imageLayer(2, "image_2", 100, 30, 10)};
    test::writeMovie(moviePath(), spec);

    TemplatePlayer player(QSize(200, 100));
    ASSERT_TRUE(player.Movie(moviePath()));
    EXPECT_FALSE(player.picturesReady());
    EXPECT_EQ(player.problems().size(), 2);
    const QImage frame = player.FrameNum(0);
    EXPECT_EQ(frame.pixelColor(60, 40).alpha(), 0);
    EXPECT_EQ(frame.pixelColor(110, 40).alpha(), 0);
}

}  // namespace
}  // namespace album
