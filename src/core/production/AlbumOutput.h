#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace album {

class Notifier;
class Project;

// Where one production writes: the two encoder output paths (always the
// same file) and the album name the production window shows.
struct AlbumOutput {
    QString edVideoOut;
    QString edAudioOut;
    QString albumName;
};

// The save-dialog side of a video album type: its size list, the dialog's
// filter and the extension added to the chosen name.
struct AlbumTypeOutput {
    QList<QSize> sizes;
    QString filter;
    QString extension;
};

// The folder the album is written into: the folder part of the output path
// ("打开位置" and "完成后打开保存文件夹" open it).
QString AlbumOutputFolder(const AlbumOutput &output);

// "VCD", "SVCD", "DVD", "AVI" or "MP4"; false for any other type.
bool AlbumTypeOutputFor(const QString &type, AlbumTypeOutput *output);

// Refuses with "没有添加相片文件！" when the project has no photos.
bool CheckPhotosPresent(const Project &project, Notifier &notifier);
inline constexpr char kNoPhotosMessage[] = "没有添加相片文件！";

// A video album: the chosen name with the type's extension appended — also
// when the name already ends in it — and the name itself as the album name.
AlbumOutput VideoAlbumOutput(const QString &chosenName, const QString &extension);

// The save-dialog filter of a picture sequence: "生成 JPG 序列图片|*.JPG".
QString PictureSequenceFilter(const QString &format);

// A picture sequence: the chosen name names a new folder. An existing folder
// (or file) of that name is refused with the message below and nothing is
// created; otherwise the folder is made with its missing parents and the
// encoder writes "<folder>/01.<format>" and on. False when refused or when
// the folder cannot be made (that is reported too).
bool PreparePictureSequenceOutput(const QString &folder, const QString &format, Notifier &notifier,
                                  AlbumOutput *output);
inline constexpr char kSequenceFolderExistsMessage[] = "输入的文件名存在, 请更换保存的文件名！";

}  // namespace album
