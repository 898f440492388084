#pragma once

#include "core/project/PhotoFaces.h"
#include "core/project/PhotoList.h"
#include "core/project/TemplateLibrary.h"
#include "core/project/Edition.h"
#include "core/project/ProjectSettings.h"
#include "core/project/Table.h"
#include "core/project/TableColumns.h"
#include "core/project/WorkingPaths.h"

namespace album {

// Everything one album consists of while the program runs: the tables, the
// shared settings and the template library. Nothing of it is saved; a new
// project starts with empty tables and default settings. The main window owns
// the one project; every job is handed the project it works on.
class Project {
public:
    // The working tree in the program folder itself.
    Project(Edition edition, const QString &programFolder);
    // Installed content read from `programFolder`, the working tree below `workFolder`.
    Project(Edition edition, const QString &programFolder, const QString &workFolder);

    Edition edition() const { return m_paths.edition(); }
    const WorkingPaths &paths() const { return m_paths; }

    Table PhotoTable{photoTableCaptions()};
    Table MusicTable{musicTableCaptions()};
    Table LyricsTable{lyricsTableCaptions()};
    Table TemplateTable{templateTableCaptions()};
    Table CaptionTable{captionTableCaptions()};
    Table PictureEffectTable{pictureEffectTableCaptions()};
    Table KaraokeStyleTable{karaokeStyleTableCaptions()};
    Table TemplateRunTable{templateRunTableCaptions()};
    Table TemplatePlayTable{templateRunTableCaptions()};
    // The visible list form of the photo table, rebuilt after every change of it.
    Table PhotoList{photoListCaptions()};
    // The faces found in the photos, by photo file.
    PhotoFaces faces;

    ProjectSettings settings;
    TemplateLibrary library;

private:
    WorkingPaths m_paths;
};

}  // namespace album
