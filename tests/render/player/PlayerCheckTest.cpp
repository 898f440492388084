/*
 * Loads the shipped check movie into a real player, then tests the availability check with that
 * movie in place, missing, or replaced by unusable bytes. The path runs from the fixture's program
 * folder through WorkingPaths to PlayerAvailable, so the place searched is tested along with the
 * verdict.
 */
#include "TestSupport.h"

#include "core/project/WorkingPaths.h"
#include "core/render/PlayerCheck.h"
#include "core/render/player/TemplatePlayer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace album {
namespace {

QString checkMovieSource()
{
    return test::sourceFolder() + "content/player_check/cj.swf";
}

TEST(PlayerCheckTest, ShippedCheckMoviePlays)
{
    TemplatePlayer player(QSize(192, 108));
    ASSERT_TRUE(player.Movie(checkMovieSource())) << player.errorString().toStdString();
    EXPECT_EQ(player.TotalFrames(), 10);
    EXPECT_DOUBLE_EQ(player.frameRate(), 25.0);
    EXPECT_FALSE(player.GetVariable("l_x_z_f_c").isEmpty());
    EXPECT_TRUE(player.poll());
    // The square moves across the frame: first and last frames differ.
    EXPECT_NE(player.FrameNum(0), player.FrameNum(9));
    EXPECT_EQ(player.FrameNum(0).pixelColor(2, 2).alpha(), 255);  // the background is solid
}

// The check movie the program looks for in `program`.
QString checkMovieOf(const test::ProgramFolderFixture &program)
{
    return WorkingPaths(Edition::Professional, program.path()).playerCheckMovie();
}

TEST(PlayerCheckTest, AvailableWhenTheProgramFolderHoldsTheCheckMovie)
{
    test::ProgramFolderFixture program;
    // QFile::copy does not create missing folders, so cj has to exist before the movie is copied
    // in.
    ASSERT_TRUE(QDir().mkpath(program.at("cj")));
    ASSERT_TRUE(QFile::copy(checkMovieSource(), program.at("cj/cj.swf")));
    EXPECT_TRUE(PlayerAvailable(checkMovieOf(program)));
}

TEST(PlayerCheckTest, NotAvailableWithoutAUsableCheckMovie)
{
    test::ProgramFolderFixture program;
    EXPECT_FALSE(PlayerAvailable(checkMovieOf(program)));
    // The file now exists but holds plain text, so finding something at the path must not be
    // enough.
    test::writeFile(program.at("cj/cj.swf"), "CWS compressed flash bytes");
    EXPECT_FALSE(PlayerAvailable(checkMovieOf(program)));
}

}  // namespace
}  // namespace album
