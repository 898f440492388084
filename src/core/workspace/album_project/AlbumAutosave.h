#pragma once

#include "core/project/WorkingPaths.h"
#include "core/project/album_file/FingerprintCache.h"

#include <QString>

namespace album {

class Project;
struct AlbumDocument;

// The album written aside while it has unsaved changes, so that a crash, a
// kill or a power cut does not lose it: one project file per edition in the
// work folder, beside (not in) the working tree the program clears, written
// whole or not at all, and removed when the program ends normally or the
// album is saved. Finding it at start means the last run of this edition did
// not end normally.
class AlbumAutosave {
public:
    explicit AlbumAutosave(const WorkingPaths &paths);

    // "<work folder>/xcgc/zidong_baocun_<lite|pro>.vqalbum"
    const QString &path() const { return m_path; }
    bool exists() const;

    // Writes the album of `project`; `projectFile` is the project file the
    // album belongs to (empty: none), remembered for the recovered album.
    // Files unchanged since the last write are not read again.
    bool write(const Project &project, const QString &projectFile, QString *message);
    // The project file the written album belonged to; empty for none or
    // when the autosave cannot be read.
    QString projectFile() const;
    // The same, of an autosave already opened.
    static QString projectFileOf(const AlbumDocument &autosave);
    void remove();

private:
    QString m_path;
    FingerprintCache m_cache;
};

// The folder of the program's own project files and lists in the work
// folder: "<work folder>/xcgc/".
QString ProjectStateFolder(const WorkingPaths &paths);

// A file or folder of one edition in that folder:
// "<work folder>/xcgc/<stem>_<lite|pro><suffix>".
QString ProjectStateFile(const WorkingPaths &paths, const QString &stem, const QString &suffix);

// The list of recent project files: "xcgc/zuijin_gongcheng_<lite|pro>.txt".
QString RecentProjectsFile(const WorkingPaths &paths);

// Where the media packed into an opened project file are unpacked, one
// folder per edition beside the autosave (so that a recovered album still
// finds them): "<work folder>/xcgc/zhankai_<lite|pro>/". An album saved from
// there takes its unpacked files into the project file.
QString ProjectUnpackFolder(const WorkingPaths &paths);
// Removes the unpacked media; for when no album uses them any more.
void RemoveUnpackedMedia(const WorkingPaths &paths);

// Whether an autosave is due: the album has changes, and a command has just
// finished or `intervalMs` passed since the last write.
bool AutosaveDue(bool modified, bool commandFinished, qint64 msSinceLastWrite, qint64 intervalMs = 60000);

}  // namespace album
