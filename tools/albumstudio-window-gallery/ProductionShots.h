#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The import windows mid-import, the output dialogs, the lyrics type window,
// the production window with a frame showing and the transcoding window.
void shootProductionWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
