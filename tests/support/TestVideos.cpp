/*
 * Makes small videos from ffmpeg's generated pictures and tones, and measures the sound of a
 * finished file. The measuring path starts with decodeMonoSound, whose samples go to toneFrequency
 * and soundLevel as index ranges. Both clip the range they read to the samples present.
 */
#include "TestVideos.h"

#include "MediaProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace album::test {

bool writeTestVideo(const QString &path, const TestVideo &video, QString *log)
{
    const QString size = QStringLiteral("%1x%2").arg(video.size.width()).arg(video.size.height());
    QString picture;
    if (video.colours.isEmpty()) {
        picture = QStringLiteral("testsrc=s=%1:r=%2:d=%3").arg(size).arg(video.rate).arg(video.seconds);
    } else {
        // Two colours over 2 seconds give two 1-second sources labelled [c0] and [c1], then
        // "[c0][c1]concat=n=2[out0]". The lavfi input takes its picture stream from the label
        // out0.
        QString labels;
        for (int i = 0; i < video.colours.size(); ++i) {
            picture += QStringLiteral("color=c=%1:s=%2:r=%3:d=%4[c%5];")
                           .arg(video.colours[i], size)
                           .arg(video.rate)
                           .arg(video.seconds / video.colours.size())
                           .arg(i);
            labels += QStringLiteral("[c%1]").arg(i);
        }
        picture += labels + QStringLiteral("concat=n=%1[out0]").arg(video.colours.size());
    }
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", picture};
    if (!video.audioCodec.isEmpty())
        arguments << "-f" << "lavfi" << "-i"
                  << QStringLiteral("sine=f=%1:d=%2:sample_rate=44100")
                         .arg(video.toneHz)
                         .arg(video.soundSeconds > 0 ? video.soundSeconds : video.seconds);
    // The -t limit cuts sound that is longer than the pictures; shorter sound simply ends early.
    arguments << "-t" << QString::number(video.seconds) << "-c:v" << video.videoCodec << "-pix_fmt" << "yuv420p";
    if (video.videoCodec == QLatin1String("mpeg4") || video.videoCodec == QLatin1String("mpeg1video")
        || video.videoCodec == QLatin1String("wmv2"))
        arguments << "-q:v" << "2";
    if (!video.sampleAspect.isEmpty())
        arguments << "-vf" << QStringLiteral("setsar=") + video.sampleAspect;
    if (video.audioCodec.isEmpty())
        arguments << "-an";
    else
        arguments << "-c:a" << video.audioCodec;
    // Without this the AVI muxer moves every picture after the first one
    // frame later to make room for the MP3 encoder's delay.
    arguments << "-avoid_negative_ts" << "disabled" << path;
    QString output;
    const int code = runProgram(QStringLiteral("ffmpeg"), arguments, &output);
    // The log is filled on success too, so a caller must go by the return value.
    if (log)
        *log = output;
    return code == 0 && QFile::exists(path);
}

QVector<qint16> decodeMonoSound(const QString &path, int rate)
{
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("sound.raw"));
    QString log;
    // A file without sound makes ffmpeg fail, as nothing is left to write after -vn, and so gives
    // an empty result.
    if (runProgram(QStringLiteral("ffmpeg"),
                   {"-hide_banner", "-loglevel", "error", "-i", path, "-vn", "-ac", "1", "-ar", QString::number(rate),
                    "-f", "s16le", raw},
                   &log)
        != 0)
        return {};
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QVector<qint16> samples(bytes.size() / 2);
    // The raw file holds little-endian samples, so the plain copy relies on a little-endian
    // machine.
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

double toneFrequency(const QVector<qint16> &samples, int rate, int from, int to)
{
    int crossings = 0;
    // Starts at 1 at the earliest because each sample is compared with the one before it.
    for (int i = std::max(from, 1); i < std::min<int>(to, samples.size()); ++i) {
        if ((samples[i - 1] < 0) != (samples[i] < 0))
            ++crossings;
    }
    // A tone crosses zero twice per cycle: 200 crossings in 4410 samples at 44100 per second are
    // 100 cycles in 0.1 s, or 1000 Hz.
    return to > from ? crossings / 2.0 / (double(to - from) / rate) : 0.0;
}

double soundLevel(const QVector<qint16> &samples, int from, int to)
{
    // Squares reach 2^30, so an int sum could overflow after two loud samples.
    double sum = 0;
    int count = 0;
    for (int i = std::max(from, 0); i < std::min<int>(to, samples.size()); ++i, ++count)
        sum += double(samples[i]) * samples[i];
    return count > 0 ? std::sqrt(sum / count) : 0.0;
}

}  // namespace album::test
