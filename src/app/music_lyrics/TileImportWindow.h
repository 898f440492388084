#pragma once

#include "app/common/JobProgressWindow.h"

#include "core/music_lyrics/import/TileImportJob.h"

#include <QStringList>

#include <memory>

namespace album {

class Project;

enum class TileImport { Music, Lyrics };

// "添加音乐" (TForm6) and "添加歌词" (TForm7): add the chosen MP3 songs or
// LRC lyrics files with MusicImportJob or LyricsImportJob, showing the steps
// and the file in hand. "停止" adds no further files; the rows already added
// stay and get their tiles.
class TileImportWindow : public JobProgressWindow {
    Q_OBJECT
public:
    TileImportWindow(TileImport kind, Project &project, Notifier &notifier, const QStringList &files,
                     QWidget *parent = nullptr, Timings timings = {});

    // How many rows the job added; valid once the window has closed.
    int added() const { return m_added; }
    const TileImportJob &job() const { return *m_job; }

protected:
    void runJob() override;
    void stopJob() override { m_job->stop(); }

private:
    QString stepText(int done) const;

    TileImport m_kind;
    QStringList m_files;
    std::unique_ptr<TileImportJob> m_job;
    int m_added = 0;
};

}  // namespace album
