#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The main window of both editions in its three layouts on two screens, its
// areas and marks, and the message, hint, wizard and exit windows.
void shootMainWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
