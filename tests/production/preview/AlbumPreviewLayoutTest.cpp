// The preview window's picture: as large as the window lets it be with its
// shape kept, and a window that fits the screen it opens on.
#include "core/production/preview/AlbumPreviewLayout.h"

#include <gtest/gtest.h>

using namespace album;

namespace {

TEST(AlbumPreviewLayout, ThePictureFillsTheAreaKeepingItsShapeCentredOnBlack)
{
    const struct {
        QSize area;
        QRect picture;
    } cases[] = {
        {{960, 540}, {0, 0, 960, 540}},          // its own size
        {{1920, 1080}, {0, 0, 1920, 1080}},      // full HD: twice as large
        {{1366, 768}, {0, 0, 1365, 768}},        // a wider screen: black columns
        {{1000, 540}, {20, 0, 960, 540}},
        {{960, 700}, {0, 80, 960, 540}},         // a taller window: black above and below
        {{480, 480}, {0, 105, 480, 270}},
        {{1, 1}, {0, 0, 1, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width() << 'x' << c.area.height());
        EXPECT_EQ(FittedPictureRect(QSize(960, 540), c.area), c.picture);
    }
    EXPECT_TRUE(FittedPictureRect(QSize(960, 540), QSize(0, 300)).isEmpty());
    EXPECT_TRUE(FittedPictureRect(QSize(), QSize(300, 300)).isEmpty());
}

TEST(AlbumPreviewLayout, TheWindowOpensAtThePicturesSizeUnlessTheScreenIsTooSmall)
{
    const QSize picture(960, 540);
    const QSize around(18, 104);
    const struct {
        QSize screen;
        QSize opening;
    } cases[] = {
        {{1366, 768}, {960, 540}},
        {{1920, 1080}, {960, 540}},
        {{978, 644}, {960, 540}},   // just fits
        {{977, 644}, {959, 539}},   // a pixel too narrow
        {{1024, 600}, {881, 496}},  // too low: the height decides
        {{800, 600}, {782, 439}},
        {{}, {960, 540}},           // no screen known
        {{40, 40}, {64, 36}},       // never smaller than the least room
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << 'x' << c.screen.height());
        const QSize opening = OpeningPictureSize(picture, around, c.screen);
        EXPECT_EQ(opening, c.opening);
        if (c.screen.width() > around.width() + kSmallestPictureSide) {
            EXPECT_LE(opening.width() + around.width(), c.screen.width());
            EXPECT_LE(opening.height() + around.height(), c.screen.height());
        }
    }
}

}  // namespace
