/*
 * Checks the text rules of a script line, before times or widths matter. A line is first
 * recognised by its opening command, then its quoted values are taken out, and the lyric among
 * them is split into units. Input that can't be split gives no value at all, which differs from an
 * empty result.
 */
#include "core/music_lyrics/ksc/KaraokeScriptSyntax.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(KaraokeScriptSyntaxTest, OnlyLinesBeginningWithTheCommandCount)
{
    EXPECT_TRUE(isKaraokeAddLine(QStringLiteral("karaoke.add('00:01.000', '00:02.000', 'a', '100');")));
    // Only the opening characters are compared, in exact case, so a longer word passes here and
    // can still fail when its values are read.
    EXPECT_TRUE(isKaraokeAddLine(QStringLiteral("karaoke.addition")));
    EXPECT_FALSE(isKaraokeAddLine(QStringLiteral(" karaoke.add('00:01.000', '00:02.000', 'a', '100');")));
    EXPECT_FALSE(isKaraokeAddLine(QStringLiteral("Karaoke.add('00:01.000', '00:02.000', 'a', '100');")));
    EXPECT_FALSE(isKaraokeAddLine(QStringLiteral("karaoke.rows := 2;")));
}

TEST(KaraokeScriptSyntaxTest, QuotesPairInOrder)
{
    // Four quoted values are needed; a fifth is ignored.
    const auto values =
        karaokeAddValues(QStringLiteral("karaoke.add('00:12.340', '00:15.120', '甜蜜蜜', '500,600,700', 'extra');"));
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->startTime, "00:12.340");
    EXPECT_EQ(values->endTime, "00:15.120");
    EXPECT_EQ(values->lyric, "甜蜜蜜");
    EXPECT_EQ(values->durations, "500,600,700");

    const auto empty = karaokeAddValues(QStringLiteral("karaoke.add('','','','')"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->lyric.isEmpty());
}

TEST(KaraokeScriptSyntaxTest, MalformedLinesHaveNoValues)
{
    const QStringList malformed = {
        "karaoke.add('00:01.000', '00:02.000', 'abc');",                 // three values
        "karaoke.add('00:01.000', '00:02.000', 'I'm', '100,100,100');",  // odd number of quotes
        "karaoke.add('00:01.000', '00:02.000', 'it's', 'ok', '1');",     // odd number of quotes
        "karaoke.add;",
    };
    for (const QString &line : malformed)
        EXPECT_FALSE(karaokeAddValues(line).has_value()) << line.toStdString();
}

TEST(KaraokeScriptSyntaxTest, UnitsAreCharactersAndBracketGroups)
{
    // A group runs to the first "]", and a "[" inside it is plain text. A character stored as a
    // surrogate pair stays one unit.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"[ab]c[de]", {"ab", "c", "de"}},
        {"[love]你", {"love", "你"}},
        {"甜蜜蜜", {"甜", "蜜", "蜜"}},
        {"a]b", {"a", "]", "b"}},
        {"[]x", {"", "x"}},
        {"[a[b]c", {"a[b", "c"}},
        {"𝄞x", {"𝄞", "x"}},
        {"", {}},
    };
    for (const auto &[lyric, units] : cases) {
        const auto got = karaokeUnits(lyric);
        ASSERT_TRUE(got.has_value()) << lyric.toStdString();
        EXPECT_EQ(*got, units) << lyric.toStdString();
    }
    EXPECT_FALSE(karaokeUnits(QStringLiteral("ab[cd")).has_value());
    EXPECT_FALSE(karaokeUnits(QStringLiteral("[x]y[")).has_value());
}

}  // namespace
}  // namespace album
