#pragma once

#include "core/workspace/MainWindowLayout.h"
#include "core/workspace/SkinSlices.h"

#include <QImage>
#include <QPixmap>
#include <QVector>

namespace album {

// The three states of a mark (and of a dialog's close mark).
enum class MarkState { Normal, Hover, Pressed };

// The six skin sheets, drawn at build time and compiled into the program.
// They are loaded once and never change afterwards.
class SkinSheets {
public:
    static const SkinSheets &shared();

    const QImage &sheet(SkinSheet sheet) const;
    // A slice cut from `sheet`.
    QPixmap slice(SkinSlice slice, SkinSheet sheet) const;
    // A main-window mark slice in `state` (the large sheet of that state).
    QPixmap markSlice(SkinSlice slice, MarkState state) const;
    // A dialog close mark in `state` (the small sheet of that state).
    QPixmap dialogCloseSlice(MarkState state) const;
    // The bottom bar picture, `width` wide, built by `copies` from the bottom
    // strips of the normal and the highlighted large sheet.
    QPixmap barPicture(const QVector<BarStripCopy> &copies, int width) const;

private:
    SkinSheets();
    QImage m_sheets[6];
};

}  // namespace album
