/*
 * Turns a pointer position into a window's top left corner, with or without correction at the
 * screen's edges.
 */
#include "core/workspace/HintPlacement.h"

namespace album {

QPoint fadingHintPosition(QPoint pointer, QSize window, QSize screen)
{
    int left = pointer.x() - 20;
    if (left < 0)
        left = 8;
    if (left + window.width() > screen.width())
        left = screen.width() - window.width() - 5;
    int top = pointer.y() + 10;
    if (top < 0)
        top = 8;
    // For pointer y 1000, height 100 and screen height 1080, 1110 is too low, so top becomes 898.
    if (top + window.height() > screen.height())
        top = pointer.y() + 10 - window.height() - 12;
    return {left, top};
}

QPoint tileInformationPosition(QPoint pointer)
{
    return {pointer.x() - 20, pointer.y() + 10};
}

}  // namespace album
