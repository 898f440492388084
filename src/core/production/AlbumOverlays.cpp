/*
 * Chooses the overlays an album needs by which project tables have rows. The list points at this
 * object's own members, so the object must outlive its use.
 */
#include "core/production/AlbumOverlays.h"

#include "core/effects/Decorations.h"
#include "core/project/Project.h"

namespace album {

AlbumOverlays::AlbumOverlays(const QString &programFolder) : m_pictureEffects(decorationFolder(programFolder)) {}

std::vector<FrameOverlay *> AlbumOverlays::forProject(const Project &project)
{
    // The order of the pushes is the painting order, back to front.
    std::vector<FrameOverlay *> overlays;
    if (!project.PictureEffectTable.isEmpty())
        overlays.push_back(&m_pictureEffects);
    if (!project.CaptionTable.isEmpty())
        overlays.push_back(&m_captions);
    // Lyrics and karaoke are left out without music, even when their own tables have rows.
    const bool songs = !project.MusicTable.isEmpty();
    if (songs && !project.LyricsTable.isEmpty())
        overlays.push_back(&m_lyrics);
    if (songs && !project.KaraokeStyleTable.isEmpty())
        overlays.push_back(&m_karaoke);
    return overlays;
}

}  // namespace album
