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

}  // namespace album
