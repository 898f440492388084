#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace album {

class OrderedJson;

// Larger versions of the pictures a movie names, for frames larger than the
// movie: a movie designed at 1920 x 1080 and rendered at 3840 x 2160 would
// otherwise stretch its 1920 x 1080 pictures to twice their size. A picture
// with a larger version is read from that file instead and drawn inside its
// asset's box, `scale` times finer.
struct DetailPictures {
    QHash<QString, QString> files;  // detailPictureKey(picture file) -> its larger version
    double scale = 1.0;             // how many times larger the larger versions are
    // detailPictureKey(picture file) -> the faces in it (in its pixels), which
    // a "cover" asset keeps when it cuts the picture to its box.
    QHash<QString, QList<QRect>> faces;

    bool isEmpty() const { return files.isEmpty() || scale <= 1.0; }
    // The larger version of `pictureFile`; empty when there is none.
    QString largerVersionOf(const QString &pictureFile) const;
    // The faces in `pictureFile`; none when they are not known.
    QList<QRect> facesIn(const QString &pictureFile) const;
};

// How a picture file is named in DetailPictures::files: its absolute, clean path.
QString detailPictureKey(const QString &pictureFile);

// A picture asset that carries a picture of `picture` pixels for its `box`:
// a larger version, or a picture smaller than its box that the renderer
// scales up itself.
struct FinePicture {
    QString assetId;
    QSize box;
    QSize picture;
};

// Rewrites a movie (its whole Lottie document) so that each asset of
// `pictures`, holding a picture of another size than its box, still covers
// exactly its box: the asset's "w" and "h" become the picture's size, and every
// image layer showing it becomes a pre-composition layer of the box's size
// whose one layer shows the picture scaled to the box. The layer keeps everything else
// (transform, masks, mattes, parent, timing), so the movie moves the picture as
// before, and the renderer samples the larger picture straight at the frame's
// scale. Layers of pre-compositions count as well. Returns false, leaving
// `movie` in an unknown state, when the document is not a Lottie movie.
bool drawFinePictures(OrderedJson &movie, const QList<FinePicture> &pictures);

}  // namespace album
