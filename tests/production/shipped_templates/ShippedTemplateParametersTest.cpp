// The shipped parameter texts against their movies, and the make-up of the set.

#include "ShippedTemplates.h"

#include "core/templates/TemplateClassification.h"
#include "core/render/TemplateMarker.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace album::test {
namespace {

// Holds no state: each test reads the parameter text and movie of its template afresh, so the
// tests can run in any order.
class ShippedTemplateTest : public ::testing::TestWithParam<ShippedTemplate> {};

TEST_P(ShippedTemplateTest, ParameterTextCarriesTheMarkerAndTheMoviesFrameCount)
{
    const IniText ini = readParameters(GetParam().parametersPath());
    EXPECT_EQ(ini.value(QLatin1String(kTemplateMarkerSection), QLatin1String(kTemplateMarkerKey)),
              QLatin1String(kTemplateMarker));

    const QJsonObject movie = readMovie(GetParam().moviePath());
    ASSERT_FALSE(movie.isEmpty()) << "movie does not parse";
    // toInt() gives 0 for missing or malformed text; the flag tells that apart from a real number
    // and stops the test before the frame counts are compared.
    bool numeric = false;
    const int frames = ini.value(QStringLiteral("1"), QStringLiteral("mbdx")).toInt(&numeric);
    ASSERT_TRUE(numeric);
    // The text states a length and the movie a range: a movie from ip 0 to op 150 needs mbdx=150.
    EXPECT_EQ(frames, movieFrameCount(movie));
    // At the 25 frames per second required below, 100 to 250 frames are 4 to 10 seconds.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 250);
    EXPECT_EQ(movie.value(QStringLiteral("fr")).toDouble(), 25.0);
    EXPECT_EQ(movie.value(QStringLiteral("w")).toInt(), 1920);
    EXPECT_EQ(movie.value(QStringLiteral("h")).toInt(), 1080);
    // The movie carries the same marker as the parameter text, so a change of the constant has to
    // reach both source files of every template.
    EXPECT_EQ(movie.value(QStringLiteral("vars")).toObject().value(QStringLiteral("l_x_z_f_c")).toString(),
              QLatin1String(kTemplateMarker));
}

TEST_P(ShippedTemplateTest, SlotListsAgreeWithThePhotoCountAndTheMoviesPictures)
{
    const IniText ini = readParameters(GetParam().parametersPath());
    const QString section = QStringLiteral("1");
    const int photos = ini.value(section, QStringLiteral("xpsl")).toInt();
    // A missing count reads as 0, and the loops over the photos would then pass without checking
    // anything.
    ASSERT_GE(photos, 1);
    // The lists are matched by position: entry k of each one describes the same photo, so a list
    // that is too short or too long would shift or lose a slot's data.
    for (const char *key : {"xpkd", "xpgd", "szhz", "xpjpgmc"})
        EXPECT_EQ(SplitBarList(ini.value(section, QLatin1String(key))).size(), photos) << key;
    // The mark is taken from the whole list, not from one entry: it classifies the template, while
    // the single entries give the orientation of each slot.
    EXPECT_FALSE(TemplateMark(ini.value(section, QStringLiteral("szhz"))).isEmpty());
    EXPECT_NE(TemplateMark(ini.value(section, QStringLiteral("szhz"))), QStringLiteral("gaojimoban"));

    // Every slot picture is an asset of the movie, in its own folder; a slot
    // with a fixed size has exactly that box; the hand-over picture fills the frame.
    std::map<QString, QJsonObject> assets;
    // Keyed by file name. Assets without a "p" all fall under the empty key, which no lookup below
    // uses; of two assets with the same file name the later one stays.
    for (const QJsonValue &value : readMovie(GetParam().moviePath()).value(QStringLiteral("assets")).toArray())
        assets[value.toObject().value(QStringLiteral("p")).toString()] = value.toObject();
    const QStringList names = SplitBarList(ini.value(section, QStringLiteral("xpjpgmc")));
    const std::vector<Slot> slotList = slotsOf(ini);
    for (int k = 0; k < photos; ++k) {
        // Slot pictures count from 1 because picture_0 is the hand-over picture. The parameter
        // text lists the bare name, the movie the name with its extension: slot 0 is "picture_1"
        // in one and "picture_1.rar" in the other.
        const QString expected = QStringLiteral("picture_%1").arg(k + 1);
        // value() gives an empty string past the end of the list, so a short list shows up as a
        // mismatch.
        EXPECT_EQ(names.value(k), expected);
        ASSERT_TRUE(assets.count(expected + QStringLiteral(".rar"))) << expected.toStdString();
        const QJsonObject asset = assets[expected + QStringLiteral(".rar")];
        // An absent "u" also reads as an empty string, so the key may be left out.
        EXPECT_EQ(asset.value(QStringLiteral("u")).toString(), QString());
        const Slot &slot = slotList[static_cast<size_t>(k)];
        // Compares two yes/no answers: 0 x 0 and 800 x 600 pass, 800 x 0 fails.
        EXPECT_EQ(slot.width == 0, slot.height == 0) << "a slot is either fixed or free in both sides";
        if (slot.width > 0) {
            EXPECT_EQ(asset.value(QStringLiteral("w")).toInt(), slot.width);
            EXPECT_EQ(asset.value(QStringLiteral("h")).toInt(), slot.height);
        }
    }
    ASSERT_TRUE(assets.count(QStringLiteral("picture_0.rar")));
    const QJsonObject handOver = assets[QStringLiteral("picture_0.rar")];
    // Relative to the folder of the movie: from tp_wjj/tp_wjj/tp_wjj_1/ two steps up and into pic/
    // lead to tp_wjj/pic/, where the rendering test puts this picture.
    EXPECT_EQ(handOver.value(QStringLiteral("u")).toString(), QStringLiteral("../../pic/"));
    EXPECT_EQ(handOver.value(QStringLiteral("w")).toInt(), 1920);
    EXPECT_EQ(handOver.value(QStringLiteral("h")).toInt(), 1080);
    // The hand-over picture has the album's frame size; cut to the movie's shape it is the last frame again.
    EXPECT_EQ(handOver.value(QStringLiteral("fit")).toString(), QStringLiteral("cover"));
    // Probes the next number only: with two photos, picture_3.rar must not be there.
    EXPECT_FALSE(assets.count(QStringLiteral("picture_%1.rar").arg(photos + 1))) << "more pictures than photos";
}

// Every slot picture fills its shape whatever shape the import gives the photo:
// a framed photo's frame follows its picture ("frame" and a frame layer that
// names the slot, below the photo), any other photo is cut to its box ("cover").
TEST_P(ShippedTemplateTest, EverySlotPictureFillsItsFrameOrIsCutToItsShape)
{
    const QJsonObject movie = readMovie(GetParam().moviePath());
    const QJsonArray layers = movie.value(QStringLiteral("layers")).toArray();
    for (const QJsonValue &value : movie.value(QStringLiteral("assets")).toArray()) {
        const QJsonObject asset = value.toObject();
        const QString id = asset.value(QStringLiteral("id")).toString();
        // Assets without a file name give an empty string here and are passed over as well.
        if (!asset.value(QStringLiteral("p")).toString().startsWith(QStringLiteral("picture_")) || id == QLatin1String("pic0"))
            continue;
        SCOPED_TRACE(id.toStdString());
        const QString fit = asset.value(QStringLiteral("fit")).toString();
        ASSERT_TRUE(fit == QLatin1String("frame") || fit == QLatin1String("cover")) << "fit \"" << fit.toStdString() << '"';
        // A picture cut to its box needs no help from other layers, so the search below is for
        // framed ones only.
        if (fit != QLatin1String("frame"))
            continue;
        // Lottie lists the top layer first: the frame is listed after the photo.
        qsizetype photo = -1, frame = -1;
        // "photo" keeps the first layer that shows the picture, while "frame" moves on to the last
        // matching layer after it. With the photo at 2 and frame layers at 3 and 5 the result is 2
        // and 5. A frame layer listed before the photo lies above it and does not count, which
        // leaves "frame" at -1 and fails the check.
        for (qsizetype n = 0; n < layers.size(); ++n) {
            const QJsonObject layer = layers.at(n).toObject();
            if (photo < 0 && layer.value(QStringLiteral("refId")).toString() == id)
                photo = n;
            if (photo >= 0 && layer.value(QStringLiteral("slot")).toString() == id)
                frame = n;
        }
        EXPECT_GE(photo, 0) << "no layer shows the photo";
        EXPECT_GT(frame, photo) << "no frame below the photo follows its box";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTemplateTest, ::testing::ValuesIn(shippedTemplates()),
                         [](const auto &info) { return shippedTemplateTestName(info.param); });

TEST(ShippedTemplateSet, OffersEveryKindOfTemplateTheMatchingDrawsOn)
{
    // (classification, photo count) -> templates
    std::map<std::pair<QString, int>, int> kinds;
    // Each kind has to occur somewhere in the set, not in every template; one slot is enough to
    // set its flag.
    bool freeSlot = false, fixedSlot = false;
    for (const ShippedTemplate &shipped : shippedTemplates()) {
        const IniText ini = readParameters(shipped.parametersPath());
        const int photos = ini.value(QStringLiteral("1"), QStringLiteral("xpsl")).toInt();
        ++kinds[{TemplateMark(ini.value(QStringLiteral("1"), QStringLiteral("szhz"))), photos}];
        // Width alone decides, which works because the slot list test requires width and height to
        // be zero together.
        for (const Slot &slot : slotsOf(ini))
            (slot.width == 0 ? freeSlot : fixedSlot) = true;
    }
    EXPECT_GE(shippedTemplates().size(), 16u);
    // operator[] adds a missing kind with count 0, so an absent kind fails its minimum with a
    // readable number.
    EXPECT_GE((kinds[{QStringLiteral("heng"), 1}]), 5);
    EXPECT_GE((kinds[{QStringLiteral("shu"), 1}]), 3);
    EXPECT_GE((kinds[{QStringLiteral("shuheng"), 1}]), 2);
    EXPECT_GE((kinds[{QStringLiteral("heng"), 2}]), 2);
    EXPECT_GE((kinds[{QStringLiteral("shu"), 2}]), 2);
    // Three-photo templates are counted over both orientations together, so one of either is
    // enough.
    EXPECT_GE((kinds[{QStringLiteral("heng"), 3}] + kinds[{QStringLiteral("shu"), 3}]), 1);
    EXPECT_TRUE(freeSlot);
    EXPECT_TRUE(fixedSlot);
}

// Four themes, each with its own palette: the parameter text names the theme
// ("mbzt", also the start of "mbfl"), the movie says which it was drawn in.
TEST(ShippedTemplateSet, CoversFourThemesEveryOrientationAndOneToFourPhotos)
{
    // The key is the theme as the parameter text spells it, the value the word the movie keeps
    // under "k" in its "meta" object. A new theme needs an entry here before its templates pass.
    const std::map<QString, QString> themes = {{QStringLiteral("婚礼"), QStringLiteral("wedding")},
                                               {QStringLiteral("旅行"), QStringLiteral("travel")},
                                               {QStringLiteral("儿童"), QStringLiteral("children")},
                                               {QStringLiteral("节日"), QStringLiteral("festival")}};
    std::map<QString, int> perTheme;
    std::map<QString, std::set<int>> photoCounts;  // classification -> photo counts
    for (const ShippedTemplate &shipped : shippedTemplates()) {
        SCOPED_TRACE(shipped.name.toStdString());
        const IniText ini = readParameters(shipped.parametersPath());
        const QString theme = ini.value(QStringLiteral("1"), QStringLiteral("mbzt"));
        // Has to stop the test here, because themes.at() below throws for a theme that is not in
        // the table.
        ASSERT_TRUE(themes.count(theme)) << "theme \"" << theme.toStdString() << '"';
        // The dash is part of the check, so a longer word that merely begins with the theme's name
        // does not pass.
        EXPECT_TRUE(ini.value(QStringLiteral("1"), QStringLiteral("mbfl")).startsWith(theme + QLatin1Char('-')));
        const QJsonObject movie = readMovie(shipped.moviePath());
        EXPECT_EQ(movie.value(QStringLiteral("meta")).toObject().value(QStringLiteral("k")).toString(), themes.at(theme));
        ++perTheme[theme];
        // A set, so several templates with the same classification and photo count leave one
        // entry; only the variety is measured.
        photoCounts[TemplateMark(ini.value(QStringLiteral("1"), QStringLiteral("szhz")))].insert(
            ini.value(QStringLiteral("1"), QStringLiteral("xpsl")).toInt());
    }
    // Four themes of at least 6 take up 24 of the 32, so the remaining 8 may fall to any theme.
    EXPECT_GE(shippedTemplates().size(), 32u);
    for (const auto &[theme, english] : themes)
        EXPECT_GE(perTheme[theme], 6) << english.toStdString();
    // Equality works both ways: a missing count fails, and so does a template with five photos,
    // which would also outrun the four slot colours of the playback tests.
    EXPECT_EQ(photoCounts[QStringLiteral("heng")], (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(photoCounts[QStringLiteral("shu")], (std::set<int>{1, 2, 3, 4}));
    EXPECT_TRUE(photoCounts[QStringLiteral("shuheng")].count(1));
    EXPECT_GE(photoCounts[QStringLiteral("shuheng")].size(), 2u) << "a shuheng template with several photos";
}

TEST(ShippedTemplateSet, ClosingMovieShowsOnlyTheHandOverPicture)
{
    const QJsonObject movie = readMovie(shippedTemplateFolder() + closingMovieName() + QStringLiteral(".json"));
    ASSERT_FALSE(movie.isEmpty());
    EXPECT_EQ(movie.value(QStringLiteral("vars")).toObject().value(QStringLiteral("l_x_z_f_c")).toString(),
              QLatin1String(kTemplateMarker));
    EXPECT_GE(movieFrameCount(movie), 100);
    QStringList pictures;
    // Assets that name no file are left out. Folder and file name are joined, so the right name in
    // the wrong folder fails too.
    for (const QJsonValue &value : movie.value(QStringLiteral("assets")).toArray())
        if (value.toObject().contains(QStringLiteral("p")))
            pictures << value.toObject().value(QStringLiteral("u")).toString() + value.toObject().value(QStringLiteral("p")).toString();
    // Comparing the whole list also rules out a second picture asset, even one that names the same
    // file again.
    EXPECT_EQ(pictures, QStringList{QStringLiteral("../../pic/picture_0.rar")});
}

}  // namespace
}  // namespace album::test
