#include "core/platform/FfmpegHandles.h"

#include "core/platform/SystemErrorText.h"

namespace album::ffmpeg {

QString errorText(int code)
{
    // The failures a user can do something about, in the user's words.
    if (code < 0) {
        const QString known = userWriteErrorText(AVUNERROR(code));
        if (!known.isEmpty())
            return known;
    }
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

}  // namespace album::ffmpeg
