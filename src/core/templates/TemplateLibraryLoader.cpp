#include "templates/TemplateLibraryLoader.h"

#include "workspace/Project.h"

namespace album {

LibraryLoadOutcome LoadTemplateLibrary(Project &project, Notifier &)
{
    // The package readers come with the template subsystem; until then the
    // library is empty.
    project.TemplateTable.clear();
    project.library = TemplateLibrary{};
    return LibraryLoadOutcome::Loaded;
}

}  // namespace album
