#pragma once

namespace album::gallery {

class Gallery;
class GalleryAlbum;

// The album preview of both editions mid-play, a lyric line and a caption in
// its picture; paused on a template's mark with its name showing; and
// without a sound device.
void shootPreviewWindows(Gallery &gallery, const GalleryAlbum &album);

}  // namespace album::gallery
