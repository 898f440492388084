#include "InstallationShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/frame/MessageBoxDialog.h"
#include "core/workspace/StartFiles.h"

namespace album::gallery {

void shootInstallationWindows(Gallery &gallery, const GalleryAlbum &album)
{
    // Files "open with" passed along that are no photos or songs: a few
    // short names, a long one without spaces, a web address.
    const QStringList others{
        QStringLiteral("/home/user/文档/旅行计划.txt"),
        QStringLiteral("file:///home/user/%E5%9B%BE%E7%89%87/IMG_20260812_183045_HDR_panorama_final_version2.png"),
        QStringLiteral("/home/user/音乐/甜蜜蜜（现场版）.flac"),
        QStringLiteral("https://example.org/albums/summer.jpg"),
        album.programFolder() + QStringLiteral("yinyuegeci/"),
    };
    MessageBoxDialog message;
    message.setText(startFilesRefusedMessage(others));
    message.show();
    gallery.shoot(&message, QStringLiteral("start-files-refused"));
    message.hide();
}

}  // namespace album::gallery
