/*
 * Tests small accessors that give a number and a yes or no to settings stored as text. Each test
 * writes through the accessor and checks the stored text, then puts in a text the accessor does
 * not know and checks what it reads as.
 */
#include "core/project/InstanceFolderReset.h"
#include "core/project/ProjectSettings.h"
#include "core/project/TemplateInstanceCount.h"
#include "core/project/TemplateLibrary.h"

#include <gtest/gtest.h>

namespace album {
namespace {

TEST(SettingsAccessorsTest, TemplateInstanceCountReadsAndWritesTheStoredNumber)
{
    ProjectSettings settings;
    EXPECT_EQ(TemplateInstanceCount(settings), 0) << "a new project has no instances";
    SetTemplateInstanceCount(settings, 12);
    EXPECT_EQ(settings.Edit_mobanleijia_sum, "12");
    EXPECT_EQ(TemplateInstanceCount(settings), 12);
    // A text that is not a number reads as 0, the same as in a new project.
    settings.Edit_mobanleijia_sum = QStringLiteral("many");
    EXPECT_EQ(TemplateInstanceCount(settings), 0);
}

TEST(SettingsAccessorsTest, InstanceFolderResetIsOnlyKai)
{
    TemplateLibrary library;
    EXPECT_TRUE(InstanceFoldersResetDue(library)) << "the first import starts from empty folders";
    SetInstanceFoldersResetDue(library, false);
    EXPECT_EQ(library.Edit_daoru_moban_kaishishiyong_kaiguan, "guan");
    EXPECT_FALSE(InstanceFoldersResetDue(library));
    SetInstanceFoldersResetDue(library, true);
    EXPECT_EQ(library.Edit_daoru_moban_kaishishiyong_kaiguan, "kai");
    // Only the exact text "kai" means that a reset is due; any other case reads as no.
    library.Edit_daoru_moban_kaishishiyong_kaiguan = QStringLiteral("KAI");
    EXPECT_FALSE(InstanceFoldersResetDue(library));
}

}  // namespace
}  // namespace album
