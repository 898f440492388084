/*
 * Runs one import of songs or lyrics inside a progress window. The constructor makes the job that
 * fits the kind and connects its progress to the window. runJob then hands over the files and
 * keeps the count of added rows, while stepText words the step in hand.
 */
#include "app/music_lyrics/TileImportWindow.h"

#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"

#include <QFileInfo>

namespace album {

namespace {

std::unique_ptr<TileImportJob> makeJob(TileImport kind, Project &project, Notifier &notices)
{
    if (kind == TileImport::Music)
        return std::make_unique<MusicImportJob>(project, notices);
    return std::make_unique<LyricsImportJob>(project, notices);
}

}  // namespace

TileImportWindow::TileImportWindow(TileImport kind, Project &project, Notifier &notifier, const QStringList &files,
                                   QWidget *parent, Timings timings)
    : JobProgressWindow(kind == TileImport::Music ? QStringLiteral("添加音乐") : QStringLiteral("添加歌词"), notifier,
                        parent, timings),
      m_kind(kind),
      m_files(files),
      m_job(makeJob(kind, project, notices()))
{
    setObjectName(kind == TileImport::Music ? QStringLiteral("TForm6") : QStringLiteral("TForm7"));
    // The callback captures this window, which owns the job.
    m_job->setProgress([this](int done, int total) { report(done, total, stepText(done)); });
    // Until the job reports its own total, two steps per file are assumed: three files start at 0
    // of 6.
    showProgress(0, 2 * int(files.size()), stepText(0));
}

void TileImportWindow::runJob() { m_added = m_job->run(m_files); }

QString TileImportWindow::stepText(int done) const
{
    // One step per chosen file, then one per row of the table for its tile.
    const bool music = m_kind == TileImport::Music;
    // `done` counts finished steps, so with three files 0 names file 1/3 and 3 moves on to the
    // thumbnail text. The test also keeps the index inside the list. The file name is filled in
    // last, so a "%1" within it is not taken for a placeholder.
    if (done < m_files.size()) {
        return (music ? QStringLiteral("正在读取音乐（%1/%2）：%3") : QStringLiteral("正在添加歌词（%1/%2）：%3"))
            .arg(done + 1)
            .arg(m_files.size())
            .arg(QFileInfo(m_files[done]).fileName());
    }
    return music ? QStringLiteral("正在制作音乐缩略图") : QStringLiteral("正在制作歌词缩略图");
}

}  // namespace album
