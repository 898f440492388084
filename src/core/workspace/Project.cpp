/*
 * Builds a project's working paths from its edition and program folder.
 */
#include "workspace/Project.h"

namespace album {

Project::Project(Edition edition, const QString &programFolder) : m_paths(edition, programFolder) {}

}  // namespace album
