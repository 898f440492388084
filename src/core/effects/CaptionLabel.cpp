#include "core/effects/CaptionLabel.h"

#include "core/platform/ColourNumber.h"
#include "core/render/OutlinedText.h"
#include "core/project/TableColumns.h"

#include <QFontMetrics>
#include <QPainter>

namespace album {

void CaptionLabel::paint(QPainter &painter, bool outlined) const
{
    if (!visible || text.isEmpty())
        return;
    const QFontMetrics metrics(font);
    paintOutlinedText(painter, QPointF(position.x(), position.y() + metrics.ascent()), font, text, colour, outlined);
}

QFont captionFont(const QStringList &row, int pointSize)
{
    QFont font;
    // Installed Chinese faces stand in for a face the system does not have.
    font.setFamilies({row.value(CaptionCol::FontName), QStringLiteral("WenQuanYi Zen Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                      QStringLiteral("AR PL UMing CN")});
    // Sizes are points on a 96 dots-per-inch screen.
    font.setPixelSize(qMax(1, (pointSize * 96 + 36) / 72));
    font.setBold(row.value(CaptionCol::Bold) == QLatin1String("cuti"));
    font.setItalic(row.value(CaptionCol::Italic) == QLatin1String("xieti"));
    font.setUnderline(row.value(CaptionCol::Underline) == QLatin1String("xiahuaxian"));
    return font;
}

CaptionLabel makeCaptionLabel(const QStringList &row, int pointSize)
{
    CaptionLabel label;
    label.text = row.value(CaptionCol::Text);
    label.font = captionFont(row, pointSize);
    label.colour = colourFromNumberText(row.value(CaptionCol::ColourNumber), Qt::white);
    const QFontMetrics metrics(label.font);
    label.size = QSize(metrics.horizontalAdvance(label.text), metrics.height());
    return label;
}

std::vector<CaptionLabel> makeCaptionLabels(const Table &captions, int scaleWidth, int designWidth)
{
    std::vector<CaptionLabel> labels;
    labels.reserve(captions.rowCount());
    for (const QStringList &row : captions.rows()) {
        const int size = row.value(CaptionCol::FontSize).toInt();
        labels.push_back(makeCaptionLabel(row, designWidth > 0 ? size * scaleWidth / designWidth : size));
    }
    return labels;
}

}  // namespace album
