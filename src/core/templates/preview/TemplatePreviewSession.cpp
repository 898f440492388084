/*
 * Steps a preview through two movies with a single player, one frame per tick() from the caller.
 * prepare() must come before play(), which loads the copies it made. When the instance movie
 * reaches its last frame, handOver() saves that frame as the picture the closing movie starts from
 * and loads the closing movie. m_phase decides what a tick does, and m_state mirrors the progress
 * as texts, of which Edit_wancheng also releases the wait for the closing movie.
 */
#include "core/templates/preview/TemplatePreviewSession.h"

#include "core/image/PictureError.h"
#include "core/platform/FolderOps.h"
#include "core/render/MovieFrameOverBlack.h"
#include "core/render/player/TemplatePlayer.h"
#include "core/templates/TemplateInstanceUnpacking.h"
#include "core/render/TemplateMovieLoad.h"
#include "core/project/Project.h"

#include <algorithm>

namespace album {

namespace {

// Text that is not a number reads as 0.
int rowNumber(const Project &project, int row, int column)
{
    return project.PhotoTable.cell(row, column).toInt();
}

}  // namespace

int PreviewFrameWait(int photoCount, PreviewFrameWaits waits)
{
    return photoCount > 1 ? waits.severalPhotosMs : waits.singlePhotoMs;
}

// An empty or unreadable photo count becomes 1, so at least one slot picture is always prepared.
TemplatePreviewSession::TemplatePreviewSession(const Project &project, int row)
    : m_project(project),
      m_row(row),
      m_photoCount(std::max(1, rowNumber(project, row, PhotoCol::TemplatePhotoCount))),
      m_tree(project, rowNumber(project, row, PhotoCol::InstanceFolder)),
      m_player(std::make_unique<TemplatePlayer>(kPreviewPictureSize))
{
    m_state.Edit_xuangzhong = QString::number(row);
    // The handler captures this, which stays valid because the session owns the player and cannot
    // be copied. The same command from the instance movie is ignored through m_closingLoaded.
    m_player->setCommandHandler([this](const QString &command, const QString &) {
        if (command == QLatin1String("picture_0") && m_closingLoaded)
            m_state.Edit_wancheng = QStringLiteral("picture_0_wancheng");
    });
}

// Defined here because the header only forward-declares TemplatePlayer, and unique_ptr needs the
// full type to delete it.
TemplatePreviewSession::~TemplatePreviewSession() = default;

bool TemplatePreviewSession::stepping() const
{
    return m_phase == Phase::Template || m_phase == Phase::WaitingForClosing || m_phase == Phase::Closing;
}

void TemplatePreviewSession::fail(const QString &message)
{
    m_phase = Phase::Failed;
    m_failure = message;
}

bool TemplatePreviewSession::prepare()
{
    const QString problem = BuildPreviewTree(m_project, m_tree, m_photoCount);
    if (!problem.isEmpty()) {
        fail(problem);
        return false;
    }
    return true;
}

bool TemplatePreviewSession::load(const QString &copy, const QString &source)
{
    // Both are set before loading, so a command sent during the load is neither erased nor judged
    // against the previous movie.
    m_state.Edit_wancheng.clear();
    m_closingLoaded = copy == m_tree.closingMovie;
    switch (loadTemplateMovie(*m_player, copy)) {
    case TemplateMovieLoad::Unplayable:
        fail(QStringLiteral("模板文件无法播放，预览已关闭：") + source);
        return false;
    case TemplateMovieLoad::Foreign:
        fail(QStringLiteral("模板文件不是本软件的模板，预览已关闭：") + source);
        return false;
    case TemplateMovieLoad::Loaded:
        break;
    }
    return true;
}

bool TemplatePreviewSession::play()
{
    // Failed is final for a session, as nothing moves the phase out of it.
    if (m_phase == Phase::Failed)
        return false;
    // stop() writes its own text to Edit_Exit, so "Play" has to be set after it.
    stop();
    m_state.Edit_Exit = QStringLiteral("Play");
    m_frame = -1;
    m_shown = Shown{};
    m_state.Edit_dangqian_zhengshuo_leijia = QStringLiteral("-1");

    WipeFolder(m_tree.handOverFolder);
    try {
        WriteBlankHandOver(m_tree);
    } catch (const PictureError &error) {
        fail(QStringLiteral("模板图片无法写入，预览已关闭：") + error.path());
        return false;
    }
    // The closing movie is tried first, so a foreign one is found before
    // anything plays.
    if (!load(m_tree.closingMovie, ClosingMoviePath(m_project)))
        return false;
    // Read before the next load, which replaces the movie in the same player.
    m_closingFrames = m_player->TotalFrames();
    if (!load(m_tree.instanceMovie, InstanceMoviePath(m_project, m_tree.instance)))
        return false;
    m_templateFrames = m_player->TotalFrames();
    m_player->poll();
    m_phase = Phase::Template;
    return true;
}

QImage TemplatePreviewSession::show(int frame)
{
    m_frame = frame;
    m_state.Edit_dangqian_zhengshuo_leijia = QString::number(frame);
    const QImage rendered = m_player->FrameNum(frame);
    // Records the frame the player reports, which tick() also uses to detect the end, while
    // m_frame holds the number asked for.
    m_shown = Shown{m_closingLoaded, m_player->currentFrame()};
    return movieFrameOverBlack(rendered, kPreviewPictureSize);
}

void TemplatePreviewSession::handOver(const QImage &lastFrame)
{
    try {
        WriteHandOver(m_tree, lastFrame);
    } catch (const PictureError &error) {
        fail(QStringLiteral("模板图片无法写入，预览已关闭：") + error.path());
        return;
    }
    // Loaded only after the picture is written, so the closing movie finds the new last frame and
    // not the black one.
    if (!load(m_tree.closingMovie, ClosingMoviePath(m_project)))
        return;
    m_closingFrames = m_player->TotalFrames();
    m_frame = 0;
    m_state.Edit_dangqian_zhengshuo_leijia = QStringLiteral("0");
    m_phase = Phase::WaitingForClosing;
}

QImage TemplatePreviewSession::tick()
{
    switch (m_phase) {
    case Phase::Template: {
        const QImage shown = show(m_frame + 1);
        // With 50 frames, the tick that shows frame 49 also hands over. Its picture is returned
        // even if the hand-over fails.
        if (m_player->currentFrame() + 1 >= m_player->TotalFrames())
            handOver(shown);
        return shown;
    }
    case Phase::WaitingForClosing:
        m_player->poll();
        if (m_state.Edit_wancheng.isEmpty())
            return {};
        m_phase = Phase::Closing;
        // handOver() left 0 here; going back to -1 makes the step below start at frame 0.
        m_frame = -1;
        [[fallthrough]];
    case Phase::Closing: {
        const QImage shown = show(m_frame + 1);
        if (m_player->currentFrame() + 1 >= m_player->TotalFrames())
            m_phase = Phase::Ended;
        return shown;
    }
    case Phase::Idle:
    case Phase::Ended:
    case Phase::Stopped:
    case Phase::Failed:
        break;
    }
    return {};
}

void TemplatePreviewSession::stop()
{
    // A failed session keeps its phase, so failure() still explains it.
    if (stepping() || m_phase == Phase::Ended || m_phase == Phase::Idle)
        m_phase = Phase::Stopped;
    m_state.Edit_Exit = QStringLiteral("tuichuxunhuan");
}

void TemplatePreviewSession::leave()
{
    stop();
    RemovePreviewTree(m_project);
}

}  // namespace album
