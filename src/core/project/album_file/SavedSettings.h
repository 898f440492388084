#pragma once

#include "core/project/ProjectSettings.h"

#include <QJsonObject>

namespace album {

// The album's choices among the settings, as a project file keeps them:
// each under its setting name. The working-file extensions, the canvas, the
// photo grid's cell size and the instance counter are no choices of the
// user's and stay out.
QJsonObject SavedSettings(const ProjectSettings &settings);

// Takes the choices of `saved` into `settings`: every known name with a
// short text value; anything else in `saved` is passed over.
void RestoreSettings(ProjectSettings &settings, const QJsonObject &saved);

// The last album made, as a project file keeps it: "type", "size" ("WxH")
// and "folder" (absolute).
QJsonObject SavedOutput(const ProjectSettings &settings);
// Takes the last album's size and folder of `saved` into `settings`; a size
// that is no "WxH" or a folder that is no absolute path is passed over. The
// type is the settings' own choice and comes with them.
void RestoreOutput(ProjectSettings &settings, const QJsonObject &saved);

}  // namespace album
