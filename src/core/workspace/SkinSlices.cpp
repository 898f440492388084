/*
 * Gives the fixed pixel rectangle of each slice within an 899 x 675 skin sheet. Title slices are
 * measured from the top, while the bar and dialog bottom slices go through one helper that anchors
 * them to the sheet's lower edge.
 */
#include "core/workspace/SkinSlices.h"

namespace album {

namespace {

QRect bottom(int x, int width, int height)
{
    // A 40-pixel slice starts at y 635, since 675 - 40 = 635.
    return {x, kSkinSheetSize.height() - height, width, height};
}

}  // namespace

QRect skinSliceRect(SkinSlice slice)
{
    switch (slice) {
    case SkinSlice::TitleLeft:
        return {4, 2, 330, 57};
    case SkinSlice::TitleMiddle:
        return {390, 2, 50, 57};
    case SkinSlice::CloseMark:
        // The four marks adjoin: 742 + 45 = 787, then 821, 855 and finally 899, the sheet's right
        // edge.
        return {855, 2, 44, 57};
    case SkinSlice::FullScreenMark:
        return {821, 2, 34, 57};
    case SkinSlice::RestoreMark:
        return {787, 2, 34, 57};
    case SkinSlice::StartMark:
        return {742, 2, 45, 57};
    case SkinSlice::Bar:
        return bottom(200, 550, 40);
    case SkinSlice::BarJoint:
        return bottom(800, 30, 40);
    case SkinSlice::BarEnd:
        return bottom(830, 30, 40);
    case SkinSlice::BarColumn:
        return bottom(860, 30, 40);
    case SkinSlice::DialogTitleLeft:
        return {0, 0, 170, 37};
    case SkinSlice::DialogTitleMiddle:
        return {390, 0, 50, 37};
    case SkinSlice::DialogClose:
        return {857, 0, 42, 37};
    case SkinSlice::DialogBottom:
        return bottom(0, 50, 5);
    case SkinSlice::DialogBottomSource:
        return bottom(20, 50, 5);
    }
    return {};
}

QRect skinBarStrip(int sourceX)
{
    // From x 200 the strip is 699 wide.
    return bottom(sourceX, kSkinSheetSize.width() - sourceX, 40);
}

}  // namespace album
