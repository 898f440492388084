#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace album {

// The motion words of picture effects ("图片装饰特效").
namespace PictureMotion {
inline constexpr char Still[] = "jingzhi";      // stands in the top right corner (a frame: over the picture)
inline constexpr char Falling[] = "xialuo";     // falls from above the picture and starts over when gone
inline constexpr char FloatingUp[] = "shangpiao";  // rises from below the picture and starts over when gone
inline constexpr char Blinking[] = "shanshuo";  // stands like a still one, shown half of every second
}  // namespace PictureMotion

// The motion words in the editor's order, and what the editor shows for them.
QStringList pictureMotionWords();
QString pictureMotionTitle(const QString &word);

// Where a picture effect stands, and whether it shows, `frames` album frames
// after it started (0 for its first frame).
struct PicturePlacement {
    QPoint position;
    bool shown = true;
};
PicturePlacement placePicture(const QString &word, QSize area, QSize picture, long long frames);

// Pixels per frame a falling or rising picture moves in an area of `area`
// size (it crosses a 1080-line frame in about six seconds).
int pictureSpeed(QSize area);

}  // namespace album
