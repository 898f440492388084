/*
 * Turns a karaoke style set for the preview panel into fonts, colours and positions for one frame;
 * font size and left edge follow the frame's width, row tops its height.
 */
#include "core/music_lyrics/ksc/KaraokeLayout.h"

#include "core/platform/ScreenFont.h"

namespace album {

KaraokeLayout karaokeLayout(const KaraokeStyle &style, QSize frameSize)
{
    KaraokeLayout layout;
    layout.frameSize = frameSize;
    const int width = frameSize.width();
    const int height = frameSize.height();
    // Multiplying first keeps the integer division from truncating to 0: size 25 at width 1920
    // gives 48000 / 800 = 60.
    layout.fontPoints = style.text.size * width / kKaraokePreviewWidth;

    layout.displayFont = screenFont(style.text.fontFamily, layout.fontPoints);
    style.text.applyFontFlags(layout.displayFont);
    layout.measuringFont = screenFont(QStringLiteral("微软雅黑"), layout.fontPoints);

    layout.unsungColour = style.text.colour;
    layout.sungColour = style.sungColour;
    // The preview puts the upper row at left 75 and top 450 - 450 div 4, the
    // lower row 50 pixels lower.
    const int previewTop = kKaraokePreviewHeight - kKaraokePreviewHeight / 4;
    layout.upperLeft = 75 * width / kKaraokePreviewWidth;
    layout.upperTop = previewTop * height / kKaraokePreviewHeight;
    // The 50 is added before scaling, so the row gap grows with the frame: 120 pixels at height
    // 1080.
    layout.lowerTop = (previewTop + 50) * height / kKaraokePreviewHeight;
    return layout;
}

}  // namespace album
