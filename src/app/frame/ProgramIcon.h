#pragma once

#include <QIcon>
#include <QImage>

namespace album {

// The program's icon, drawn in code: a gold-framed photo with a play mark.
QImage programIconImage(int size);
QIcon programIcon();

}  // namespace album
