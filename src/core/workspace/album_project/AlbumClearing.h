#pragma once

namespace album {

class Project;
class Notifier;

// Makes `project` a new, empty album, as the program starts with: every
// table of the album emptied, the settings back at their defaults (the photo
// grid's cell size, a choice of the window, stays), and the working folders
// reset as start-up resets them, so that nothing of the old album's slot
// pictures, instances or previews is left. The template library stays
// loaded. False when a working folder cannot be made (reported through
// `notifier`).
bool ClearAlbum(Project &project, Notifier &notifier);

}  // namespace album
