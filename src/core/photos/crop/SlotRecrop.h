#pragma once

#include <QRect>

namespace album {

class Notifier;
class Project;

// Renders the photo of PhotoTable row `row` into its slot picture again,
// from the part `cropInPhoto` (displayed pixels) instead of the normal
// fitting. The slot's layout stays: the canvas keeps its size and the chosen
// part, clamped to the photo and trimmed to the drawn area's proportions
// about its centre, is scaled to cover the drawn area. Refused with a
// message, leaving the slot picture as it was: a part smaller than
// kMinimumCropSide in either direction, a photo that cannot be read, a slot
// picture that cannot be written (the file is replaced only once the new one
// is complete). Returns whether the slot picture was written. Throws
// std::out_of_range for a row that does not exist.
bool RecropSlotPicture(Project &project, int row, QRect cropInPhoto, Notifier &notifier);

}  // namespace album
