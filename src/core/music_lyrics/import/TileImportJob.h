#pragma once

#include "music_lyrics/import/TilePicture.h"

#include <QStringList>

#include <atomic>
#include <functional>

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
    void setProgress(std::function<void(int done, int total)> progress);
    // Adds no further files; rows already added stay and still get their
    // pairing and tile pictures. May be called from the progress callback or
    // from another thread. A stopped job stays stopped.
    void stop();
    bool stopped() const { return m_stop.load(); }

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
    void advance();

    Notifier &m_notifier;
    std::function<void(int, int)> m_progress;
    std::atomic<bool> m_stop{false};
    QStringList m_rejected;
    int m_done = 0;
    int m_total = 0;
};

}  // namespace album
