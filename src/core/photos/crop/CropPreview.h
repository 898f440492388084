#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

// The photo at `path` as the crop tool shows it: in displayed orientation,
// fitted inside `box` keeping its proportions (decoded only at the scale
// that needs). Throws PictureError naming the file when it cannot be read.
QImage PhotoFittedInBox(const QString &path, QSize box);

}  // namespace album
