#pragma once

#include "core/workspace/MainWindowLayout.h"
#include "core/workspace/SkinSlices.h"

#include <QImage>
#include <QPixmap>
#include <QVector>

#include <mutex>

namespace album {

// The three states of a mark (and of a dialog's close mark).
enum class MarkState { Normal, Hover, Pressed };

// The six skin sheets, drawn at build time and compiled into the program,
// each at its own size and at twice its pixels for screens of a device pixel
// ratio above 1. They are loaded once and never change afterwards; the finer
// ones (four times the memory) only when a slice is first cut from them.
//
// Slices and pictures are cut for a device pixel ratio: at 1 from the sheets
// themselves, above 1 from the finer ones as pixmaps of device pixel
// ratio 2; either way their size in window pixels is the slice's.
class SkinSheets {
public:
    static const SkinSheets &shared();

    // 1, or 2 for the finer sheets, for a device pixel ratio.
    static int sheetScale(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

    // The sheet, or at `scale` 2 its finer version (device pixel ratio 2).
    const QImage &sheet(SkinSheet sheet, int scale = 1) const;
    // A slice cut from `sheet`.
    QPixmap slice(SkinSlice slice, SkinSheet sheet, qreal devicePixelRatio = 1.0) const;
    // A main-window mark slice in `state` (the large sheet of that state).
    QPixmap markSlice(SkinSlice slice, MarkState state, qreal devicePixelRatio = 1.0) const;
    // A dialog close mark in `state` (the small sheet of that state).
    QPixmap dialogCloseSlice(MarkState state, qreal devicePixelRatio = 1.0) const;
    // The bottom bar picture, `width` wide, built by `copies` from the bottom
    // strips of the normal and the highlighted large sheet.
    QPixmap barPicture(const QVector<BarStripCopy> &copies, int width, qreal devicePixelRatio = 1.0) const;

private:
    SkinSheets();
    QImage m_sheets[6];
    mutable std::once_flag m_fineLoaded;
    mutable QImage m_fineSheets[6];
};

}  // namespace album
