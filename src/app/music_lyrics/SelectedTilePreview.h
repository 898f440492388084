#pragma once

#include "core/workspace/TileInformation.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

class Project;
class AppContext;

// The captions of the main window's small preview of the selected row.
QString tilePreviewCaption(TileKind kind);  // "        音乐缩略图预览" / "        歌词缩略图预览"
QString emptyPreviewCaption();              // "        缩略图预览"

// The tile picture of music or lyrics row `row` (from 0) as the preview
// shows it: a square of the box's width, or of its height when that is
// smaller, in window pixels, made at the device pixels of `ratio`. Null when
// the picture does not exist or the box is empty.
QImage renderTilePreview(const Project &project, TileKind kind, int row, QSize box, qreal ratio = 1.0);

// Shows row `row`'s tile picture in the preview with its caption; row -1
// means the first row. Nothing happens without rows or without the picture.
// Returns whether the preview was set.
bool ShowSelectedTilePreview(AppContext &context, TileKind kind, int row);

// Empties the preview (after a deletion).
void ClearSelectedPreview(AppContext &context);

}  // namespace album
