/*
 * Turns lyrics files into rows of the lyrics table; the base class drives the job and calls these
 * overrides. A file that fails the check leaves by an exception before the table is touched, and
 * the base class collects its text for the notice.
 */
#include "core/music_lyrics/import/LyricsImportJob.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/binding/BindingKey.h"
#include "core/music_lyrics/lrc/LyricsFileCheck.h"
#include "core/music_lyrics/style/LyricsStyleChoice.h"
#include "core/platform/FolderOps.h"
#include "core/project/Project.h"

#include <QFileInfo>

#include <stdexcept>

namespace album {

QStringList LyricsRow(int number, const QString &path)
{
    QStringList row{QString::number(number), DisplayNameOfFile(path), ExtensionOfFile(path), path, kUnbound,
                    kUnbound};
    // The list above fills only the leading cells; the padding gives the style cells a place
    // before the style is stored.
    while (row.size() < LyricsCol::Count)
        row << QString();
    // StoreLyricsStyle works on a table row, so the row passes through a temporary one-row table.
    Table single(lyricsTableCaptions());
    single.appendRow(row);
    StoreLyricsStyle(single, 0, DefaultLyricsStyle());
    return single.row(0);
}

LyricsImportJob::LyricsImportJob(Project &project, Notifier &notifier) : TileImportJob(project, notifier) {}

void LyricsImportJob::appendRow(const QString &file)
{
    const QString problem = LyricsFileProblem(file);
    if (!problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    Table &lyrics = m_project.LyricsTable;
    // The count is taken before the append, so the first row gets number 1.
    lyrics.appendRow(LyricsRow(lyrics.rowCount() + 1, file));
}

Table &LyricsImportJob::table() { return m_project.LyricsTable; }

QString LyricsImportJob::tileName(int row) const { return m_project.LyricsTable.cell(row, LyricsCol::FileName); }

QString LyricsImportJob::tilePath(int number) const { return LyricsTilePicturePath(m_project, number); }

QString LyricsImportJob::tileFolder() const { return m_project.paths().lyricsTiles(); }

QString LyricsImportJob::rejectedMessageStart() const { return QStringLiteral("以下歌词文件无法读取，未能添加："); }

// The base class calls this at the end of a run even when no row was added.
void LyricsImportJob::finish()
{
    DeleteFileIfExists(m_project.paths().previewScratch() + QStringLiteral("tp_slt_1_0.png"));
    DeleteFileIfExists(m_project.paths().previewScratch() + QStringLiteral("tp_slt_1_1.png"));
}

}  // namespace album
