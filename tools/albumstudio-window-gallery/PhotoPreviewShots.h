#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The photo browser (filled, zoomed out, and its loading window) and the
// template effect preview with a frame from the middle of the template.
void shootPhotoPreviewWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
