#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace album {

// A decorative picture shipped with the program for picture effects: a
// transparent PNG "<name>.png" in the decoration folder.
struct Decoration {
    QString name;      // file name without ".png", also the name users give
    QString title;     // what the editor shows
    bool fillsFrame;   // a frame around the whole picture rather than a small motif
};

// The shipped decorations in their order; a picture effect row stores the
// 1-based position in this list as its "顺序号".
QList<Decoration> shippedDecorations();
// 1-based number of the decoration called `name`, or 0.
int decorationNumber(const QString &name);

// The folder of the decorations below a program folder (ending in "/").
QString decorationFolder(const QString &programFolder);
inline constexpr char kDecorationFolderName[] = "zhuangshi";

// The size a decoration is drawn at in a frame of `frame` size: a frame
// decoration covers the frame; a motif is a square of a quarter of the
// frame's height.
QSize decorationSizeInFrame(bool fillsFrame, QSize frame);

}  // namespace album
