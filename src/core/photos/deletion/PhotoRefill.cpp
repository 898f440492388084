/*
 * Puts a replacement photo into a deleted photo's slot and then brings the photo table into line.
 * RefillPhoto renders first and touches the table only afterwards, so a PictureError leaves the
 * rows as they were. The face results in project.faces are shared between refills, and a file
 * already searched is not searched again.
 */
#include "core/photos/deletion/PhotoRefill.h"

#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/templates/TemplateFolderCompaction.h"
#include "core/project/Project.h"

#include "core/image/BmpFile.h"
#include "core/image/PhotoReader.h"
#include "core/image/JpegWriter.h"
#include "core/image/PhotoFitting.h"
#include "core/image/PictureError.h"
#include "core/image/RenderingCanvas.h"
#include "core/image/faces/FaceFinder.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/SlotPicture.h"

#include <QFileInfo>
#include <QImage>

namespace album {

QString RefillModeText(RefillMode mode)
{
    switch (mode) {
    case RefillMode::RandomExisting:
        return QStringLiteral("suiji_xuanze_xinxiangpian");
    case RefillMode::ChosenExisting:
        return QStringLiteral("xuanze_xinxiangpian");
    case RefillMode::NewFile:
        // NewFile leaves the switch and takes the final return, which also serves values outside
        // the enum.
        break;
    }
    return QStringLiteral("tianjia_xinxiangpian");
}

// RefillPhoto does not call this, so the caller has to check the orientation beforehand. The text
// names the orientation that was wanted: a 4000 × 3000 photo offered for "shu_zhao" is told it is
// not a 竖照片.
QString RefillOrientationRefusal(const QString &deletedOrientation, int width, int height)
{
    const bool landscape = width >= height;
    const QString newOrientation = landscape ? QStringLiteral("heng_zhao") : QStringLiteral("shu_zhao");
    if (newOrientation == deletedOrientation)
        return QString();
    return QStringLiteral("添加的新相片不是") + (landscape ? QStringLiteral("竖照片") : QStringLiteral("横照片"))
           + QStringLiteral(",请重新添加！");
}

namespace {

QString unreadablePhotoMessage(const QString &file) { return QStringLiteral("无法读取相片文件：") + file; }

// Renders `file` (displayed size `size`) as the slot picture described by the
// photo row `row`; the picture goes to `target` as a JPEG of quality 90. A
// slot without a size fits the photo inside 1920 × 1080 whatever the crop
// settings. Throws PictureError when the photo cannot be read or the picture
// cannot be written; the old slot picture then stays.
void renderSlotPicture(Project &project, const QStringList &row, const QString &file, QSize size,
                       const QString &target)
{
    const FitSettings fitInside{LandscapeFit::TemplateDefault, PortraitFit::TemplateDefault};
    const SlotLayout layout = LayoutPhotoForSlot(
        size, QSize(SlotSide(row[PhotoCol::SlotWidth]), SlotSide(row[PhotoCol::SlotHeight])), fitInside);
    // The layout comes first because its drawn size tells the decoder what will be needed.
    const DecodedPhoto photo(file, {layout.drawn});
    // Faces must be known before the canvas is rendered, since they influence which part is shown.
    // When the finder is not ready nothing is recorded, and rendering goes on with whatever
    // faces.of returns.
    if (!project.faces.searched(file)) {
        const FaceFinder finder;
        if (finder.ready())
            project.faces.set(file, finder.find(photo.picture(), size));
    }
    const QImage canvas = RenderSlotCanvas(photo, layout, size, project.faces.of(file));
    // The capture is kept as the scratch picture of photo replacement.
    const QString scratch = project.paths().instancesRoot() + QStringLiteral("t_p_1.bmp");
    EnsureFolder(project.paths().instancesRoot());
    // The JPEG is made from this scratch file, so it has to be written before SaveAsJpeg runs.
    // Each refill uses the same scratch name.
    WriteBmp(canvas, scratch);
    EnsureFolder(QFileInfo(target).path());
    SaveAsJpeg(scratch, target);
}

}  // namespace

bool RefillPhoto(Project &project, int deletedRow, RefillMode mode, const QString &replacement, Notifier &notifier)
{
    Table &photos = project.PhotoTable;
    if (deletedRow < 0 || deletedRow >= photos.rowCount()) {
        notifier.MessageBox(QStringLiteral("要删除的相片不存在。"));
        return false;
    }
    // A copy, because the cells are still needed for the target path and the new row while the
    // table changes.
    const QStringList deleted = photos.row(deletedRow);

    QSize size;
    // The exception is swallowed on purpose: size then stays empty, and the check below reports an
    // unreadable photo and an empty size in the same way.
    try {
        size = ReadPhotoInfo(replacement).displayedSize();
    } catch (const PictureError &) {
    }
    if (size.isEmpty()) {
        notifier.MessageBox(unreadablePhotoMessage(replacement));
        return false;
    }

    // Without a PhotoCopyBase the folder name is "tp_wjj_" plus the row's InstanceFolder cell, so
    // a cell of "3" leads to "tp_wjj_3/" under the instances root.
    const QString base = project.library.PhotoCopyBase.isEmpty()
                             ? project.paths().instancesRoot() + QStringLiteral("tp_wjj_")
                             : project.library.PhotoCopyBase;
    const QString target = base + deleted[PhotoCol::InstanceFolder] + QLatin1Char('/')
                           + deleted[PhotoCol::SlotPicture] + project.settings.Edit_kuozhanming_3;
    try {
        renderSlotPicture(project, deleted, replacement, size, target);
    } catch (const PictureError &) {
        notifier.MessageBox(unreadablePhotoMessage(replacement));
        return false;
    }

    if (mode == RefillMode::NewFile) {
        const QFileInfo info(replacement);
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // These six cells describe the new file, and the rest is copied from the deleted row
        // starting at Orientation. That column must directly follow them or the cells shift. The
        // orientation is therefore inherited, not worked out from the new size.
        QStringList row{QString::number(photos.rowCount() + 1), replacement, name.left(std::max<qsizetype>(0, name.size() - 4)),
                        dot >= 0 ? name.mid(dot) : QString(), QString::number(size.width()),
                        QString::number(size.height())};
        row += deleted.mid(PhotoCol::Orientation);
        photos.appendRow(row);
    }
    // Appending came first and went to the end, so deletedRow still points at the old photo here.
    // The other modes add no row, and the table becomes one shorter.
    photos.removeRow(deletedRow);
    CompactTemplateFolders(project);
    // A row appended to a table of 10 was numbered 11, but only 10 rows remain after the removal,
    // so the numbers are set again last.
    photos.renumber();
    return true;
}

}  // namespace album
