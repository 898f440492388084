/*
 * Turns song files into rows of the music table; the base class drives the job and calls these
 * overrides. Each file is measured by the probe first, and a row is appended only for a length
 * above zero.
 */
#include "core/music_lyrics/import/MusicImportJob.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/music_lyrics/binding/BindingKey.h"
#include "core/music_lyrics/import/SongLength.h"
#include "core/music_lyrics/import/SongProbe.h"
#include "core/project/Project.h"

#include <stdexcept>

namespace album {

QStringList MusicRow(int number, const QString &path, qint64 lengthMs)
{
    return {QString::number(number), DisplayNameOfFile(path), ExtensionOfFile(path), path,
            SongClockText(lengthMs),  QString::number(SongFrames(lengthMs)), kUnbound, kUnbound};
}

// An empty std::function would throw when called, so it is replaced by ProbeSongLength.
MusicImportJob::MusicImportJob(Project &project, Notifier &notifier, Probe probe)
    : TileImportJob(project, notifier), m_probe(probe ? std::move(probe) : Probe(ProbeSongLength))
{
}

void MusicImportJob::appendRow(const QString &file)
{
    qint64 length = 0;
    try {
        length = m_probe(file);
    } catch (const SongReadError &e) {
        // Only the reason is passed on, because TileImportJob::run puts the file name in front
        // itself; what() would name the file twice. toStdString gives UTF-8, which run reads back.
        throw std::runtime_error(e.reason().toStdString());
    }
    // A song without length covers no frame of the album: nothing to add.
    if (length <= 0)
        throw std::runtime_error(QStringLiteral("不是有效的音乐文件（长度为零）").toStdString());
    Table &music = m_project.MusicTable;
    music.appendRow(MusicRow(music.rowCount() + 1, file, length));
}

Table &MusicImportJob::table() { return m_project.MusicTable; }

QString MusicImportJob::tileName(int row) const { return m_project.MusicTable.cell(row, MusicCol::FileName); }

QString MusicImportJob::tilePath(int number) const { return MusicTilePicturePath(m_project, number); }

QString MusicImportJob::tileFolder() const { return m_project.paths().musicTiles(); }

QString MusicImportJob::rejectedMessageStart() const { return QStringLiteral("以下音乐文件无法读取，未能添加："); }

}  // namespace album
