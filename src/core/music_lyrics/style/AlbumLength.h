#pragma once

#include "core/project/InformationColumn.h"
#include "core/project/SettingWords.h"

#include <QString>

namespace album {

class Project;
struct ProjectSettings;

// The choices of the album length window "相册时长". The album always follows
// its photos ("sui_zhaopian_tongbu"); the other choices are kept as the user
// left them and have no effect on production.
struct AlbumLengthChoices {
    bool followPhotos = true;   // "以相片时间长度为准"
    bool followMusic = false;   // "以音乐时间长度为准"
    bool loopMusic = false;     // "以音乐循环播放补充帧频"
    bool loopPictures = false;  // "以画面循环播放补充帧频"
};

inline const QString &kFollowPhotos = kLengthFollowsPhotos;
inline const QString &kFollowMusic = kLengthFollowsMusic;

// Opening the window: with no songs the choices return to their defaults,
// otherwise they stay as last left.
void OpenAlbumLength(const Project &project, AlbumLengthChoices &choices);

// "以相片时间长度为准": the setting becomes "sui_zhaopian_tongbu" and
// "以画面循环播放补充帧频" is unchecked.
void ChooseFollowPhotos(ProjectSettings &settings, AlbumLengthChoices &choices);
// "以音乐时间长度为准": only the radio pair changes.
void ChooseFollowMusic(AlbumLengthChoices &choices);


}  // namespace album
