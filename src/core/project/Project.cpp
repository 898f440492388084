/*
 * Both constructors set up only the working paths; tables, settings and library start from their
 * in-class initialisers.
 */
#include "core/project/Project.h"

namespace album {

Project::Project(Edition edition, const QString &programFolder) : m_paths(edition, programFolder) {}

Project::Project(Edition edition, const QString &programFolder, const QString &workFolder)
    : m_paths(edition, programFolder, workFolder)
{
}

}  // namespace album
