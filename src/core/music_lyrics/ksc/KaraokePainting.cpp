#include "core/music_lyrics/ksc/KaraokePainting.h"

#include "core/music_lyrics/ksc/KaraokeSchedule.h"

#include "core/render/OutlinedText.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace album {

namespace {

// The place an outlined label may draw in: its own place and the outline's
// width beyond its left, top and bottom edges. The right edge stays where it
// is: there the wipe of the sung label stands, and the unsung label ends with
// blank space after its text anyway.
QRect outlinedPlace(const KaraokeLabel &label, int outline)
{
    return label.geometry.adjusted(-outline, -outline, 0, outline);
}

// How a label is drawn: plain, outlined, or (the sung label over an outlined
// unsung one) its letters alone, since the outline is there already.
enum class LabelOutline { None, Outline, LettersOnly };

void paintLabel(QPainter &painter, const KaraokeLabel &label, const QColor &colour, LabelOutline outline)
{
    if (!label.visible || label.text.isEmpty() || label.geometry.width() <= 0 || label.geometry.height() <= 0)
        return;
    painter.save();
    if (outline != LabelOutline::None) {
        const QFont font = painter.font();
        const QPointF baseline(label.geometry.left(), label.geometry.top() + QFontMetrics(font).ascent());
        painter.setClipRect(outlinedPlace(label, int(std::ceil(textOutlineWidth(font)))));
        if (outline == LabelOutline::Outline)
            paintOutlinedText(painter, baseline, font, label.text, colour, true);
        else
            paintOutlinedLetters(painter, baseline, font, label.text, colour);
        painter.restore();
        return;
    }
    painter.setClipRect(label.geometry);
    painter.setPen(colour);
    painter.drawText(label.geometry.topLeft().x(), label.geometry.top(), 1 << 20, label.geometry.height(),
                     Qt::AlignLeft | Qt::AlignTop, label.text);
    painter.restore();
}

}  // namespace

void paintKaraokeRows(QPainter &painter, const KaraokeSchedule &schedule, bool outlined)
{
    const KaraokeLayout &layout = schedule.layout();
    painter.save();
    painter.setFont(layout.displayFont);
    for (const KaraokeRow *row : {&schedule.upper(), &schedule.lower()})
        paintLabel(painter, row->unsung, layout.unsungColour, outlined ? LabelOutline::Outline : LabelOutline::None);
    for (const KaraokeRow *row : {&schedule.upper(), &schedule.lower()})
        paintLabel(painter, row->sung, layout.sungColour,
                   outlined ? (row->unsung.visible ? LabelOutline::LettersOnly : LabelOutline::Outline)
                            : LabelOutline::None);
    painter.restore();
}

}  // namespace album
