#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// "片头视频" of the Professional edition: without a video and with a short
// sample video chosen.
void shootOpeningVideoWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
