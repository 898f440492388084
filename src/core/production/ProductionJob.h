#pragma once

#include "core/production/AlbumOutput.h"
#include "core/production/EncodingJob.h"
#include "core/production/AlbumComposition.h"
#include "core/render/FrameOverlay.h"
#include "core/production/ProductionFiles.h"
#include "core/production/ProductionLogs.h"
#include "core/production/encoder/LeadingSound.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace album {

class Notifier;
class OpeningVideoFeed;
class Project;

// How a production ended.
enum class ProductionOutcome {
    Finished,          // the album was written to its end
    Stopped,           // "停止制作": a valid, shorter album
    Failed,            // the encoder reported an error; it was shown with MessageBox
    NothingToConvert,  // empty picture and sound lists
    ForeignTemplate,   // a movie without the system's marker; production ended at once
};

// One album production without a window: the start step, the encoding job,
// frame composition with the template hand-overs and the closing template,
// and the finish step. With an opening video set, the album starts with the
// video's pictures and sound; the black opening picture, the templates, the
// overlays' clocks and the songs all follow it. Progress, logs and the stop button are callbacks and
// calls that the production window (or a terminal) connects to.
//
// Waits are bounded: a movie that has not reported its pictures after
// pictureWaitMs is logged in the player error log and skipped; production
// goes on with the next template (or, for the closing movie, with what it
// shows).
class ProductionJob {
public:
    struct Callbacks {
        // Overall progress (ProgressBar1): value of maximum (2N).
        std::function<void(long long value, long long maximum)> overall;
        // Step progress (ProgressBar2).
        std::function<void(int value, int maximum)> step;
        // Keeps a window alive during waits and the conversion.
        std::function<void()> pump;
        // A movie does not carry the marker: the program should close.
        std::function<void(const QString &moviePath)> foreignTemplate;
        // Every picture made for the encoder after the first one (the
        // opening video's pictures and the composed frames), as the encoder
        // takes it, with its place in the picture list: 1 for the second
        // picture (a picture shared with the job: copy it to keep it).
        std::function<void(const QImage &frame, long long number)> frame;
    };

    ProductionJob(Project &project, Notifier &notifier, QSize frameSize, AlbumOutput output);
    ~ProductionJob();
    ProductionJob(const ProductionJob &) = delete;
    ProductionJob &operator=(const ProductionJob &) = delete;

    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    // The lyrics, karaoke, caption and picture-effect overlays, back to front.
    // They are owned by the caller and must outlive run(). They advance in
    // the order of their steps.
    void setOverlays(std::vector<FrameOverlay *> overlays) { m_overlays = std::move(overlays); }
    // Longest wait for a movie's "picture_0" report and for files (default 5 s).
    void setPictureWaitMs(int ms) { m_pictureWaitMs = ms; }
    // chkKeepDuration (on by default).
    void setKeepDuration(bool on) { m_keepDuration = on; }
    // The video codec of an MP4 album: "H.264" (the default) or "H.265".
    void setVideoCodec(const QString &codec) { m_videoCodec = codec; }

    // Runs the whole production: start step, conversion, finish step.
    ProductionOutcome run();
    // "停止制作": the conversion ends soon, the finish step follows.
    void stop();

    const ProductionFiles &files() const { return m_files; }
    QSize frameSize() const { return m_frameSize; }
    // N: picture entries of the album (opening video frames + instance frames + 100).
    long long pictureCount() const { return m_pictures.size(); }
    // Album frames of the opening video; 0 without one.
    long long openingFrames() const { return m_openingFrames; }
    // The sound before the songs (the opening video's); unset without one.
    const LeadingSound &leadingSound() const { return m_leadingSound; }
    NumberedLog &loadLog() { return m_loadLog; }     // ListBox_jiazai_FLASH_xianshi
    NumberedLog &errorLog() { return m_errorLog; }   // ListBox_cuowu_yichang_xianshi
    EncoderLog &encoderLog() { return m_encoderLog; }  // lstProgress
    // Movies composed so far, in order (the played instances and the closing movie).
    QStringList playedMovies() const;

private:
    void StartStep();
    void ComposeFrame();
    // After the encoder took `picture` of the opening video: the next one.
    void AdvanceOpening(long long picture);
    void FinishProduction();
    void foreignTemplate(const QString &movie);
    void pump();
    void advanceOverall();

    Project &m_project;
    Notifier &m_notifier;
    QSize m_frameSize;
    AlbumOutput m_output;
    ProductionFiles m_files;
    Callbacks m_callbacks;
    int m_pictureWaitMs = 5000;
    bool m_keepDuration = true;
    QString m_videoCodec = QStringLiteral("H.264");

    std::vector<FrameOverlay *> m_overlays;
    std::unique_ptr<AlbumComposition> m_composition;
    std::unique_ptr<EncodingJob> m_encoding;
    QStringList m_pictures;  // ListBox_Video
    QStringList m_sounds;    // ListBox_Audio
    std::unique_ptr<OpeningVideoFeed> m_opening;  // while its pictures are taken
    QString m_openingPath;
    long long m_openingFrames = 0;
    LeadingSound m_leadingSound;
    NumberedLog m_loadLog;
    NumberedLog m_errorLog;
    EncoderLog m_encoderLog;
    QImage m_writtenFrame;  // the frame the encoder takes next
    long long m_overallValue = 0;
    long long m_overallMaximum = 0;
    int m_stepValue = 0;
    bool m_stopRequested = false;
    bool m_foreignTemplate = false;
    QString m_writeError;  // a frame could not be composed
};

}  // namespace album
