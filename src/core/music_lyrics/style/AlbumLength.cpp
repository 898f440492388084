/*
 * Applies the album length window's choices, keeping the follow-photos and follow-music flags
 * opposite whenever one is chosen.
 */
#include "core/music_lyrics/style/AlbumLength.h"

#include "core/project/Project.h"

namespace album {

void OpenAlbumLength(const Project &project, AlbumLengthChoices &choices)
{
    if (project.MusicTable.isEmpty())
        choices = AlbumLengthChoices{};
}

void ChooseFollowPhotos(ProjectSettings &settings, AlbumLengthChoices &choices)
{
    settings.Edit_tongbu_shezhi = kFollowPhotos;
    choices.followPhotos = true;
    choices.followMusic = false;
    // loopMusic is left as it was.
    choices.loopPictures = false;
}

void ChooseFollowMusic(AlbumLengthChoices &choices)
{
    choices.followPhotos = false;
    // The project setting is not written here.
    choices.followMusic = true;
}

}  // namespace album
