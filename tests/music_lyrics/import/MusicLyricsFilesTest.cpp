/*
 * Checks, on path strings alone, how a display name and an extension are cut from a file name and
 * where tile pictures are stored.
 */
#include "TestSupport.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/project/Project.h"

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(MusicLyricsFileNames, NameLosesItsLastFourCharactersAndTheExtensionKeepsItsCase)
{
    struct Case {
        const char *path;
        const char *name;
        const char *extension;
    };
    // The name drops four characters whatever they are, while the extension starts at the last
    // dot. "x.flac" therefore gives "x." and ".flac", and "abc", shorter than four and without a
    // dot, gives two empty strings.
    for (const Case c : {Case{"/music/甜蜜蜜.mp3", "甜蜜蜜", ".mp3"}, Case{"/music/Song.MP3", "Song", ".MP3"},
                         Case{"/lyrics/a.b.lrc", "a.b", ".lrc"}, Case{"/music/x.flac", "x.", ".flac"},
                         Case{"/music/abc", "", ""}, Case{"/music/月亮代表我的心.ksc", "月亮代表我的心", ".ksc"}}) {
        EXPECT_EQ(DisplayNameOfFile(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(ExtensionOfFile(QString::fromUtf8(c.path)), QString::fromUtf8(c.extension)) << c.path;
    }
}

TEST(MusicLyricsFileNames, TilePicturesLiveInTheEditionsTileFolders)
{
    // The edition decides the folder above the tile folders: 2_tp_wj for Lite, tp_wj for
    // Professional. Picture numbers are written without leading zeros.
    const Project lite(Edition::Lite, QStringLiteral("/prog/"));
    const Project pro(Edition::Professional, QStringLiteral("/prog/"));
    EXPECT_EQ(MusicTilePicturePath(lite, 3), QStringLiteral("/prog/smxcwjj/2_tp_wj/tp_slt_2/tp_slt_2_3.bmp"));
    EXPECT_EQ(LyricsTilePicturePath(lite, 12), QStringLiteral("/prog/smxcwjj/2_tp_wj/tp_slt_3/tp_slt_3_12.bmp"));
    EXPECT_EQ(MusicTilePicturePath(pro, 1), QStringLiteral("/prog/smxcwjj/tp_wj/tp_slt_2/tp_slt_2_1.bmp"));
    EXPECT_EQ(LyricsTilePicturePath(pro, 1), QStringLiteral("/prog/smxcwjj/tp_wj/tp_slt_3/tp_slt_3_1.bmp"));
}

}  // namespace
}  // namespace album
