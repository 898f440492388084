#pragma once

#include "core/render/player/DetailPictures.h"
#include "core/render/player/PictureFit.h"
#include "core/render/player/SlotBoxAdaptation.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>

namespace album {

// One image asset of a movie that names a picture file.
struct MovieImageAsset {
    qsizetype index = 0;  // position in the movie's "assets" array
    QString id;
    QString folder;  // the asset's "u"
    QString file;    // the asset's "p"
    QSize box;       // the asset's "w" x "h"; invalid when not given
    PictureFitMode fit = PictureFitMode::Contain;  // the asset's "fit"
};

// A template movie's Lottie JSON, checked and taken apart.
struct MovieDocument {
    QByteArray text;  // the movie as written
    QJsonObject root;
    QList<MovieImageAsset> pictures;    // assets that name files (embedded data stays in root)
    QHash<QString, QString> variables;  // the top-level "vars" object, values as text
};

// Reads a movie's JSON. Returns false with `error` set when the bytes are not
// a Lottie animation (not JSON, no layers, no size, no frames) or when its
// assets are ambiguous (two "assets" lists, an asset that is both a
// composition and a picture file).
bool parseMovieDocument(const QByteArray &bytes, MovieDocument &document, QString &error);

// The JSON handed to the renderer: the movie as written, with every picture
// asset replaced by the data URI at the same position of `dataUris` (one per
// entry of `pictures`), so the renderer never opens a file itself. Without
// box changes the rest of the text is kept byte for byte; with them the
// movie is rewritten by adaptSlotBoxes, keys in their written order: the
// renderer depends on that order. Pictures of another size than their box (`fine`) are
// drawn into it by drawFinePictures, after the box changes. Empty when the
// text cannot be taken apart.
QByteArray renderableMovieJson(const MovieDocument &document, const QList<QByteArray> &dataUris,
                               const QList<SlotBoxChange> &boxChanges = {}, const QList<FinePicture> &fine = {});

}  // namespace album
