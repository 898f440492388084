#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The music and lyrics tile grids (a tile hovered and one selected, a grid
// scrolled with its bar, a tile being dragged), the information windows of
// real rows, the binding confirmations and choosers, the album length window
// and the two deletion windows.
void shootMusicLyricsWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
