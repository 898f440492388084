#pragma once

#include <QStringList>

#include <functional>

namespace album {

class Project;

// What unpacking the instance movies did.
struct UnpackReport {
    int unwrapped = 0;       // movies written (one per new photo row)
    QStringList damaged;     // packages that could not be unwrapped, each once
    QStringList notices;     // what the user is told once the work is done
};

// The movie file of instance `instance` ("w_j_" + n + the movie extension).
QString InstanceMoviePath(const Project &project, int instance);
// The closing template's movie file.
QString ClosingMoviePath(const Project &project);

// Unwraps the animation package of every photo row added by the running
// import (thumbnail state "jiancai_no") into its instance folder. On the
// first import into an empty album (start switch "kai") the instance and
// hand-over folders are wiped first. A damaged package gets one notice in the
// report; the other instances are still written. `goOn`, when
// given, is asked before every new row; false ends the unpacking there, and
// the rows not reached get no movie (the caller takes them out again).
UnpackReport UnpackTemplateAnimations(Project &project, const std::function<bool()> &goOn = {});

// Wipes the closing template's folder and unwraps the closing package into
// it. Returns false, with a notice added to `notices`, when the package is
// damaged or missing.
bool UnpackClosingTemplate(Project &project, QStringList &notices);

}  // namespace album
