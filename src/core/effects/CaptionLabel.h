#pragma once

#include "core/project/Table.h"
#include "core/project/TextStyle.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace album {

// One caption on the preview area or the frame area: its text in its font and
// colour, sized to the text, at its current position.
struct CaptionLabel {
    QString text;
    QFont font;
    QColor colour;
    QPoint position;       // where it is drawn: exactPosition rounded
    QPointF exactPosition;  // where its path has it, to the fraction of a pixel
    QSize size;
    bool visible = false;

    // `outlined` rings the letters with the dark outline of paintOutlinedText().
    void paint(QPainter &painter, bool outlined = false) const;
};

// The style cells of caption row `row`. A size that is not a positive
// number reads as 0 (the smallest font).
TextStyle captionStyle(const QStringList &row);

// The font of a caption in `style` at `pointSize` points (the style's own
// size scaled to the surface). Faces that are not installed ("黑体" on most
// systems) fall back to an installed font that has Chinese characters.
QFont captionFont(const TextStyle &style, int pointSize);
// The same for the style cells of caption row `row`.
QFont captionFont(const QStringList &row, int pointSize);

// The label of caption row `row` at `pointSize` points, hidden.
CaptionLabel makeCaptionLabel(const QStringList &row, int pointSize);

// One label per caption row in row order. The point size of each is the row's
// size times `scaleWidth` div `designWidth` (the frame area's width over the
// editor's preview width in production; equal widths for the preview).
std::vector<CaptionLabel> makeCaptionLabels(const Table &captions, int scaleWidth, int designWidth);

// The width of the editor's preview area at its design size; caption sizes
// and paths are chosen in an area of this width.
inline constexpr int kCaptionPreviewWidth = 513;
inline constexpr int kCaptionPreviewHeight = 289;

}  // namespace album
