#pragma once

#include <QRect>
#include <QSize>

namespace album {

// The six skin sheets every frame of the program is cut from.
enum class SkinSheet { LargeNormal, LargeHover, LargePressed, SmallNormal, SmallHover, SmallPressed };
inline constexpr QSize kSkinSheetSize{899, 675};

// The slices cut from the sheets.
enum class SkinSlice {
    TitleLeft,          // Image_zhujiemian_1
    TitleMiddle,        // Image_zhujiemian_2, stretched
    CloseMark,          // Image_zhujiemian_3
    FullScreenMark,     // Image_zhujiemian_4
    RestoreMark,        // Image_zhujiemian_5
    StartMark,          // Image_zhujiemian_6
    Bar,                // Image_zhujiemian_zuixiamian1_load (the Lite width)
    BarJoint,           // Image_zhujiemian_zuixiamian2_load, stretched
    BarEnd,             // Image_zhujiemian_zuixiamian3_load
    BarColumn,          // Image_zhujiemian_zuixiamian4_load, stretched
    DialogTitleLeft,    // Image_zuo1..3
    DialogTitleMiddle,  // Image_zhong1..3, stretched
    DialogClose,        // Image_you1..3
    DialogBottom,       // Image_xia, stretched
    DialogBottomSource, // Image_zhujiemian_zuixiamian1: gives dialogs their bottom-edge height
};

// Where a slice lies in its sheet.
QRect skinSliceRect(SkinSlice slice);
// The bottom strip of a large sheet from x `sourceX` to the sheet's right end.
QRect skinBarStrip(int sourceX);

}  // namespace album
