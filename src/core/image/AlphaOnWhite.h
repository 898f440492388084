#pragma once

#include <QImage>

namespace album {

// A picture with transparency as it shows on white paper, as RGB888: each
// pixel's colour mixed with white by its alpha. `picture` is RGBA8888
// (straight alpha) or RGBA8888_Premultiplied; other formats are converted
// to RGBA8888 first. Done in place where the picture is not shared.
QImage LayOnWhite(QImage picture);

}  // namespace album
