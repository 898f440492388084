#pragma once

#include <QString>

namespace album {

// Whether the template player works on this system: it loads the player
// check movie `checkMovie` (WorkingPaths::playerCheckMovie()) and renders its
// first frame.
bool PlayerAvailable(const QString &checkMovie);

}  // namespace album
