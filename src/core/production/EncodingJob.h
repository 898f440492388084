#pragma once

#include "core/production/ProductionLogs.h"
#include "core/production/encoder/LeadingSound.h"
#include "core/project/SettingWords.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace album {

class MclEncoder;

// How one conversion is set up: the album settings, the frame size chosen in
// the size dialog and the output file.
struct EncodingSettings {
    QString type = QStringLiteral("DVD");                 // Edit_VCDSVCDDVD_leixing
    QString system = kSystemPal;                          // Edit_VCDSVCDDVD_zhishi
    QString quality = kQualityHigh;                       // Edit_huanmian_zhiliang
    QSize frameSize{1280, 720};                           // W x H
    QString codec = QStringLiteral("H.264");              // video codec of an MP4 album: "H.264" or "H.265"
    bool keepDuration = true;                             // chkKeepDuration
    QString videoOut;                                     // edVideoOut
    QString audioOut;                                     // edAudioOut
    QString albumName;                                    // the title an MP4 album carries
    LeadingSound leadingSound;  // the opening video's sound, before the songs
};

// How a conversion went.
enum class EncodingOutcome {
    Converted,         // the conversion ran to its end or was aborted without error
    Failed,            // the encoder reported an error (see errorText())
    NothingToConvert,  // both lists were empty; nothing was written
};

// One conversion of the picture list and the sound list into the album file.
// The picture step runs once per picture the encoder takes (frame composition
// renders the next frame into the file the list names).
class EncodingJob {
public:
    struct Callbacks {
        std::function<void(long long picture)> pictureStep;
        // Step progress: value of maximum.
        std::function<void(int value, int maximum)> stepProgress;
        // Runs between long steps so a caller can keep a window alive.
        std::function<void()> pump;
        // Called once the conversion runs (the stop button becomes usable).
        std::function<void()> started;
        // Answers picture requests from memory (MclEncoder::PictureFunc).
        std::function<bool(const QString &path, QImage *picture)> pictureMemory;
    };

    EncodingJob(EncoderLog &log, Callbacks callbacks);

    EncodingOutcome run(const QStringList &pictures, const QStringList &sounds, const EncodingSettings &settings);
    // Ends a running conversion soon; harmless when none runs.
    void AbortConversion();

    int error() const { return m_error; }
    const QString &errorText() const { return m_errorText; }
    long long totalFrames() const { return m_totalFrames; }
    long long totalSamples() const { return m_totalSamples; }

    // The encoder preset of a type and system: disc 0 VCD, 1 SVCD, 2 DVD and
    // system 0 PAL, 1 NTSC; false for "AVI" and "XLTP", which have none.
    static bool presetFor(const QString &type, const QString &system, int *disc, int *tvSystem);
    // Whether the frame format W x H is given to the encoder: always, except
    // for a picture sequence of normal quality.
    static bool setsFrameFormat(const QString &type, const QString &quality);

private:
    void logProgress(MclEncoder &encoder, int status, long long frame, long long sample, int percent);

    EncoderLog &m_log;
    Callbacks m_callbacks;
    MclEncoder *m_running = nullptr;
    bool m_abortRequested = false;
    int m_error = 0;
    QString m_errorText;
    long long m_totalFrames = 0;
    long long m_totalSamples = 0;
};

}  // namespace album
