// The command-line forms of captions and picture effects.

#include "core/effects/EffectOptions.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace album::test {
namespace {

// Checks how the text after --caption and --effect is split into the inputs the effect editors
// use, and what is refused. A good option fills the input; a bad one returns false and leaves a
// message, matched here by a telling fragment. The caption form ends in free text, while the
// effect form has exactly four fields.
TEST(EffectOptionsTest, CaptionOptionGivesTheEditorInputWithDefaults)
{
    CaptionInput input;
    QString error;
    // Only the first two commas separate fields, so the comma inside the text survives.
    ASSERT_TRUE(ParseCaptionOption(QStringLiteral("01:07,24,你好, 世界"), &input, &error)) << error.toStdString();
    EXPECT_EQ(input.text, QStringLiteral("你好, 世界"));
    EXPECT_EQ(input.minuteEntry, QStringLiteral("01  分"));
    EXPECT_EQ(input.secondEntry, QStringLiteral("07  秒"));
    EXPECT_EQ(input.motionEntry, 24);
    EXPECT_EQ(input.font, QStringLiteral("黑体"));
    EXPECT_EQ(input.colourName, QStringLiteral("clWhite"));
    EXPECT_EQ(input.colourNumber, QStringLiteral("16777215"));
    EXPECT_EQ(input.size, QStringLiteral("10"));
    EXPECT_FALSE(input.bold || input.italic || input.underline);

    // The motion number is tried just outside both ends of 1 to 30 and as a letter. A missing
    // third field and an empty one get different messages.
    const struct {
        const char *text;
        const char *why;
    } bad[] = {{"00:00,1", "MM:SS,N,TEXT"}, {"0:00,1,x", "MM:SS"},   {"00:60,1,x", "MM:SS"},
               {"00:00,0,x", "1 to 30"},    {"00:00,31,x", "1 to 30"}, {"00:00,a,x", "1 to 30"},
               {"00:00,1,", "empty"}};
    for (const auto &c : bad) {
        // Cleared so that a message left by the previous case cannot satisfy the checks.
        error.clear();
        EXPECT_FALSE(ParseCaptionOption(QString::fromUtf8(c.text), &input, &error)) << c.text;
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
        // The message opens by quoting the option as typed, so a user can tell which one was
        // refused.
        EXPECT_TRUE(error.startsWith(QStringLiteral("--caption \"") + QString::fromUtf8(c.text))) << error.toStdString();
    }
}

TEST(EffectOptionsTest, EffectOptionNamesAShippedDecorationAndMotion)
{
    PictureEffectInput input;
    QString error;
    ASSERT_TRUE(ParsePictureEffectOption(QStringLiteral("00:02,00:09,huaduo,shangpiao"), &input, &error));
    EXPECT_EQ(input.startTime, QStringLiteral("00:02"));
    EXPECT_EQ(input.endTime, QStringLiteral("00:09"));
    EXPECT_EQ(input.decoration, QStringLiteral("huaduo"));
    EXPECT_EQ(input.motion, QStringLiteral("shangpiao"));

    // Equal times are refused, since the end must come after the start. An unknown name or word is
    // answered with ones that exist: `tulips` brings up xiangkuang, and `spin` brings up shanshuo.
    const struct {
        const char *text;
        const char *why;
    } bad[] = {{"00:02,00:09,huaduo", "MM:SS,MM:SS,NAME,WORD"},
               {"00:02,00:09,huaduo,shangpiao,x", "MM:SS,MM:SS,NAME,WORD"},
               {"2,00:09,huaduo,shangpiao", "MM:SS"},
               {"00:09,00:09,huaduo,shangpiao", "not after"},
               {"00:02,00:09,tulips,shangpiao", "xiangkuang"},
               {"00:02,00:09,huaduo,spin", "shanshuo"}};
    for (const auto &c : bad) {
        error.clear();
        EXPECT_FALSE(ParsePictureEffectOption(QString::fromUtf8(c.text), &input, &error)) << c.text;
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
    }
}

}  // namespace
}  // namespace album::test
