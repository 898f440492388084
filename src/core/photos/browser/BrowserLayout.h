#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace album {

// Where the photo browser's controls sit, in window coordinates.

// The browser's own size ("默认窗口").
inline constexpr QSize kBrowserDefaultSize{928, 690};

// The three window-size buttons.
enum class BrowserSize {
    Enlarged,    // "放大窗口": the screen less a twentieth of its width and a tenth of its height
    FullScreen,  // "全屏窗口": the screen's size
    Default,     // "默认窗口": 928 × 690
};

QSize BrowserWindowSize(BrowserSize size, QSize screen);
// The top-left corner that centres `window` on `screen` (halves rounded down).
QPoint CentredOnScreen(QSize window, QSize screen);

struct BrowserLayout {
    QRect enlarge;     // "放大窗口"
    QRect fullScreen;  // "全屏窗口"
    QRect restore;     // "默认窗口"
    QRect zoom;        // the zoom slider
    QRect preview;     // "预览效果"
    QRect crop;        // "剪裁"
    QRect remove;      // "删除"
    QRect removeAll;   // "全删"
    QRect list;        // the photo list
};

// The buttons stand 22 high with their lower edge 15 pixels above the
// window's bottom: three 60 wide from the left at 9, "全删", "删除", "剪裁"
// (50 wide) and "预览效果" (60 wide) leftwards from 10 pixels inside the right
// edge, 2 apart. The slider fills the gap between them less 5 on each side;
// the list lies from (8, 42) to 8 pixels off the right edge and the buttons.
BrowserLayout LayoutBrowser(QSize window);

}  // namespace album
