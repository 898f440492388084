#include "music_lyrics/ksc/KaraokePainting.h"

#include "music_lyrics/ksc/KaraokeSchedule.h"

#include <QPainter>

namespace album {

namespace {

void paintLabel(QPainter &painter, const KaraokeLabel &label, const QColor &colour)
{
    if (!label.visible || label.text.isEmpty() || label.geometry.width() <= 0 || label.geometry.height() <= 0)
        return;
    painter.save();
    painter.setClipRect(label.geometry);
    painter.setPen(colour);
    painter.drawText(label.geometry.topLeft().x(), label.geometry.top(), 1 << 20, label.geometry.height(),
                     Qt::AlignLeft | Qt::AlignTop, label.text);
    painter.restore();
}

}  // namespace

void paintKaraokeRows(QPainter &painter, const KaraokeSchedule &schedule)
{
    const KaraokeLayout &layout = schedule.layout();
    painter.save();
    painter.setFont(layout.displayFont);
    for (const KaraokeRow *row : {&schedule.upper(), &schedule.lower()})
        paintLabel(painter, row->unsung, layout.unsungColour);
    for (const KaraokeRow *row : {&schedule.upper(), &schedule.lower()})
        paintLabel(painter, row->sung, layout.sungColour);
    painter.restore();
}

}  // namespace album
