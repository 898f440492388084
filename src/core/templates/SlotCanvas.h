#pragma once

#include <QSize>
#include <QString>

namespace album {

// How a photo of W × H pixels is drawn into a slot picture: a black canvas
// of `canvas` size with the photo stretched to `image`, anchored at the
// top-left corner (what overflows is cut at the right or bottom edge).
struct CanvasPlan {
    QSize canvas;
    QSize image;
};

// Largest slot side we render; larger sizes count as "no fixed size".
inline constexpr int kMaxSlotSide = 16384;
// The box of photos whose slot has no fixed size.
inline constexpr int kFreeSlotWidth = 1920;
inline constexpr int kFreeSlotHeight = 1080;

// A slot of sw × sh (both non-zero): the photo covers the slot. Any other
// slot (a zero side): the photo fits inside 1920 × 1080 and the canvas is
// the fitted photo. Sizes are never below 1 × 1.
CanvasPlan PlanSlotCanvas(int photoWidth, int photoHeight, int slotWidth, int slotHeight);

// A slot side read from a table cell: its number, or 0 (no fixed size) when
// the text is not a number in 1..kMaxSlotSide.
int SlotSide(const QString &cell);

}  // namespace album
