#pragma once

#include <QString>

namespace album {

class Project;
class Notifier;

// Where the replacement photo of a refill comes from.
enum class RefillMode {
    RandomExisting,  // "suiji_xuanze_xinxiangpian"
    ChosenExisting,  // "xuanze_xinxiangpian"
    NewFile,         // "tianjia_xinxiangpian"
};

// The mode's setting text.
QString RefillModeText(RefillMode mode);

// The refusal shown when a new photo's orientation differs from the deleted
// photo's ("heng_zhao"/"shu_zhao"); empty when they agree. Square photos
// count as landscape.
QString RefillOrientationRefusal(const QString &deletedOrientation, int width, int height);

// Renders `replacement` into the slot of photo-table row `deletedRow`, then
// removes that row and renumbers the instances and rows. In NewFile mode the
// replacement joins the photo table as a new row in the deleted photo's
// place in the instance. Returns false, with a notice, when the row does not
// exist or the photo cannot be read or the slot picture cannot be written;
// the project is then unchanged.
bool RefillPhoto(Project &project, int deletedRow, RefillMode mode, const QString &replacement, Notifier &notifier);

}  // namespace album
