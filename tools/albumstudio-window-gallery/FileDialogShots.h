#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The file dialogs as the program shows them where the desktop has no
// dialog of its own (Qt's, in Chinese), over a home folder with a few
// files: adding photos from Pictures, adding songs with the sample song
// offered, saving an MP4 album in Videos, choosing the folder to look for a
// project's missing files in.
void shootFileDialogs(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
