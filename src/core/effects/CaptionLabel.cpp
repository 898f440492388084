/*
 * Turns caption rows into labels that can be drawn. captionStyle() reads a row's style cells,
 * captionFont() makes a font of them, and labelInStyle() measures the text in that font. New
 * labels are hidden and have no position yet, so the caller must set both before paint() shows
 * them in place.
 */
#include "core/effects/CaptionLabel.h"

#include "core/render/OutlinedText.h"
#include "core/project/TableColumns.h"

#include <QFontMetrics>
#include <QPainter>

namespace album {

void CaptionLabel::paint(QPainter &painter, bool outlined) const
{
    if (!visible || text.isEmpty())
        return;
    // The position is the top of the text; adding the ascent gives the baseline.
    const QFontMetrics metrics(font);
    paintOutlinedText(painter, QPointF(position.x(), position.y() + metrics.ascent()), font, text, colour, outlined);
}

TextStyle captionStyle(const QStringList &row)
{
    return textStyleFromRow(row, kCaptionStyleColumns, kSpelledFontFlags, TextStyle{});
}

QFont captionFont(const TextStyle &style, int pointSize)
{
    // Points become pixels at 96/72, and adding 36 rounds to the nearest: 10 points give 996 / 72
    // = 13. A size of 0 is raised to 1, as QFont needs a pixel size above zero.
    QFont font;
    // Installed Chinese faces stand in for a face the system does not have.
    font.setFamilies({style.fontFamily, QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Source Han Sans SC"), QStringLiteral("AR PL UMing CN")});
    // Sizes are points on a 96 dots-per-inch screen.
    font.setPixelSize(qMax(1, (pointSize * 96 + 36) / 72));
    style.applyFontFlags(font);
    return font;
}

QFont captionFont(const QStringList &row, int pointSize) { return captionFont(captionStyle(row), pointSize); }

namespace {

CaptionLabel labelInStyle(const QStringList &row, const TextStyle &style, int pointSize)
{
    CaptionLabel label;
    label.text = row.value(CaptionCol::Text);
    label.font = captionFont(style, pointSize);
    label.colour = style.colour;
    const QFontMetrics metrics(label.font);
    label.size = QSize(metrics.horizontalAdvance(label.text), metrics.height());
    return label;
}

}  // namespace

CaptionLabel makeCaptionLabel(const QStringList &row, int pointSize)
{
    return labelInStyle(row, captionStyle(row), pointSize);
}

std::vector<CaptionLabel> makeCaptionLabels(const Table &captions, int scaleWidth, int designWidth)
{
    std::vector<CaptionLabel> labels;
    labels.reserve(captions.rowCount());
    for (const QStringList &row : captions.rows()) {
        const TextStyle style = captionStyle(row);
        const int size = style.size;
        // Multiplies before dividing to keep the fraction of the scale: size 10 at width 1024 over
        // 513 gives 19, while dividing first would give 10. A design width of 0 or less leaves the
        // size unscaled.
        labels.push_back(labelInStyle(row, style, designWidth > 0 ? size * scaleWidth / designWidth : size));
    }
    return labels;
}

}  // namespace album
