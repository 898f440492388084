#pragma once

#include <QImage>

namespace album::test {

// Mean difference of two pictures' colour values (0..255).
double meanDifference(const QImage &a, const QImage &b);
// A movie frame as production writes it: its premultiplied colours over black.
QImage overBlack(const QImage &movieFrame);

}  // namespace album::test
