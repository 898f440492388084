#pragma once

#include <QImage>
#include <QSize>

namespace album {

// A made-up picture for showing a template without photos: a small landscape
// scene in a colour scheme of its own for every slot, with the slot number
// (from 1) in a white disc, so that a preview tells which photo goes where.
// Slot 0 is the hand-over picture: a quiet dark backdrop without a number.
QImage SampleSlotPicture(int slot, QSize size);

}  // namespace album
