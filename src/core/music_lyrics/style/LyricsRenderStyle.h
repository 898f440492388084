#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace album {

class Table;

// How one LRC line is drawn on a surface of a given size, from the style cells
// of its lyrics row. The stored size is a point size on the 513-pixel-wide
// sample panel of the lyrics settings; on a surface W pixels wide it becomes
// size × W div 513 points (37 on the 1920-pixel production frame), drawn at
// the pixels of a 96 dpi screen like the karaoke rows (screenFont()).
struct LyricsRenderStyle {
    int fontPoints = 0;
    QFont font;
    QColor colour;
    QRect rect;  // where the measured line goes on the surface
};

inline constexpr int kLyricsReferenceWidth = 513;
inline constexpr int kLyricsReferenceHeight = 289;

// The point size of a line: size × surfaceWidth div 513, at least 1; a size
// cell that is not a positive number counts as the default "10".
int LyricsFontPoints(const QString &sizeText, int surfaceWidth);

// Where a line of `line` size goes: left 10, centred or 10 from the right for
// "zuobian", "juzhong", "youbian"; top 10, centred or 10 from the bottom for
// "shangmian", "zhongjian", "xiamian". A place word that is none of these
// keeps the coordinate of `current` (the line stays where it was).
QPoint PlaceLyricsLine(const QString &horizontal, const QString &vertical, QSize line, QSize surface,
                       QPoint current = {});

// The font, colour and place of `text` drawn with the style of lyrics row
// `row` on a surface of surfaceWidth × surfaceHeight pixels.
LyricsRenderStyle RenderLyricsStyle(const Table &lyrics, int row, int surfaceWidth, int surfaceHeight,
                                    const QString &text, QPoint current = {});

}  // namespace album
