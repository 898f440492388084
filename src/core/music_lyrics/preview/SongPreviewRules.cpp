/*
 * Checks whether a song preview may open or play, and supplies its lists and time text. Each check
 * stops at the first thing absent, shows one message for it and returns false, so the user never
 * gets two messages at once.
 */
#include "core/music_lyrics/preview/SongPreviewRules.h"

#include "core/platform/ClockText.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

namespace album {

namespace {

// Index i of the result is table row i, so a list position can serve as a row number.
QStringList column(const Table &table, int col)
{
    QStringList names;
    for (int row = 0; row < table.rowCount(); ++row)
        names << table.cell(row, col);
    return names;
}

}  // namespace

bool CanOpenSongPreview(const Project &project, SongPreview preview, Notifier &notifier)
{
    if (preview == SongPreview::Music) {
        if (project.MusicTable.isEmpty()) {
            notifier.MessageBox(QStringLiteral("没有添加音乐文件,不能音乐预览！"));
            return false;
        }
        return true;
    }
    // Only the lyrics preview gets here; lyrics are tested before songs, which decides the message
    // when both tables are empty.
    if (project.LyricsTable.isEmpty()) {
        notifier.MessageBox(QStringLiteral("没有添加歌词文件,不能歌词预览！"));
        return false;
    }
    if (project.MusicTable.isEmpty()) {
        notifier.MessageBox(QStringLiteral("没有找到音乐文件,添加音乐文件后再进行歌词预览！"));
        return false;
    }
    return true;
}

bool CanPlaySongPreview(SongPreview preview, bool songChosen, bool lyricsChosen, Notifier &notifier)
{
    if (preview == SongPreview::Music) {
        if (!songChosen) {
            notifier.MessageBox(QStringLiteral("没有选择音乐文件！"));
            return false;
        }
        return true;
    }
    // With neither chosen, the message asks for lyrics first.
    if (!lyricsChosen) {
        notifier.MessageBox(QStringLiteral("没有选择歌词文件！"));
        return false;
    }
    if (!songChosen) {
        notifier.MessageBox(QStringLiteral("没有选择音乐文件！选择音乐文件后再进行歌词预览"));
        return false;
    }
    return true;
}

QStringList PreviewSongNames(const Project &project) { return column(project.MusicTable, MusicCol::FileName); }

QStringList PreviewLyricsNames(const Project &project) { return column(project.LyricsTable, LyricsCol::FileName); }

// Negative times count as 0. Past an hour the minutes wrap: 3725000 ms is 62 min 5 s and gives
// "02:05".
QString PreviewTimeText(qint64 milliseconds) { return clockTextOfSeconds(std::max<qint64>(0, milliseconds) / 1000); }

}  // namespace album
