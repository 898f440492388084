// A movie's image asset paths ("u" and "p") resolved against its folder.
#include "FuzzSupport.h"

#include "production/player/MovieAssetPath.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(album::fuzz::bytesOf(data, size));
    const qsizetype split = text.indexOf(QChar(u'\n'));
    const QString u = split < 0 ? QString() : text.left(split);
    const QString p = split < 0 ? text : text.mid(split + 1);
    const QString movieFolder = QDir::tempPath() + QStringLiteral("/album-fuzz-movies/tp_wjj_1");
    const album::MovieAssetLocation location = album::resolveMovieAsset(movieFolder, u, p);
    // An allowed asset lies in the movie's folder or its picture folder.
    if (location.allowed()) {
        const QString clean = QDir::cleanPath(location.path);
        const QString pictures = album::pictureFolderOf(movieFolder);
        if (!clean.startsWith(movieFolder + QLatin1Char('/')) && !clean.startsWith(pictures + QLatin1Char('/')))
            __builtin_trap();
    }
    return 0;
}
