/*
 * Runs one conversion from start to end: choose the format, open the input, set up the target and
 * its encoders, then let the source's decode loop push frames through two callbacks into the
 * outputs. Each step returns early with its message in error, and the local objects clean up as
 * they go out of scope. Stop requests and write failures both leave the loop by a callback
 * returning false.
 */
#include "TranscodeJob.h"

#include "AudioOutput.h"
#include "MediaSource.h"
#include "MediaTarget.h"
#include "OutputFormat.h"
#include "VideoOutput.h"

#include <algorithm>
#include <optional>

namespace album::convert {

void TranscodeJob::report(double seconds, double duration)
{
    if (!m_progress || duration <= 0)
        return;
    // 100 is said only when the file is complete.
    const int percent = std::clamp(int(seconds * 100 / duration), 0, 99);
    // Only a rise is reported, so frames with earlier times never move the figure back. At 30 of
    // 120 seconds it is 25; the starting value of -1 lets 0 through.
    if (percent > m_lastPercent) {
        m_lastPercent = percent;
        m_progress(percent);
    }
}

bool TranscodeJob::run(const TranscodeRequest &request, QString *error)
{
    m_lastPercent = -1;
    m_frames = 0;
    const std::optional<OutputFormat> format = OutputFormatFor(request.output);
    if (!format) {
        *error = QStringLiteral("不支持的输出格式：") + request.output + QStringLiteral("（扩展名须为 ")
                 + KnownFormatNames() + QStringLiteral(" 之一）");
        return false;
    }
    MediaSource source;
    if (!source.open(request.input, error))
        return false;

    MediaTarget target;
    if (!target.create(request.output, *format, error))
        return false;
    VideoOutput video(target);
    if (!video.open(format->video, request.size, source.frameRate(), error))
        return false;
    std::optional<AudioOutput> audio;
    if (source.hasAudio()) {
        audio.emplace(target);
        if (!audio->open(format->audio, source.audioDecoder()->sample_rate, error))
            return false;
    }
    // The outputs open before this because streams must be added before the container header is
    // written.
    if (!target.start(error))
        return false;

    const double duration = source.duration();
    const auto stopRequested = [this] { return m_stop && m_stop(); };
    QString writeError;
    bool stopped = false;
    const bool decoded = source.decode(
        [&](const DecodedFrame &frame) {
            if (stopRequested() || !video.write(frame, &writeError))
                return false;
            report(frame.seconds, duration);
            return true;
        },
        [&](const DecodedFrame &frame) { return !stopRequested() && audio->write(frame, &writeError); },
        &stopped, error);
    m_frames = video.framesWritten();
    if (!decoded) {
        // A failed write explains the end of decoding best, so it wins over the stop message; with
        // neither, the text decode() left in error stands.
        if (!writeError.isEmpty())
            *error = writeError;
        else if (stopped)
            *error = QStringLiteral("转码已停止，没有写出输出文件：") + request.output;
        return false;
    }
    if (m_frames == 0) {
        *error = QStringLiteral("输入文件中没有可解码的画面：") + request.input;
        return false;
    }
    // Order matters: the encoders still hold delayed packets, which must be in the file before the
    // trailer closes it.
    if (!video.finish(error) || (audio && !audio->finish(error)) || !target.finish(error))
        return false;
    if (m_progress)
        m_progress(100);
    return true;
}

}  // namespace album::convert
