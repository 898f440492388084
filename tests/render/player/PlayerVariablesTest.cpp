/*
 * Writes small movies with chosen variables and reads them back through a player, both as the
 * movie gives them and after SetVariable has replaced or added values. A stored value wins over
 * the movie's until the next movie is loaded, which drops it. Reading an unknown name gives an
 * empty string.
 */
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/player/TemplatePlayer.h"

#include <gtest/gtest.h>

namespace album {
namespace {

class PlayerVariablesTest : public ::testing::Test {
protected:
    // The single rectangle layer is the same each time, so movies written here differ only in
    // their vars and file name.
    QString writeMovieWithVars(const QString &name, const QJsonObject &vars)
    {
        test::MovieSpec spec;
        spec.vars = vars;
        spec.layers = {test::rectangleLayer(1, QRect(0, 0, 10, 10), Qt::red, Qt::red, 10)};
        const QString path = m_root.at(name);
        test::writeMovie(path, spec);
        return path;
    }

    test::ProgramFolderFixture m_root;
    TemplatePlayer m_player{QSize(200, 100)};
};

struct VariableCase {
    const char *name;
    QJsonValue value;
    const char *text;
};

// Uses WithParamInterface rather than TestWithParam, which would bring in a second ::testing::Test
// base beside the fixture's.
class MovieVariableTest : public PlayerVariablesTest, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(MovieVariableTest, MovieValuesAreReadAsText)
{
    ASSERT_TRUE(m_player.Movie(writeMovieWithVars("m.json", QJsonObject{{GetParam().name, GetParam().value}})));
    EXPECT_EQ(m_player.GetVariable(GetParam().name), QString::fromUtf8(GetParam().text));
}

// 1e19 lies above the signed 64-bit maximum of about 9.22e18 and is expected in exponent form,
// while 42 stays a plain whole number. A list reads as empty text, just like an absent name.
INSTANTIATE_TEST_SUITE_P(Values, MovieVariableTest,
                         ::testing::Values(VariableCase{"l_x_z_f_c", QJsonValue("a1b2c3"), "a1b2c3"},
                                           VariableCase{"whole", QJsonValue(42), "42"},
                                           VariableCase{"fraction", QJsonValue(0.5), "0.5"},
                                           VariableCase{"negative", QJsonValue(-4), "-4"},
                                           // Far beyond any integer type (a fuzzer's find).
                                           VariableCase{"huge", QJsonValue(5.55556e82), "5.55556e+82"},
                                           VariableCase{"beyondInteger", QJsonValue(1e19), "1e+19"},
                                           VariableCase{"flag", QJsonValue(true), "true"},
                                           VariableCase{"list", QJsonValue(QJsonArray{1, 2}), ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayerVariablesTest, StoredValuesOverrideTheMovieAndEndWithIt)
{
    const QString first = writeMovieWithVars("first.json", QJsonObject{{"l_x_z_f_c", "mark"}, {"xc_alpha", "100"}});
    const QString second = writeMovieWithVars("second.json", QJsonObject{{"xc_alpha", "100"}});
    ASSERT_TRUE(m_player.Movie(first));
    EXPECT_EQ(m_player.GetVariable("xc_alpha"), "100");
    m_player.SetVariable("xc_alpha", "0");
    m_player.SetVariable("own", "kept");
    EXPECT_EQ(m_player.GetVariable("xc_alpha"), "0");
    EXPECT_EQ(m_player.GetVariable("own"), "kept");
    EXPECT_EQ(m_player.GetVariable("l_x_z_f_c"), "mark");
    EXPECT_EQ(m_player.GetVariable("absent"), "");

    // The second movie repeats xc_alpha as 100, so reading 100 instead of 0 shows that the stored
    // value went and the movie's own came back.
    ASSERT_TRUE(m_player.Movie(second));
    EXPECT_EQ(m_player.GetVariable("xc_alpha"), "100");
    EXPECT_EQ(m_player.GetVariable("own"), "");
    EXPECT_EQ(m_player.GetVariable("l_x_z_f_c"), "");
}

TEST_F(PlayerVariablesTest, MovieWithoutVarsHasNone)
{
    ASSERT_TRUE(m_player.Movie(writeMovieWithVars("plain.json", {})));
    EXPECT_EQ(m_player.GetVariable("l_x_z_f_c"), "");
    m_player.SetVariable("xc_alpha", "0");
    EXPECT_EQ(m_player.GetVariable("xc_alpha"), "0");
}

}  // namespace
}  // namespace album
