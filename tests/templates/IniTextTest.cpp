#include "TestSupport.h"

#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"

#include <gtest/gtest.h>

namespace album {
namespace {

// "模板" in the Chinese code page.
const QByteArray kGbkTemplateWord("\xC4\xA3\xB0\xE5");

TEST(IniText, ReadsKeysOfTheirOwnSection)
{
    const IniText ini = IniText::parse(QStringLiteral("; comment\r\n[1]\r\nmblx = 婚礼 \r\nxpsl=2\r\nxpsl=9\r\n"
                                                      "[l_x_w_j_s_y]\r\nl_x_w_j_s_y=mark=with=equals\r\n"
                                                      "broken line\r\n[2]\r\nmblx=other"));
    EXPECT_EQ(ini.value(QStringLiteral("1"), QStringLiteral("mblx")), QStringLiteral("婚礼"));
    EXPECT_EQ(ini.value(QStringLiteral("1"), QStringLiteral("xpsl")), QStringLiteral("2"));  // first one counts
    EXPECT_EQ(ini.value(QStringLiteral("L_X_W_J_S_Y"), QStringLiteral("l_x_w_j_s_y")), QStringLiteral("mark=with=equals"));
    EXPECT_EQ(ini.value(QStringLiteral("2"), QStringLiteral("mblx")), QStringLiteral("other"));
    EXPECT_TRUE(ini.value(QStringLiteral("1"), QStringLiteral("mbdx")).isEmpty());
    EXPECT_FALSE(ini.contains(QStringLiteral("1"), QStringLiteral("mbdx")));
    EXPECT_TRUE(ini.value(QStringLiteral("3"), QStringLiteral("mblx")).isEmpty());
    // A key before any section belongs to no named section.
    EXPECT_TRUE(IniText::parse(QStringLiteral("xpsl=1\n[1]\n")).value(QStringLiteral("1"), QStringLiteral("xpsl")).isEmpty());
}

TEST(IniTextDecoding, Utf8AndGbkTextsBothRead)
{
    EXPECT_EQ(DecodeIniBytes(QStringLiteral("mblx=模板").toUtf8()), QStringLiteral("mblx=模板"));
    EXPECT_EQ(DecodeIniBytes(QByteArray("\xEF\xBB\xBFmblx=") + QStringLiteral("模板").toUtf8()),
              QStringLiteral("mblx=模板"));
    EXPECT_EQ(DecodeIniBytes(QByteArray("mblx=") + kGbkTemplateWord), QStringLiteral("mblx=模板"));
    EXPECT_EQ(DecodeIniBytes("plain ascii"), QStringLiteral("plain ascii"));
}

TEST(IniTextDecoding, BothGbkConvertersAgree)
{
    // iconv is the fallback when Qt has no GBK; it must work on its own.
    const std::optional<QString> viaIconv = DecodeGbkWithIconv(QByteArray("[1]\nmblx=") + kGbkTemplateWord);
    ASSERT_TRUE(viaIconv.has_value());
    EXPECT_EQ(*viaIconv, QStringLiteral("[1]\nmblx=模板"));
    if (const std::optional<QString> viaQt = DecodeGbkWithQt(kGbkTemplateWord)) {
        EXPECT_EQ(*viaQt, QStringLiteral("模板"));
    }
    // A lead byte without its trail byte is not GBK.
    EXPECT_FALSE(DecodeGbkWithIconv(QByteArray("ab\xC4")).has_value());
}

}  // namespace
}  // namespace album
