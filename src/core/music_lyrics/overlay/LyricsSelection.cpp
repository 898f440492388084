/*
 * Answers, from the project's tables and lyrics type, which kind of lyrics is drawn and which
 * lyrics row belongs to a song. The functions keep no state, so each call reflects the project as
 * it is then.
 */
#include "core/music_lyrics/overlay/LyricsSelection.h"

#include "core/music_lyrics/karaoke/LyricsType.h"
#include "core/project/Project.h"
#include "core/project/TableColumns.h"

namespace album {

bool LrcLinesChosen(const Project &project)
{
    // Without karaoke scripts the lyrics type is not consulted.
    return project.KaraokeStyleTable.isEmpty() || DrawsLrcLyrics(project.settings);
}

bool LyricsClockRuns(const Project &project)
{
    return !project.LyricsTable.isEmpty() && !project.MusicTable.isEmpty() && LrcLinesChosen(project);
}

bool KaraokeRowsChosen(const Project &project)
{
    return !project.MusicTable.isEmpty() && !project.KaraokeStyleTable.isEmpty()
           && DrawsKaraokeLyrics(project.settings);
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
    // Searching from the bottom makes the last of several rows bound to one song win.
    for (int row = lyrics.rowCount() - 1; row >= 0; --row) {
        if (lyrics.cell(row, LyricsCol::BoundMusicKey) == key)
            return row;
    }
    return 0;
}

}  // namespace album
