/*
 * Checks the search for a top-level array in JSON text, which reports where each element begins
 * and ends, and the count of a top-level key. The tests cut the elements out of the source by
 * these positions, so spacing and escapes must come back exactly as written.
 */
#include "core/render/player/JsonSpans.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace album {
namespace {

struct SpanCase {
    const char *name;
    const char *json;
    QStringList elements;  // the text of each element; empty with `found` false
    // Separates an empty array, which is found and has no elements, from text without one usable
    // array.
    bool found;
};

class JsonSpansTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(JsonSpansTest, FindsTheElementsOfTheTopLevelArray)
{
    const QByteArray json(GetParam().json);
    const auto spans = topLevelArrayElements(json, QStringLiteral("assets"));
    ASSERT_EQ(spans.has_value(), GetParam().found);
    if (!spans)
        return;
    QStringList texts;
    // Positions count bytes and `end` is one past the element. In "Plain" the first element begins
    // at 11 and ends at 21, so ten bytes are cut out. Decoding comes after the cut, since
    // positions in a QString could differ.
    for (const JsonSpan &span : *spans)
        texts.append(QString::fromUtf8(json.mid(span.begin, span.end - span.begin)));
    EXPECT_EQ(texts, GetParam().elements);
}

// Brackets inside strings must not change the depth, and an escaped key must match once decoded. A
// repeated key gives no result rather than the first array, and so does garbage after an otherwise
// complete object.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonSpansTest,
    ::testing::Values(
        SpanCase{"Plain", R"({"assets":[{"id":"a"},{"id":"b"}]})", {R"({"id":"a"})", R"({"id":"b"})"}, true},
        SpanCase{"Spaced", "{ \"w\" : 1 ,\n \"assets\" : [ {\"p\": \"x\"} , 7 ]\n}", {R"({"p": "x"})", "7"}, true},
        SpanCase{"Empty", R"({"assets":[]})", {}, true},
        SpanCase{"BracketsInStrings",
                 R"({"nm":"]}[{","assets":[{"p":"a\"]},b"},[1,[2]]],"layers":[]})",
                 {R"({"p":"a\"]},b"})", "[1,[2]]"},
                 true},
        SpanCase{"EscapedKey", R"({"\u0061ssets":[true]})", {"true"}, true},
        SpanCase{"OnlyTopLevel", R"({"layers":[{"assets":[1]}],"assets":[2]})", {"2"}, true},
        SpanCase{"NestedOnly", R"({"layers":[{"assets":[1]}]})", {}, false},
        SpanCase{"Twice", R"({"assets":[1],"assets":[2]})", {}, false},
        SpanCase{"NotAnArray", R"({"assets":{"a":1}})", {}, false},
        SpanCase{"NotAnObject", R"([{"assets":[1]}])", {}, false},
        SpanCase{"Unterminated", R"({"assets":[{"p":"x"})", {}, false},
        SpanCase{"UnterminatedString", R"({"assets":["abc)", {}, false},
        SpanCase{"TrailingGarbage", R"({"assets":[1]} x)", {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JsonKeyCountTest, CountsTopLevelKeysOnly)
{
    EXPECT_EQ(topLevelKeyCount(R"({"assets":[],"layers":[{"assets":[]}]})", "assets"), 1);
    EXPECT_EQ(topLevelKeyCount(R"({"assets":[],"assets":[]})", "assets"), 2);
    EXPECT_EQ(topLevelKeyCount(R"({"layers":[]})", "assets"), 0);
    // Text that is not JSON gives -1, so a caller can tell it from an object that lacks the key,
    // which gives 0.
    EXPECT_EQ(topLevelKeyCount("not json", "assets"), -1);
}

}  // namespace
}  // namespace album
