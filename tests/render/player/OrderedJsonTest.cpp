/*
 * Checks a JSON value that is parsed, changed and written back while its key order and the
 * spelling of untouched numbers and strings stay as they were. White space between tokens is
 * dropped.
 */
#include "core/render/player/OrderedJson.h"

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(OrderedJsonTest, WritesTheTextBackWithKeysInTheirOrderAndNumbersAsWritten)
{
    // "ty" before the other keys, numbers in the writer's own form, escapes kept.
    const QByteArray text = R"({"ty":"gr","it":[{"ty":"rc","s":{"a":0,"k":[1.50,2e1]}}],"nm":"a\"b\u00e9","x":null,"b":true})";
    const std::optional<OrderedJson> json = OrderedJson::parse(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->toJson(), text);
    EXPECT_EQ(json->member("nm")->toString(), QStringLiteral("a\"bé"));
    EXPECT_EQ(json->member("it")->items()[0].member("s")->member("k")->items()[1].toDouble(), 20.0);
}

TEST(OrderedJsonTest, LeavesOutWhiteSpaceAndChangesOnlyWhatIsSet)
{
    std::optional<OrderedJson> json = OrderedJson::parse(" { \"w\" : 10 ,\n \"p\": \"a.rar\" } ");
    ASSERT_TRUE(json);
    json->setMember("w", OrderedJson::number(12.25));
    json->setMember("e", OrderedJson::number(1));
    json->setMember("p", OrderedJson::string(QStringLiteral("q\"\n")));
    EXPECT_EQ(json->toJson(), R"({"w":12.25,"p":"q\"\u000a","e":1})");
}

TEST(OrderedJsonTest, RefusesWhatIsNotOneJsonValue)
{
    for (const char *text : {"", "{", R"({"a":1,})", "[1 2]", R"({"a":tru})", R"({"a":1} x)", "\"open"}) {
        EXPECT_FALSE(OrderedJson::parse(text)) << text;
    }
    // The 600 nested arrays are well formed, so only the depth can make parse() refuse them.
    const QByteArray deep = QByteArray(600, '[') + QByteArray(600, ']');
    EXPECT_FALSE(OrderedJson::parse(deep));
}

}  // namespace
}  // namespace album
