/*
 * Checks how loading a template movie sorts files into loaded, foreign and unplayable. Small
 * movies are written with different values of the marker variable, loaded through a player, and
 * the result is compared with the check made on the movie's JSON alone. A foreign movie stays in
 * the player, while an unplayable one leaves it empty with an error text.
 */
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/TemplateMarker.h"
#include "core/render/TemplateMovieLoad.h"
#include "core/render/player/TemplatePlayer.h"

#include <gtest/gtest.h>

namespace album {
namespace {

test::MovieSpec markedMovie(const QJsonValue &marker)
{
    test::MovieSpec movie;
    // An undefined marker leaves the variable out altogether, which is a different case from a
    // variable holding an empty string.
    if (!marker.isUndefined())
        movie.vars = QJsonObject{{QLatin1String(kTemplateMarkerVariable), marker}};
    movie.layers = {test::rectangleLayer(1, QRect(0, 0, 10, 10), Qt::red, Qt::blue, 10)};
    return movie;
}

struct MarkerCase {
    const char *name;
    QJsonValue marker;  // undefined: no variable at all
    bool ours;
};

class TemplateMovieMarkerTest : public ::testing::TestWithParam<MarkerCase> {
protected:
    test::ProgramFolderFixture m_root;
    TemplatePlayer m_player{QSize(200, 100)};
};

TEST_P(TemplateMovieMarkerTest, OnlyOurMarkerLoadsAndTheDocumentCheckAgrees)
{
    const QString path = m_root.at("w_j_1.rar");
    const test::MovieSpec movie = markedMovie(GetParam().marker);
    test::writeMovie(path, movie);

    const TemplateMovieLoad load = loadTemplateMovie(m_player, path);
    EXPECT_EQ(load, GetParam().ours ? TemplateMovieLoad::Loaded : TemplateMovieLoad::Foreign);
    // This check reads the JSON without a player, and both ways have to give the same answer for
    // every marker.
    EXPECT_EQ(carriesTemplateMarker(test::movieJson(movie)), GetParam().ours);
    // Either way the movie stays loaded with its variable set, for the caller to decide.
    EXPECT_TRUE(m_player.isLoaded());
    EXPECT_EQ(m_player.GetVariable("xc_alpha"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Markers, TemplateMovieMarkerTest,
    ::testing::Values(MarkerCase{"ours", QJsonValue(QLatin1String(kTemplateMarker)), true},
                      MarkerCase{"missing", QJsonValue(QJsonValue::Undefined), false},
                      MarkerCase{"another", QJsonValue(QStringLiteral("velquor-album-template-2")), false},
                      MarkerCase{"empty", QJsonValue(QString()), false},
                      MarkerCase{"number", QJsonValue(1), false}),
    [](const ::testing::TestParamInfo<MarkerCase> &info) { return std::string(info.param.name); });

TEST(TemplateMovieLoadTest, UnplayableMovieLeavesNothingLoaded)
{
    test::ProgramFolderFixture root;
    TemplatePlayer player(QSize(200, 100));
    // "CWS" is the signature of a compressed Flash file, so the file exists but holds no movie the
    // player can load.
    test::writeFile(root.at("w_j_1.rar"), "CWS compressed flash bytes");
    EXPECT_EQ(loadTemplateMovie(player, root.at("w_j_1.rar")), TemplateMovieLoad::Unplayable);
    EXPECT_FALSE(player.isLoaded());
    EXPECT_FALSE(player.errorString().isEmpty());
    // A missing file gives the same result as an unreadable one, so callers need no separate case
    // for it.
    EXPECT_EQ(loadTemplateMovie(player, root.at("missing.rar")), TemplateMovieLoad::Unplayable);
}

}  // namespace
}  // namespace album
