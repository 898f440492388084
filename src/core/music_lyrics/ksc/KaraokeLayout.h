#pragma once

#include "core/music_lyrics/ksc/KaraokeStyle.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace album {

// The karaoke rows laid out on a frame of W x H. Styles are set for the
// 800 x 450 preview panel and scale to the frame with integer division:
// font size = size x W div 800 points (drawn at the pixels screenFont()
// gives), upper row left = 75 x W div 800, upper row top = 338 x H div 450,
// lower row top = 388 x H div 450 (180, 811 and 931 on a 1920 x 1080 frame). The lower row is right-aligned on the frame instead
// of having a left edge of its own.
struct KaraokeLayout {
    QSize frameSize;
    int fontPoints = 0;
    QFont displayFont;    // the style's face and font styles at the scaled size
    QFont measuringFont;  // "微软雅黑", plain, at the scaled size; every width is measured with it
    QColor unsungColour;
    QColor sungColour;
    int upperLeft = 0;
    int upperTop = 0;
    int lowerTop = 0;
};

inline constexpr int kKaraokePreviewWidth = 800;
inline constexpr int kKaraokePreviewHeight = 450;

KaraokeLayout karaokeLayout(const KaraokeStyle &style, QSize frameSize);

}  // namespace album
