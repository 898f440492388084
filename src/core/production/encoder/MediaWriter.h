#pragma once

#include "core/platform/FfmpegHandles.h"
#include "core/production/encoder/OutputProfile.h"
#include "core/production/encoder/SoundFeed.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace album {

// Writes one output file: a video stream made of album frames and, when the
// profile has sound and songs are given, a sound stream. Opening fails with a
// message; so does any write. Finish() always leaves a valid file.
class MediaWriter {
public:
    MediaWriter() = default;
    ~MediaWriter();
    MediaWriter(const MediaWriter &) = delete;
    MediaWriter &operator=(const MediaWriter &) = delete;

    // `albumFrame` is the size of the pictures that will be written. The
    // sound is `lead` (when set) followed by the songs. With `truncateSound`
    // the sound ends with the last picture.
    bool open(const QString &path, const OutputProfile &profile, QSize albumFrame, const QStringList &songs,
              const LeadingSound &lead, bool truncateSound, SoundFeed::ErrorReport songError, QString *error);

    // Encodes `picture` as the next output frame.
    bool writeFrame(const QImage &picture, QString *error);
    // Flushes both encoders and writes the trailer.
    bool finish(QString *error);

    long long framesWritten() const { return m_frames; }
    long long samplesWritten() const { return m_sound ? m_sound->samplesRead() : 0; }
    bool hasSound() const { return m_audio != nullptr; }
    AVRational frameRate() const { return m_profile.frameRate; }

private:
    bool openVideo(QString *error);
    // Encodes the video frame once its picture is in place.
    bool encodeFrame(QString *error);
    bool openAudio(const QStringList &songs, const LeadingSound &lead, SoundFeed::ErrorReport songError,
                   QString *error);
    bool encode(AVCodecContext *codec, AVStream *stream, AVFrame *frame, QString *error);
    bool writeSoundUpTo(double seconds, bool last, QString *error);
    bool fail(QString *error, const QString &what, int code);

    OutputProfile m_profile;
    QSize m_albumFrame;
    QSize m_picture;
    QRect m_target;
    QString m_path;

    ffmpeg::OutputContextPtr m_output;
    ffmpeg::CodecContextPtr m_videoCodec;
    ffmpeg::CodecContextPtr m_audioCodec;
    AVStream *m_videoStream = nullptr;
    AVStream *m_audio = nullptr;
    ffmpeg::FramePtr m_videoFrame;
    ffmpeg::FramePtr m_audioFrame;
    ffmpeg::PacketPtr m_packet;
    ffmpeg::SwsPtr m_scaler;
    std::unique_ptr<SoundFeed> m_sound;
    long long m_frames = 0;
    long long m_audioPts = 0;
    bool m_truncateSound = true;
    bool m_soundEnded = false;
    bool m_headerWritten = false;
    bool m_finished = false;
};

}  // namespace album
