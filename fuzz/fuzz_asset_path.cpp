// A movie's image asset paths ("u" and "p") resolved against its folder. The
// folder holds a picture, a sub-folder and links that lead inside and out, so
// the link checks are reached as well.
#include "FuzzSupport.h"

#include "core/render/player/MovieAssetPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// <temp>/album-fuzz-movies/tp_wjj/tp_wjj_1 with the pictures a template has
// and links for the reader to see through; made once per run.
QString movieFolder()
{
    static const QString folder = [] {
        const QString root = QDir::tempPath() + QStringLiteral("/album-fuzz-movies");
        const QString movie = root + QStringLiteral("/tp_wjj/tp_wjj_1");
        QDir().mkpath(movie + QStringLiteral("/images"));
        QDir().mkpath(root + QStringLiteral("/pic"));
        for (const QString &file : {movie + QStringLiteral("/picture_1.rar"), movie + QStringLiteral("/images/a.png"),
                                    root + QStringLiteral("/pic/picture_0.rar"), root + QStringLiteral("/secret.rar")}) {
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write("x");
        }
        QFile::link(movie + QStringLiteral("/picture_1.rar"), movie + QStringLiteral("/inside.rar"));
        QFile::link(root + QStringLiteral("/secret.rar"), movie + QStringLiteral("/outside.rar"));
        QFile::link(root, movie + QStringLiteral("/up"));
        return movie;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(album::fuzz::bytesOf(data, size));
    const qsizetype split = text.indexOf(QChar(u'\n'));
    const QString u = split < 0 ? QString() : text.left(split);
    const QString p = split < 0 ? text : text.mid(split + 1);
    const QString folder = movieFolder();
    const album::MovieAssetLocation location = album::resolveMovieAsset(folder, u, p);
    // An allowed asset lies in the movie's folder or its picture folder, and
    // so does the file it really is.
    if (location.allowed()) {
        const auto inside = [](const QString &path, const QString &movie) {
            const QString pictures = album::pictureFolderOf(movie);
            return path.startsWith(movie + QLatin1Char('/')) || path.startsWith(pictures + QLatin1Char('/'));
        };
        const QString real = QFileInfo(location.path).canonicalFilePath();
        if (!inside(QDir::cleanPath(location.path), folder) ||
            (!real.isEmpty() && !inside(real, QFileInfo(folder).canonicalFilePath())))
            __builtin_trap();
    }
    return 0;
}
