/*
 * Checks which rows are offered as replacements for a deleted photo and how a random refill draws
 * one of them.
 */
#include "AlbumFixture.h"

#include "core/photos/deletion/RefillCandidates.h"

#include <gtest/gtest.h>

namespace album {
namespace {

using RefillCandidatesTest = album::test::AlbumFixture;

TEST_F(RefillCandidatesTest, ThePhotosOfTheDeletedPhotosOrientationAndOneOfTheOthersDrawn)
{
    installSingleTemplates();
    ASSERT_EQ(import({plainPhoto("l1.jpg", 400, 300), plainPhoto("p1.jpg", 300, 400), plainPhoto("l2.jpg", 400, 400),
                      plainPhoto("p2.jpg", 300, 400)}),
              4);
    // The 400 × 400 photo in row 2 counts as landscape, and the deleted row is itself in the list.
    EXPECT_EQ(RefillCandidates(project, 0), (QList<int>{0, 2}));
    EXPECT_EQ(RefillCandidates(project, 3), (QList<int>{1, 3}));
    EXPECT_TRUE(RefillCandidates(project, 4).isEmpty());

    // A random refill draws any other candidate, the deleted photo only when alone.
    const RandomIndex last = [](int n) { return n - 1; };
    const RandomIndex first = [](int) { return 0; };
    // Without row 3 the choice is between 1 and 5, and index 1 gives 5.
    EXPECT_EQ(DrawRefillPhoto({1, 3, 5}, 3, last), 5);
    // Without row 1, index 0 gives 3; drawing from the full list would return the deleted photo.
    EXPECT_EQ(DrawRefillPhoto({1, 3, 5}, 1, first), 3);
    EXPECT_EQ(DrawRefillPhoto({2}, 2, last), 2);
    EXPECT_EQ(DrawRefillPhoto({}, 2, last), -1);
}

}  // namespace
}  // namespace album
