#pragma once

#include "core/image/PhotoFitting.h"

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

// The slot picture file of a photo-table row: the photo copy base + instance
// + "/" + picture name + the slot picture extension.
QString SlotPicturePath(const Project &project, const QStringList &row);

// Renders the photo of a photo-table row into its slot and writes the slot
// picture (JPEG, quality 90). Throws PictureError when it cannot be written.
void WriteSlotPicture(Project &project, const QStringList &row, const DecodedPhoto &photo);

}  // namespace album
