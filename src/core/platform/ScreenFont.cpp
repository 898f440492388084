/*
 * Turns point sizes into pixel-sized fonts by integer arithmetic: 10 points give 960 / 72 = 13
 * pixels.
 */
#include "core/platform/ScreenFont.h"

namespace album {

int screenPixelsOfPoints(int points) { return qMax(1, points * 96 / 72); }

QFont screenFont(const QString &family, int points)
{
    QFont font(family);
    font.setPixelSize(screenPixelsOfPoints(points));
    return font;
}

}  // namespace album
