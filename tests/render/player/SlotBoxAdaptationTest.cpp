#include "core/render/player/OrderedJson.h"
#include "core/render/player/SlotBoxAdaptation.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// An image layer of slot "s1" (written box 200 x 100) with a mask, its frame
// layer, a layer of another slot and a pre-composition showing "s1" again.
const char kMovie[] =
    R"({"layers":[)"
    R"({"ty":2,"refId":"s1","ks":{"a":{"a":0,"k":[100,50,0]}},"masksProperties":[{"pt":{"a":0,"k":)"
    R"({"v":[[0,0],[200,0],[200,100],[0,100],[100,50]],"i":[[1,2],[0,0],[0,0],[0,0],[0,0]],"o":[[0,0],[0,0],[0,0],[0,0],[0,0]],"c":true}}}]},)"
    R"({"ty":4,"slot":"s1","shapes":[)"
    R"({"ty":"gr","it":[{"ty":"rc","s":{"a":1,"k":[{"t":0,"s":[220,120],"e":[230,130]},{"t":5,"s":[230,130]}]}},{"ty":"tr","p":{"a":0,"k":[5,8]}}]},)"
    R"({"ty":"gr","nm":"corner","it":[{"ty":"el","s":{"a":0,"k":[20,20]}},{"ty":"tr","p":{"a":0,"k":[-110,60]}}]},)"
    R"({"ty":"sh","ks":{"a":0,"k":{"v":[[-100,-50],[0,0],[100,50]],"i":[[0,0],[0,0],[0,0]],"o":[[0,0],[0,0],[0,0]],"c":false}}}]},)"
    R"({"ty":4,"slot":"other","shapes":[{"ty":"rc","s":{"a":0,"k":[10,10]}}]}],)"
    R"("assets":[{"id":"s1","w":200,"h":100,"u":"","p":"picture_1.rar","fit":"frame"},)"
    R"({"id":"comp","layers":[{"ty":2,"refId":"s1","ks":{"a":{"a":0,"k":[200,100]}}}]}]})";

TEST(SlotBoxAdaptationTest, TheSlotsLayersFollowItsNewBox)
{
    std::optional<OrderedJson> movie = OrderedJson::parse(kMovie);
    ASSERT_TRUE(movie);
    // 200 x 100 becomes 100 x 80: 100 narrower, 20 lower.
    ASSERT_TRUE(adaptSlotBoxes(*movie, {{QStringLiteral("s1"), QSize(200, 100), QSize(100, 80)}}));

    const QByteArray expected =
        R"({"layers":[)"
        // The anchor in the middle stays in the middle; mask points move with their edges.
        R"({"ty":2,"refId":"s1","ks":{"a":{"a":0,"k":[50,40,0]}},"masksProperties":[{"pt":{"a":0,"k":)"
        R"({"v":[[0,0],[100,0],[100,80],[0,80],[50,40]],"i":[[1,2],[0,0],[0,0],[0,0],[0,0]],"o":[[0,0],[0,0],[0,0],[0,0],[0,0]],"c":true}}}]},)"
        // The frame shrinks by the change in every key, its offset stays; the
        // corner piece moves in by half and keeps its size; path points move in by half.
        R"({"ty":4,"slot":"s1","shapes":[)"
        R"({"ty":"gr","it":[{"ty":"rc","s":{"a":1,"k":[{"t":0,"s":[120,100],"e":[130,110]},{"t":5,"s":[130,110]}]}},{"ty":"tr","p":{"a":0,"k":[5,8]}}]},)"
        R"({"ty":"gr","nm":"corner","it":[{"ty":"el","s":{"a":0,"k":[20,20]}},{"ty":"tr","p":{"a":0,"k":[-60,50]}}]},)"
        R"({"ty":"sh","ks":{"a":0,"k":{"v":[[-50,-40],[0,0],[50,40]],"i":[[0,0],[0,0],[0,0]],"o":[[0,0],[0,0],[0,0]],"c":false}}}]},)"
        // Another slot's layer is left alone.
        R"({"ty":4,"slot":"other","shapes":[{"ty":"rc","s":{"a":0,"k":[10,10]}}]}],)"
        R"("assets":[{"id":"s1","w":100,"h":80,"u":"","p":"picture_1.rar","fit":"frame"},)"
        // An anchor at the far corner moves with it.
        R"({"id":"comp","layers":[{"ty":2,"refId":"s1","ks":{"a":{"a":0,"k":[100,80]}}}]}]})";
    EXPECT_EQ(movie->toJson(), expected);
}

TEST(SlotBoxAdaptationTest, RefusesADocumentWithoutLayers)
{
    std::optional<OrderedJson> notAMovie = OrderedJson::parse(R"({"assets":[]})");
    ASSERT_TRUE(notAMovie);
    EXPECT_FALSE(adaptSlotBoxes(*notAMovie, {{QStringLiteral("s1"), QSize(2, 1), QSize(1, 1)}}));
}

}  // namespace
}  // namespace album
