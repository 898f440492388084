#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The caption editor while editing and with a caption halfway through its
// preview, and the picture-effect editor playing a decoration.
void shootEffectWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
