#pragma once

#include <QImage>
#include <QSize>

namespace album::tool {

// A made-up holiday picture for previews: sky, sun, hills and a lake, in a
// colour scheme chosen by `index` so that neighbouring photos look different.
QImage samplePhoto(int index, QSize size);

// The size a sample photo gets for a slot: the slot itself when it has one
// (reduced to at most `longest` pixels on its long side), otherwise a
// landscape or portrait picture of usual shape.
QSize sampleSizeForSlot(int width, int height, bool portrait, int longest = 800);

}  // namespace album::tool
