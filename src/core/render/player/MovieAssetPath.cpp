#include "core/render/player/MovieAssetPath.h"

#include <QDir>
#include <QFileInfo>

namespace album {

namespace {

bool isInside(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

bool looksAbsolute(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')))
        return true;
    // A drive letter ("C:/...") or a URL scheme ("file:/...") names a place of its own.
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    return colon > 0 && (slash < 0 || colon < slash);
}

}  // namespace

QString pictureFolderOf(const QString &movieFolder)
{
    return QDir::cleanPath(movieFolder + QStringLiteral("/../../pic"));
}

MovieAssetLocation resolveMovieAsset(const QString &movieFolder, const QString &u, const QString &p)
{
    QString relative = u + p;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return {{}, QStringLiteral("no file name")};
    // No file name holds one; the file functions would cut the path there.
    if (relative.contains(QChar(0)))
        return {{}, QStringLiteral("a NUL character in \"%1\"").arg(QString(relative).replace(QChar(0), QLatin1Char('?')))};
    if (looksAbsolute(relative))
        return {{}, QStringLiteral("absolute path \"%1\"").arg(relative)};

    const QString folder = QDir::cleanPath(QFileInfo(movieFolder).absoluteFilePath());
    const QString picFolder = pictureFolderOf(folder);
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + relative);
    if (!isInside(path, folder) && !isInside(path, picFolder))
        return {{}, QStringLiteral("\"%1\" leaves the movie's folders").arg(relative)};

    // A file that exists must really be inside one of the two folders, after
    // following every symbolic link on the way.
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        const QString real = info.canonicalFilePath();
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        const QString realPic = QFileInfo(picFolder).canonicalFilePath();
        if (real.isEmpty() || (!isInside(real, realFolder) && !isInside(real, realPic)))
            return {{}, QStringLiteral("\"%1\" is a link that leads out of the movie's folders").arg(relative)};
    }
    return {path, {}};
}

}  // namespace album
