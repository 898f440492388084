#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The template management window: as it opens, with every tile picture
// rendered, with an instance chosen, and after a template change.
void shootTemplateManagementWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
