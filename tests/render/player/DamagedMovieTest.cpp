/*
 * Loads broken movie bytes into a TemplatePlayer that already holds a good movie, and checks that
 * the load fails with the file and the cause in the error text. The helper functions start from a
 * small valid movie and spoil one thing, so the expected cause is the only reason to fail. Each
 * case then checks that the earlier movie is gone and that a good load clears the error. A
 * separate test covers a path with no file.
 */
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/player/TemplatePlayer.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace album {
namespace {

struct DamagedCase {
    const char *name;
    QByteArray bytes;
    const char *cause;  // part of the error text
};

QByteArray withoutKey(const char *key)
{
    test::MovieSpec spec;
    spec.layers = {test::rectangleLayer(1, QRect(0, 0, 10, 10), Qt::red, Qt::red, 10)};
    QJsonObject root = test::movieJson(spec);
    // Only the root object loses the key; a key of the same name inside a layer stays.
    root.remove(key);
    return QJsonDocument(root).toJson();
}

QByteArray goodMovie()
{
    test::MovieSpec spec;
    spec.layers = {test::rectangleLayer(1, QRect(0, 0, 10, 10), Qt::red, Qt::red, 10)};
    return test::movieText(spec);
}

// A second "assets" list could make the renderer read files the player never checked.
QByteArray twoAssetLists()
{
    QByteArray text = goodMovie();
    // Position 1 is just after the opening brace, and the trailing comma joins the new list to the
    // keys that follow. The text is edited because a QJsonObject cannot hold the same key twice.
    text.insert(1, R"("assets":[{"id":"x","w":4,"h":4,"u":"/etc/","p":"passwd"}],)");
    return text;
}

QByteArray compositionWithFile()
{
    test::MovieSpec spec;
    spec.layers = {test::rectangleLayer(1, QRect(0, 0, 10, 10), Qt::red, Qt::red, 10)};
    // "layers" marks the asset as a composition while "u" and "p" name a file, so the entry claims
    // to be both.
    spec.assets = {QJsonObject{{"id", "comp"}, {"layers", QJsonArray{}}, {"u", "/etc/"}, {"p", "passwd"}}};
    return test::movieText(spec);
}

class DamagedMovieTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    test::ProgramFolderFixture m_root;
};

TEST_P(DamagedMovieTest, LoadFailsWithAMessageNamingTheFile)
{
    const QString path = m_root.at("tp_wjj_1/w_j_1.rar");
    test::writeFile(m_root.at("good.json"), goodMovie());
    test::writeFile(path, GetParam().bytes);

    TemplatePlayer player(QSize(200, 100));
    // Loading a good movie first gives the failed load something to discard; without it the checks
    // for an empty player would prove nothing.
    ASSERT_TRUE(player.Movie(m_root.at("good.json")));
    EXPECT_FALSE(player.Movie(path));
    EXPECT_TRUE(player.errorString().contains(path)) << player.errorString().toStdString();
    EXPECT_TRUE(player.errorString().contains(GetParam().cause)) << player.errorString().toStdString();
    // Nothing of the movie loaded before stays.
    EXPECT_FALSE(player.isLoaded());
    EXPECT_EQ(player.TotalFrames(), 0);
    EXPECT_TRUE(player.FrameNum(0).isNull());
    EXPECT_EQ(player.GetVariable("l_x_z_f_c"), "");

    // A good movie loads afterwards and clears the error.
    EXPECT_TRUE(player.Movie(m_root.at("good.json")));
    EXPECT_TRUE(player.errorString().isEmpty());
}

// The explicit length 10 in "Binary" keeps the bytes after the first NUL, where a plain literal
// would end after four. "Truncated" keeps the first 120 bytes, enough to pass as a movie but not
// to parse. The names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedMovieTest,
    ::testing::Values(DamagedCase{"Empty", QByteArray(), "not a Lottie movie"},
                      DamagedCase{"Binary", QByteArray("FWS\x0a\x00\x00\x00\x78\x00\x05", 10), "not a Lottie movie"},
                      DamagedCase{"Truncated", goodMovie().left(120), "JSON error"},
                      DamagedCase{"Array", QByteArray("[1, 2, 3]"), "not an object"},
                      DamagedCase{"NoLayers", withoutKey("layers"), "layers"},
                      DamagedCase{"NoWidth", withoutKey("w"), "width"},
                      DamagedCase{"NoFrames", withoutKey("op"), "frames"},
                      DamagedCase{"NoFrameRate", withoutKey("fr"), "frame rate"},
                      DamagedCase{"TwoAssetLists", twoAssetLists(), "more than one"},
                      DamagedCase{"CompositionWithFile", compositionWithFile(), "both a composition and a picture"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MissingMovieTest, MissingFileIsNamed)
{
    test::ProgramFolderFixture root;
    TemplatePlayer player;
    EXPECT_FALSE(player.Movie(root.at("absent.rar")));
    EXPECT_TRUE(player.errorString().contains(root.at("absent.rar")));
    EXPECT_TRUE(player.errorString().contains("does not exist"));
}

}  // namespace
}  // namespace album
