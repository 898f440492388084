/*
 * Decides from the project's lyrics setting and tables whether LRC lines, karaoke rows or both are
 * used, and finds the lyrics row for a song.
 */
#include "production/overlays/LyricsSelection.h"

#include "workspace/Project.h"
#include "workspace/TableColumns.h"

namespace album {

namespace {

const QString &lyricsType(const Project &project) { return project.settings.Edit1_shiyong_lrc_or_ksc; }

}  // namespace

bool LrcLinesChosen(const Project &project)
{
    // Without karaoke styles LRC lines are chosen whatever the setting says.
    return project.KaraokeStyleTable.isEmpty() || lyricsType(project) == QLatin1String("shiyong_lrc")
           || lyricsType(project) == QLatin1String("shiyong_lrcksc");
}

bool KaraokeRowsChosen(const Project &project)
{
    return !project.MusicTable.isEmpty() && !project.KaraokeStyleTable.isEmpty()
           && (lyricsType(project) == QLatin1String("shiyong_ksc")
               || lyricsType(project) == QLatin1String("shiyong_lrcksc"));
}

int LyricsRowOfSong(const Project &project, int song, bool onlyWhenLrcChosen)
{
    const Table &lyrics = project.LyricsTable;
    const Table &music = project.MusicTable;
    if (lyrics.isEmpty() || song < 0 || song >= music.rowCount())
        return -1;
    if (onlyWhenLrcChosen && !LrcLinesChosen(project))
        return 0;
    const QString key = music.cell(song, MusicCol::BoundLyricsKey);
    // Searching from the end lets the last of several rows bound to one song win. A song with no
    // bound row gets row 0, while -1 is kept for no lyrics or no such song.
    for (int row = lyrics.rowCount() - 1; row >= 0; --row) {
        if (lyrics.cell(row, LyricsCol::BoundMusicKey) == key)
            return row;
    }
    return 0;
}

}  // namespace album
