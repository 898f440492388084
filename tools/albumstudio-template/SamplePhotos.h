#pragma once

#include <QImage>
#include <QSize>

namespace album::tool {

// A made-up holiday picture for previews: sky, sun, hills and a lake, in a
// colour scheme chosen by `index` so that neighbouring photos look different.
QImage samplePhoto(int index, QSize size);

// The size a sample photo gets for a slot: the picture the import makes of a
// camera photo (4:3, or 3:4 when `portrait`) for the slot under the default
// crop settings, reduced to at most `longest` pixels on its long side. A slot
// with a size gets exactly its shape; a free slot gets 16:9 for landscape
// photos and a square for portrait ones.
QSize sampleSizeForSlot(int width, int height, bool portrait, int longest = 800);

}  // namespace album::tool
