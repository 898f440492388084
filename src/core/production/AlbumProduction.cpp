/*
 * Builds the overlays first, then the job, and hands the job only the overlays the project has
 * content for.
 */
#include "core/production/AlbumProduction.h"

namespace album {

AlbumProduction::AlbumProduction(Project &project, Notifier &notifier, QSize frameSize, AlbumOutput output,
                                 const QString &programFolder)
    : m_overlays(programFolder), m_job(project, notifier, frameSize, std::move(output))
{
    m_job.setOverlays(m_overlays.forProject(project));
}

}  // namespace album
