#pragma once

namespace album {

class Project;
class Notifier;

// What loading the installed template library came to.
enum class LibraryLoadOutcome {
    Loaded,         // the template table holds every readable template (possibly none)
    ForeignMarker,  // a parameter text without the system's marker: the program ends at once
};

// Reads the installed template packages into the project's template table and
// orientation lists: scan, parameters, classification, slot counts.
LibraryLoadOutcome LoadTemplateLibrary(Project &project, Notifier &notifier);

}  // namespace album
