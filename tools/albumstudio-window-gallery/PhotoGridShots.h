#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The photo grid (hovered, selected with its preview, scrolled, a cell being
// dragged), the photo list view, and the deletion and refill windows.
void shootPhotoGridWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
