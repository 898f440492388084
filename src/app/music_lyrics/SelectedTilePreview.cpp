/*
 * Puts the tile picture of a music or lyrics row into the small preview of the information column.
 * ShowSelectedTilePreview settles which row is meant and checks its picture file,
 * renderTilePreview scales the picture to the column's box, and the column receives the result
 * with the caption of its kind.
 */
#include "app/music_lyrics/SelectedTilePreview.h"

#include "app/common/InformationColumnView.h"
#include "app/common/AppContext.h"
#include "core/music_lyrics/MusicLyricsFiles.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace album {

namespace {

// Rows count from 0 but picture numbers from 1, so row 0 asks for picture 1.
QString picturePath(const Project &project, TileKind kind, int row)
{
    return kind == TileKind::Lyrics ? LyricsTilePicturePath(project, row + 1) : MusicTilePicturePath(project, row + 1);
}

const Table &rowsOf(const Project &project, TileKind kind)
{
    return kind == TileKind::Lyrics ? project.LyricsTable : project.MusicTable;
}

}  // namespace

QString tilePreviewCaption(TileKind kind)
{
    return kind == TileKind::Lyrics ? QStringLiteral("        歌词缩略图预览") : QStringLiteral("        音乐缩略图预览");
}

QString emptyPreviewCaption() { return QStringLiteral("        缩略图预览"); }

QImage renderTilePreview(const Project &project, TileKind kind, int row, QSize box, qreal ratio)
{
    const int side = std::min(box.width(), box.height());
    const QString path = picturePath(project, kind, row);
    if (side <= 0 || !QFileInfo(path).isFile())
        return {};
    const QImage picture(path);
    if (picture.isNull())
        return {};
    // Rounded up so the picture never falls short of the square: a 120 x 91 box at ratio 1.25
    // gives side 91 and 114 pixels.
    const int pixels = int(std::ceil(side * ratio));
    // A picture that is not square is stretched to fill the square, not cropped.
    QImage shown = picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without the ratio the extra device pixels would count as window pixels and the picture would
    // show too large.
    shown.setDevicePixelRatio(ratio);
    return shown;
}

bool ShowSelectedTilePreview(AppContext &context, TileKind kind, int row)
{
    const Table &rows = rowsOf(context.project(), kind);
    if (rows.isEmpty())
        return false;
    // Row -1 and a row past the end both fall back to the first, which exists because empty tables
    // have already returned.
    if (row < 0 || row >= rows.rowCount())
        row = 0;
    // Returning here leaves the preview and its caption as they were.
    if (!QFileInfo(picturePath(context.project(), kind, row)).isFile())
        return false;
    InformationColumnView *column = context.areas().informationColumn();
    const QImage preview =
        renderTilePreview(context.project(), kind, row, column->previewBox(),
                          column->previewPicture()->devicePixelRatioF());
    column->setPreview(QPixmap::fromImage(preview), tilePreviewCaption(kind));
    return true;
}

void ClearSelectedPreview(AppContext &context) { context.areas().informationColumn()->setPreview(QPixmap(), emptyPreviewCaption()); }

}  // namespace album
