#pragma once

#include <QString>

namespace album {
class Project;
}

// The plan of an album, tab-separated with the tables' own column captions:
// the photo table after import (photo, orientation, size, instance, template
// number, slot, slot size, then the part of the photo its slot picture shows
// and the faces found, as x,y,w,h in the upright photo's pixels), an empty
// line, then the template play list.
// Paths inside the working program folder are written relative to it.
QString PlanReport(const album::Project &project);
