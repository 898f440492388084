/*
 * Checks that a title's lock has one holder at a time, that different titles do not block each
 * other, and that a title maps to a single file name.
 */
#include "core/platform/SingleInstanceLock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace album;

namespace {

TEST(SingleInstanceLockTest, OneHolderPerTitle)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // Set before any lock path is asked for, so the locks land in the temporary folder and cannot
    // meet those of a running program.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    const QString pro = QStringLiteral("Velquor自动套版电子相册");
    const QString lite = QStringLiteral("Velquor自动套版电子相册-轻巧版");
    EXPECT_EQ(SingleInstanceLock::lockFilePath(pro), runtime.path() + QStringLiteral("/Velquor自动套版电子相册.lock"));
    {
        // An optional lets the lock be released by reset() while second is still in scope.
        std::optional<SingleInstanceLock> first(std::in_place, pro);
        ASSERT_TRUE(first->acquired());
        const SingleInstanceLock second(pro);
        EXPECT_FALSE(second.acquired());
        EXPECT_TRUE(second.heldElsewhere());
        const SingleInstanceLock other(lite);
        EXPECT_TRUE(other.acquired());

        first.reset();
        const SingleInstanceLock third(pro);
        EXPECT_TRUE(third.acquired());
    }
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstanceLockTest, TitleStaysOneFileName)
{
    const QString path = SingleInstanceLock::lockFilePath(QStringLiteral("a/b"));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/a_b.lock")));
}

}  // namespace
