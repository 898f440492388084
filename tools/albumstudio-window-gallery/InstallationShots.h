#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// What an installed program shows about the files it was started with: the
// message naming the ones it could not add.
void shootInstallationWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
