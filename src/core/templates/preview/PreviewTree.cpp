/*
 * Lays out, fills and clears a private folder tree from which one template instance can be played.
 * The PreviewTree constructor only computes paths; BuildPreviewTree makes the folders and puts the
 * movies and reduced pictures in them, and the hand-over writers replace a single picture in that
 * tree. BuildPreviewTree reports a missing or unreadable source as a message, while the hand-over
 * writers let PictureError reach their caller.
 */
#include "core/templates/preview/PreviewTree.h"

#include "core/image/JpegInfo.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/image/ShellThumbnail.h"
#include "core/platform/FolderOps.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/project/Project.h"

#include <QFile>

#include <algorithm>

namespace album {

namespace {

QString number(int n) { return QString::number(n); }

}  // namespace

PreviewTree::PreviewTree(const Project &project, int instance_) : instance(instance_)
{
    const WorkingPaths &paths = project.paths();
    const QString pictureExt = project.settings.Edit_kuozhanming_3;
    root = paths.previewTree();
    handOverFolder = root + QStringLiteral("pic/");
    // The extension comes from the project settings, whereas slotPicture() always ends in ".rar".
    handOverPicture = handOverFolder + QStringLiteral("picture_0") + pictureExt;
    moviesFolder = root + paths.editionName(QStringLiteral("tp_wjj")) + QLatin1Char('/');
    closingFolder = moviesFolder + QStringLiteral("wj_yl_xg_zuihou/");
    closingMovie = closingFolder + QStringLiteral("wj_yl_xg_zuihou.rar");
    instanceFolder = moviesFolder + QStringLiteral("wj_yl_xg") + number(instance) + QLatin1Char('/');
    instanceMovie = instanceFolder + QStringLiteral("wj_yl_xg_") + number(instance) + QStringLiteral(".rar");
}

QString PreviewTree::slotPicture(int k) const
{
    return instanceFolder + QStringLiteral("picture_") + number(k) + QStringLiteral(".rar");
}

QString AlbumSlotPicture(const Project &project, int instance, int k)
{
    return project.paths().instanceFolder(instance) + QStringLiteral("picture_") + number(k)
           + project.settings.Edit_kuozhanming_3;
}

QSize ReducedSlotSize(QSize slot)
{
    // Multiplying in 64 bits before dividing avoids int overflow and keeps precision. A 1000 × 700
    // slot gives 416 × 291; a 2 × 2 slot would give 0 × 0 and is raised to 1 × 1.
    const qint64 w = qint64(slot.width()) * kPreviewPictureSize.width() / 1920;
    const qint64 h = qint64(slot.height()) * kPreviewPictureSize.height() / 1080;
    return QSize(int(std::max<qint64>(1, w)), int(std::max<qint64>(1, h)));
}

QString BuildPreviewTree(const Project &project, const PreviewTree &tree, int photoCount)
{
    // Wiping comes first because QFile::copy refuses to overwrite, so a movie left from an earlier
    // build would make the copy fail.
    WipeFolder(tree.root);
    for (const QString &folder : {tree.handOverFolder, tree.closingFolder, tree.instanceFolder})
        EnsureFolder(folder);

    const std::pair<QString, QString> movies[] = {
        {ClosingMoviePath(project), tree.closingMovie},
        {InstanceMoviePath(project, tree.instance), tree.instanceMovie},
    };
    for (const auto &[source, copy] : movies) {
        if (!QFile::copy(source, copy))
            return QStringLiteral("找不到模板文件，预览已关闭：") + source;
    }

    // Slot numbers start at 1; picture_0 is the hand-over picture. The first unreadable picture
    // ends the build and leaves what was already written in place.
    for (int k = 1; k <= photoCount; ++k) {
        const QString source = AlbumSlotPicture(project, tree.instance, k);
        try {
            const QSize reduced = ReducedSlotSize(ReadJpegInfo(source).displayedSize());
            WriteJpeg(ShellThumbnail(source, reduced.width(), reduced.height()), tree.slotPicture(k),
                      kSlotPictureJpegQuality);
        } catch (const PictureError &error) {
            return QStringLiteral("模板图片无法读取，预览已关闭：") + error.path();
        }
    }
    return {};
}

void WriteBlankHandOver(const PreviewTree &tree)
{
    QImage blank(kPreviewBlankHandOverSize, QImage::Format_RGB888);
    blank.fill(Qt::black);
    // The session wipes this folder before each start, so it has to be made again here.
    EnsureFolder(tree.handOverFolder);
    WriteJpeg(blank, tree.handOverPicture, kSlotPictureJpegQuality);
}

void WriteHandOver(const PreviewTree &tree, const QImage &lastFrame)
{
    EnsureFolder(tree.handOverFolder);
    WriteJpeg(lastFrame, tree.handOverPicture, kSlotPictureJpegQuality);
}

// Starts from previewRoot() rather than a tree's root, so no PreviewTree is needed.
void RemovePreviewTree(const Project &project) { WipeFolder(project.paths().previewRoot()); }

}  // namespace album
