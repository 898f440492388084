#include "KaraokePanel.h"

#include "music_lyrics/karaoke/KaraokePreviewRows.h"
#include "music_lyrics/ksc/KaraokePainting.h"

#include <QPainter>

namespace album {

KaraokePanel::KaraokePanel(const KaraokePreviewRows &rows, QWidget *parent) : QWidget(parent), m_rows(rows)
{
    setFixedSize(kKaraokePreviewWidth, kKaraokePreviewHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KaraokePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    paintKaraokeRows(painter, m_rows.schedule());
}

}  // namespace album
