// Frame composition and the template hand-overs of a production.

#include "core/production/ProductionJob.h"

#include "core/image/BmpFile.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/render/FrameClock.h"
#include "core/image/FrameFile.h"
#include "core/render/FrameOverlay.h"
#include "core/render/MovieFrameOverBlack.h"
#include "core/render/player/TemplatePlayer.h"
#include "core/render/TemplateMovieLoad.h"
#include "core/project/Project.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QThread>

namespace album {

void ProductionJob::createPlayer()
{
    m_player = std::make_unique<TemplatePlayer>(m_composeSize);
    m_player->setLayoutFrame(m_frameSize);
    m_player->setCommandHandler([this](const QString &command, const QString &) {
        if (command == QLatin1String("picture_0"))
            m_state.picturesReported = true;
    });
}

void ProductionJob::HideOverlays()
{
    m_overlaysVisible = false;
    for (FrameOverlay *overlay : m_overlays)
        overlay->setVisible(false);
}

void ProductionJob::ShowOverlays()
{
    m_overlaysVisible = true;
    for (FrameOverlay *overlay : m_overlays)
        overlay->setVisible(true);
}

bool ProductionJob::waitForPictures()
{
    QDeadlineTimer deadline(m_pictureWaitMs);
    for (;;) {
        m_player->poll();
        if (m_state.picturesReported)
            return true;
        if (deadline.hasExpired() || m_stopRequested)
            return false;
        pump();
        QThread::msleep(5);
    }
}

// Loads one movie the way the player is set up after every load. False, after
// a line in the player error log, when the movie cannot be played.
bool ProductionJob::loadMovie(const QString &path)
{
    m_player->setFrameSize(m_composeSize);
    m_player->setLayoutFrame(m_frameSize);
    m_state.picturesReported = false;
    const TemplateMovieLoad load = loadTemplateMovie(*m_player, path);
    if (load == TemplateMovieLoad::Unplayable) {
        m_errorLog.add(m_player->errorString());
        return false;
    }
    if (load == TemplateMovieLoad::Foreign) {
        m_errorLog.add(path + QStringLiteral(" : 不是本程序的模板"));
        m_foreignTemplate = true;
        if (m_callbacks.foreignTemplate)
            m_callbacks.foreignTemplate(path);
        if (m_encoding)
            m_encoding->AbortConversion();
        return false;
    }
    if (!waitForPictures()) {
        QString line = path + QStringLiteral(" : 没有报告 picture_0");
        const QStringList problems = m_player->problems();
        if (!problems.isEmpty())
            line += QStringLiteral(" (") + problems.join(QStringLiteral("; ")) + QStringLiteral(")");
        m_errorLog.add(line);
        return false;
    }
    return true;
}

void ProductionJob::settleRender()
{
    for (PendingRender &pending : m_pending) {
        if (pending.picture.valid())
            pending.picture.wait();
        pending = PendingRender{};
    }
}

namespace {

// A second player of `movie`, so that two frames render at once; it loads on
// a worker thread while the player loads the same movie. Nothing when its
// load fails or its pictures are not all readable.
std::unique_ptr<TemplatePlayer> loadHelperPlayer(QSize frameSize, QSize layout, const QString &movie)
{
    auto helper = std::make_unique<TemplatePlayer>(frameSize);
    helper->setLayoutFrame(layout);
    if (loadTemplateMovie(*helper, movie) != TemplateMovieLoad::Loaded)
        return nullptr;
    helper->poll();
    if (!helper->picturesReady())
        return nullptr;
    return helper;
}

}  // namespace

// The helper renders beside the player only when it shows the same movie.
void ProductionJob::adoptHelperPlayer(std::unique_ptr<TemplatePlayer> helper)
{
    m_helperPlayer.reset();
    if (helper && m_player && m_player->isLoaded() && helper->TotalFrames() == m_player->TotalFrames())
        m_helperPlayer = std::move(helper);
}

void ProductionJob::prefetchMovieFrame(int frame)
{
    if (!m_player || !m_player->isLoaded())
        return;
    const int total = m_player->TotalFrames();
    const int ahead = m_helperPlayer ? 2 : 1;
    for (int f = frame; f < frame + ahead && f < total; ++f) {
        PendingRender &pending = m_pending[m_helperPlayer ? f % 2 : 0];
        if (pending.frame == f)
            continue;
        if (pending.picture.valid())
            pending.picture.wait();
        TemplatePlayer *player = m_helperPlayer && f % 2 == 1 ? m_helperPlayer.get() : m_player.get();
        pending.frame = f;
        pending.picture = std::async(std::launch::async, [player, f] { return player->FrameNum(f); });
    }
}

QImage ProductionJob::renderMovieFrame(int frame)
{
    PendingRender &pending = m_pending[m_helperPlayer ? frame % 2 : 0];
    if (pending.picture.valid() && pending.frame == frame) {
        QImage picture = pending.picture.get();
        pending = PendingRender{};
        return picture;
    }
    settleRender();
    return m_player->FrameNum(frame);
}

void ProductionJob::LoadNextTemplate()
{
    settleRender();
    // A fresh player for every movie; it starts with nothing loaded, so the
    // earlier movies leave nothing behind.
    m_helperPlayer.reset();
    m_player.reset();
    m_loadLog.add(QStringLiteral("B-卸载创建的FLASH完成！"));
    createPlayer();
    m_loadLog.add(QStringLiteral("B-创建FLASH控件完成！"));

    HideOverlays();
    const Table &play = m_project.TemplatePlayTable;
    for (;;) {
        if (m_foreignTemplate || m_stopRequested)
            break;
        QString movie;
        if (!m_state.closingLoaded) {
            const int row = ++m_state.templateRow;
            if (row < play.rowCount()) {
                movie = play.cell(row, RunCol::MoviePath);
            } else {
                // All templates played: the closing movie takes over the last picture.
                if (!m_movieFrame.isNull())
                    saveHandOver(composedFrame(false));
                m_state.closingLoaded = true;
                m_state.templateRow = -1;
                movie = m_files.closingMovie;
            }
        } else {
            movie = m_files.closingMovie;
        }
        std::future<std::unique_ptr<TemplatePlayer>> helper =
            std::async(std::launch::async, loadHelperPlayer, m_composeSize, m_frameSize, movie);
        const bool loaded = loadMovie(movie);
        if (loaded || m_state.closingLoaded) {
            m_playedMovies.append(movie);
            adoptHelperPlayer(helper.get());
            break;
        }
        // Skipped: the next template (or the closing one) follows.
    }
    m_state.movieFrame = -1;
    ShowOverlays();
}

void ProductionJob::probePlayer(const char *prefix)
{
    m_state.playerProbe = QLatin1String(prefix) + QString::number(m_player ? m_player->TotalFrames() : 0);
}

const QImage &ProductionJob::composedFrame(bool withOverlays)
{
    const bool overlays = withOverlays && m_overlaysVisible && !m_overlays.empty();
    const bool movieFits = !m_movieFrame.isNull() && m_movieFrame.size() == m_composeSize
                           && m_movieFrame.format() == QImage::Format_ARGB32_Premultiplied;
    // A premultiplied picture over black is its own colour values, so without
    // overlays the movie frame is the frame.
    if (movieFits && !overlays)
        return m_movieFrame;
    m_frame = movieFrameOverBlack(m_movieFrame, m_composeSize);
    if (overlays) {
        QPainter painter(&m_frame);
        // Overlays are laid out for W x H; a disc frame stretches them with it.
        if (m_composeSize != m_frameSize)
            painter.scale(double(m_composeSize.width()) / m_frameSize.width(),
                          double(m_composeSize.height()) / m_frameSize.height());
        for (const FrameOverlay *overlay : m_overlays)
            overlay->paint(painter);
    }
    return m_frame;
}

// The last picture of a template becomes the first picture of the next one.
void ProductionJob::saveHandOver(const QImage &picture)
{
    try {
        // The next template shows it at the album frame's shape.
        const QImage shaped = picture.size() == m_frameSize
                                  ? picture
                                  : picture.scaled(m_frameSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_frameWriter.write(shaped, m_files.handOverBmp);
        BmpToJpeg(m_files.handOverBmp, m_files.handOverJpeg);
        QFile::remove(m_files.handOverPicture);
        if (!QFile::copy(m_files.handOverJpeg, m_files.handOverPicture))
            m_errorLog.add(m_files.handOverPicture + QStringLiteral(" : 无法写入"));
    } catch (const PictureError &e) {
        m_errorLog.add(QString::fromStdString(e.what()));
    }
}

void ProductionJob::ComposeFrame()
{
    probePlayer("1- ");
    if (!m_player || (!m_player->isLoaded() && !m_state.closingLoaded)) {
        m_errorLog.add(m_state.playerProbe + QStringLiteral(" : 错误"));
        LoadNextTemplate();
    }

    ++m_state.movieFrame;
    ++m_state.albumFrame;
    m_movieFrame = renderMovieFrame(m_state.movieFrame);

    try {
        m_writtenFrame = composedFrame(true);
        m_frameQueue.post(m_writtenFrame, m_files.frameFile);
        if (m_callbacks.frame)
            m_callbacks.frame(m_writtenFrame, m_openingFrames + m_state.albumFrame);
    } catch (const PictureError &e) {
        // Without its frame file the album cannot go on.
        m_writeError = QString::fromStdString(e.what());
        m_errorLog.add(m_writeError);
        if (m_encoding)
            m_encoding->AbortConversion();
    }

    m_clocks.albumClock = FramesToClock(m_state.albumFrame);
    const FrameTick tick{m_state.albumFrame, m_frameSize, &m_clocks};
    for (FrameOverlay *overlay : m_overlaySteps)
        overlay->advance(tick);

    if (m_state.movieFrame > m_player->TotalFrames() - 2 && !m_state.closingLoaded) {
        HideOverlays();
        saveHandOver(composedFrame(false));
        ShowOverlays();
        LoadNextTemplate();
    }
    probePlayer("2- ");
    prefetchMovieFrame(m_state.movieFrame + 1);
}

}  // namespace album
