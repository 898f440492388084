#pragma once

#include "core/production/AlbumOverlays.h"
#include "core/production/ProductionJob.h"

namespace album {

// One album production as the program makes it: a production job with the
// overlays the project has something for (picture effects, captions, lyrics,
// karaoke), whose decorations come from `programFolder`. The production
// window and the terminal maker both start their productions here and only
// connect their own progress, logs and stop button to job().
class AlbumProduction {
public:
    AlbumProduction(Project &project, Notifier &notifier, QSize frameSize, AlbumOutput output,
                    const QString &programFolder);
    AlbumProduction(const AlbumProduction &) = delete;
    AlbumProduction &operator=(const AlbumProduction &) = delete;

    ProductionJob &job() { return m_job; }

private:
    AlbumOverlays m_overlays;  // outlives the job, which paints them
    ProductionJob m_job;
};

}  // namespace album
