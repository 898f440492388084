#pragma once

#include "core/image/PhotoFitting.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

namespace album {

class Project;
struct ProjectSettings;
class DecodedPhoto;

// The crop settings of photos whose slot has no size.
FitSettings CropSettings(const ProjectSettings &settings);

// Canvas and drawn size of the slot picture of a photo-table row (its width,
// height and slot size columns). Throws std::invalid_argument for a row
// without a photo size.
SlotLayout SlotLayoutOfRow(const QStringList &row, const ProjectSettings &settings);

// The faces found in the photo of a photo-table row (in the pixels of its
// recorded width and height); none when it was not searched.
QList<QRect> FacesOfRow(const Project &project, const QStringList &row);

// A slot picture's canvas: the photo (of `photoSize` pixels upright) drawn at
// `layout.drawn`, of which the canvas shows the part that keeps `faces`
// (ShownPartOfDrawn): the top-left part when there are none.
QImage RenderSlotCanvas(const DecodedPhoto &photo, const SlotLayout &layout, QSize photoSize,
                        const QList<QRect> &faces);

// Whether a photo-table row has a slot picture: it is placed in a template
// instance and a slot.
bool HasSlotPicture(const QStringList &row);

// The slot picture file of a photo-table row: the photo copy base + instance
// + "/" + picture name + the slot picture extension.
QString SlotPicturePath(const Project &project, const QStringList &row);

// The two pictures the import makes of the photo of a photo-table row, in
// displayed pixels. Throws std::invalid_argument for a row without a photo
// size.
struct ImportPictureSizes {
    QSize thumbnail;  // its grid thumbnail
    QSize slot;       // its slot picture's drawn size
};
ImportPictureSizes ImportPictureSizesOfRow(const Project &project, const QStringList &row);

// The photo of a photo-table row decoded once for both pictures the import
// makes of it, its grid thumbnail and its slot picture: at the scale the
// larger of the two needs. Throws PictureError when the photo cannot be
// decoded, std::invalid_argument for a row without a photo size.
DecodedPhoto DecodePhotoForImport(const Project &project, const QStringList &row);

// The slot picture of a photo-table row drawn `scale` times larger than the
// slot picture file (canvas and drawn size scaled, rounded to whole pixels):
// what an album larger than the templates' 1920 x 1080 shows of the photo.
// At scale 1 it is exactly the picture WriteSlotPicture writes. `photo`
// must be decoded at least at the scaled drawn size to carry the detail;
// `faces` are the photo's (FacesOfRow).
QImage SlotPictureAtScale(const QStringList &row, const ProjectSettings &settings, const DecodedPhoto &photo,
                          double scale, const QList<QRect> &faces);

// The faces in the slot pictures of the photo table, by detailPictureKey of
// the slot picture file, in the picture's pixels: for every slot picture that
// still is the one the import (or a template change) cut round its photo's
// faces. A template's "cover" asset keeps them when it cuts the picture.
QHash<QString, QList<QRect>> SlotPictureFaces(const Project &project);

// Whether `written` (a slot picture file's bytes) still is exactly what the
// import writes for the row: the same decode, the same rendering, the same
// JPEG bytes. A crop chosen by hand or a photo put in the slot's place makes
// it another picture. Throws as DecodePhotoForImport does.
bool IsImportedSlotPicture(const Project &project, const QStringList &row, const QByteArray &written);

// Renders the photo of a photo-table row into its slot and writes the slot
// picture (JPEG, quality 90). Throws PictureError when it cannot be written.
void WriteSlotPicture(Project &project, const QStringList &row, const DecodedPhoto &photo);

}  // namespace album
