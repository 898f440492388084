#include "core/render/TemplateSequence.h"

#include "core/render/TemplateMovieLoad.h"
#include "core/render/player/TemplatePlayer.h"

#include <QDeadlineTimer>
#include <QThread>

#include <chrono>

#include <algorithm>

namespace album {

namespace {

// A second player of `movie`, so that two frames render at once; it loads on
// a worker thread while the player loads the same movie. Nothing when its
// load fails or its pictures are not all readable.
std::unique_ptr<TemplatePlayer> loadHelperPlayer(QSize frameSize, QSize layout, const DetailPictures &detail,
                                                 const QString &movie,
                                                 std::shared_ptr<const std::atomic<bool>> cancel = nullptr)
{
    auto helper = std::make_unique<TemplatePlayer>(frameSize);
    helper->setLayoutFrame(layout);
    helper->setDetailPictures(detail);
    helper->setLoadCancel(std::move(cancel));
    if (loadTemplateMovie(*helper, movie) != TemplateMovieLoad::Loaded)
        return nullptr;
    helper->poll();
    if (!helper->picturesReady())
        return nullptr;
    return helper;
}

}  // namespace

TemplateSequence::TemplateSequence(QSize frameSize, QSize layoutFrame, TemplateSequenceMovies movies)
    : m_frameSize(frameSize), m_layoutFrame(layoutFrame), m_movies(std::move(movies))
{
}

TemplateSequence::~TemplateSequence()
{
    settle();
    dropLoadAhead();
    m_abandoned.clear();  // waits for them
}

int TemplateSequence::movieFrames() const { return m_player ? m_player->TotalFrames() : 0; }

bool TemplateSequence::stopRequested() const { return m_callbacks.stopRequested && m_callbacks.stopRequested(); }

void TemplateSequence::createPlayer()
{
    m_player = std::make_unique<TemplatePlayer>(m_frameSize);
    m_player->setLayoutFrame(m_layoutFrame);
    m_player->setDetailPictures(m_detail);
    watchPictures(*m_player);
}

void TemplateSequence::watchPictures(TemplatePlayer &player)
{
    player.setCommandHandler([this](const QString &command, const QString &) {
        if (command == QLatin1String("picture_0"))
            m_picturesReported = true;
    });
}

bool TemplateSequence::waitForPictures()
{
    QDeadlineTimer deadline(m_pictureWaitMs);
    for (;;) {
        m_player->poll();
        if (m_picturesReported)
            return true;
        if (deadline.hasExpired() || stopRequested())
            return false;
        if (m_callbacks.pump)
            m_callbacks.pump();
        QThread::msleep(5);
    }
}

// Loads one movie the way the player is set up after every load. False, after
// naming the problem, when the movie cannot be played.
bool TemplateSequence::loadMovie(const QString &path)
{
    m_player->setFrameSize(m_frameSize);
    m_player->setLayoutFrame(m_layoutFrame);
    m_picturesReported = false;
    const TemplateMovieLoad load = loadTemplateMovie(*m_player, path);
    if (load == TemplateMovieLoad::Unplayable) {
        if (m_callbacks.problem)
            m_callbacks.problem(m_player->errorString());
        return false;
    }
    if (load == TemplateMovieLoad::Foreign) {
        if (m_callbacks.problem)
            m_callbacks.problem(path + QStringLiteral(" : 不是本程序的模板"));
        m_foreign = true;
        if (m_callbacks.foreign)
            m_callbacks.foreign(path);
        return false;
    }
    if (!waitForPictures()) {
        QString line = path + QStringLiteral(" : 没有报告 picture_0");
        const QStringList problems = m_player->problems();
        if (!problems.isEmpty())
            line += QStringLiteral(" (") + problems.join(QStringLiteral("; ")) + QStringLiteral(")");
        if (m_callbacks.problem)
            m_callbacks.problem(line);
        return false;
    }
    return true;
}

void TemplateSequence::settle()
{
    for (PendingRender &pending : m_pending) {
        if (pending.picture.valid())
            pending.picture.wait();
        pending = PendingRender{};
    }
}

void TemplateSequence::close()
{
    settle();
    dropLoadAhead();
    m_helper.reset();
    m_player.reset();
}

void TemplateSequence::dropLoadAhead()
{
    m_abandoned.erase(std::remove_if(m_abandoned.begin(), m_abandoned.end(),
                                     [](const std::future<LoadedAhead> &load) {
                                         return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                                     }),
                      m_abandoned.end());
    if (m_ahead.valid()) {
        // Given up: it stops at its next step instead of taking the cores a
        // seek's own load needs.
        m_aheadCancel->store(true);
        m_abandoned.push_back(std::move(m_ahead));
    }
    m_aheadIndex = -1;
}

// Once a template has shown its first frame: its last frame is the picture
// the next movie takes over, so the next movie can load now.
void TemplateSequence::loadAhead()
{
    if (!m_loadAhead || m_closingLoaded || m_foreign || !m_player || !m_player->isLoaded())
        return;
    const int next = std::min<int>(m_templateIndex + 1, m_movies.templates.size());
    if (m_aheadIndex == next)
        return;
    dropLoadAhead();
    settle();
    if (m_callbacks.handOver)
        m_callbacks.handOver(m_player->FrameNum(m_player->TotalFrames() - 1), next);
    const QString movie = next < m_movies.templates.size() ? m_movies.templates[next] : m_movies.closing;
    m_aheadIndex = next;
    m_aheadCancel = std::make_shared<std::atomic<bool>>(false);
    m_ahead = std::async(std::launch::async, [frameSize = m_frameSize, layout = m_layoutFrame, detail = m_detail,
                                              movie, second = m_secondPlayer, cancel = m_aheadCancel] {
        std::future<std::unique_ptr<TemplatePlayer>> helper;
        if (second)
            helper = std::async(std::launch::async, loadHelperPlayer, frameSize, layout, detail, movie, cancel);
        LoadedAhead loaded;
        loaded.player = loadHelperPlayer(frameSize, layout, detail, movie, cancel);
        if (helper.valid())
            loaded.helper = helper.get();
        return loaded;
    });
}

// The movie loaded ahead for template `index`, when there is one that
// loaded well: it becomes the player.
bool TemplateSequence::takeLoadedAhead(int index)
{
    if (!m_ahead.valid() || m_aheadIndex != index)
        return false;
    LoadedAhead loaded = m_ahead.get();
    m_aheadIndex = -1;
    if (!loaded.player)
        return false;
    m_player = std::move(loaded.player);
    watchPictures(*m_player);
    m_picturesReported = true;
    adoptHelper(std::move(loaded.helper));
    return true;
}

// The helper renders beside the player only when it shows the same movie.
void TemplateSequence::adoptHelper(std::unique_ptr<TemplatePlayer> helper)
{
    m_helper.reset();
    if (helper && m_player && m_player->isLoaded() && helper->TotalFrames() == m_player->TotalFrames())
        m_helper = std::move(helper);
}

void TemplateSequence::prefetch(int frame)
{
    if (!m_player || !m_player->isLoaded())
        return;
    const int total = m_player->TotalFrames();
    const int ahead = m_helper ? 2 : 1;
    for (int f = frame; f < frame + ahead && f < total; ++f) {
        PendingRender &pending = m_pending[m_helper ? f % 2 : 0];
        if (pending.frame == f)
            continue;
        if (pending.picture.valid())
            pending.picture.wait();
        TemplatePlayer *player = m_helper && f % 2 == 1 ? m_helper.get() : m_player.get();
        pending.frame = f;
        pending.picture = m_renderers[m_helper ? f % 2 : 0].post([player, f] { return player->FrameNum(f); });
    }
}

QImage TemplateSequence::renderFrame(int frame)
{
    PendingRender &pending = m_pending[m_helper ? frame % 2 : 0];
    if (pending.picture.valid() && pending.frame == frame) {
        QImage picture = pending.picture.get();
        pending = PendingRender{};
        return picture;
    }
    settle();
    return m_player->FrameNum(frame);
}

void TemplateSequence::handOver(int nextTemplate)
{
    if (m_callbacks.handOver)
        m_callbacks.handOver(m_lastFrame, nextTemplate);
}

void TemplateSequence::handOverToNext()
{
    // The overlays stay hidden while the hand-over picture is taken.
    if (m_callbacks.overlaysVisible)
        m_callbacks.overlaysVisible(false);
    handOver(std::min<int>(m_templateIndex + 1, m_movies.templates.size()));
    if (m_callbacks.overlaysVisible)
        m_callbacks.overlaysVisible(true);
    loadNext();
}

void TemplateSequence::start(int first, int from)
{
    // A movie loading ahead for the template started from is kept.
    settle();
    if (m_aheadIndex != std::max(from, 0))
        dropLoadAhead();
    m_helper.reset();
    m_player.reset();
    m_templateIndex = std::max(from, 0) - 1;
    m_closingLoaded = false;
    m_movieFrame = -1;
    m_foreign = false;
    m_startFrame = 0;
    m_played.clear();
    m_lastFrame = QImage();
    loadNext();
    // The templates before the first one shown: only their last frames
    // count, as the pictures their successors take over.
    while (!m_closingLoaded && !m_foreign && m_templateIndex < first && !stopRequested()) {
        const int last = m_player->TotalFrames() - 1;
        m_startFrame += last + 1;
        m_movieFrame = last;
        m_lastFrame = renderFrame(last);
        handOverToNext();
    }
}

void TemplateSequence::loadNext()
{
    settle();
    // A fresh player for every movie; it starts with nothing loaded, so the
    // earlier movies leave nothing behind.
    m_helper.reset();
    m_player.reset();
    if (m_callbacks.loadLog)
        m_callbacks.loadLog(QStringLiteral("B-卸载创建的FLASH完成！"));
    createPlayer();
    if (m_callbacks.loadLog)
        m_callbacks.loadLog(QStringLiteral("B-创建FLASH控件完成！"));

    if (m_callbacks.overlaysVisible)
        m_callbacks.overlaysVisible(false);
    for (;;) {
        if (m_foreign || stopRequested())
            break;
        QString movie;
        if (!m_closingLoaded) {
            const int index = ++m_templateIndex;
            if (index < m_movies.templates.size()) {
                movie = m_movies.templates[index];
            } else {
                // All templates played: the closing movie takes over the last picture.
                if (!m_lastFrame.isNull())
                    handOver(index);
                m_closingLoaded = true;
                m_templateIndex = -1;
                movie = m_movies.closing;
            }
        } else {
            movie = m_movies.closing;
        }
        if (takeLoadedAhead(m_closingLoaded ? int(m_movies.templates.size()) : m_templateIndex)) {
            m_played.append(movie);
            break;
        }
        std::future<std::unique_ptr<TemplatePlayer>> helper;
        if (m_secondPlayer)
            helper = std::async(std::launch::async, loadHelperPlayer, m_frameSize, m_layoutFrame, m_detail, movie, nullptr);
        const bool loaded = loadMovie(movie);
        if (loaded || m_closingLoaded) {
            m_played.append(movie);
            adoptHelper(helper.valid() ? helper.get() : nullptr);
            break;
        }
        // Skipped: the next template (or the closing one) follows.
    }
    m_movieFrame = -1;
    if (m_callbacks.overlaysVisible)
        m_callbacks.overlaysVisible(true);
    // Not before the template's first frame: a seek shows it sooner.
    m_loadAheadDue = m_loadAhead;
}

void TemplateSequence::probePlayer(const char *prefix)
{
    m_playerProbe = QLatin1String(prefix) + QString::number(m_player ? m_player->TotalFrames() : 0);
}

QImage TemplateSequence::nextFrame()
{
    probePlayer("1- ");
    if (!m_player || (!m_player->isLoaded() && !m_closingLoaded)) {
        if (m_callbacks.problem)
            m_callbacks.problem(m_playerProbe + QStringLiteral(" : 错误"));
        loadNext();
    }
    ++m_movieFrame;
    m_lastFrame = renderFrame(m_movieFrame);
    return m_lastFrame;
}

void TemplateSequence::skipTo(int movieFrame)
{
    if (!m_player)
        return;
    const int target = std::clamp(movieFrame, 0, std::max(m_player->TotalFrames() - 1, 0));
    if (target == m_movieFrame + 1)
        return;
    settle();
    m_movieFrame = target - 1;
    prefetch(target);
}

void TemplateSequence::frameDone()
{
    if (m_movieFrame > m_player->TotalFrames() - 2 && !m_closingLoaded) {
        handOverToNext();
    } else if (m_loadAheadDue) {
        m_loadAheadDue = false;
        loadAhead();
    }
    probePlayer("2- ");
    prefetch(m_movieFrame + 1);
}

}  // namespace album
