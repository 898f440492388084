#pragma once

#include <QString>

namespace album {

// Where one image asset of a movie lives, or why it may not be read.
struct MovieAssetLocation {
    QString path;     // the picture file (empty when refused)
    QString refusal;  // why the asset path is refused (empty when allowed)
    bool allowed() const { return refusal.isEmpty(); }
};

// The "pic" folder a movie reaches with "../../pic/": two levels above the
// movie's folder. Without a trailing slash.
QString pictureFolderOf(const QString &movieFolder);

// Resolves an image asset's folder `u` and file `p` against `movieFolder`.
// Only files inside the movie's folder (or below it) and inside its "pic"
// folder are allowed. Absolute paths, paths that climb out of both folders
// and symbolic links that lead out of them are refused. Backslashes count as
// folder separators.
MovieAssetLocation resolveMovieAsset(const QString &movieFolder, const QString &u, const QString &p);

}  // namespace album
