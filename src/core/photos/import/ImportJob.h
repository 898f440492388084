#pragma once

#include "platform/JobProgress.h"
#include "templates/RandomIndex.h"

#include <QStringList>

namespace album {

class Project;
class Notifier;

// The notice naming every selected file that could not be imported.
QString RejectedPhotosMessage(const QStringList &files);

// Adds a batch of JPEG photos to the album: measures and classifies every
// file, matches the batch to template instances, unwraps the instance movies
// (and the closing movie when it is missing), writes each new photo's grid
// thumbnail and slot picture, and rebuilds the photo list. Files that are not
// readable JPEG photos are left out and named in one notice; nothing already
// in the album changes.
class ImportJob {
public:
    ImportJob(Project &project, Notifier &notifier, RandomIndex random = ClockSeededRandom());

    // Called after every step with the steps done and the steps in all.
    void setProgress(JobProgress::Callback progress) { m_progress.setCallback(std::move(progress)); }
    // Ends the job at the next photo; photos already complete stay in the
    // album, the others of the batch are taken out again. May be called from
    // the progress callback or from another thread. A stopped job stays
    // stopped: a later run() adds nothing.
    void stop() { m_progress.requestStop(); }
    // Imports `files` in order; returns how many photos were added.
    int run(const QStringList &files);

    // The files of the last run that were left out, in selection order.
    const QStringList &rejectedFiles() const { return m_rejected; }
    bool stopped() const { return m_progress.stopRequested(); }

private:
    struct Batch;
    bool measure(const QStringList &files, Batch &batch);
    void renderNewPhotos(Batch &batch);
    void takeOutUnfinished(Batch &batch);
    void tellRejected(const QStringList &files);

    Project &m_project;
    Notifier &m_notifier;
    RandomIndex m_random;
    JobProgress m_progress;
    QStringList m_rejected;
};

}  // namespace album
