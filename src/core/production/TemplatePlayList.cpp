/*
 * Rebuilds the project's run and play tables from its photo table and returns the number of album
 * frames, closing frames included. The run table gets one row per template instance, and the play
 * table becomes a copy of it; earlier contents of both are lost.
 */
#include "core/production/TemplatePlayList.h"

#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/project/Project.h"
#include "core/project/TemplateInstanceCount.h"

namespace album {

long long BuildTemplatePlayList(Project &project)
{
    Table &run = project.TemplateRunTable;
    run.clear();
    const int instances = std::max(0, TemplateInstanceCount(project.settings));
    for (int n = 1; n <= instances; ++n) {
        QStringList cells{QString::number(n), QString::number(n)};
        // An instance that no photo names keeps these zeros and so adds no frames.
        while (cells.size() < RunCol::Count)
            cells << QStringLiteral("0");
        run.appendRow(cells);
    }
    const Table &photos = project.PhotoTable;
    for (int n = 1; n <= instances; ++n) {
        const QString instance = QString::number(n);
        for (int r = 0; r < photos.rowCount(); ++r) {
            if (photos.cell(r, PhotoCol::InstanceFolder) != instance)
                continue;
            // Instances count from 1, rows from 0. Each photo of the instance writes the row
            // again, so the last one decides.
            const int row = n - 1;
            run.setCell(row, RunCol::TemplateNumber, photos.cell(r, PhotoCol::TemplateNumber));
            run.setCell(row, RunCol::PhotoCount, photos.cell(r, PhotoCol::TemplatePhotoCount));
            run.setCell(row, RunCol::TemplateLocation, photos.cell(r, PhotoCol::TemplateLocation));
            run.setCell(row, RunCol::Orientations, photos.cell(r, PhotoCol::TemplateOrientations));
            run.setCell(row, RunCol::PictureNames, photos.cell(r, PhotoCol::TemplatePictureNames));
            run.setCell(row, RunCol::Frames, photos.cell(r, PhotoCol::TemplateFrames));
            run.setCell(row, RunCol::MoviePath, InstanceMoviePath(project, n));
        }
    }
    Table &play = project.TemplatePlayTable;
    play.clear();
    long long frames = kClosingFrames;
    for (int r = 0; r < run.rowCount(); ++r) {
        play.appendRow(run.row(r));
        // Text that is no number counts as 0: frame cells of 120, "x" and -5 add 120.
        frames += std::max(0, run.cell(r, RunCol::Frames).toInt());
    }
    return frames;
}

}  // namespace album
