#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace album {

// The program's icon, drawn in code: a gold-framed photo with a play mark.
QImage programIconImage(int size);
// The icon `size` window pixels large, drawn at the device pixels of `devicePixelRatio`.
QPixmap programIconPixmap(int size, qreal devicePixelRatio);
QIcon programIcon();

}  // namespace album
