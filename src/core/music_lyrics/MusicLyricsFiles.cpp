/*
 * Derives display names and extensions from file paths, and builds tile picture paths from the
 * project's folders, a fixed prefix, the number and the picture extension setting.
 */
#include "core/music_lyrics/MusicLyricsFiles.h"

#include "core/project/Project.h"

#include <QFileInfo>

namespace album {

QString DisplayNameOfFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The clamp matters for names under four characters: left() with a negative length would
    // return the whole name, not an empty one.
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

QString ExtensionOfFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString MusicTilePicturePath(const Project &project, int number)
{
    return project.paths().musicTiles() + QStringLiteral("tp_slt_2_") + QString::number(number) +
           project.settings.Edit_kuozhanming_7;
}

QString LyricsTilePicturePath(const Project &project, int number)
{
    return project.paths().lyricsTiles() + QStringLiteral("tp_slt_3_") + QString::number(number) +
           project.settings.Edit_kuozhanming_7;
}

}  // namespace album
