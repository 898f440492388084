/*
 * Paints the schedule of rows it only refers to, so whoever changes them must call update().
 */
#include "app/music_lyrics/KaraokePanel.h"

#include "core/music_lyrics/karaoke/KaraokePreviewRows.h"
#include "core/music_lyrics/ksc/KaraokePainting.h"

#include <QPainter>

namespace album {

KaraokePanel::KaraokePanel(const KaraokePreviewRows &rows, QWidget *parent) : QWidget(parent), m_rows(rows)
{
    setFixedSize(kKaraokePreviewWidth, kKaraokePreviewHeight);
    // Qt then skips clearing the background, so paintEvent() has to cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KaraokePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    paintKaraokeRows(painter, m_rows.schedule());
}

}  // namespace album
