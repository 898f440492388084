#pragma once

#include <QString>
#include <QVector>

namespace album {

class Project;
struct ProjectSettings;

// One line of the main window's information column: its caption and the
// value shown after it ("相片数量:" "3张").
struct InformationLine {
    QString caption;
    QString value;
};

// The eight lines of the information column, in the order "相片数量",
// "音乐数量", "歌词数量", "画面质量", "相册长度", "文字特效", "画面特效",
// "电视制式". A setting of an unknown value gives an empty value: the window
// then leaves that line as it was.
QVector<InformationLine> informationLines(const Project &project);

// "相片为准" / "音乐为准" for the album length setting; empty for any other value.
QString AlbumLengthSummary(const ProjectSettings &settings);
// "一般画质" / "高清画质" for the picture quality setting.
QString pictureQualitySummary(const ProjectSettings &settings);
// "PAL制式" / "NTSC制式" for the television system.
QString televisionSystemSummary(const ProjectSettings &settings);

}  // namespace album
