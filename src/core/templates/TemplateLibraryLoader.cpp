#include "templates/TemplateLibraryLoader.h"

#include "templates/PackageScan.h"
#include "templates/TemplateClassification.h"
#include "templates/TemplateParameters.h"
#include "workspace/Project.h"

namespace album {

LibraryLoadOutcome LoadTemplateLibrary(Project &project, Notifier &notifier)
{
    ScanTemplatePackages(project);
    if (LoadTemplateParameters(project, notifier) == ParameterLoadOutcome::ForeignMarker)
        return LibraryLoadOutcome::ForeignMarker;
    ClassifyTemplates(project);
    CountTemplateSlots(project);
    return LibraryLoadOutcome::Loaded;
}

}  // namespace album
