/*
 * Paints the small picture that stands for a song or lyrics file: a drawn symbol with the file's
 * name below it. RenderTilePicture lays down the background and artwork first and then writes the
 * caption over the dark band; WriteTilePicture saves the result as a BMP file. The artwork uses
 * fixed coordinates, so it depends on the tile's size.
 */
#include "core/music_lyrics/import/TilePicture.h"

#include "core/image/BmpFile.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace album {

namespace {

const QString kCaptionFont = QStringLiteral("宋体");
constexpr int kCaptionHeight = 15;
constexpr int kMeasureHeight = 11;
constexpr int kLeftAlignWidth = 130;
// The band under the caption stays dark so the white name always reads.
constexpr int kBandTop = 118;

QFont captionFont(int pixelHeight)
{
    QFont font(kCaptionFont);
    font.setPixelSize(pixelHeight);
    return font;
}

// Must run before the other drawing, since it covers the whole picture. It also gives each pixel a
// first value, because a new QImage starts with undefined contents.
void drawBackground(QPainter &painter, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(0, 0, 0, kTilePictureHeight);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(0, 0, kTilePictureWidth, kTilePictureHeight, gradient);
    painter.fillRect(0, kBandTop, kTilePictureWidth, kTilePictureHeight - kBandTop, QColor(20, 20, 32));
}

// Two beamed notes over a record.
void drawMusicArtwork(QPainter &painter)
{
    drawBackground(painter, QColor(46, 70, 140), QColor(24, 30, 70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 15, 20));
    painter.drawEllipse(QPointF(81, 58), 46, 46);
    painter.setBrush(QColor(190, 60, 60));
    painter.drawEllipse(QPointF(81, 58), 14, 14);
    painter.setBrush(QColor(15, 15, 20));
    painter.drawEllipse(QPointF(81, 58), 3, 3);
    painter.setPen(QPen(QColor(80, 80, 90), 1));
    painter.setBrush(Qt::NoBrush);
    // Grooves at radii 20, 26, 32 and 38: outside the label of 14 and inside the record of 46.
    for (int r = 20; r <= 42; r += 6)
        painter.drawEllipse(QPointF(81, 58), r, r);

    const QColor note(250, 210, 90);
    painter.setPen(QPen(note, 3));
    painter.drawLine(QPointF(112, 22), QPointF(112, 70));
    painter.drawLine(QPointF(140, 16), QPointF(140, 64));
    painter.setPen(Qt::NoPen);
    painter.setBrush(note);
    // The slanted beam joins the tops of both stems; its left and right edges lie on their x
    // positions 112 and 140.
    QPainterPath beam;
    beam.addPolygon(QPolygonF({QPointF(112, 22), QPointF(140, 16), QPointF(140, 24), QPointF(112, 30)}));
    painter.drawPath(beam);
    painter.drawEllipse(QPointF(105, 72), 8, 6);
    painter.drawEllipse(QPointF(133, 66), 8, 6);
}

// A lyrics sheet with ruled lines and a note.
void drawLyricsArtwork(QPainter &painter)
{
    drawBackground(painter, QColor(40, 120, 110), QColor(20, 56, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 240, 225));
    painter.drawRoundedRect(QRectF(38, 12, 88, 98), 6, 6);
    painter.setPen(QPen(QColor(120, 130, 150), 2));
    // Lines run from y 32 to 92. Those at 32, 56 and 80 leave 8 when divided by 24 and end at x 98
    // instead of 116, so long and short lines alternate like verses.
    for (int y = 32; y <= 96; y += 12)
        painter.drawLine(QPointF(48, y), QPointF(116 - (y % 24 == 8 ? 18 : 0), y));
    const QColor note(200, 70, 70);
    painter.setPen(QPen(note, 3));
    painter.drawLine(QPointF(136, 40), QPointF(136, 84));
    painter.setPen(Qt::NoPen);
    painter.setBrush(note);
    painter.drawEllipse(QPointF(129, 86), 8, 6);
}

}  // namespace

// Measured at 11 pixels although the caption is drawn at 15, so the result serves the alignment
// choice and is not the drawn width.
int TileCaptionMeasure(const QString &name)
{
    return QFontMetrics(captionFont(kMeasureHeight)).horizontalAdvance(name);
}

// The limit belongs to the 11-pixel measure: a width of 129 is centred, 130 is left-aligned.
// Changing either font height shifts which names count as long.
bool TileCaptionLeftAligned(int measuredWidth) { return measuredWidth >= kLeftAlignWidth; }

QImage RenderTilePicture(TileArtwork artwork, const QString &name)
{
    QImage picture(kTilePictureWidth, kTilePictureHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (artwork == TileArtwork::Music)
        drawMusicArtwork(painter);
    else
        drawLyricsArtwork(painter);

    // A centred name that is too wide would lose both ends; aligned left, it keeps its beginning
    // and is cut off only at the right.
    const Qt::Alignment horizontal = TileCaptionLeftAligned(TileCaptionMeasure(name)) ? Qt::AlignLeft : Qt::AlignHCenter;
    // Set after the artwork, which would otherwise be clipped to the caption box as well.
    painter.setClipRect(kTileCaptionBox);
    painter.setFont(captionFont(kCaptionHeight));
    painter.setPen(Qt::white);
    painter.drawText(kTileCaptionBox, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, name);
    // Ends painting before the image is returned, so no painter is still active on it.
    painter.end();
    return picture;
}

void WriteTilePicture(TileArtwork artwork, const QString &name, const QString &path)
{
    WriteBmp(RenderTilePicture(artwork, name), path);
}

}  // namespace album
