#pragma once

#include "core/music_lyrics/import/TilePicture.h"
#include "core/platform/JobProgress.h"

#include <QStringList>

namespace album {

class Project;
class Notifier;
class Table;

// The common course of the music and lyrics imports. First every chosen file,
// in order, becomes a row of the job's table (a file that cannot be used is
// left out and named, with its reason, in one notice at the end). Then, for
// every row of the table, old and new: the song and lyrics rows of the same
// position are paired when both are still unbound, and the row's tile picture
// is written again, so that picture n always shows row n. Progress counts
// twice the chosen files and stops at that maximum.
class TileImportJob {
public:
    TileImportJob(Project &project, Notifier &notifier);
    virtual ~TileImportJob() = default;
    TileImportJob(const TileImportJob &) = delete;
    TileImportJob &operator=(const TileImportJob &) = delete;

    // Called after every step with the steps done and the steps in all.
    void setProgress(JobProgress::Callback progress) { m_progress.setCallback(std::move(progress)); }
    // Adds no further files; rows already added stay and still get their
    // pairing and tile pictures. May be called from the progress callback or
    // from another thread. A stopped job stays stopped.
    void stop() { m_progress.requestStop(); }
    bool stopped() const { return m_progress.stopRequested(); }

    // Imports `files` in order; returns how many rows were added.
    int run(const QStringList &files);

    // The files of the last run that were left out, each as "name：reason".
    const QStringList &rejectedFiles() const { return m_rejected; }

protected:
    // Appends the row of `file`; throws std::exception (its what() is the
    // reason) when the file cannot be used.
    virtual void appendRow(const QString &file) = 0;
    virtual Table &table() = 0;
    virtual TileArtwork artwork() const = 0;
    virtual QString tileName(int row) const = 0;
    virtual QString tilePath(int number) const = 0;
    virtual QString tileFolder() const = 0;
    virtual QString rejectedMessageStart() const = 0;
    // Runs once every row is done.
    virtual void finish() {}

    Project &m_project;

private:
    Notifier &m_notifier;
    JobProgress m_progress;
    QStringList m_rejected;
};

}  // namespace album
