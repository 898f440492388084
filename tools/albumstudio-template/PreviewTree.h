#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace album::tool {

// A throw-away working tree laid out as production lays out one template
// instance: the movie and its slot pictures in "tp_wjj/tp_wjj/tp_wjj_1/", the
// hand-over picture in "tp_wjj/pic/picture_0.rar".
class PreviewTree {
public:
    // Throws ToolFailure when the temporary folder cannot be made.
    explicit PreviewTree(const QByteArray &movie);

    QString moviePath() const;
    QString instanceFolder() const;
    QString pictureFolder() const;

    // Copies every "picture_<n>.rar" of `folder` into place (picture_0 to the
    // hand-over folder, the others beside the movie). Returns the names copied.
    QStringList copyPicturesFrom(const QString &folder);
    // Stores `picture` as "picture_<number>.rar" (a JPEG picture) where the movie looks for it.
    void putPicture(int number, const QImage &picture);

private:
    QString picturePath(int number) const;

    QTemporaryDir m_dir;
};

// Result of rendering one frame.
struct RenderedFrame {
    QImage image;          // frame size, opaque
    int totalFrames = 0;
    QStringList problems;  // pictures the player could not use
};

// Plays the tree's movie at `size` and renders frame `frame`. Throws
// ToolFailure (naming `label`) when the movie cannot be loaded or the frame
// lies outside the movie.
RenderedFrame renderPreviewFrame(const PreviewTree &tree, int frame, QSize size, const QString &label);

}  // namespace album::tool
