#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The photo crop window: on its first photo as the album shows it, and on
// a portrait photo with a smaller frame applied.
void shootPhotoCropWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
