#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The lyrics settings, the karaoke windows (the karaoke preview mid-wipe) and
// the music and lyrics previews playing, on a silent clock the gallery moves.
void shootMusicLyricsPreviews(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
