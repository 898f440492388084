/*
 * Keeps the key and name cells of MusicTable and LyricsTable consistent while songs and lyrics
 * rows are bound and released. The key is what ties rows together; the name cells are for display
 * and follow from it. Operations on a single song or lyrics row write the cells they know about
 * and, where other lyrics rows may be affected, finish with SweepLyricsBindings, which recounts
 * the holders of each key from the music table. The sweep changes lyrics rows only, so songs must
 * be released by the operation itself.
 */
#include "core/music_lyrics/binding/Binding.h"

#include "core/music_lyrics/binding/BindingKey.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

namespace album {

namespace {

void setSong(Project &project, int song, const QString &key, const QString &name)
{
    project.MusicTable.setCell(song, MusicCol::BoundLyricsKey, key);
    project.MusicTable.setCell(song, MusicCol::BoundLyricsName, name);
}

void setLyrics(Project &project, int lyrics, const QString &key, const QString &name)
{
    project.LyricsTable.setCell(lyrics, LyricsCol::BoundMusicKey, key);
    project.LyricsTable.setCell(lyrics, LyricsCol::BoundMusicName, name);
}

// Both cells must hold the marker; a song whose key or name is still set counts as bound.
bool songUnbound(const Project &project, int song)
{
    return project.MusicTable.cell(song, MusicCol::BoundLyricsKey) == kUnbound &&
           project.MusicTable.cell(song, MusicCol::BoundLyricsName) == kUnbound;
}

bool lyricsUnbound(const Project &project, int lyrics)
{
    return project.LyricsTable.cell(lyrics, LyricsCol::BoundMusicKey) == kUnbound &&
           project.LyricsTable.cell(lyrics, LyricsCol::BoundMusicName) == kUnbound;
}

// Ties the two rows at the same index with one fresh key. The caller must have checked that both
// rows exist; earlier partners are not released here.
void bindPair(Project &project, int row)
{
    const QString key = NewBindingKey(project);
    setSong(project, row, key, project.LyricsTable.cell(row, LyricsCol::FileName));
    setLyrics(project, row, key, project.MusicTable.cell(row, MusicCol::FileName));
}

bool validSong(const Project &project, int song) { return song >= 0 && song < project.MusicTable.rowCount(); }
bool validLyrics(const Project &project, int lyrics) { return lyrics >= 0 && lyrics < project.LyricsTable.rowCount(); }

}  // namespace

bool PairByPosition(Project &project, int row)
{
    if (!validSong(project, row) || !validLyrics(project, row))
        return false;
    // An existing binding on either side wins: the pair is left alone rather than rebound.
    if (!songUnbound(project, row) || !lyricsUnbound(project, row))
        return false;
    bindPair(project, row);
    return true;
}

void UnbindAll(Project &project)
{
    for (int s = 0; s < project.MusicTable.rowCount(); ++s)
        setSong(project, s, kUnbound, kUnbound);
    for (int l = 0; l < project.LyricsTable.rowCount(); ++l)
        setLyrics(project, l, kUnbound, kUnbound);
}

QString UnboundSongsMessage(int count)
{
    return QStringLiteral("添加的歌词数量与添加的音乐数量不一致,还有 ") + QString::number(count) +
           QStringLiteral(" 个音乐没有绑定");
}

int BindAutomatically(Project &project, Notifier &notifier)
{
    UnbindAll(project);
    // No unbound check is needed, as UnbindAll has just cleared both tables. Numbering therefore
    // restarts too: row 0 gets "bangding_1", row 1 "bangding_2". With 5 songs and 3 lyrics rows,
    // songs 0 to 2 are paired and 2 is returned.
    for (int i = 0; i < project.MusicTable.rowCount() && i < project.LyricsTable.rowCount(); ++i)
        bindPair(project, i);
    int unbound = 0;
    for (int s = 0; s < project.MusicTable.rowCount(); ++s)
        unbound += songUnbound(project, s) ? 1 : 0;
    if (unbound > 0)
        notifier.MessageBox(UnboundSongsMessage(unbound));
    return unbound;
}

void BindSongToLyrics(Project &project, int song, int lyrics)
{
    if (!validSong(project, song) || !validLyrics(project, lyrics))
        return;
    // Reusing the row's key is what lets several songs share it. If song 0 already holds
    // "bangding_3", song 1 takes the same key and the sweep then names the row "绑定2个音乐".
    QString key = project.LyricsTable.cell(lyrics, LyricsCol::BoundMusicKey);
    if (key == kUnbound) {
        key = NewBindingKey(project);
        project.LyricsTable.setCell(lyrics, LyricsCol::BoundMusicKey, key);
    }
    project.LyricsTable.setCell(lyrics, LyricsCol::BoundMusicName, project.MusicTable.cell(song, MusicCol::FileName));
    setSong(project, song, key, project.LyricsTable.cell(lyrics, LyricsCol::FileName));
    // The song's former key was overwritten, so the lyrics row it used to hold may have lost its
    // last song. The sweep releases that row and also corrects the name just written when several
    // songs share the key.
    SweepLyricsBindings(project);
}

void BindLyricsToSong(Project &project, int lyrics, int song)
{
    if (!validSong(project, song) || !validLyrics(project, lyrics))
        return;
    QString key = project.LyricsTable.cell(lyrics, LyricsCol::BoundMusicKey);
    // A key already in use is kept, so songs bound to this row earlier stay bound and the new song
    // joins them.
    if (key == kUnbound)
        key = NewBindingKey(project);
    setSong(project, song, key, project.LyricsTable.cell(lyrics, LyricsCol::FileName));
    setLyrics(project, lyrics, key, project.MusicTable.cell(song, MusicCol::FileName));
    SweepLyricsBindings(project);
}

void SweepLyricsBindings(Project &project)
{
    const Table &music = project.MusicTable;
    for (int l = 0; l < project.LyricsTable.rowCount(); ++l) {
        const QString key = project.LyricsTable.cell(l, LyricsCol::BoundMusicKey);
        int holders = 0;
        int holder = -1;
        // Without this test an unbound row's "wu" would match the "wu" of each unbound song and be
        // counted as a binding.
        if (key != kUnbound) {
            for (int s = 0; s < music.rowCount(); ++s) {
                if (music.cell(s, MusicCol::BoundLyricsKey) == key) {
                    ++holders;
                    // Holds the last match, which is the only match in the one case that reads it,
                    // holders == 1.
                    holder = s;
                }
            }
        }
        if (holders == 0)
            setLyrics(project, l, kUnbound, kUnbound);
        else if (holders == 1)
            project.LyricsTable.setCell(l, LyricsCol::BoundMusicName, music.cell(holder, MusicCol::FileName));
        else
            project.LyricsTable.setCell(l, LyricsCol::BoundMusicName,
                                        QStringLiteral("绑定") + QString::number(holders) + QStringLiteral("个音乐"));
    }
}

void UnbindSong(Project &project, int song)
{
    if (!validSong(project, song))
        return;
    setSong(project, song, kUnbound, kUnbound);
    // A lyrics row keeps a key other songs still hold; its name follows them.
    SweepLyricsBindings(project);
}

void UnbindLyrics(Project &project, int lyrics)
{
    if (!validLyrics(project, lyrics))
        return;
    // The key has to be read before the row is cleared, as it is the only link to the songs bound
    // to it.
    const QString key = project.LyricsTable.cell(lyrics, LyricsCol::BoundMusicKey);
    setLyrics(project, lyrics, kUnbound, kUnbound);
    // Stops here because "wu" ties nothing; searching for it would match songs that are merely
    // unbound.
    if (key == kUnbound)
        return;
    for (int s = 0; s < project.MusicTable.rowCount(); ++s) {
        if (project.MusicTable.cell(s, MusicCol::BoundLyricsKey) == key)
            setSong(project, s, kUnbound, kUnbound);
    }
}

}  // namespace album
