/*
 * Empties the project in memory first, photos before the other tables and the settings, and resets
 * the working folders last; only that reset decides the result.
 */
#include "core/workspace/album_project/AlbumClearing.h"

#include "core/photos/deletion/PhotoDeletion.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"

namespace album {

bool ClearAlbum(Project &project, Notifier &notifier)
{
    // The photos go as "删除全部相片" takes them, with what the matching kept.
    DeleteAllPhotos(project);
    project.faces.clear();
    for (Table *table : {&project.MusicTable, &project.LyricsTable, &project.CaptionTable, &project.PictureEffectTable,
                         &project.KaraokeStyleTable, &project.TemplateRunTable, &project.TemplatePlayTable})
        table->clear();
    ProjectSettings settings;
    settings.Edit_xiangpian_Width = project.settings.Edit_xiangpian_Width;
    settings.Edit_xiangpian_Height = project.settings.Edit_xiangpian_Height;
    project.settings = settings;
    // The tables and settings are already cleared here, so false does not mean that the old album
    // is still there.
    return ResetWorkingFolders(project.paths(), notifier).outcome == StartupOutcome::Ready;
}

}  // namespace album
