#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

class Project;

// The size of the template preview's picture; the preview player renders at it.
inline constexpr QSize kPreviewPictureSize{800, 450};
// The black hand-over picture a preview starts from. The movie stretches it
// over its whole frame; at preview size it shows the same and both movies
// load it in a fraction of the time a 2400 × 1350 picture takes.
inline constexpr QSize kPreviewBlankHandOverSize{800, 450};

// The private copy of the production tree that the template preview plays
// one template instance from, below the preview root: the "pic" folder with
// the hand-over picture beside the movie folder ("2_tp_wjj" in Lite), which
// holds the closing movie's folder and the instance's folder with its movie
// and reduced slot pictures. A movie finds its pictures at the same relative
// places as in production. Nothing of the album's own working tree is written.
struct PreviewTree {
    PreviewTree(const Project &project, int instance);

    int instance = 0;
    QString root;             // smxcwjj/2_wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1/
    QString handOverFolder;   // root + pic/
    QString handOverPicture;  // root + pic/picture_0.rar
    QString moviesFolder;     // root + 2_tp_wjj/
    QString closingFolder;    // moviesFolder + wj_yl_xg_zuihou/
    QString closingMovie;     // closingFolder + wj_yl_xg_zuihou.rar
    QString instanceFolder;   // moviesFolder + wj_yl_xg<N>/
    QString instanceMovie;    // instanceFolder + wj_yl_xg_<N>.rar

    // The reduced slot picture k (from 1) of the instance: instanceFolder + picture_<k>.rar.
    QString slotPicture(int k) const;
};

// The album's slot picture k of `instance`, which the preview reduces.
QString AlbumSlotPicture(const Project &project, int instance, int k);

// The size a slot picture of `slot` is reduced to for the preview: scaled from
// 1920 × 1080 to the preview picture's 800 × 450, each side on its own
// (integer division), never below one pixel.
QSize ReducedSlotSize(QSize slot);

// Wipes the preview tree and builds it again for the instance of `tree`:
// the folders, copies of the closing movie and of the instance movie, and
// reduced copies of the instance's slot pictures 1 .. photoCount. Returns an
// empty text when done, else the message that tells the user what is missing
// or unreadable (naming the file).
QString BuildPreviewTree(const Project &project, const PreviewTree &tree, int photoCount);

// Writes the hand-over picture the preview starts from: black, of kPreviewBlankHandOverSize.
// Throws PictureError naming the file when it cannot be written.
void WriteBlankHandOver(const PreviewTree &tree);
// Writes `lastFrame` as the hand-over picture the next movie shows. Throws
// PictureError naming the file when it cannot be written.
void WriteHandOver(const PreviewTree &tree, const QImage &lastFrame);

// Removes everything below the preview root.
void RemovePreviewTree(const Project &project);

}  // namespace album
