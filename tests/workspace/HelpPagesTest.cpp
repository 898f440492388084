/*
 * Checks the address of the help page inside a program folder and the page the build puts there.
 * The first test only compares computed paths and URLs, so its folders need not exist. The second
 * reads the built page as text and searches it, so it needs a finished build.
 */
#include "core/workspace/HelpPages.h"

#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace album;

namespace {

TEST(HelpPagesTest, UrlOfThePageAndItsSections)
{
    const struct {
        QString folder;
        QString section;
        QString url;
    } cases[] = {
        {QStringLiteral("/opt/album/"), {}, QStringLiteral("file:///opt/album/help/index.html")},
        {QStringLiteral("/opt/album"), {}, QStringLiteral("file:///opt/album/help/index.html")},
        {QStringLiteral("/opt/album/"), QStringLiteral("chajian"),
         QStringLiteral("file:///opt/album/help/index.html#chajian")},
        {QStringLiteral("/home/me/电子 相册/"), QStringLiteral("muban"),
         QStringLiteral("file:///home/me/%E7%94%B5%E5%AD%90%20%E7%9B%B8%E5%86%8C/help/index.html#muban")},
    };
    // A folder works with or without its final slash, and an empty section adds no "#" to the URL.
    for (const auto &c : cases) {
        const QUrl url = helpPageUrl(c.folder, c.section);
        // Compared in encoded form, where a blank is %20 and 电 becomes its three UTF-8 bytes,
        // %E7%94%B5.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.url);
        EXPECT_TRUE(url.isLocalFile());
        // Turning the URL back into a path drops the section and undoes the encoding.
        EXPECT_EQ(url.toLocalFile(), helpPageFile(c.folder));
        EXPECT_EQ(url.fragment(), c.section);
    }
    EXPECT_EQ(helpPageFile(QStringLiteral("/home/me/电子 相册/")), QStringLiteral("/home/me/电子 相册/help/index.html"));
}

// The page the build installs has the sections the windows open, is UTF-8
// and loads nothing from outside.
TEST(HelpPagesTest, ShippedPage)
{
    QFile file(helpPageFile(album::test::builtProgramFolder()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    for (const char *section : {HelpSection::kPlayerLibrary, HelpSection::kTemplates})
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(QString::fromLatin1(section)))) << section;
    EXPECT_TRUE(page.contains(QStringLiteral("sudo apt install librlottie0-1")));
    EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("(src|href)\\s*=\\s*\"(https?:)?//"))));
    EXPECT_FALSE(page.contains(QStringLiteral("@import")));
    // Every in-page link leads to a section that exists.
    QRegularExpressionMatchIterator links = QRegularExpression(QStringLiteral("href=\"#([a-z]+)\"")).globalMatch(page);
    int count = 0;
    // Only section names made of lower-case letters are captured; links with digits or hyphens in
    // their names would go unchecked.
    while (links.hasNext()) {
        const QString id = links.next().captured(1);
        EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(id))) << id.toStdString();
        ++count;
    }
    // Without a minimum, a page with no matching links would pass the loop unnoticed.
    EXPECT_GE(count, 2);
}

}  // namespace
