/*
 * Puts on disk and into the project tables the state a production starts from, so a test can run
 * one without importing photos. The constructor links the installed templates into the fixture's
 * folder and then loads the library; that order matters, as the load reads the folder and
 * addInstances picks from the loaded TemplateTable. addInstances appends photo rows, has the
 * movies unpacked for them and then paints a slot picture into each new instance folder. The frame
 * counts it sums on the way are what tests compare album lengths with.
 */
#include "ProductionAlbum.h"

#include "MediaProbe.h"

#include "core/image/JpegWriter.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/templates/BarList.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/templates/TemplateLibraryLoader.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace album::test {

// dir is declared before project in the class, so its path exists when project is built from it.
// The checks are EXPECT because gtest's ASSERT macros return from the function, which a
// constructor does not allow.
ProductionAlbum::ProductionAlbum(Edition edition) : project(edition, dir.path())
{
    QString error;
    EXPECT_TRUE(LinkInstalledTemplates(builtProgramFolder(), dir.path(), &error)) << error.toStdString();
    EXPECT_EQ(LoadTemplateLibrary(project, notifier), LibraryLoadOutcome::Loaded);
    EXPECT_GT(project.TemplateTable.rowCount(), 0);
}

void ProductionAlbum::addInstances(int count, int firstTemplate)
{
    const Table &templates = project.TemplateTable;
    QList<int> singles;
    // Only one-photo "|heng|" templates qualify, because the loop below writes a single photo row
    // per instance.
    for (int t = 0; t < templates.rowCount(); ++t) {
        if (templates.cell(t, TemplateCol::PhotoCount) == QLatin1String("1")
            && templates.cell(t, TemplateCol::Orientations) == QLatin1String("|heng|"))
            singles << t;
    }
    ASSERT_FALSE(singles.isEmpty());
    // Numbering goes on from the stored sum, so a second call after two instances makes 3, 4 and
    // so on.
    int instance = project.settings.Edit_mobanleijia_sum.toInt();
    const int firstRow = project.PhotoTable.rowCount();
    for (int i = 0; i < count; ++i) {
        // firstTemplate counts within singles and must not be negative. With 5 singles and
        // firstTemplate 4, the instances take entries 4, 0, 1.
        const int t = singles[(firstTemplate + i) % singles.size()];
        ++instance;
        QStringList row;
        // The cells are positional and must follow the PhotoCol order. A template without widths
        // or heights leaves the slot size empty, which the painting loop handles.
        row << QString::number(project.PhotoTable.rowCount() + 1) << QStringLiteral("/photos/p%1.jpg").arg(instance)
            << QStringLiteral("p%1").arg(instance) << QStringLiteral(".jpg") << QStringLiteral("4000")
            << QStringLiteral("3000") << QStringLiteral("heng_zhao") << QString::number(instance)
            << templates.cell(t, TemplateCol::Number) << QStringLiteral("picture_1")
            << templates.cell(t, TemplateCol::PhotoCount) << QStringLiteral("picture_1")
            << templates.cell(t, TemplateCol::Location)
            << SplitBarList(templates.cell(t, TemplateCol::Widths)).value(0)
            << SplitBarList(templates.cell(t, TemplateCol::Heights)).value(0)
            << templates.cell(t, TemplateCol::Widths) << templates.cell(t, TemplateCol::Heights)
            << templates.cell(t, TemplateCol::Orientations) << templates.cell(t, TemplateCol::PictureNames)
            << templates.cell(t, TemplateCol::Frames) << QStringLiteral("jiancai_no") << QStringLiteral("jiancai_no");
        project.PhotoTable.appendRow(row);
        m_instanceFrames += templates.cell(t, TemplateCol::Frames).toInt();
    }
    project.settings.Edit_mobanleijia_sum = QString::number(instance);
    const UnpackReport report = UnpackTemplateAnimations(project);
    // On a later call the report must count just the instances added now, not the earlier ones.
    ASSERT_EQ(report.unwrapped, count);
    // One closing movie serves the whole project, so later calls skip it.
    if (!QFile::exists(ClosingMoviePath(project))) {
        QStringList notices;
        ASSERT_TRUE(UnpackClosingTemplate(project, notices));
    }
    for (int r = firstRow; r < project.PhotoTable.rowCount(); ++r) {
        const int n = project.PhotoTable.cell(r, PhotoCol::InstanceFolder).toInt();
        int w = project.PhotoTable.cell(r, PhotoCol::SlotWidth).toInt();
        int h = project.PhotoTable.cell(r, PhotoCol::SlotHeight).toInt();
        // toInt() gives 0 for an empty or non-numeric size.
        if (w <= 0 || h <= 0) {
            w = 1620;
            h = 1080;
        }
        QImage slot(w, h, QImage::Format_RGB32);
        // Hues of neighbouring instances lie 67 degrees apart: instance 1 gets 67, 2 gets 134, 6
        // wraps to 42.
        slot.fill(QColor::fromHsv((n * 67) % 360, 200, 230));
        WriteJpeg(slot, project.paths().instanceFolder(n) + QStringLiteral("picture_1") + project.settings.Edit_kuozhanming_3,
                  90);
        project.PhotoTable.setCell(r, PhotoCol::ThumbnailDone, QStringLiteral("jiancai_yes"));
        project.PhotoTable.setCell(r, PhotoCol::SlotPictureDone, QStringLiteral("jiancai_yes"));
    }
}

void writeSong(const QString &path, double seconds) { writeToneWav(path, seconds, 48000); }

}  // namespace album::test
