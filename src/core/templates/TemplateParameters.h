#pragma once

#include <QString>

namespace album {

class Project;
class Notifier;

// What reading the parameter texts came to.
enum class ParameterLoadOutcome {
    Loaded,         // every readable template is in the template table
    ForeignMarker,  // a parameter text without our marker: the program must end
};

// The message shown for a parameter or animation package that cannot be unwrapped.
QString DamagedPackageMessage(const QString &file);

// Rebuilds the template table from the paired package lists: unwraps every
// parameter package into the scratch folder, checks its marker and appends
// one row per template. A damaged package is reported through `notifier`
// and skipped; a wrong or missing marker stops at once with ForeignMarker.
ParameterLoadOutcome LoadTemplateParameters(Project &project, Notifier &notifier);

}  // namespace album
