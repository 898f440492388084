#pragma once

#include "core/production/encoder/LeadingSound.h"
#include "core/production/encoder/OutputProfile.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

class QImage;

namespace album {

// Answer to a source request: the file that holds the requested entry, or the
// news that there are no more entries.
class MclSource {
public:
    void MclSourceSetFile(const QString &path)
    {
        m_path = path;
        m_answered = true;
        m_finished = false;
    }
    void MclSourceFinished()
    {
        m_answered = true;
        m_finished = true;
    }
    bool finished() const { return !m_answered || m_finished; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    bool m_answered = false;
    bool m_finished = false;
};

// Conversion status codes reported through the progress callback.
enum MclStatus {
    MclStatusTime = 0,        // elapsed time, at the end
    MclStatusPreparing = 1,
    MclStatusReducing = 2,    // colour reduction (not used by our formats)
    MclStatusFrames = 3,      // frames and samples done, time left
    MclStatusMultiplexing = 4,
};

// Turns a list of pictures and a list of sounds into one album file. The
// conversion asks for its sources one by one through callbacks and calls the
// picture step after taking each picture, so the caller can render the next
// frame into the file the picture list names. Everything runs on the calling
// thread inside MclConvert().
class MclEncoder {
public:
    using SourceFunc = std::function<void(MclSource &source, int index)>;
    using StepFunc = std::function<void(long long picture)>;
    using ProgressFunc = std::function<void(int status, long long frame, long long sample, int percent)>;
    using ErrorFunc = std::function<void(int code, int *answer)>;
    // Answers a picture request from memory: true, with the picture, when the
    // caller holds exactly what the named file contains.
    using PictureFunc = std::function<bool(const QString &path, QImage *picture)>;

    MclEncoder();

    void MclAssignVideoSource(SourceFunc f) { m_videoSource = std::move(f); }
    void MclAssignVideoFunc(StepFunc f) { m_videoStep = std::move(f); }
    // Pictures the source names are read from their files unless this
    // answers them first.
    void MclAssignPictureMemory(PictureFunc f) { m_pictureMemory = std::move(f); }
    void MclAssignAudioSource(SourceFunc f) { m_audioSource = std::move(f); }
    void MclAssignAudioFunc(StepFunc f) { m_audioStep = std::move(f); }
    void MclAssignProgress(ProgressFunc f) { m_progress = std::move(f); }
    void MclAssignError(ErrorFunc f) { m_error = std::move(f); }

    // disc: 0 VCD, 1 SVCD, 2 DVD; system: 0 PAL, 1 NTSC.
    void MclSetFormatPreset(int disc, int system);
    // Makes the output an MP4 album (whatever the file's extension): system
    // 0 PAL, 1 NTSC; `title` goes into the file's metadata.
    void MclSetMp4Output(int system, Mp4Codec codec, const QString &title);
    // -1: pictures are taken at 25 per second of album time and repeated or
    // dropped to keep the album's duration; 0: one picture per output frame.
    void MclVideoSetKeepDuration(int flag) { m_keepDuration = flag != 0; }
    // -1: the sound ends with the video.
    void MclAudioSetTruncateToVideo(int flag) { m_truncateSound = flag != 0; }
    // Sound of `frames` album frames before the sound list: the sound of
    // `path`, cut or padded with silence to that length (the opening video's).
    void MclAudioSetLeadIn(const QString &path, long long frames) { m_lead = LeadingSound{path, frames}; }
    // Album frame size; the bit depth is accepted and pictures are always 24-bit.
    void MclVideoSetFormat(int width, int height, int bitsPerPixel);
    // Asks for the highest rates the output format allows.
    void MclVideoSetBitRate(int maximum, int average, int minimum);
    // 2: the output format's standard sound codec (the only choice offered).
    void MclAudioSetCodec(int codec) { m_audioCodecChoice = codec; }
    void MclVideoSetFileName(const QString &path) { m_videoFile = path; }
    void MclAudioSetFileName(const QString &path) { m_audioFile = path; }

    // Runs the whole conversion; false when it failed (see MclGetErrorStr).
    bool MclConvert();
    // Ends a running conversion soon; the file written so far stays valid.
    void MclAbort() { m_abort = true; }

    int MclGetError() const { return m_errorCode; }
    QString MclGetErrorStr() const { return m_errorText; }
    double MclGetElapsedTime() const;
    double MclGetRemainingTime(long long totalFrames, long long totalSamples) const;
    static QString MclMakeTimeStr(double seconds);

    // What the conversion wrote (for logs and tests).
    long long framesWritten() const { return m_framesWritten; }
    long long picturesTaken() const { return m_picturesTaken; }

private:
    void raiseError(int code, const QString &text);
    bool resolveProfile(QSize albumFrame, OutputProfile *profile, QString *outputPath);
    void progress(int status, long long frame, long long sample, int percent);

    SourceFunc m_videoSource;
    StepFunc m_videoStep;
    PictureFunc m_pictureMemory;
    SourceFunc m_audioSource;
    StepFunc m_audioStep;
    ProgressFunc m_progress;
    ErrorFunc m_error;

    int m_disc = -1;
    int m_system = 0;
    bool m_mp4 = false;
    Mp4Codec m_mp4Codec = Mp4Codec::H264;
    QString m_title;
    bool m_keepDuration = true;
    bool m_truncateSound = true;
    LeadingSound m_lead;
    QSize m_frameSize;
    bool m_highRates = false;
    int m_audioCodecChoice = 2;
    QString m_videoFile;
    QString m_audioFile;

    bool m_abort = false;
    int m_errorCode = 0;
    QString m_errorText;
    QElapsedTimer m_clock;
    long long m_framesWritten = 0;
    long long m_picturesTaken = 0;
};

}  // namespace album
