#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The album project windows of both editions: the program icon's menu with
// recent projects, the title with the album's name, the wizard with its
// recent projects, the save question, the offer to recover, the window
// that looks for moved files, saving and opening.
void shootProjectWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
