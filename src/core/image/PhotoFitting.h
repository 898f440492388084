#pragma once

#include <QSize>
#include <QString>

namespace album {

// How landscape photos are fitted when their slot has no size.
enum class LandscapeFit {
    FullScreen,       // "横照片剪裁成全屏效果": 1920 wide on a 1920 × 1080 canvas (the default)
    TemplateDefault,  // "横照片剪裁成模板特效默认效果": fitted inside 1920 × 1080, canvas of its own size
};

// How portrait photos are fitted when their slot has no size.
enum class PortraitFit {
    Enlarge,          // "竖照片剪裁成局部放大效果": 1080 high enlarged by a third, lower part cut (the default)
    TemplateDefault,  // "竖照片使用模板特效默认效果": fitted inside 1920 × 1080, canvas of its own size
};

struct FitSettings {
    LandscapeFit landscape = LandscapeFit::FullScreen;
    PortraitFit portrait = PortraitFit::Enlarge;
};

// A slot picture: the canvas size and the size the photo is drawn at from the
// canvas's top-left corner (what overflows is cut at the right or bottom).
struct SlotLayout {
    QSize canvas;
    QSize drawn;
};

// The box that photos go into when their slot has no size.
inline constexpr QSize kFreeSlotBox{1920, 1080};

// Largest slot side rendered; a larger size counts as "no fixed size".
inline constexpr int kMaxSlotSide = 16384;

// A slot side read from a photo-table cell: its number, or 0 (no fixed size)
// when the text is not a number in 1..kMaxSlotSide.
int SlotSide(const QString &cell);

// Fits a photo into a box keeping its aspect ratio by the photo's long side:
// landscape and square photos take the box width, portrait photos the box
// height (integer division). Used for orientation measurement and grid
// thumbnails. No side comes out below one pixel.
QSize FitIntoBox(QSize photo, QSize box);

// `size` times `factor`, each side rounded and at least one pixel; a factor
// of 1 leaves the size as it is.
QSize ScaleSize(QSize size, double factor);

// The canvas and drawn size of a photo (displayed width × height) for a slot.
// A slot with both sides set is covered by the photo; a slot with a side of
// zero (or less) uses the free 1920 × 1080 rules and `settings`. No side comes
// out below one pixel. Throws std::invalid_argument for a photo without area.
SlotLayout LayoutPhotoForSlot(QSize photo, QSize slot, FitSettings settings = {});

}  // namespace album
