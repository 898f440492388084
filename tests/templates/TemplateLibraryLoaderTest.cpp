/*
 * Covers the way from package files on disk to the filled template table. The scan tests look at
 * how parameter and animation packages are found, ordered and paired. The load tests go through
 * LoadTemplateLibrary, which scans, unwraps each parameter text, reads it into a row and
 * classifies the result. Scratch files and user messages are checked as well, since damaged
 * packages are skipped with a message while a wrong marker ends the whole load.
 */
#include "TemplateFixtures.h"

#include "core/platform/Notifier.h"
#include "core/templates/PackageScan.h"
#include "core/templates/TemplateLibraryLoader.h"
#include "core/templates/TemplateParameters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace album {
namespace {

using test::ProgramFolderFixture;
using test::TemplateText;
using test::writeFile;

class TemplateLibraryTest : public ::testing::Test {
protected:
    QString parameters(const QString &relative) const { return project.paths().parameterPackages() + "/" + relative; }
    QString animations(const QString &relative) const { return project.paths().animationPackages() + "/" + relative; }

    // Writes both halves of a template under one file name, one in each package tree. The movie
    // content includes the name, so the packages differ from each other.
    void addTemplate(const QString &name, const TemplateText &text)
    {
        LayeredPackage::WritePackage(test::IniBytes(text), parameters(name));
        LayeredPackage::WritePackage("FWS movie " + name.toUtf8(), animations(name));
    }

    ProgramFolderFixture dir;
    Project project{Edition::Lite, dir.path()};
    RecordingNotifier notifier;
};

// The extension is accepted as .rar or .RAR; the mixed spellings .Rar and .rAR, the zip file and
// the bare name rar are ignored. One odd spelling is placed in each tree, so accepting them would
// make the lists longer without leaving a package unpaired.
TEST_F(TemplateLibraryTest, ScanPairsPackagesInNameOrder)
{
    writeFile(parameters("b.rar"));
    writeFile(parameters("a.RAR"));
    writeFile(animations("b.rar"));
    writeFile(animations("a.RAR"));
    writeFile(parameters("c.Rar"));
    writeFile(parameters("d.zip"));
    writeFile(animations("e.rAR"));
    writeFile(parameters("rar"));
    // Stale scratch of the previous run disappears.
    writeFile(project.paths().parameterScratch() + "old-1.rar");

    EXPECT_TRUE(ScanTemplatePackages(project).isEmpty());
    const TemplateLibrary &lib = project.library;
    // The parameter packages come first as a block, followed by the animation packages, each block
    // in name order.
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian,
              (QStringList{parameters("a.RAR"), parameters("b.rar"), animations("a.RAR"), animations("b.rar")}));
    // There is one entry per pair: a number from 1, then the next two numbers of a count from 0.
    // Two pairs thus give 0 1 and 2 3.
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian_bianhao,
              (QStringList{QStringLiteral("1=   0   1"), QStringLiteral("2=   2   3")}));
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian_ini, (QStringList{parameters("a.RAR"), parameters("b.rar")}));
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian_swf, (QStringList{animations("a.RAR"), animations("b.rar")}));
    EXPECT_TRUE(test::listTree(project.paths().parameterScratch()).isEmpty());
    // The scratch folder is emptied but has to remain for the unwrapping that follows.
    EXPECT_TRUE(QDir(project.paths().parameterScratch()).exists());
}

// A folder takes its place among the files by name, and its content is listed there: m comes
// between a.rar and z.rar, and inside it deeper comes before x.rar.
TEST_F(TemplateLibraryTest, ScanListsSubFoldersWhereTheyAreMet)
{
    writeFile(parameters("a.rar"));
    writeFile(parameters("m/x.rar"));
    writeFile(parameters("m/deeper/y.rar"));
    writeFile(parameters("z.rar"));
    // These names differ from the parameter names, yet all four are kept: packages are paired by
    // position in the two lists, not by name.
    for (const char *name : {"1.rar", "2.rar", "3.rar", "4.rar"})
        writeFile(animations(QLatin1String(name)));
    ScanTemplatePackages(project);
    EXPECT_EQ(project.library.ListBox_saomiaomobanwenjian_ini,
              (QStringList{parameters("a.rar"), parameters("m/deeper/y.rar"), parameters("m/x.rar"), parameters("z.rar")}));
    EXPECT_EQ(project.library.ListBox_saomiaomobanwenjian_swf.size(), 4);
}

TEST_F(TemplateLibraryTest, ScanSkipsAnUnpairedPackage)
{
    writeFile(parameters("a.rar"));
    writeFile(parameters("b.rar"));
    writeFile(animations("a.rar"));
    // The package without a partner is returned to the caller and left out of the lists, so both
    // sides keep the same length.
    EXPECT_EQ(ScanTemplatePackages(project), QStringList{parameters("b.rar")});
    const TemplateLibrary &lib = project.library;
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian, (QStringList{parameters("a.rar"), animations("a.rar")}));
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian_bianhao, QStringList{QStringLiteral("1=   0   1")});
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian_ini, QStringList{parameters("a.rar")});
    EXPECT_EQ(lib.ListBox_saomiaomobanwenjian_swf, QStringList{animations("a.rar")});
}

// Three templates cover both text encodings and the three orientation lists in one load.
TEST_F(TemplateLibraryTest, LoadsUtf8AndGbkParameterTexts)
{
    TemplateText landscape;
    landscape.photoCount = "2";
    landscape.widths = "|720|540|";
    landscape.heights = "|540|405|";
    landscape.orientations = "|heng|shuheng|";
    landscape.type = "婚纱";
    addTemplate("1.rar", landscape);

    // The second text is in the Chinese code page.
    QByteArray gbk = test::IniBytes(TemplateText{});
    // Replacing the UTF-8 bytes of the type name with its GBK bytes makes the text invalid as
    // UTF-8, yet the table must show the same characters.
    gbk.replace(QStringLiteral("相册").toUtf8(), QByteArray("\xCF\xE0\xB2\xE1"));
    LayeredPackage::WritePackage(gbk, parameters("2.rar"));
    LayeredPackage::WritePackage("movie2", animations("2.rar"));
    TemplateText portrait;
    portrait.orientations = "|shu|";
    addTemplate("3.rar", portrait);

    ASSERT_EQ(LoadTemplateLibrary(project, notifier), LibraryLoadOutcome::Loaded);
    EXPECT_TRUE(notifier.messages.isEmpty());
    const Table &table = project.TemplateTable;
    ASSERT_EQ(table.rowCount(), 3);
    // The two slot words differ, so the mark is gaojimoban. The number is the position of the
    // template, counted from 0.
    EXPECT_EQ(table.row(0), (QStringList{"婚纱", "经典", "2", "|720|540|", "|540|405|", "|heng|shuheng|", "|picture_1|",
                                        animations("1.rar"), "gaojimoban", "0", "250"}));
    EXPECT_EQ(table.cell(1, TemplateCol::Type), QStringLiteral("相册"));
    EXPECT_EQ(table.cell(1, TemplateCol::Mark), QStringLiteral("heng"));
    EXPECT_EQ(table.cell(2, TemplateCol::Number), QStringLiteral("2"));
    EXPECT_EQ(project.library.LandscapeTemplateList.rowCount(), 1);
    EXPECT_EQ(project.library.PortraitTemplateList.rowCount(), 1);
    EXPECT_EQ(project.library.MixedTemplateList.rowCount(), 1);
    // The count of 2 shows that loading also runs the slot count: heng and shuheng both count as
    // landscape.
    EXPECT_EQ(project.library.MixedTemplateList.cell(0, OrientationCol::LandscapeSlots), QStringLiteral("2"));

    // The texts are gone, their scratch layers stay until the next scan.
    const QStringList scratch = test::listTree(project.paths().parameterScratch());
    // Each of the three parameter packages leaves 22 scratch files.
    EXPECT_EQ(scratch.size(), 3 * 22);
    EXPECT_TRUE(scratch.contains(QStringLiteral("wjj_00_j_y3-22.rar")));
    EXPECT_FALSE(scratch.filter(QStringLiteral(".ini")).size());
}

// One template with a wrong marker is enough to end the load, even after a good one. The null
// string stands for a missing marker and must be refused just like a foreign one.
TEST_F(TemplateLibraryTest, ForeignOrMissingMarkerEndsTheLoad)
{
    for (const QString &marker : {QStringLiteral("someone-else"), QString()}) {
        SCOPED_TRACE(marker.toStdString());
        addTemplate("1.rar", TemplateText{});
        TemplateText foreign;
        foreign.marker = marker;
        addTemplate("2.rar", foreign);
        EXPECT_EQ(LoadTemplateLibrary(project, notifier), LibraryLoadOutcome::ForeignMarker);
        // The extracted text of the refused template must be removed on this early exit too.
        EXPECT_FALSE(QFile::exists(project.paths().parameterScratch() + "wjj_00_j_y2.ini"));
    }
}

TEST_F(TemplateLibraryTest, DamagedParameterPackageIsReportedAndSkipped)
{
    addTemplate("1.rar", TemplateText{});
    // The explicit length of 11 is needed because the data contains zero bytes, at which a plain C
    // string would end.
    writeFile(parameters("2.rar"), QByteArray("\x10\x00\x00\x00garbage", 11));
    writeFile(animations("2.rar"), "movie");
    addTemplate("3.rar", TemplateText{});

    ASSERT_EQ(LoadTemplateLibrary(project, notifier), LibraryLoadOutcome::Loaded);
    EXPECT_EQ(notifier.messages, QStringList{DamagedPackageMessage(parameters("2.rar"))});
    EXPECT_TRUE(notifier.messages.first().startsWith(QStringLiteral("模板文件已损坏：")));
    // The row count drops to 2, so from here on a row index and a template number can differ: row
    // 1 holds template 2.
    ASSERT_EQ(project.TemplateTable.rowCount(), 2);
    // Each template keeps its own position number and its own movie.
    EXPECT_EQ(project.TemplateTable.cell(1, TemplateCol::Number), QStringLiteral("2"));
    EXPECT_EQ(project.TemplateTable.cell(1, TemplateCol::Location), animations("3.rar"));
}

// An empty program folder is a normal case: the load succeeds with empty tables and no message.
TEST_F(TemplateLibraryTest, NoPackagesGiveEmptyTables)
{
    ASSERT_EQ(LoadTemplateLibrary(project, notifier), LibraryLoadOutcome::Loaded);
    EXPECT_TRUE(project.TemplateTable.isEmpty());
    EXPECT_TRUE(project.library.ListBox_saomiaomobanwenjian.isEmpty());
    EXPECT_TRUE(project.library.LandscapeTemplateList.isEmpty());
    EXPECT_TRUE(notifier.messages.isEmpty());
}

}  // namespace
}  // namespace album
