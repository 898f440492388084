/*
 * Derives the paths of a production's working files once, from the project's folders and its file
 * extension settings, and deletes the temporary ones when asked.
 */
#include "core/production/ProductionFiles.h"

#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFile>

namespace album {

ProductionFiles::ProductionFiles(const Project &project)
{
    const WorkingPaths &paths = project.paths();
    const ProjectSettings &s = project.settings;
    frameFile = paths.frameFolder() + QStringLiteral("tp_load_1") + s.Edit_kuozhanming_7;
    handOverBmp = paths.frameFolder() + QStringLiteral("tp_load_1_2_1") + s.Edit_kuozhanming_7;
    handOverJpeg = paths.frameFolder() + QStringLiteral("tp_load_1_2_1") + s.Edit_kuozhanming_5;
    handOverPicture = paths.handOverFolder() + QStringLiteral("picture_0") + s.Edit_kuozhanming_2;
    handOverStartJpeg = paths.handOverFolder() + QStringLiteral("picture_0") + s.Edit_kuozhanming_5;
    closingMovie = ClosingMoviePath(project);
    largeSlotFolder = paths.frameFolder() + QStringLiteral("large_slots");
}

void ProductionFiles::removeWorkFiles() const
{
    // The start JPEG and the closing movie are not in this list and stay. A missing file only
    // makes QFile::remove() return false.
    for (const QString &path : {frameFile, handOverBmp, handOverJpeg, handOverPicture})
        QFile::remove(path);
    // Deletes whatever the folder holds, so largeSlotFolder must stay a folder of its own.
    QDir(largeSlotFolder).removeRecursively();
}

}  // namespace album
