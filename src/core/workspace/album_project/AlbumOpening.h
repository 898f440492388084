#pragma once

#include "core/platform/JobProgress.h"
#include "core/project/album_file/AlbumDocument.h"
#include "core/templates/RandomIndex.h"

#include <QHash>
#include <QString>

namespace album {

class Project;
class Notifier;

// Rebuilds a saved album in an empty project, through the same jobs and
// rules as adding its files by hand: the settings first, then the photos
// (each into its saved template instance and slot, a crop chosen by hand
// put back), the songs, the lyrics
// and the karaoke scripts in their saved order, the bindings of songs to
// lyrics, the lyrics and karaoke styles, the captions and the picture
// effects. A medium the caller could not find (not in `media`) is left out;
// the jobs name the files they cannot use, as they do for files added by
// hand. A stop ends the job after the step under way; what was rebuilt
// until then stays in the project for the caller to keep or clear.
class AlbumOpeningJob {
public:
    AlbumOpeningJob(Project &project, Notifier &notifier, RandomIndex random = ClockSeededRandom());

    void setProgress(JobProgress::Callback progress) { m_progress.setCallback(std::move(progress)); }
    void stop() { m_progress.requestStop(); }
    bool stopped() const { return m_progress.stopRequested(); }

    // `media`: id -> path of every medium found. False when the project was
    // not empty (nothing is done then) or the job was stopped.
    bool run(const AlbumDocument &document, const QHash<QString, QString> &media);

private:
    // Forwards this job's stop to a step's job and its progress to this
    // job's callback, as step `step` of the steps in all.
    template <typename Job>
    void follow(Job &job, int step);

    Project &m_project;
    Notifier &m_notifier;
    RandomIndex m_random;
    JobProgress m_progress;
};

}  // namespace album
