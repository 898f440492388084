/*
 * Swaps two photos in the album order and brings instance folders and thumbnails in line with it.
 * The table rows are swapped first, since the new order decides the new file numbers, and the rows
 * are renumbered last. Files pass through staged names, so no rename meets a file that still holds
 * its target number.
 */
#include "core/photos/grid/PhotoExchange.h"

#include "core/photos/pictures/GridThumbnail.h"
#include "core/templates/TemplateFolderCompaction.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

#include <QFile>

namespace album {

namespace {

void swapRows(Table &table, int a, int b)
{
    // The photo list may be shorter than the photo table; its rows are then left as they are.
    if (a >= table.rowCount() || b >= table.rowCount())
        return;
    const QStringList first = table.row(a);
    const QStringList second = table.row(b);
    for (int column = 0; column < table.columnCount(); ++column) {
        table.setCell(a, column, second[column]);
        table.setCell(b, column, first[column]);
    }
}

// Where thumbnail `n` waits while the thumbnails are renumbered.
QString stagedThumbnail(const Project &project, const QString &n)
{
    return project.paths().photoThumbnails() + n + QStringLiteral("_tp_slt_1_") + n
           + project.settings.Edit_kuozhanming_7;
}

void renumberThumbnails(const Project &project)
{
    const Table &photos = project.PhotoTable;
    for (int m = 1; m <= photos.rowCount(); ++m) {
        const QString from = GridThumbnailPath(project, m);
        if (QFile::exists(from))
            QFile::rename(from, stagedThumbnail(project, QString::number(m)));
    }
    // Every row still carries its photo's old number.
    for (int p = 0; p < photos.rowCount(); ++p) {
        // After swapping rows 0 and 2 of three, the Number cells read 3, 2, 1, so staged thumbnail
        // 3 becomes thumbnail 1.
        const QString from = stagedThumbnail(project, photos.cell(p, PhotoCol::Number));
        if (QFile::exists(from))
            QFile::rename(from, GridThumbnailPath(project, p + 1));
    }
}

}  // namespace

bool ExchangePhotos(Project &project, int a, int b)
{
    Table &photos = project.PhotoTable;
    if (a == b || a < 0 || b < 0 || a >= photos.rowCount() || b >= photos.rowCount())
        return false;
    swapRows(photos, a, b);
    swapRows(project.PhotoList, a, b);

    const int counter = TemplateInstanceCount(project.settings);
    for (int n = 1; n <= counter; ++n)
        StageInstanceFolder(project.paths(), QString::number(n));
    RenumberStagedInstances(project);

    renumberThumbnails(project);
    // Must follow renumberThumbnails, which finds each staged file by the old number in the row.
    photos.renumber();
    project.PhotoList.renumber();
    return true;
}

}  // namespace album
