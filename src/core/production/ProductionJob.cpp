#include "core/production/ProductionJob.h"

#include "core/platform/LibraryMessages.h"

#include "core/image/BmpFile.h"
#include "core/image/PictureError.h"
#include "core/platform/Notifier.h"
#include "core/production/CompositionSize.h"
#include "core/production/TemplatePlayList.h"
#include "core/production/opening/OpeningVideoFeed.h"
#include "core/production/opening/VideoClip.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album {

// The project and the notifier are kept by reference and must outlive the job.
ProductionJob::ProductionJob(Project &project, Notifier &notifier, QSize frameSize, AlbumOutput output)
    : m_project(project), m_notifier(notifier), m_frameSize(frameSize), m_output(std::move(output)), m_files(project)
{
}

// The sequence waits for its frames rendering ahead as it goes.
ProductionJob::~ProductionJob() = default;

void ProductionJob::pump()
{
    if (m_callbacks.pump)
        m_callbacks.pump();
}

void ProductionJob::advanceOverall()
{
    ++m_overallValue;
    if (m_callbacks.overall)
        m_callbacks.overall(m_overallValue, m_overallMaximum);
}

QStringList ProductionJob::playedMovies() const
{
    return m_composition ? m_composition->playedMovies() : QStringList();
}

void ProductionJob::stop()
{
    // The flag covers a stop during the start step, when there is no encoder to abort yet: run()
    // tests it once the encoder is made. A stop before run() has no effect, because run() clears
    // the flag.
    m_stopRequested = true;
    if (m_encoding)
        m_encoding->AbortConversion();
}

void ProductionJob::StartStep()
{
    // The opening video is checked before anything is written.
    m_opening.reset();
    m_openingPath = m_project.settings.OpeningVideoPath;
    m_openingFrames = 0;
    if (!m_openingPath.isEmpty()) {
        m_opening = std::make_unique<OpeningVideoFeed>(m_openingPath, m_frameSize);
        m_openingFrames = m_opening->frames();
    }

    const QSize composeSize = CompositionSize(m_project.settings.Edit_VCDSVCDDVD_leixing,
                                              m_project.settings.Edit_VCDSVCDDVD_zhishi, m_frameSize);
    auto composition = std::make_unique<AlbumComposition>(m_project, m_files, m_frameSize, composeSize);
    composition->setOverlays(m_overlays);
    composition->setPictureWaitMs(m_pictureWaitMs);
    AlbumComposition::Callbacks callbacks;
    callbacks.loadLog = [this](const QString &line) { m_loadLog.add(line); };
    callbacks.problem = [this](const QString &line) { m_errorLog.add(line); };
    callbacks.foreign = [this](const QString &movie) { foreignTemplate(movie); };
    callbacks.pump = [this] { pump(); };
    callbacks.stopRequested = [this] { return m_stopRequested; };
    composition->setCallbacks(std::move(callbacks));
    m_composition = std::move(composition);
    // Cleared ahead of begin(), so that lines reported from there on stay in the logs.
    m_loadLog.clear();
    m_errorLog.clear();

    // The black opening picture is the first frame of the album and the
    // picture the first template takes over; the frame file holds it first.
    const QImage black = m_composition->begin();
    // Written directly and not through the queue, so the file is there before the sequence starts.
    WriteBmp(black, m_files.frameFile);
    m_writtenFrame = black;

    // The opening video's pictures come first; the encoder takes them from
    // memory, one per entry naming the video.
    const long long n = BuildTemplatePlayList(m_project) + m_openingFrames;
    m_overallValue = 0;
    m_overallMaximum = 2 * n;
    m_pictures.clear();
    m_pictures.reserve(n);
    // With 50 video frames and 400 frames from the play list, n is 450: entries 0 to 49 name the
    // video and entries 50 to 449 all name the one frame file, whose picture changes from entry to
    // entry.
    for (long long i = 0; i < m_openingFrames; ++i)
        m_pictures.append(m_openingPath);
    for (long long i = m_openingFrames; i < n; ++i)
        m_pictures.append(m_files.frameFile);
    // The start step counts as the first half of the progress: with 450 entries the value begins
    // at 450 of 900, and each picture taken adds one.
    m_overallValue = n;
    if (m_callbacks.overall)
        m_callbacks.overall(m_overallValue, m_overallMaximum);
    m_sounds.clear();
    const Table &music = m_project.MusicTable;
    for (int r = 0; r < music.rowCount(); ++r)
        m_sounds.append(music.cell(r, MusicCol::Location));
    // The video's own sound plays during it, silence when it has none; the
    // songs start when it ends. A silent video without songs leaves the
    // album without sound.
    m_leadingSound = LeadingSound{};
    if (m_opening && (m_opening->hasSound() || !m_sounds.isEmpty()))
        m_leadingSound = LeadingSound{m_openingPath, m_openingFrames};
}

// A movie without the marker ends the production at once.
void ProductionJob::foreignTemplate(const QString &movie)
{
    // This can be called while m_encoding is still null, so run() also tests the flag after
    // startSequence().
    m_foreignTemplate = true;
    if (m_callbacks.foreignTemplate)
        m_callbacks.foreignTemplate(movie);
    if (m_encoding)
        m_encoding->AbortConversion();
}

void ProductionJob::ComposeFrame()
{
    try {
        // Every entry of the picture list names the frame file; the encoder
        // takes the frame from memory, so the file is not written again.
        m_writtenFrame = m_composition->composeNext();
        if (m_callbacks.frame)
            m_callbacks.frame(m_writtenFrame, m_openingFrames + m_composition->albumFrame());
    } catch (const PictureError &e) {
        // A frame whose hand-over picture cannot be written ends the album.
        m_writeError = QString::fromStdString(e.what());
        m_errorLog.add(m_writeError);
        if (m_encoding)
            m_encoding->AbortConversion();
    }
}

ProductionOutcome ProductionJob::run()
{
    m_stopRequested = false;
    m_foreignTemplate = false;
    m_writeError.clear();
    // FFmpeg's warnings and errors of this production go into the encoder log.
    LibraryMessageCapture libraryMessages;
    // Called after each picture and once more after the finish step, so that messages from the
    // encoder's last work reach the log too.
    const auto takeLibraryMessages = [this, &libraryMessages] {
        for (const QString &line : libraryMessages.take())
            m_encoderLog.add(line);
    };
    try {
        StartStep();
    } catch (const PictureError &e) {
        m_notifier.MessageBox(QStringLiteral("相册制作失败：") + QString::fromStdString(e.what()));
        // A failed start may already have written the frame file, so the finish step runs here as
        // well.
        FinishProduction();
        return ProductionOutcome::Failed;
    } catch (const VideoClipError &e) {
        m_notifier.MessageBox(QStringLiteral("相册制作失败：") + e.text());
        FinishProduction();
        return ProductionOutcome::Failed;
    }
    m_composition->startSequence();
    if (m_foreignTemplate) {
        FinishProduction();
        return ProductionOutcome::ForeignTemplate;
    }

    EncodingJob::Callbacks callbacks;
    callbacks.pictureStep = [this, &takeLibraryMessages](long long picture) {
        // Once one of these holds, no further picture is made and the progress stays where it is.
        if (m_stopRequested || m_foreignTemplate || !m_writeError.isEmpty()) {
            m_encoding->AbortConversion();
            return;
        }
        // `picture` is the entry just taken. With 50 video frames, entries 0 to 48 move the video
        // on, entry 49 closes it, and entry 50, the black picture, leads to the first composed
        // frame.
        if (picture < m_openingFrames)
            AdvanceOpening(picture);
        else
            ComposeFrame();
        advanceOverall();
        takeLibraryMessages();
        pump();
        // The step value goes round from 1 to 100 (99, 100, 1, 2), until stepProgress sets it to a
        // value of the encoder's own.
        m_stepValue = m_stepValue >= 100 ? 1 : m_stepValue + 1;
        if (m_callbacks.step)
            m_callbacks.step(m_stepValue, 100);
    };
    callbacks.stepProgress = [this](int value, int maximum) {
        m_stepValue = value;
        if (m_callbacks.step)
            m_callbacks.step(value, maximum);
    };
    callbacks.pump = [this] { pump(); };
    // The encoder takes the frame just composed from memory; the frame file
    // keeps the black opening picture.
    callbacks.pictureMemory = [this](const QString &path, QImage *picture) {
        // All video entries have the same path, so the picture given is the one AdvanceOpening()
        // reached last. The encoder must therefore ask for an entry before its pictureStep.
        if (m_opening && path == m_openingPath) {
            *picture = m_opening->picture();
            return true;
        }
        if (path != m_files.frameFile || m_writtenFrame.isNull())
            return false;
        *picture = m_writtenFrame;
        return true;
    };
    m_encoding = std::make_unique<EncodingJob>(m_encoderLog, callbacks);
    if (m_stopRequested)
        m_encoding->AbortConversion();

    EncodingSettings settings;
    settings.type = m_project.settings.Edit_VCDSVCDDVD_leixing;
    settings.system = m_project.settings.Edit_VCDSVCDDVD_zhishi;
    settings.quality = m_project.settings.Edit_huanmian_zhiliang;
    settings.codec = m_videoCodec;
    settings.albumName = m_output.albumName;
    settings.frameSize = m_frameSize;
    settings.keepDuration = m_keepDuration;
    settings.videoOut = m_output.edVideoOut;
    settings.audioOut = m_output.edAudioOut;
    settings.leadingSound = m_leadingSound;
    const EncodingOutcome outcome = m_encoding->run(m_pictures, m_sounds, settings);
    const QString errorText = m_encoding->errorText();
    // Has to come before the tests below: waiting for the last frame file write can still set
    // m_writeError.
    FinishProduction();
    takeLibraryMessages();
    // The encoder's callbacks refer to takeLibraryMessages, a local of run(), so the encoder must
    // not outlive this call.
    m_encoding.reset();

    // The order of the tests decides between several causes: a foreign movie comes before an
    // error, and an error before a stop. A stopped album with a write error is thus removed and
    // reported as Failed.
    if (m_foreignTemplate)
        return ProductionOutcome::ForeignTemplate;
    if (outcome == EncodingOutcome::Failed || !m_writeError.isEmpty()) {
        // An album cut short by a full disk or a write error is no album.
        for (const QString &path : {m_output.edVideoOut, m_output.edAudioOut}) {
            // isFile() follows symbolic links, hence the separate test: a link, or an output that
            // is no regular file, is left in place.
            if (!path.isEmpty() && QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
                QFile::remove(path);
        }
        m_notifier.MessageBox(QStringLiteral("相册制作失败：") + (errorText.isEmpty() ? m_writeError : errorText));
        return ProductionOutcome::Failed;
    }
    if (outcome == EncodingOutcome::NothingToConvert)
        return ProductionOutcome::NothingToConvert;
    return m_stopRequested ? ProductionOutcome::Stopped : ProductionOutcome::Finished;
}

void ProductionJob::AdvanceOpening(long long picture)
{
    if (!m_opening)
        return;
    // Entry 0 is served before any advance, so 50 frames need only 49 advances. The number passed
    // on is that of the picture the encoder takes next.
    if (picture + 1 < m_openingFrames) {
        m_opening->advance();
        if (m_callbacks.frame)
            m_callbacks.frame(m_opening->picture(), picture + 1);
    } else {
        // The video is over; the frame file holds the black opening picture
        // the encoder takes next.
        m_opening.reset();
    }
}

void ProductionJob::FinishProduction()
{
    if (m_encoding)
        m_encoding->AbortConversion();
    if (m_composition)
        m_composition->settle();
    m_files.removeWorkFiles();
    if (m_composition)
        m_composition->finish();
    m_opening.reset();
}

}  // namespace album
