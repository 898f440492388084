/*
 * Drives a conversion from the settings and callbacks stored beforehand. MclConvert collects the
 * songs, takes the first picture, lets resolveProfile choose the output format and then feeds a
 * MediaWriter one output frame at a time, taking further pictures only when the output's clock
 * needs them. The counters and the clock it keeps also serve the time estimates, and m_errorCode
 * decides its result.
 */
#include "core/production/encoder/MclEncoder.h"

#include "core/production/encoder/MediaWriter.h"
#include "core/render/FrameClock.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace album {

namespace {

constexpr int kErrorGeneral = 1;
constexpr int kErrorSound = 3;

// "dir/01.JPG" -> "dir/%02d.JPG" and its first number.
bool sequencePattern(const QString &first, QString *pattern, int *startNumber)
{
    const QFileInfo info(first);
    // The first group is lazy and the second is tied to the end, so the whole closing run of
    // digits is the number: "a12b07" splits into "a12b" and "07". A name that does not end in a
    // digit has no pattern.
    static const QRegularExpression digits(QStringLiteral("^(.*?)(\\d+)$"));
    const QRegularExpressionMatch m = digits.match(info.completeBaseName());
    if (!m.hasMatch())
        return false;
    const int width = std::max<int>(2, int(m.capturedLength(2)));
    *pattern = info.path() + QLatin1Char('/') + m.captured(1) + QStringLiteral("%0") + QString::number(width)
               + QStringLiteral("d.") + info.suffix();
    *startNumber = m.captured(2).toInt();
    return true;
}

}  // namespace

MclEncoder::MclEncoder() { m_clock.start(); }

void MclEncoder::MclSetFormatPreset(int disc, int system)
{
    m_disc = disc;
    m_system = system;
}

void MclEncoder::MclSetMp4Output(int system, Mp4Codec codec, const QString &title)
{
    m_mp4 = true;
    // resolveProfile tests the disc preset before the MP4 flag, so an earlier preset must be
    // cleared for MP4 to take effect.
    m_disc = -1;
    m_system = system;
    m_mp4Codec = codec;
    m_title = title;
}

void MclEncoder::MclVideoSetFormat(int width, int height, int)
{
    m_frameSize = QSize(width, height);
}

// The three numbers are not used. The call itself is the switch, and no method of this class turns
// it off again.
void MclEncoder::MclVideoSetBitRate(int, int, int) { m_highRates = true; }

void MclEncoder::raiseError(int code, const QString &text)
{
    // The first code is kept, except that a general error replaces a sound error: 3 followed by 1
    // ends as 1, and 1 followed by 3 stays 1.
    if (m_errorCode == 0 || code == kErrorGeneral)
        m_errorCode = code;
    m_errorText = text;
    int answer = 0;
    if (m_error)
        m_error(code, &answer);
}

void MclEncoder::progress(int status, long long frame, long long sample, int percent)
{
    if (m_progress)
        m_progress(status, frame, sample, percent);
}

bool MclEncoder::resolveProfile(QSize albumFrame, OutputProfile *profile, QString *outputPath)
{
    *outputPath = m_videoFile;
    if (m_disc >= 0 && m_disc <= 2) {
        *profile = discProfile(DiscFormat(m_disc), m_system == 1 ? TvSystem::NTSC : TvSystem::PAL, m_highRates,
                               albumFrame);
        return true;
    }
    if (m_mp4) {
        *profile = mp4Profile(albumFrame, m_system == 1 ? TvSystem::NTSC : TvSystem::PAL, m_highRates, m_mp4Codec,
                              m_title);
        return true;
    }
    // With neither a disc preset nor MP4 set, the file's extension alone picks the format.
    const QString suffix = QFileInfo(m_videoFile).suffix();
    if (suffix.compare(QLatin1String("avi"), Qt::CaseInsensitive) == 0) {
        *profile = aviProfile(albumFrame, m_highRates);
        return true;
    }
    if (pictureSequenceProfile(suffix, m_highRates, profile)) {
        int start = 1;
        if (!sequencePattern(m_videoFile, outputPath, &start))
            return false;
        return true;
    }
    return false;
}

bool MclEncoder::MclConvert()
{
    // Results of an earlier run are cleared but the settings stay. An MclAbort made before this
    // point is forgotten.
    m_abort = false;
    m_errorCode = 0;
    m_errorText.clear();
    m_framesWritten = 0;
    m_picturesTaken = 0;
    m_clock.restart();
    progress(MclStatusPreparing, 0, 0, 0);

    QStringList songs;
    // The list ends at the first request the callback finishes or leaves unanswered. Without a
    // callback there are no songs.
    for (int i = 0; m_audioSource; ++i) {
        MclSource source;
        m_audioSource(source, i);
        if (source.finished())
            break;
        songs.append(source.path());
    }

    // Requests, loads and counts one picture. False means the list has ended or loading failed;
    // only the second sets an error.
    auto takePicture = [this](QImage *picture) -> bool {
        MclSource source;
        if (m_videoSource)
            m_videoSource(source, int(m_picturesTaken));
        if (source.finished())
            return false;
        const bool inMemory = m_pictureMemory && m_pictureMemory(source.path(), picture);
        if (!inMemory && !picture->load(source.path())) {
            raiseError(kErrorGeneral, QStringLiteral("无法读取画面文件：") + source.path());
            return false;
        }
        // The step runs after the picture is in memory, because the caller may then overwrite the
        // same file with the next frame.
        const long long index = m_picturesTaken++;
        if (m_videoStep)
            m_videoStep(index);
        return true;
    };

    QImage picture;
    // The first picture is taken before the output is opened, since its size is the album frame
    // size when none was set.
    if (!takePicture(&picture)) {
        if (m_errorCode == 0)
            raiseError(kErrorGeneral, QStringLiteral("没有可以转换的画面"));
        return false;
    }
    const QSize albumFrame = m_frameSize.isValid() && !m_frameSize.isEmpty() ? m_frameSize : picture.size();

    OutputProfile profile;
    QString outputPath;
    if (!resolveProfile(albumFrame, &profile, &outputPath)) {
        raiseError(kErrorGeneral, QStringLiteral("不支持的输出文件类型：") + m_videoFile);
        return false;
    }
    LeadingSound lead = m_lead;
    if (profile.isPictureSequence() || m_audioCodecChoice != 2) {
        songs.clear();
        lead = LeadingSound{};
    }

    MediaWriter writer;
    QString error;
    // A sound error does not stop the loop below, but it leaves m_errorCode set, so MclConvert
    // returns false even when the file is completed.
    auto songError = [this](const QString &message) { raiseError(kErrorSound, message); };
    if (!writer.open(outputPath, profile, albumFrame, songs, lead, m_truncateSound, songError, &error)) {
        raiseError(kErrorGeneral, error);
        return false;
    }

    // Output frame j shows album picture j * 25 / rate when the duration is kept.
    const AVRational rate = profile.frameRate;
    const bool resample = m_keepDuration && av_cmp_q(rate, AVRational{kAlbumFramesPerSecond, 1}) != 0;
    // A stop ends the album after the picture taken last: every picture
    // composed so far is written, so even a stop at the first picture leaves
    // a file with pictures in it.
    bool more = true;
    for (long long j = 0; more; ++j) {
        // At 30000/1001 frames per second, frames 3 and 4 fall at 2.5 and 3.3 album pictures; both
        // round to 3, so picture 3 is written twice.
        const long long wanted =
            resample ? av_rescale(j, static_cast<int64_t>(kAlbumFramesPerSecond) * rate.den, rate.num) : j;
        // Pictures are numbered from 0, so number `wanted` is loaded once m_picturesTaken exceeds
        // it. A slower output passes through here several times for one frame and drops the
        // pictures between.
        while (m_picturesTaken <= wanted && more && !m_abort)
            more = takePicture(&picture);
        if (m_picturesTaken <= wanted)
            break;
        if (!writer.writeFrame(picture, &error)) {
            raiseError(kErrorGeneral, error);
            break;
        }
        ++m_framesWritten;
        if (m_framesWritten % 25 == 0)
            progress(MclStatusFrames, m_framesWritten, writer.samplesWritten(), 0);
        // Once the picture taken last has been written, a stop ends the loop without writing its
        // repeats.
        if (m_abort && m_picturesTaken <= wanted + 1)
            break;
    }
    // The writer is finished after a failed frame too, so that what was written still gets its
    // trailer.
    if (!writer.finish(&error))
        raiseError(kErrorGeneral, error);
    progress(MclStatusMultiplexing, m_framesWritten, writer.samplesWritten(), 100);
    progress(MclStatusTime, m_framesWritten, writer.samplesWritten(), 100);
    return m_errorCode == 0;
}

double MclEncoder::MclGetElapsedTime() const { return m_clock.elapsed() / 1000.0; }

double MclEncoder::MclGetRemainingTime(long long totalFrames, long long) const
{
    // Also keeps the division below from meeting zero before the first picture is taken.
    if (m_picturesTaken <= 0 || totalFrames <= m_picturesTaken)
        return 0.0;
    // 250 of 1000 pictures in 10 seconds leave 750 at 0.04 seconds each, which is 30 seconds.
    return MclGetElapsedTime() / double(m_picturesTaken) * double(totalFrames - m_picturesTaken);
}

QString MclEncoder::MclMakeTimeStr(double seconds)
{
    // Rounds to whole seconds, so 3725.4 gives "01:02:05"; a negative time gives "00:00:00".
    const long long total = seconds > 0 ? static_cast<long long>(std::llround(seconds)) : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600, 2, 10, QLatin1Char('0'))
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace album
