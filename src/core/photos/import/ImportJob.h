#pragma once

#include "core/photos/pictures/SlotPicture.h"
#include "core/platform/JobProgress.h"
#include "core/templates/PlannedPlacement.h"
#include "core/templates/RandomIndex.h"

#include <QList>
#include <QSize>
#include <QStringList>

namespace album {

class FaceFinder;
class Project;
class Notifier;

// The notice naming every selected file that could not be imported.
QString RejectedPhotosMessage(const QStringList &files);
// The notice line naming the photos refused for their size, each with it.
QString TooLargePhotosMessage(const QStringList &files, const QList<QSize> &sizes);
// The notice line naming the photos imported although their file ends early.
QString IncompletePhotosMessage(const QStringList &files);
// The notice line naming the photos left out because their pictures could
// not be written into the working folder (a full disk), with the first reason.
QString UnwrittenPhotosMessage(const QStringList &files, const QString &reason);

// Adds a batch of photos to the album (any format of photoFileSuffixes(),
// told by content): measures and classifies every file, matches the batch to
// template instances, unwraps the instance movies (and the closing movie when
// it is missing), writes each new photo's grid thumbnail and slot picture,
// and rebuilds the photo list. Files that are not readable photos (damaged
// ones of every format among them) and photos beyond the size limit are left
// out; JPEG photos whose file is cut short inside the picture are imported
// (their missing part grey). All of them are named in one notice, a line per
// kind; nothing already in the album changes.
class ImportJob {
public:
    ImportJob(Project &project, Notifier &notifier, RandomIndex random = ClockSeededRandom());

    // Called after every step with the steps done and the steps in all.
    void setProgress(JobProgress::Callback progress) { m_progress.setCallback(std::move(progress)); }
    // The face cascade the photos are searched with (the installed one by
    // default); empty, or a file that cannot be read, searches none.
    void setFaceCascade(const QString &file) { m_faceCascade = file; }
    // Ends the job at the next photo; photos already complete stay in the
    // album, the others of the batch are taken out again. May be called from
    // the progress callback or from another thread. A stopped job stays
    // stopped: a later run() adds nothing.
    void stop() { m_progress.requestStop(); }
    // Imports `files` in order; returns how many photos were added. With a
    // `plan` (one placement per file, as a saved album had them) the photos
    // go into the planned template instances and slots instead of drawn
    // ones, as far as their templates are installed.
    int run(const QStringList &files, const QList<PlannedPlacement> &plan = {});

    // The files of the last run that were left out as no readable photo, in
    // selection order.
    const QStringList &rejectedFiles() const { return m_rejected; }
    // The files of the last run refused for their size.
    const QStringList &tooLargeFiles() const { return m_tooLarge; }
    // The files of the last run imported although cut short.
    const QStringList &incompleteFiles() const { return m_incomplete; }
    // The files of the last run left out because their pictures could not be written.
    const QStringList &unwrittenFiles() const { return m_unwritten; }
    bool stopped() const { return m_progress.stopRequested(); }

private:
    struct Batch;
    bool measure(const QStringList &files, Batch &batch);
    struct PreparedPhoto;
    static PreparedPhoto preparePhoto(const QString &file, ImportPictureSizes sizes, QSize size, FaceFinder *finder);
    void renderNewPhotos(Batch &batch);
    void takeOutUnfinished(Batch &batch);
    void tellProblems(const QStringList &files);

    Project &m_project;
    Notifier &m_notifier;
    RandomIndex m_random;
    JobProgress m_progress;
    QString m_faceCascade;
    QStringList m_rejected;
    QStringList m_tooLarge;
    QList<QSize> m_tooLargeSizes;
    QStringList m_incomplete;
    QStringList m_unwritten;
    QString m_unwrittenReason;
    QStringList m_notices;  // from the matching and the unpacking, shown at the end
};

}  // namespace album
