#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace album {

// A picture of a template for choosing it: one frame of its movie.
struct SampleFrame {
    QImage picture;  // opaque, of the size asked for; null on failure
    QString error;   // why there is no picture
};

// Unwraps the animation package `package`, lays its movie out in
// `scratchFolder` as an instance folder would hold it, with sample pictures
// (SampleSlotPicture) for its slots and the hand-over picture, and renders
// the frame from the middle of the movie at `size`. The scratch folder is
// wiped before and after. Safe to call from a worker thread (each call with
// its own scratch folder).
SampleFrame RenderTemplateSampleFrame(const QString &package, QSize size, const QString &scratchFolder);

}  // namespace album
