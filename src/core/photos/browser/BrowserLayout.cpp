/*
 * Computes the browser window's size, its centred position and the rectangles of its controls by
 * integer arithmetic alone, without touching a widget. The bottom buttons are placed from both
 * edges first, and the slider and the list then take what those buttons leave, so the order of
 * these steps matters.
 */
#include "core/photos/browser/BrowserLayout.h"

#include <algorithm>

namespace album {

namespace {

constexpr int kButtonHeight = 22;
constexpr int kBottomGap = 15;
constexpr int kWideButton = 60;
constexpr int kNarrowButton = 50;
constexpr int kButtonGap = 2;
constexpr int kLeftEdge = 9;
constexpr int kRightEdge = 10;
constexpr int kSliderGap = 5;
constexpr QPoint kListTopLeft{8, 42};
constexpr int kListMargin = 8;

}  // namespace

QSize BrowserWindowSize(BrowserSize size, QSize screen)
{
    switch (size) {
    case BrowserSize::Enlarged:
        // A 1920 × 1080 screen gives 1920 - 96 = 1824 by 1080 - 108 = 972.
        return QSize(screen.width() - screen.width() / 20, screen.height() - screen.height() / 10);
    case BrowserSize::FullScreen:
        return screen;
    case BrowserSize::Default:
        break;
    }
    return kBrowserDefaultSize;
}

QPoint CentredOnScreen(QSize window, QSize screen)
{
    return QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

BrowserLayout LayoutBrowser(QSize window)
{
    BrowserLayout layout;
    const int top = window.height() - kBottomGap - kButtonHeight;
    int x = kLeftEdge;
    for (QRect *button : {&layout.enlarge, &layout.fullScreen, &layout.restore}) {
        *button = QRect(x, top, kWideButton, kButtonHeight);
        x += kWideButton + kButtonGap;
    }
    // `right` is the free edge and runs leftwards, so the array is in right-to-left order: in a
    // window 928 wide the buttons start at 868, 816, 764 and 702.
    int right = window.width() - kRightEdge;
    for (QRect *button : {&layout.removeAll, &layout.remove, &layout.crop, &layout.preview}) {
        const int w = button == &layout.preview ? kWideButton : kNarrowButton;
        *button = QRect(right - w, top, w, kButtonHeight);
        right -= w + kButtonGap;
    }
    const int sliderLeft = layout.restore.x() + layout.restore.width() + kSliderGap;
    const int sliderRight = layout.preview.x() - kSliderGap;
    // At 928 wide the slider runs from 198 to 697, which is 499 pixels; in a window too narrow for
    // a gap its width stops at 0 instead of going negative.
    layout.zoom = QRect(sliderLeft, top, std::max(0, sliderRight - sliderLeft), kButtonHeight);
    layout.list = QRect(kListTopLeft, QSize(std::max(0, window.width() - kListMargin - kListTopLeft.x()),
                                            std::max(0, top - kListMargin - kListTopLeft.y())));
    return layout;
}

}  // namespace album
