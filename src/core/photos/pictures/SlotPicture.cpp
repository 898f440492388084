#include "core/photos/pictures/SlotPicture.h"

#include "core/image/CropWindow.h"
#include "core/image/JpegWriter.h"
#include "core/image/RenderingCanvas.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/FolderOps.h"
#include "core/project/Project.h"

#include <QFileInfo>

namespace album {

FitSettings CropSettings(const ProjectSettings &settings)
{
    FitSettings fit;
    fit.landscape = settings.LandscapeCropSetting == QStringLiteral("横照片剪裁成模板特效默认效果")
                        ? LandscapeFit::TemplateDefault
                        : LandscapeFit::FullScreen;
    fit.portrait = settings.PortraitCropSetting == QStringLiteral("竖照片使用模板特效默认效果")
                       ? PortraitFit::TemplateDefault
                       : PortraitFit::Enlarge;
    return fit;
}

SlotLayout SlotLayoutOfRow(const QStringList &row, const ProjectSettings &settings)
{
    const QSize photo(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
    const QSize slot(SlotSide(row[PhotoCol::SlotWidth]), SlotSide(row[PhotoCol::SlotHeight]));
    return LayoutPhotoForSlot(photo, slot, CropSettings(settings));
}

QString SlotPicturePath(const Project &project, const QStringList &row)
{
    const QString base = project.library.PhotoCopyBase.isEmpty()
                             ? project.paths().instancesRoot() + QStringLiteral("tp_wjj_")
                             : project.library.PhotoCopyBase;
    return base + row[PhotoCol::InstanceFolder] + QLatin1Char('/') + row[PhotoCol::SlotPicture]
           + project.settings.Edit_kuozhanming_3;
}

DecodedPhoto DecodePhotoForImport(const Project &project, const QStringList &row)
{
    const QSize size(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
    const QSize thumbnail = FitIntoBox(size, GridThumbnailBox(project));
    const SlotLayout slot = SlotLayoutOfRow(row, project.settings);
    return DecodedPhoto(row[PhotoCol::Location], {thumbnail, slot.drawn});
}

QList<QRect> FacesOfRow(const Project &project, const QStringList &row)
{
    return project.faces.of(row[PhotoCol::Location]);
}

QImage RenderSlotCanvas(const DecodedPhoto &photo, const SlotLayout &layout, QSize photoSize,
                        const QList<QRect> &faces)
{
    const QRect shown = ShownPartOfDrawn(layout, photoSize, faces);
    return RenderOnCanvas(photo.renderPart(layout.drawn, shown), layout.canvas, shown.size());
}

QImage SlotPictureAtScale(const QStringList &row, const ProjectSettings &settings, const DecodedPhoto &photo,
                          double scale, const QList<QRect> &faces)
{
    const SlotLayout layout = SlotLayoutOfRow(row, settings);
    const SlotLayout scaled{ScaleSize(layout.canvas, scale), ScaleSize(layout.drawn, scale)};
    const QSize photoSize(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
    return RenderSlotCanvas(photo, scaled, photoSize, faces);
}

void WriteSlotPicture(Project &project, const QStringList &row, const DecodedPhoto &photo)
{
    if (SlotSide(row[PhotoCol::SlotWidth]) == 0 || SlotSide(row[PhotoCol::SlotHeight]) == 0) {
        // The target box of photos without a slot size.
        project.settings.Edit_Width = QString::number(kFreeSlotBox.width());
        project.settings.Edit_height = QString::number(kFreeSlotBox.height());
    }
    const QImage canvas = SlotPictureAtScale(row, project.settings, photo, 1.0, FacesOfRow(project, row));
    const QString target = SlotPicturePath(project, row);
    EnsureFolder(QFileInfo(target).path());
    WriteJpeg(canvas, target, kSlotPictureJpegQuality);
}

bool IsImportedSlotPicture(const Project &project, const QStringList &row, const QByteArray &written)
{
    const DecodedPhoto photo = DecodePhotoForImport(project, row);
    return EncodeJpeg(SlotPictureAtScale(row, project.settings, photo, 1.0, FacesOfRow(project, row)),
                      kSlotPictureJpegQuality)
           == written;
}

bool HasSlotPicture(const QStringList &row)
{
    return !row[PhotoCol::InstanceFolder].isEmpty() && !row[PhotoCol::SlotPicture].isEmpty();
}

}  // namespace album
