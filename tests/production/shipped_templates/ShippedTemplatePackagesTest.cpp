// The build packs every shipped template into the program folder where the
// template scan finds it; each package unwraps to its source byte for byte.

#include "ShippedTemplates.h"

#include "core/templates/LayeredPackage.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace album::test {
namespace {

// The sub-folder is appended without a separator, so builtProgramFolder() has to end with a slash,
// and callers rely on this result ending with one too.
QString packageFolder() { return builtProgramFolder() + QStringLiteral("smxcwjj/"); }

// Sorted by name, as shippedTemplates() sorts the parameter texts, so the two lists can be
// compared entry by entry. A folder that does not exist gives an empty list.
QStringList packageNames(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.rar")}, QDir::Files, QDir::Name);
}

// A failed ASSERT leaves only this helper, not the calling test, so a missing parameter package
// does not keep the animation package from being checked.
void expectUnwrapsTo(const QString &package, const QString &source)
{
    SCOPED_TRACE(package.toStdString());
    const QByteArray packed = readBytes(package);
    ASSERT_FALSE(packed.isEmpty()) << "not built";
    const QByteArray expected = readBytes(source);
    ASSERT_FALSE(expected.isEmpty());
    // The comparison after unwrapping cannot tell whether there was a layer to remove; this one
    // catches a package that is a mere copy of its source.
    EXPECT_NE(packed, expected) << "stored without its layers";
    const QByteArray unwrapped = LayeredPackage::UnwrapAll(packed, package);
    // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes and not the whole
    // contents.
    EXPECT_TRUE(unwrapped == expected) << "the package holds " << unwrapped.size() << " bytes that differ from the "
                                       << expected.size() << " bytes of " << source.toStdString();
}

class ShippedTemplatePackage : public ::testing::TestWithParam<ShippedTemplate> {};

TEST_P(ShippedTemplatePackage, ParameterAndAnimationPackagesUnwrapToTheSources)
{
    const QString name = GetParam().name + QStringLiteral(".rar");
    expectUnwrapsTo(packageFolder() + QStringLiteral("wj_0_or_2/wjj_02/") + name, GetParam().parametersPath());
    expectUnwrapsTo(packageFolder() + QStringLiteral("wj_0_or_2/wjj_01/") + name, GetParam().moviePath());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTemplatePackage, ::testing::ValuesIn(shippedTemplates()),
                         [](const auto &info) { return shippedTemplateTestName(info.param); });

TEST(ShippedTemplatePackages, ClosingTemplateIsPackedAsWj1)
{
    expectUnwrapsTo(packageFolder() + QStringLiteral("wj_0_or_1/wj_1.rar"),
                    shippedTemplateFolder() + closingMovieName() + QStringLiteral(".json"));
}

TEST(ShippedTemplatePackages, BothFoldersHoldOnePackagePerTemplateInTheSameOrder)
{
    // The scan pairs the k-th parameter package with the k-th animation package.
    QStringList expected;
    for (const ShippedTemplate &shipped : shippedTemplates())
        expected << shipped.name + QStringLiteral(".rar");
    // List equality covers count, names and order, so a package left over from a removed template
    // fails as well as a missing one.
    EXPECT_EQ(packageNames(packageFolder() + QStringLiteral("wj_0_or_2/wjj_02")), expected);
    EXPECT_EQ(packageNames(packageFolder() + QStringLiteral("wj_0_or_2/wjj_01")), expected);
}

}  // namespace
}  // namespace album::test
