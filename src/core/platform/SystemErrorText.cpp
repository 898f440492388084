/*
 * Turns errno values of failed writes into short messages for the user, with strerror() for the
 * rest. An empty string tells systemErrorText() that there is no wording of our own, so each added
 * case must return some text.
 */
#include "core/platform/SystemErrorText.h"

#include <cerrno>
#include <cstring>

namespace album {

QString userWriteErrorText(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间不足");
    case EFBIG:
        return QStringLiteral("文件超过系统允许的大小");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入权限");
    case EROFS:
        return QStringLiteral("只读的磁盘");
    default:
        return QString();
    }
}

QString systemErrorText(int errnoValue)
{
    const QString known = userWriteErrorText(errnoValue);
    return known.isEmpty() ? QString::fromLocal8Bit(std::strerror(errnoValue)) : known;
}

}  // namespace album
