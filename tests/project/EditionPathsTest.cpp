/*
 * Checks the folder names and visible texts that separate the two editions. One table of path
 * getters is run against four WorkingPaths objects: each edition once with a single folder for
 * everything and once with separate program and work folders. The expected strings are relative
 * and the test puts the root in front, so a single row covers four full paths. The second test
 * pins the titles and label texts and the words an edition is parsed from.
 */
#include "core/project/Edition.h"
#include "core/project/WorkingPaths.h"

#include <gtest/gtest.h>

#include <functional>

using namespace album;

namespace {

// Which folder a path lies in: the installed content of the program folder,
// or the working tree and the other files a run writes.
enum class Root { Program, Work };

// The getter is a std::function so that a pointer to a member function and a lambda, needed where
// the getter takes an argument, fit the same field.
struct PathCase {
    const char *what;
    std::function<QString(const WorkingPaths &)> path;
    // Both expected strings are relative to the root and have no leading slash. Folders end in a
    // slash, except the two package folders, whose getters return them without one.
    const char *lite;
    const char *professional;
    // Rows that leave this out are expected in the work folder.
    Root root = Root::Work;
};

TEST(WorkingPathsTest, EditionFolderNames)
{
    // Where the editions differ, Lite has 2_ in front of the folder directly below smxcwjj and
    // nowhere deeper: instance 12 is 2_tp_wjj/tp_wjj/tp_wjj_12 in Lite and tp_wjj/tp_wjj/tp_wjj_12
    // in Professional.
    const PathCase cases[] = {
        {"thumbnails", &WorkingPaths::photoThumbnails, "smxcwjj/2_tp_wj/tp_slt_1/", "smxcwjj/tp_wj/tp_slt_1/"},
        {"music tiles", &WorkingPaths::musicTiles, "smxcwjj/2_tp_wj/tp_slt_2/", "smxcwjj/tp_wj/tp_slt_2/"},
        {"lyrics tiles", &WorkingPaths::lyricsTiles, "smxcwjj/2_tp_wj/tp_slt_3/", "smxcwjj/tp_wj/tp_slt_3/"},
        {"instances", &WorkingPaths::instancesRoot, "smxcwjj/2_tp_wjj/tp_wjj/", "smxcwjj/tp_wjj/tp_wjj/"},
        {"instance 12", [](const WorkingPaths &p) { return p.instanceFolder(12); },
         "smxcwjj/2_tp_wjj/tp_wjj/tp_wjj_12/", "smxcwjj/tp_wjj/tp_wjj/tp_wjj_12/"},
        {"closing", &WorkingPaths::closingFolder, "smxcwjj/2_tp_wjj/tp_wjj/tp_wjj_zuihou/",
         "smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/"},
        {"hand-over", &WorkingPaths::handOverFolder, "smxcwjj/2_tp_wjj/pic/", "smxcwjj/tp_wjj/pic/"},
        {"frames", &WorkingPaths::frameFolder, "smxcwjj/2_tp_load/", "smxcwjj/tp_load/"},
        {"preview", &WorkingPaths::previewRoot, "smxcwjj/2_wj_yl_xg_1/", "smxcwjj/wj_yl_xg_1/"},
        {"preview tree", &WorkingPaths::previewTree, "smxcwjj/2_wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/",
         "smxcwjj/wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/"},
        // Package folders and the other scratch folders are the same in both editions.
        {"parameters", &WorkingPaths::parameterPackages, "smxcwjj/wj_0_or_2/wjj_02", "smxcwjj/wj_0_or_2/wjj_02",
         Root::Program},
        {"animations", &WorkingPaths::animationPackages, "smxcwjj/wj_0_or_2/wjj_01", "smxcwjj/wj_0_or_2/wjj_01",
         Root::Program},
        {"parameter scratch", &WorkingPaths::parameterScratch, "smxcwjj/wj_0_or_2/wjj_00_j_y/",
         "smxcwjj/wj_0_or_2/wjj_00_j_y/"},
        {"closing package", &WorkingPaths::closingPackage, "smxcwjj/wj_0_or_1/wj_1.rar",
         "smxcwjj/wj_0_or_1/wj_1.rar", Root::Program},
        {"animation scratch", &WorkingPaths::animationScratch, "smxcwjj/wj_0_or_1/wj_1_jy/",
         "smxcwjj/wj_0_or_1/wj_1_jy/"},
        {"unused", &WorkingPaths::unusedTree, "smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/",
         "smxcwjj/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/wj_x_g_c_l_1/"},
        {"tree", &WorkingPaths::root, "smxcwjj/", "smxcwjj/"},
        {"preview scratch", &WorkingPaths::previewScratch, "smxcwjj/tp_0/", "smxcwjj/tp_0/"},
        {"transcoding batch", &WorkingPaths::transcodeBatchFile, "convert/convert1.bat", "convert/convert1.bat"},
        {"player check", &WorkingPaths::playerCheckMovie, "cj/cj.swf", "cj/cj.swf", Root::Program},
        {"sample songs", &WorkingPaths::sampleFolder, "yinyuegeci/", "yinyuegeci/", Root::Program},
    };
    // One folder for both (a build folder), and an installation whose
    // working tree lives in the user's data folder.
    const QString program = QStringLiteral("/usr/lib/velquor-album/");
    const QString work = QStringLiteral("/home/u/.local/share/album/");
    // Lite gets its folder without a closing slash and Professional with one. Both must give paths
    // below /opt/album/, so a missing slash is added and an existing one is not doubled.
    const WorkingPaths lite(Edition::Lite, QStringLiteral("/opt/album"));
    const WorkingPaths pro(Edition::Professional, QStringLiteral("/opt/album/"));
    const WorkingPaths installedLite(Edition::Lite, QStringLiteral("/usr/lib/velquor-album"),
                                     QStringLiteral("/home/u/.local/share/album"));
    const WorkingPaths installedPro(Edition::Professional, program, work);
    // Without a third argument the program folder also serves as the work folder.
    EXPECT_EQ(lite.workFolder(), QStringLiteral("/opt/album/"));
    EXPECT_EQ(installedLite.programFolder(), program);
    EXPECT_EQ(installedLite.workFolder(), work);
    for (const PathCase &c : cases) {
        EXPECT_EQ(c.path(lite), QStringLiteral("/opt/album/") + QString::fromUtf8(c.lite)) << c.what;
        EXPECT_EQ(c.path(pro), QStringLiteral("/opt/album/") + QString::fromUtf8(c.professional)) << c.what;
        // Only the split installation can show a getter that uses the wrong root. The player check
        // movie must be /usr/lib/velquor-album/cj/cj.swf, while the thumbnails lie below
        // /home/u/.local/share/album/.
        const QString &root = c.root == Root::Program ? program : work;
        EXPECT_EQ(c.path(installedLite), root + QString::fromUtf8(c.lite)) << c.what;
        EXPECT_EQ(c.path(installedPro), root + QString::fromUtf8(c.professional)) << c.what;
    }
}

TEST(EditionTest, TextsOfBothEditions)
{
    EXPECT_EQ(programTitle(Edition::Lite), QStringLiteral("Velquor自动套版电子相册-轻巧版"));
    EXPECT_EQ(programTitle(Edition::Professional), QStringLiteral("Velquor自动套版电子相册"));
    // The caption takes no edition and equals the Professional title, so in Lite it differs from
    // programTitle.
    EXPECT_EQ(mainWindowCaption(), QStringLiteral("Velquor自动套版电子相册"));
    EXPECT_EQ(editionLabelText(Edition::Lite), QStringLiteral("轻巧版 15.6"));
    EXPECT_EQ(editionLabelText(Edition::Professional), QStringLiteral("专业版 15.6"));

    // Starts at the other edition, so a parse that returns true without writing its result fails
    // the next check.
    Edition parsed = Edition::Professional;
    EXPECT_TRUE(parseEditionWord(QStringLiteral("lite"), &parsed));
    EXPECT_EQ(parsed, Edition::Lite);
    // Round trip: the word given out for an edition must be one that the parser accepts.
    EXPECT_TRUE(parseEditionWord(editionWord(Edition::Professional), &parsed));
    EXPECT_EQ(parsed, Edition::Professional);
    // The match is exact in case: "lite" is accepted and "Lite" is not.
    EXPECT_FALSE(parseEditionWord(QStringLiteral("Lite"), &parsed));
}

}  // namespace
