// The photo dialogs' filter: every photo suffix, in both letter cases.
#include "app/frame/PhotoFileFilter.h"

#include "core/image/PhotoFormats.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace album {
namespace {

// Compares the whole filter text with the expected one, then takes the patterns out of it and
// matches sample file names against them.
TEST(PhotoFileFilterTest, OffersEveryPhotoSuffixInBothCases)
{
    const QString filter = photoFileDialogFilter();
    EXPECT_EQ(filter, QStringLiteral("相片文件(*.jpg;*.jpeg;*.heic;*.heif;*.avif;*.png;*.webp;*.tif;*.tiff;*.bmp) "
                                     "(*.jpg *.JPG *.jpeg *.JPEG *.heic *.HEIC *.heif *.HEIF *.avif *.AVIF *.png *.PNG "
                                     "*.webp *.WEBP *.tif *.TIF *.tiff *.TIFF *.bmp *.BMP)"));
    // The patterns a Qt file dialog takes: those in the last parentheses.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\(([^()]*)\\)$")).match(filter);
    ASSERT_TRUE(match.hasMatch());
    // Splitting keeps empty parts, so a doubled space in the filter would add an entry and upset
    // the count below.
    const QStringList patterns = match.captured(1).split(QLatin1Char(' '));
    // QDir::match ignores case, so these names test the suffixes; the exact text above is what
    // pins the upper-case patterns.
    for (const char *name : {"a.jpg", "B.JPEG", "phone.HEIC", "x.heif", "y.avif", "shot.png", "web.WEBP", "scan.tif",
                             "scan.TIFF", "paint.bmp"})
        EXPECT_TRUE(QDir::match(patterns, QString::fromLatin1(name))) << name;
    // A pattern has to match the whole name, so "photo.jpg.txt" fails despite its inner ".jpg".
    for (const char *name : {"anim.gif", "song.mp3", "photo.jpg.txt"})
        EXPECT_FALSE(QDir::match(patterns, QString::fromLatin1(name))) << name;
    // Each suffix gives two patterns: ten suffixes, twenty patterns.
    EXPECT_EQ(photoFileSuffixes().size() * 2, patterns.size());
}

}  // namespace
}  // namespace album
