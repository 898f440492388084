/*
 * Turns a photo-table row into the slot picture file of its photo. The row's cells and the crop
 * settings give a layout, the faces found in the photo choose which part of the drawing the canvas
 * shows, and the result is encoded as a JPEG. A picture cut round faces has the SHA-1 of its bytes
 * recorded in project.faces, and SlotPictureFaces later hashes the files on disk to tell which
 * still hold that cut. IsImportedSlotPicture instead renders the picture again and compares the
 * bytes.
 */
#include "core/photos/pictures/SlotPicture.h"

#include "core/image/CropWindow.h"
#include "core/image/JpegWriter.h"
#include "core/image/ReplaceFile.h"
#include "core/image/RenderingCanvas.h"
#include "core/photos/pictures/DecodedPhoto.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/FolderOps.h"
#include "core/project/Project.h"
#include "core/render/player/DetailPictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace album {

namespace {

// Largest slot picture file read to learn whether it is still as cut.
constexpr qint64 kMaxSlotPictureBytes = 64LL * 1024 * 1024;

}  // namespace

// Each setting is matched against one whole stored text, so another value, an empty one included,
// means FullScreen for landscape photos and Enlarge for portrait ones.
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
    // toInt gives 0 for a cell that is not a number, so a row without a photo size reaches the
    // layout as a zero size.
    const QSize photo(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
    const QSize slot(SlotSide(row[PhotoCol::SlotWidth]), SlotSide(row[PhotoCol::SlotHeight]));
    return LayoutPhotoForSlot(photo, slot, CropSettings(settings));
}

QString SlotPicturePath(const Project &project, const QStringList &row)
{
    const QString base = project.library.PhotoCopyBase.isEmpty()
                             ? project.paths().instancesRoot() + QStringLiteral("tp_wjj_")
                             : project.library.PhotoCopyBase;
    // The base runs straight into the instance cell with no slash between them: base tp_wjj_,
    // instance 3 and picture_2 give tp_wjj_3/picture_2 plus the extension.
    return base + row[PhotoCol::InstanceFolder] + QLatin1Char('/') + row[PhotoCol::SlotPicture]
           + project.settings.Edit_kuozhanming_3;
}

ImportPictureSizes ImportPictureSizesOfRow(const Project &project, const QStringList &row)
{
    const QSize size(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
    const SlotLayout slot = SlotLayoutOfRow(row, project.settings);
    // The slot entry is the drawn size rather than the canvas, since the part shown is cut from
    // the photo at its drawn size.
    return {FitIntoBox(size, GridThumbnailBox(project)), slot.drawn};
}

DecodedPhoto DecodePhotoForImport(const Project &project, const QStringList &row)
{
    const ImportPictureSizes sizes = ImportPictureSizesOfRow(project, row);
    return DecodedPhoto(row[PhotoCol::Location], {sizes.thumbnail, sizes.slot});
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
    // The faces stay unscaled because they are in photo pixels, not drawn ones. At scale 1.5 a 400
    // x 300 canvas with a 400 x 600 drawing becomes 600 x 450 with 600 x 900.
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
    const QList<QRect> faces = FacesOfRow(project, row);
    const QImage canvas = SlotPictureAtScale(row, project.settings, photo, 1.0, faces);
    const QString target = SlotPicturePath(project, row);
    EnsureFolder(QFileInfo(target).path());
    const QByteArray bytes = EncodeJpeg(canvas, kSlotPictureJpegQuality);
    ReplaceFileContents(target, bytes);
    // The digest is taken from the very bytes written, so SlotPictureFaces can find it again by
    // hashing the file.
    if (!faces.isEmpty())
        project.faces.markCutRoundFaces(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
}

QHash<QString, QList<QRect>> SlotPictureFaces(const Project &project)
{
    QHash<QString, QList<QRect>> pictures;
    if (project.faces.isEmpty())
        return pictures;
    for (const QStringList &row : project.PhotoTable.rows()) {
        const QList<QRect> faces = FacesOfRow(project, row);
        if (faces.isEmpty() || !HasSlotPicture(row))
            continue;
        const QString path = SlotPicturePath(project, row);
        QFile file(path);
        // The size is checked before readAll so that an oversized file is not loaded into memory.
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSlotPictureBytes)
            continue;
        // Bytes without a recorded digest are another picture, which the face positions computed
        // below would not fit.
        if (!project.faces.cutRoundFaces(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)))
            continue;
        try {
            const QSize photo(row[PhotoCol::Width].toInt(), row[PhotoCol::Height].toInt());
            pictures.insert(detailPictureKey(path), FacesOnCanvas(SlotLayoutOfRow(row, project.settings), photo, faces));
        } catch (const std::invalid_argument &) {
            // A row without a photo size has no picture to cut.
        }
    }
    return pictures;
}

bool IsImportedSlotPicture(const Project &project, const QStringList &row, const QByteArray &written)
{
    // Decoding for both import sizes matters: a decode for the slot alone could pick a smaller
    // JPEG scale, and the resampled bytes would then differ from the import's.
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
