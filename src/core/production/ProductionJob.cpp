#include "core/production/ProductionJob.h"

#include "core/platform/LibraryMessages.h"

#include "core/image/BmpFile.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/platform/Notifier.h"
#include "core/production/CompositionSize.h"
#include "core/production/LargeSlotPictures.h"
#include "core/render/FrameOverlay.h"
#include "core/production/TemplatePlayList.h"
#include "core/production/opening/OpeningVideoFeed.h"
#include "core/production/opening/VideoClip.h"
#include "core/render/FrameClock.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace album {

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

void ProductionJob::setOverlays(std::vector<FrameOverlay *> overlays) { m_composer.setOverlays(std::move(overlays)); }

QStringList ProductionJob::playedMovies() const { return m_sequence ? m_sequence->played() : QStringList(); }

void ProductionJob::stop()
{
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
    m_composer.setSizes(composeSize, m_frameSize);
    m_sequence.reset();
    m_loadLog.clear();
    m_errorLog.clear();
    m_albumFrame = 0;
    m_clocks = OverlayClocks{};
    QImage black(composeSize, QImage::Format_RGB32);
    black.fill(Qt::black);

    // The black opening picture is the first frame of the album and the
    // picture the first template takes over.
    const WorkingPaths &paths = m_project.paths();
    QDir().mkpath(paths.frameFolder());
    QDir().mkpath(paths.handOverFolder());
    WriteBmp(black, m_files.frameFile);
    m_writtenFrame = black;
    QFile::remove(m_files.handOverStartJpeg);
    if (composeSize != m_frameSize) {
        // The templates take their first picture at the album frame's shape.
        QImage shaped(m_frameSize, QImage::Format_RGB32);
        shaped.fill(Qt::black);
        WriteBmp(shaped, m_files.handOverBmp);
        BmpToJpeg(m_files.handOverBmp, m_files.handOverStartJpeg);
    } else {
        BmpToJpeg(m_files.frameFile, m_files.handOverStartJpeg);
    }
    QFile::remove(m_files.handOverPicture);
    if (!QFile::rename(m_files.handOverStartJpeg, m_files.handOverPicture))
        throw PictureError(m_files.handOverPicture, QStringLiteral("无法写入"));

    // The opening video's pictures come first; the encoder takes them from
    // memory, one per entry naming the video.
    const long long n = BuildTemplatePlayList(m_project) + m_openingFrames;
    m_overallValue = 0;
    m_overallMaximum = 2 * n;
    m_pictures.clear();
    m_pictures.reserve(n);
    for (long long i = 0; i < m_openingFrames; ++i)
        m_pictures.append(m_openingPath);
    for (long long i = m_openingFrames; i < n; ++i)
        m_pictures.append(m_files.frameFile);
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

    for (FrameOverlay *overlay : m_composer.overlays())
        overlay->start(m_project, m_frameSize);
}

void ProductionJob::startSequence()
{
    TemplateSequenceMovies movies;
    const Table &play = m_project.TemplatePlayTable;
    for (int row = 0; row < play.rowCount(); ++row)
        movies.templates.append(play.cell(row, RunCol::MoviePath));
    movies.closing = m_files.closingMovie;
    m_sequence = std::make_unique<TemplateSequence>(m_composer.composeSize(), m_frameSize, std::move(movies));
    m_sequence->setPictureWaitMs(m_pictureWaitMs);
    // Above 1920 x 1080 the templates show slot pictures made at the album's scale.
    QStringList problems;
    m_sequence->setDetailPictures(PrepareLargeSlotPictures(m_project, SlotDetailScale(m_composer.composeSize()),
                                                           m_files.largeSlotFolder, &problems));
    for (const QString &problem : problems)
        m_errorLog.add(problem);

    TemplateSequence::Callbacks callbacks;
    callbacks.loadLog = [this](const QString &line) { m_loadLog.add(line); };
    callbacks.problem = [this](const QString &line) { m_errorLog.add(line); };
    callbacks.foreign = [this](const QString &movie) { foreignTemplate(movie); };
    callbacks.overlaysVisible = [this](bool visible) { m_composer.setOverlaysVisible(visible); };
    callbacks.handOver = [this](const QImage &lastFrame) {
        const QString problem = m_composer.writeHandOver(lastFrame, {m_files.handOverBmp, m_files.handOverJpeg,
                                                                     m_files.handOverPicture});
        if (!problem.isEmpty())
            m_errorLog.add(problem);
    };
    callbacks.pump = [this] { pump(); };
    callbacks.stopRequested = [this] { return m_stopRequested; };
    m_sequence->setCallbacks(std::move(callbacks));
    m_sequence->start();
}

// A movie without the marker ends the production at once.
void ProductionJob::foreignTemplate(const QString &movie)
{
    m_foreignTemplate = true;
    if (m_callbacks.foreignTemplate)
        m_callbacks.foreignTemplate(movie);
    if (m_encoding)
        m_encoding->AbortConversion();
}

void ProductionJob::ComposeFrame()
{
    const QImage movieFrame = m_sequence->nextFrame();
    ++m_albumFrame;
    try {
        m_writtenFrame = m_composer.compose(movieFrame, true);
        m_frameQueue.post(m_writtenFrame, m_files.frameFile);
        if (m_callbacks.frame)
            m_callbacks.frame(m_writtenFrame, m_openingFrames + m_albumFrame);
    } catch (const PictureError &e) {
        // Without its frame file the album cannot go on.
        m_writeError = QString::fromStdString(e.what());
        m_errorLog.add(m_writeError);
        if (m_encoding)
            m_encoding->AbortConversion();
    }

    m_clocks.albumClock = FramesToClock(m_albumFrame);
    m_composer.advanceOverlays(FrameTick{m_albumFrame, m_frameSize, &m_clocks});
    m_sequence->frameDone();
}

ProductionOutcome ProductionJob::run()
{
    m_stopRequested = false;
    m_foreignTemplate = false;
    m_writeError.clear();
    // FFmpeg's warnings and errors of this production go into the encoder log.
    LibraryMessageCapture libraryMessages;
    const auto takeLibraryMessages = [this, &libraryMessages] {
        for (const QString &line : libraryMessages.take())
            m_encoderLog.add(line);
    };
    try {
        StartStep();
    } catch (const PictureError &e) {
        m_notifier.MessageBox(QStringLiteral("相册制作失败：") + QString::fromStdString(e.what()));
        FinishProduction();
        return ProductionOutcome::Failed;
    } catch (const VideoClipError &e) {
        m_notifier.MessageBox(QStringLiteral("相册制作失败：") + e.text());
        FinishProduction();
        return ProductionOutcome::Failed;
    }
    startSequence();
    if (m_foreignTemplate) {
        FinishProduction();
        return ProductionOutcome::ForeignTemplate;
    }

    EncodingJob::Callbacks callbacks;
    callbacks.pictureStep = [this, &takeLibraryMessages](long long picture) {
        if (m_stopRequested || m_foreignTemplate || !m_writeError.isEmpty()) {
            m_encoding->AbortConversion();
            return;
        }
        if (picture < m_openingFrames)
            AdvanceOpening(picture);
        else
            ComposeFrame();
        advanceOverall();
        takeLibraryMessages();
        pump();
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
    // The encoder takes the frame just written from memory instead of
    // decoding the file again.
    callbacks.pictureMemory = [this](const QString &path, QImage *picture) {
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
    FinishProduction();
    takeLibraryMessages();
    m_encoding.reset();

    if (m_foreignTemplate)
        return ProductionOutcome::ForeignTemplate;
    if (outcome == EncodingOutcome::Failed || !m_writeError.isEmpty()) {
        // An album cut short by a full disk or a write error is no album.
        for (const QString &path : {m_output.edVideoOut, m_output.edAudioOut}) {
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
    if (m_sequence)
        m_sequence->settle();
    try {
        m_frameQueue.wait();
    } catch (const PictureError &e) {
        m_writeError = QString::fromStdString(e.what());
        m_errorLog.add(m_writeError);
    }
    m_files.removeWorkFiles();
    for (FrameOverlay *overlay : m_composer.overlays()) {
        for (const QString &problem : overlay->problems())
            m_errorLog.add(problem);
        overlay->finish();
    }
    if (m_sequence)
        m_sequence->close();
    m_opening.reset();
}

}  // namespace album
