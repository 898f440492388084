#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

// The photo browser shows every photo as a framed thumbnail of one display
// box: the dark browser background with a white frame in its middle and the
// photo inside the frame.

// Background of the browser's list and of its thumbnails (colour number).
inline constexpr quint32 kBrowserBackground = 1185821;
// The display box the browser opens with.
inline constexpr QSize kBrowserOpeningBox{235, 195};
// Positions of the zoom slider.
inline constexpr int kBrowserZoomMin = 1;
inline constexpr int kBrowserZoomMax = 20;

// The display box of zoom position z: 55z × 41z.
QSize BrowserDisplayBox(int zoom);
// The distance between thumbnails of the list: the box plus 20 across and 40 down.
QSize BrowserIconSpacing(QSize displayBox);
// The size a photo of `photo` (displayed width × height) is rendered at in
// `displayBox`: fitted into the box less 8 pixels, by its long side first and
// by the other side when the first does not fit (integer division). No side
// comes out below one pixel.
QSize BrowserPictureSize(QSize photo, QSize displayBox);
// `rendered` in its white frame (4 pixels), centred on a display box of the
// browser background; halves are rounded down.
QImage ComposeBrowserThumbnail(const QImage &rendered, QSize displayBox);
// Renders the JPEG photo at `path` as the browser's thumbnail of `displayBox`,
// as a file browser shows it (Exif orientation applied). Throws PictureError
// naming the file when it cannot be decoded.
QImage RenderBrowserThumbnail(const QString &path, QSize displayBox);
// The caption of a photo in the browser: the file name of its location, with
// its extension.
QString BrowserCaption(const QString &location);

}  // namespace album
