#pragma once

#include "core/render/player/DetailPictures.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace album {

class Project;

// How many times larger than the templates' 1920 x 1080 an album frame of
// `frame` is (the smaller of the two factors); 1 for frames up to 1920 x 1080.
double SlotDetailScale(QSize frame);

// For an album larger than 1920 x 1080 (2560 x 1440, 3840 x 2160): the slot
// pictures of the photos, rendered anew from the original photos at `scale`
// into `folder` (emptied first), so that the templates show the photos with
// the album's detail instead of stretching their 1920 x 1080 slot pictures.
// A slot picture that is no longer the one the import made of its photo (a
// crop chosen by hand, a photo put in its place) keeps being shown as it is.
// Photos that cannot be read are named in `problems` and keep their slot
// pictures. Returns the larger versions by slot picture file; none at scale 1.
DetailPictures PrepareLargeSlotPictures(const Project &project, double scale, const QString &folder,
                                        QStringList *problems = nullptr);

}  // namespace album
