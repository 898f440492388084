#pragma once

#include <QSize>
#include <QString>

namespace album {

// The size production composes its frames at. A disc album (VCD, SVCD, DVD)
// stores pictures of the disc's own size and pixel shape, into which the
// album frame W x H is fitted; composing at that part of the disc picture
// renders no pixel nobody sees and leaves the encoder nothing to scale. The
// frame keeps the look of a W x H frame: everything is laid out for W x H and
// stretched to the disc's pixels. AVI and MP4 albums and picture sequences
// keep W x H.
QSize CompositionSize(const QString &type, const QString &system, QSize albumFrame);

}  // namespace album
