/*
 * Works out the output paths, album name and save-dialog settings for video albums and picture
 * sequences. For a video this is string work alone, while PreparePictureSequenceOutput() also
 * creates the folder. Refusals are told through the Notifier and returned as false.
 */
#include "core/production/AlbumOutput.h"

#include "core/platform/Notifier.h"
#include "core/production/OutputSizeList.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFileInfo>

namespace album {

bool AlbumTypeOutputFor(const QString &type, AlbumTypeOutput *output)
{
    // The match is case-sensitive, and an unknown type leaves *output untouched.
    if (type == QLatin1String("VCD"))
        *output = {VcdSizeList(), QStringLiteral("VCD 格式相册|*.mpg"), QStringLiteral(".mpg")};
    else if (type == QLatin1String("SVCD"))
        *output = {DvdSizeList(), QStringLiteral("SVCD 格式相册|*.mpg"), QStringLiteral(".mpg")};
    else if (type == QLatin1String("DVD"))
        *output = {DvdSizeList(), QStringLiteral("输入保存相册的名称|*.mpg"), QStringLiteral(".mpg")};
    else if (type == QLatin1String("AVI"))
        *output = {DvdSizeList(), QStringLiteral("AVI 格式相册|*.avi"), QStringLiteral(".avi")};
    else if (type == QLatin1String("MP4"))
        *output = {Mp4SizeList(), QStringLiteral("MP4 格式相册|*.mp4"), QStringLiteral(".mp4")};
    else
        return false;
    return true;
}

bool CheckPhotosPresent(const Project &project, Notifier &notifier)
{
    if (!project.PhotoTable.isEmpty())
        return true;
    notifier.MessageBox(QString::fromUtf8(kNoPhotosMessage));
    return false;
}

AlbumOutput VideoAlbumOutput(const QString &chosenName, const QString &extension)
{
    AlbumOutput output;
    // "/a/trip" with ".mpg" gives "/a/trip.mpg" and the album name "trip".
    output.edVideoOut = chosenName + extension;
    output.edAudioOut = output.edVideoOut;
    output.albumName = QFileInfo(chosenName).fileName();
    return output;
}

QString PictureSequenceFilter(const QString &format)
{
    return QStringLiteral("生成 ") + format + QStringLiteral(" 序列图片|*.") + format;
}

bool PreparePictureSequenceOutput(const QString &folder, const QString &format, Notifier &notifier,
                                  AlbumOutput *output)
{
    // Cleaning drops a trailing slash; left in, it would make fileName() below return an empty
    // album name.
    QString path = QDir::cleanPath(folder);
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to treat
    // that name as taken too.
    if (info.exists() || info.isSymLink()) {
        notifier.MessageBox(QString::fromUtf8(kSequenceFolderExistsMessage));
        return false;
    }
    if (!QDir().mkpath(path)) {
        notifier.MessageBox(QStringLiteral("无法创建文件夹：") + QDir::toNativeSeparators(path));
        return false;
    }
    // *output is filled only after the folder exists, so a refusal leaves it unchanged.
    output->edVideoOut = path + QStringLiteral("/01.") + format;
    output->edAudioOut = output->edVideoOut;
    output->albumName = QFileInfo(path).fileName();
    return true;
}

QString AlbumOutputFolder(const AlbumOutput &output)
{
    return QFileInfo(output.edVideoOut).absolutePath();
}

}  // namespace album
