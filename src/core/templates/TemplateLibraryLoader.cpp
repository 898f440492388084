/*
 * Runs the loading steps in the order their data requires: parameters fill the template table,
 * classification builds the lists from it, and counting completes those lists.
 */
#include "core/templates/TemplateLibraryLoader.h"

#include "core/templates/PackageScan.h"
#include "core/templates/TemplateClassification.h"
#include "core/templates/TemplateParameters.h"
#include "core/project/Project.h"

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
