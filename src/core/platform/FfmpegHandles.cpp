#include "platform/FfmpegHandles.h"

#include <cerrno>

namespace album::ffmpeg {

QString errorText(int code)
{
    // The failures a user can do something about, in the user's words.
    switch (code) {
    case AVERROR(ENOSPC):
    case AVERROR(EDQUOT):
        return QStringLiteral("磁盘空间不足");
    case AVERROR(EFBIG):
        return QStringLiteral("文件超过系统允许的大小");
    case AVERROR(EACCES):
    case AVERROR(EPERM):
        return QStringLiteral("没有写入权限");
    case AVERROR(EROFS):
        return QStringLiteral("只读的磁盘");
    default:
        break;
    }
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

}  // namespace album::ffmpeg
